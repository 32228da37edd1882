#!/usr/bin/env python3
"""Reads the geometry report the program writes when LUMRA_GEOMETRY_REPORT names a file: one line
per visible page, window of its own ("dialog": a dialog, a result window; it must lie whole on
the screen, as must everything shown in it), caption, field, picture, list column title and grid
cell in sight (grid titles as "header"), report list cell in sight ("item"), per list or grid one
"columns" line (its viewport, the room its columns' contents need side by side, whether the
columns go past its edge), per table cell of a text view one
"textcell" line (its text as laid out, its lines parted by U+2028, its width on one line and the
height of one line), per row of a tree whose texts wrap (a property page's labels and titles, the
room editor's list) one "row" line (the room its longest word and its lines need), and per text a
widget paints itself one "drawntext" line (a calendar's day label and chart captions, named by the
widget and the day: "1005/2001-01-02"), in the window's (logical) pixels: the places, the
window's size and the needs alike, whatever the screen's scale; a "screen" line gives the screen's
work area in them.

  geometry_check.py REPORT fits        every caption, field, column title, list and grid cell and
                                       tree row has the room its text needs (a wrapped grid text its longest word on
                                       a line and all its lines), every picture its whole size, none
                                       is cut off by what holds it (a scroll area may hide it), no
                                       caption's text lies under a sibling caption, field or
                                       picture, no picture under another widget, no two painted
                                       texts of one part (a day) over each other, no list or grid
                                       pushes columns out of sight that its width could show were
                                       they as narrow as their contents (titles broken between
                                       words), and NEXT (on every page but the start page) lies
                                       inside the window, clear of every page
  geometry_check.py REPORT one-line [TEXT...]
                                       every figure (one word holding a digit) of a text view's
                                       tables and each TEXT (a room's description, a name, a type)
                                       stands on one line; a TEXT no table shows fails too
  geometry_check.py REPORT whole-words TITLE...
                                       each TITLE (a column title) stands in a text view's table,
                                       every cell that shows it broken over lines only at its blanks,
                                       never between two characters of one word (a Chinese or Korean
                                       word is a run of characters between blanks)
  geometry_check.py REPORT columns-in-sight NAME
                                       the list or grid NAME shows its columns side by side within
                                       its width, their contents whole: none goes past its edge, to
                                       be reached only by scrolling
  geometry_check.py REPORT on-screen [WINDOW...]
                                       the main window and every window of its own over it (a
                                       dialog, a result window) lie wholly on the screen's work
                                       area; each WINDOW (its name or title) is among them
  geometry_check.py REPORT reported NAME...
                                       each NAME is the name of something the report describes, or
                                       of a widget whose parts it describes ("NAME/part", a
                                       calendar's day): what a check is to judge is shown
  geometry_check.py REPORT centre KEY  the centre "x y" of the first widget named or captioned KEY
  geometry_check.py REPORT pages       the names of the visible pages
  geometry_check.py REPORT metric-free no caption, field, title or cell shows a metric unit of load,
                                       length or charge (kW, m, kg; Russian кВт, м, кг), as a
                                       figure's unit or a title's "(m)": what a project in British
                                       units must never show (kWh, m2, m3, m^3/h and m/s are
                                       other units)
"""
import re
import sys

# A metric symbol standing alone: after the start, a blank, a figure or an opening bracket, ":",
# "/" or ","; not followed by a letter or figure ("kWh", "m2", "mm"), "²", "³", "·" ("кВт·ч"), "^"
# ("m^3/h") or "/s" ("m/s"): air flows and speeds have no British choice.
METRIC = re.compile(r"(?:^|(?<=[\s\d(\[:/,]))(kW|KW|кВт|kg|кг|m|м)(?![\w²³·^]|/[sс]\b)")


def read(path):
    rows = []
    window = None
    for line in open(path, encoding="utf-8"):
        parts = line.rstrip("\n").split("\t")
        if parts[0] == "window":
            window = (int(parts[1]), int(parts[2]))
        elif not parts[0].startswith("#") and len(parts) == 12:
            kind, name, text = parts[:3]
            # the word joiners that keep a unit sign on its line are not shown, and the no-break
            # space that keeps it beside its figure reads as a blank
            text = text.replace("\u2060", "").replace("\u00a0", " ")
            # a report's cell: its text as laid out, line by line
            lines = text.split("\u2028")
            text = "".join(lines)
            x, y, w, h, need_w, need_h, scrolled, cut = map(int, parts[3:11])
            rows.append(dict(kind=kind, name=name, text=text, lines=lines, x=x, y=y, w=w, h=h, need_w=need_w,
                             need_h=need_h, scrolled=scrolled, cut=cut, covered_by=parts[11]))
    if window is None:
        raise SystemExit("no window line in " + path)
    return window, rows


