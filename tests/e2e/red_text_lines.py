#!/usr/bin/env python3
"""Finds the lines of red text in a box of a screenshot (the program marks with red the system
names not yet calculated and the model nearest to a room's load).

  red_text_lines.py PICTURE X Y WIDTH HEIGHT

Prints one "x y" a line, top to bottom: a screen point 10 pixels inside the line's leftmost red
pixel, at the middle of its rows. Prints nothing when the box holds no red.
"""
import subprocess
import sys


def main(picture, x, y, w, h):
    out = subprocess.run(["convert", picture, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "txt:-"],
                         capture_output=True, text=True, check=True).stdout.splitlines()[1:]
    red = {}
    for line in out:
        position, colour = line.split(":", 1)
        r, g, b = (int(v) for v in colour.split("(")[1].split(")")[0].split(",")[:3])
        if r > 200 and g < 60 and b < 60:
            px, py = (int(v) for v in position.split(","))
            red[py] = min(px, red.get(py, px))
    # Each line of text is a run of consecutive rows holding red.
    runs = []
    for py in sorted(red):
        if runs and py == runs[-1][-1] + 1:
            runs[-1].append(py)
        else:
            runs.append([py])
    for rows in runs:
        print(x + min(red[py] for py in rows) + 10, y + (rows[0] + rows[-1]) // 2)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(sys.argv[1], *map(int, sys.argv[2:]))
