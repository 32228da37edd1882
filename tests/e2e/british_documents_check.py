#!/usr/bin/env python3
"""Checks the documents a project in Btu/h, feet and degrees Fahrenheit writes: the HTML report,
the Word report and the Excel quotation.

  british_documents_check.py RESULT.htm REPORT.docx QUOTATION.xlsx

- In both reports each specifications table's outdoor-unit row shows, under RTC, RSC and RTH, the
  sum of the indoor rows above it within their rounding (each figure in whole hundreds of Btu/h,
  the sum rounded once from two decimals of kW), in whole hundreds as they are.
- Section 1's design temperatures are in degrees Fahrenheit ("°F").
- One mass unit: the weight column is in lb, and no "kg" appears.
- The quotation's pipe sizes are in inches, their lengths marked "m" (they are priced per metre).
- Apart from those length cells, no text shows a metric unit of load, length or charge
  (geometry_check.py's metric-free rule).
Prints what it found; exits 1 with the faults when any check fails.
"""
import html
import os
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from geometry_check import METRIC  # noqa: E402

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
S = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
BTU_PER_KW = 3411.9
# The word joiner that keeps a header's unit sign on one line is invisible: read as shown.
WORD_JOINER = "\u2060"


def html_tables(path):
    """Each table of the page as rows of cell texts."""
    text = open(path, encoding="utf-8").read()
    tables = []
    for table in re.findall(r"<table.*?</table>", text, re.S | re.I):
        rows = []
        for row in re.findall(r"<tr.*?</tr>", table, re.S | re.I):
            cells = re.findall(r"<t[dh][^>]*>(.*?)</t[dh]>", row, re.S | re.I)
            rows.append([html.unescape(re.sub(r"<[^>]*>", "", cell)).replace(WORD_JOINER, "").strip()
                         for cell in cells])
        tables.append(rows)
    texts = [html.unescape(t).replace(WORD_JOINER, "").strip() for t in re.split(r"<[^>]*>", text)]
    return tables, [t for t in texts if t]


def shown(runs):
    return "".join(t.text or "" for t in runs).replace(WORD_JOINER, "")


def word_tables(path):
    with zipfile.ZipFile(path) as package:
        root = ET.fromstring(package.read("word/document.xml"))
    tables = []
    for table in root.iter(W + "tbl"):
        rows = []
        for row in table.iter(W + "tr"):
            rows.append([shown(cell.iter(W + "t")).strip() for cell in row.iter(W + "tc")])
        tables.append(rows)
    texts = [shown(paragraph.iter(W + "t")) for paragraph in root.iter(W + "p")]
    return tables, [t for t in texts if t.strip()]


def sheet_cells(path):
    """The first sheet's cells by reference ("C5"), as texts."""
    with zipfile.ZipFile(path) as package:
        shared = []
        if "xl/sharedStrings.xml" in package.namelist():
            for item in ET.fromstring(package.read("xl/sharedStrings.xml")).iter(S + "si"):
                shared.append("".join(t.text or "" for t in item.iter(S + "t")))
        sheet = ET.fromstring(package.read("xl/worksheets/sheet1.xml"))
    cells = {}
    for cell in sheet.iter(S + "c"):
        value = cell.find(S + "v")
        inline = cell.find(S + "is")
        if cell.get("t") == "s" and value is not None:
            cells[cell.get("r")] = shared[int(value.text)]
        elif inline is not None:
            cells[cell.get("r")] = "".join(t.text or "" for t in inline.iter(S + "t"))
        elif value is not None:
            cells[cell.get("r")] = value.text or ""
    return cells


def number(text):
    found = re.match(r"\s*-?\d+(\.\d+)?", text)
    return float(found.group(0)) if found else 0.0