def is_figure(text):
    return re.search(r"\d", text) and not re.search(r"\s", text)


# The figures and the named texts of the text views' tables that are laid out on more than one
# line, and the named texts no table shows.
def broken_texts(rows, named):
    cells = [row for row in rows if row["kind"] == "textcell" and (is_figure(row["text"]) or row["text"] in named)]
    problems = ["%r (%s) at %d,%d is laid out on lines %dx%d, on one line %dx%d"
                % (row["text"], row["name"], row["x"], row["y"], row["w"], row["h"], row["need_w"], row["need_h"])
                for row in cells if row["h"] > row["need_h"]]
    shown = {row["text"] for row in cells}
    problems += ["%r is in no table" % text for text in named if text not in shown]
    return cells, problems


# The cells of the text views' tables showing one of the titles that are broken over lines elsewhere
# than at a blank, and the titles no table shows.
def broken_words(rows, titles):
    cells = [row for row in rows if row["kind"] == "textcell" and row["text"] in titles]
    problems = ["%r (%s) at %d,%d is laid out as %s" % (row["text"], row["name"], row["x"], row["y"],
                                                       " / ".join(line.strip() for line in row["lines"]))
                for row in cells if any(not line[-1:].isspace() for line in row["lines"][:-1])]
    shown = {row["text"] for row in cells}
    problems += ["%r is in no table" % title for title in titles if title not in shown]
    return cells, problems


def intersects(a, b):
    return a["x"] < b["x"] + b["w"] and b["x"] < a["x"] + a["w"] and a["y"] < b["y"] + b["h"] and b["y"] < a["y"] + a["h"]


def fits(window, rows):
    problems = []
    for row in rows:
        # A text view's lines wrap as its texts allow; "one-line" checks those that must not.
        if row["kind"] in ("page", "textcell"):
            continue
        if row["kind"] == "columns":
            # Columns may go past the edge only where their contents cannot all fit.
            if row["scrolled"] and row["need_w"] <= row["w"]:
                problems.append("the %s columns of %r at %d,%d go past its width of %d, though their contents need only %d"
                                % (row["text"], row["name"], row["x"], row["y"], row["w"], row["need_w"]))
            continue
        where = "%s %r (%s) at %d,%d %dx%d" % (row["kind"], row["text"], row["name"], row["x"], row["y"], row["w"], row["h"])
        if row["w"] < row["need_w"] or row["h"] < row["need_h"]:
            problems.append("%s needs %dx%d" % (where, row["need_w"], row["need_h"]))
        if row["cut"]:
            problems.append(where + " is cut off by what holds it")
        if row["covered_by"]:
            problems.append("%s lies under %r" % (where, row["covered_by"]))
    # The texts a widget paints itself stand apart within their part (a calendar's day).
    parts = {}
    for row in rows:
        if row["kind"] == "drawntext":
            parts.setdefault(row["name"], []).append(row)
    for name, texts in parts.items():
        for i, a in enumerate(texts):
            for b in texts[i + 1:]:
                if intersects(a, b):
                    problems.append("%r at %d,%d %dx%d and %r at %d,%d %dx%d (%s) lie over each other"
                                    % (a["text"], a["x"], a["y"], a["w"], a["h"], b["text"], b["x"], b["y"], b["w"], b["h"], name))
    nexts = [row for row in rows if row["kind"] == "button" and row["name"] == "1024"]
    # The start page covers the steps and has no NEXT.
    if not nexts and any(row["kind"] == "page" and row["name"] != "start" for row in rows):
        problems.append("NEXT is not shown")
    for row in nexts:
        if row["x"] < 0 or row["y"] < 0 or row["x"] + row["w"] > window[0] or row["y"] + row["h"] > window[1]:
            problems.append("NEXT at %d,%d %dx%d lies outside the window %dx%d" % (row["x"], row["y"], row["w"], row["h"], *window))
        for page in rows:
            if page["kind"] == "page" and intersects(page, row):
                problems.append("the page %r covers NEXT" % page["name"])
    return problems


