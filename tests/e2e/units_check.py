#!/usr/bin/env python3
"""Checks that the result page, the Word report and the piping pictures written after a change of
units are in those units only, and that the Word report holds a drawing for each picture.

  units_check.py british|metric RESULT.htm|- REPORT.docx PICTURE.svg...

With "-" for the result page, the Word report and the pictures alone are read.

- british (Btu/h, feet): no text shows a metric unit of load, length or charge (geometry_check.py's
  metric-free rule) nor kcal/h; Btu/h and ft stand in each document and picture.
- metric (kW, metres): no text shows Btu/h, kcal/h, ft or lb; kW and m stand in each document and
  the pictures show lengths in m.
A wiring picture ("..._Electric.svg") labels its cables for the length units: "AWG18*3" in British
units, "0.75mm2*3" in metric ones, never the other.
Prints what each document shows of the units; exits 1 with the faults when any check fails.
"""
import os
import re
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from british_documents_check import html_tables, word_tables  # noqa: E402
from geometry_check import METRIC  # noqa: E402

# A unit sign standing as one: after the start, a blank, a figure or an opening bracket, ":", "/"
# or ","; not followed by a letter or figure.
def sign(pattern):
    return re.compile(r"(?:^|(?<=[\s\d(\[:/,]))(%s)(?![\w²³·^]|/s\b)" % pattern, re.I)


KCAL = sign(r"kcal/h")
FOREIGN = {
    "british": [METRIC, KCAL],
    "metric": [sign(r"Btu/h|ft|lb"), KCAL],
}
OWN = {
    "british": {"document": [sign(r"Btu/h"), sign(r"ft")], "picture": [sign(r"ft")]},
    "metric": {"document": [sign(r"kW"), sign(r"m")], "picture": [sign(r"m")]},
}

CABLES = {"british": "AWG18*3", "metric": "0.75mm2*3"}


def svg_texts(path):
    text = open(path, encoding="utf-8").read()
    return [t.strip() for t in re.findall(r"<text[^>]*>([^<]*)</text>", text)]


def check(name, kind, units, texts, faults, found):
    for text in texts:
        for foreign in FOREIGN[units]:
            hit = foreign.search(text)
            if hit:
                faults.append("%s: %r shows %r" % (name, text, hit.group(1)))
    for own in OWN[units][kind]:
        shown = [t for t in texts if own.search(t)]
        if not shown:
            faults.append("%s: no text shows %s" % (name, own.pattern))
        else:
            found.append("%s: %d texts such as %r" % (name, len(shown), shown[0]))


def main(argv):
    if len(argv) < 5 or argv[1] not in FOREIGN:
        sys.exit(__doc__)
    units = argv[1]
    faults, found = [], []
    if argv[2] != "-":
        _, page = html_tables(argv[2])
        check("result page", "document", units, page, faults, found)
    tables, paragraphs = word_tables(argv[3])
    check("Word report", "document", units, paragraphs + [c for rows in tables for row in rows for c in row],
          faults, found)
    with zipfile.ZipFile(argv[3]) as package:
        drawings = len([name for name in package.namelist() if name.startswith("word/media/")])
    found.append("Word report: %d drawings" % drawings)
    if drawings != len(argv[4:]):
        faults.append("the Word report holds %d drawings, not %d" % (drawings, len(argv[4:])))
    for picture in argv[4:]:
        name, texts = os.path.basename(picture), svg_texts(picture)
        if not name.endswith("_Electric.svg"):
            check(name, "picture", units, texts, faults, found)
            continue
        cables = [t for t in texts if t in CABLES.values()]
        found.append("%s: cables labelled %s" % (name, ", ".join(sorted(set(cables)))))
        if not cables or set(cables) != {CABLES[units]}:
            faults.append("%s: the cables are labelled %r, not %r" % (name, cables, CABLES[units]))
    print("\n".join(found))
    if faults:
        print("FAULTS:\n  " + "\n  ".join(faults))
        return 1
    print("the result page, the Word report and the pictures are in %s units" % units)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