def check_specifications(name, tables, faults, found):
    seen = 0
    for rows in tables:
        if not rows or "RSC Btu/h" not in rows[0]:
            continue
        seen += 1
        header = rows[0]
        outdoor = [row for row in rows if row and row[0] == "Outdoor"]
        if len(outdoor) != 1:
            faults.append("%s: a specifications table without one outdoor row" % name)
            continue
        indoor = rows[1:rows.index(outdoor[0])]
        for title in ("RTC Btu/h", "RSC Btu/h", "RTH Btu/h"):
            column = header.index(title)
            figures = [row[column] for row in indoor]
            total = sum(number(f) for f in figures)
            shown = number(outdoor[0][column])
            found.append("%s %s: %s = %s" % (name, title, " + ".join(figures), outdoor[0][column]))
            rounding = 50 * (len(figures) + 1) + 0.005 * BTU_PER_KW
            if abs(total - shown) > rounding:
                faults.append("%s: the outdoor row's %s is %s, its rows' sum %g" % (name, title, outdoor[0][column], total))
            if not re.fullmatch(r"0|\d*00", outdoor[0][column]):
                faults.append("%s: the outdoor row's %s is %r, not whole hundreds" % (name, title, outdoor[0][column]))
        weight = [t for t in header if t.startswith("Weight")]
        if weight != ["Weight lb"]:
            faults.append("%s: the weight column is %r" % (name, weight))
    if seen != 2:
        faults.append("%s: %d specifications tables with RSC in Btu/h, not 2" % (name, seen))


def check_temperatures(name, tables, faults, found):
    """Section 1 is the first table of two columns and twelve rows; its last four rows are the
    design temperatures."""
    parameters = [rows for rows in tables if len(rows) == 12 and all(len(row) == 2 for row in rows)]
    if not parameters:
        faults.append("%s: no project parameter table" % name)
        return
    for label, value in parameters[0][8:]:
        found.append("%s %s %s" % (name, label, value))
        if not re.fullmatch(r"-?\d+\.\d °F", value):
            faults.append("%s: %s shows %r, not degrees Fahrenheit" % (name, label, value))


def metric_free(name, texts, faults):
    for text in texts:
        hit = METRIC.search(text)
        if hit:
            faults.append("%s: %r shows %r" % (name, text, hit.group(1)))
        if re.search(r"(?<![A-Za-z])kg(?![A-Za-z])", text):
            faults.append("%s: %r names kg" % (name, text))


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    faults, found = [], []

    page_tables, page_texts = html_tables(argv[1])
    check_specifications("HTML report", page_tables, faults, found)
    check_temperatures("HTML report", page_tables, faults, found)
    metric_free("HTML report", page_texts, faults)

    word, word_texts = word_tables(argv[2])
    check_specifications("Word report", word, faults, found)
    check_temperatures("Word report", word, faults, found)
    metric_free("Word report", word_texts + [cell for rows in word for row in rows for cell in row], faults)

    cells = sheet_cells(argv[3])
    pipes = sorted((int(ref[1:]) for ref, text in cells.items() if ref.startswith("B") and text == "Pipe"))
    if not pipes:
        faults.append("quotation: no pipe lines")
    length_cells = set()
    for row in pipes:
        size, unit = cells.get("C%d" % row, ""), cells.get("E%d" % row, "")
        found.append("quotation pipe: %s, %s %s" % (size, cells.get("D%d" % row, ""), unit))
        if not re.fullmatch(r"[ΦØ][\d/-]+\"", size):
            faults.append("quotation: the pipe size %r of row %d is not in inches" % (size, row))
        if unit != "m":
            faults.append("quotation: the pipe length of row %d is marked %r, not \"m\"" % (row, unit))
        length_cells.add("E%d" % row)
    metric_free("quotation", [text for ref, text in cells.items() if ref not in length_cells], faults)

    print("\n".join(found))
    if faults:
        print("FAULTS:\n  " + "\n  ".join(faults))
        return 1
    print("the reports and the quotation are in the project's units")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