# The lists or grids named so whose columns do not all lie within their width, or none so named.
def columns_out_of_sight(rows, name):
    lists = [row for row in rows if row["kind"] == "columns" and row["name"] == name]
    if not lists:
        return ["no list or grid %r is shown" % name]
    return ["the %s columns of %r at %d,%d go past its width of %d; their contents need %d"
            % (row["text"], name, row["x"], row["y"], row["w"], row["need_w"])
            for row in lists if row["scrolled"] or row["need_w"] > row["w"]]


# The screen's work area "x y width height" in the window's pixels; None when not reported.
def read_screen(path):
    for line in open(path, encoding="utf-8"):
        parts = line.rstrip("\n").split("\t")
        if parts[0] == "screen" and len(parts) == 5:
            return tuple(map(int, parts[1:]))
    return None


# The windows that reach off the screen, and the named windows not shown.
def off_screen(window, rows, screen, names):
    if screen is None:
        return ["the report gives no screen"]
    sx, sy, sw, sh = screen
    windows = [dict(kind="window", name="main window", text="", x=0, y=0, w=window[0], h=window[1])]
    windows += [row for row in rows if row["kind"] == "dialog"]
    problems = ["the %s %r (%s) at %d,%d %dx%d reaches off the screen's %dx%d at %d,%d"
                % (row["kind"], row["text"], row["name"], row["x"], row["y"], row["w"], row["h"], sw, sh, sx, sy)
                for row in windows
                if row["x"] < sx or row["y"] < sy or row["x"] + row["w"] > sx + sw or row["y"] + row["h"] > sy + sh]
    shown = {row["name"] for row in windows} | {row["text"] for row in windows}
    problems += ["no window %r is shown" % name for name in names if name not in shown]
    return problems


def metric_figures(rows):
    problems = []
    for row in rows:
        found = METRIC.search(row["text"])
        if found:
            problems.append("%s %r (%s) shows %r" % (row["kind"], row["text"], row["name"], found.group(1)))
    return problems


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    window, rows = read(argv[1])
    if argv[2] == "fits":
        problems = fits(window, rows)
        checked = sum(1 for row in rows if row["kind"] not in ("page", "columns", "textcell"))
        if problems:
            print("%d of %d captions, fields, pictures and cells do not fit:\n  %s" % (len(problems), checked, "\n  ".join(problems)))
            return 1
        print("all %d captions, fields, pictures and cells fit in the window of %dx%d; NEXT is clear" % (checked, *window))
        return 0
    if argv[2] == "one-line":
        cells, problems = broken_texts(rows, set(argv[3:]))
        if problems:
            print("%d of the %d figures and named texts of the tables are not on one line:\n  %s"
                  % (len(problems), len(cells), "\n  ".join(problems)))
            return 1
        print("all %d figures and named texts of the tables stand on one line" % len(cells))
        return 0
    if argv[2] == "whole-words":
        titles = argv[3:]
        cells, problems = broken_words(rows, set(titles))
        if problems:
            print("%d of the %d titles of the tables are broken inside a word or not shown:\n  %s"
                  % (len(problems), len(titles), "\n  ".join(problems)))
            return 1
        print("all %d titles (%d cells) of the tables break only between their words" % (len(titles), len(cells)))
        return 0
    if argv[2] == "columns-in-sight":
        problems = columns_out_of_sight(rows, argv[3])
        if problems:
            print("\n".join(problems))
            return 1
        print("the columns of %r lie side by side within its width" % argv[3])
        return 0
    if argv[2] == "on-screen":
        problems = off_screen(window, rows, read_screen(argv[1]), argv[3:])
        if problems:
            print("\n".join(problems))
            return 1
        print("every window lies on the screen")
        return 0
    if argv[2] == "reported":
        missing = [name for name in argv[3:]
                   if not any(row["name"] == name or row["name"].startswith(name + "/") for row in rows)]
        if missing:
            print("not in the geometry report: " + ", ".join(missing))
            return 1
        print("the report describes " + ", ".join(argv[3:]))
        return 0
    if argv[2] == "centre":
        for row in rows:
            if row["kind"] not in ("textcell", "dialog") and argv[3] in (row["name"], row["text"]):
                print(row["x"] + row["w"] // 2, row["y"] + row["h"] // 2)
                return 0
        return 1
    if argv[2] == "metric-free":
        problems = metric_figures(rows)
        if problems:
            print("%d texts show a metric unit:\n  %s" % (len(problems), "\n  ".join(problems)))
            return 1
        print("none of the %d texts shows a metric unit" % len(rows))
        return 0
    if argv[2] == "pages":
        print("\n".join(row["name"] for row in rows if row["kind"] == "page"))
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
