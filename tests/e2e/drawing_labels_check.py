#!/usr/bin/env python3
"""Checks that every text of a piping picture stands clear of the drawing's pipes, symbols and
other texts, and inside the picture.

  drawing_labels_check.py PICTURE.svg

Each text is measured in its own font (its family as fontconfig serves it, its size and weight)
with ImageMagick: its box runs from its start over its advance, less a pixel at each end, and from
the top of its letters and figures to just below its baseline. Pipes are the polylines' segments as lines; symbols the
pictures and frames. Prints the texts it measured; exits 1 with the faults when any text lies on
a pipe, a symbol or another text, or leaves the picture.
"""
import html
import re
import subprocess
import sys

TEXT = re.compile(r'<text[^>]*\sx="([-0-9.]+)" y="([-0-9.]+)" font-family="([^"]*)" font-size="([0-9.]+)" '
                  r'font-weight="([0-9]+)"[^>]*>([^<]*)</text>', re.S)
POLYLINE = re.compile(r'<polyline[^>]*points="([^"]*)"')
BOX = re.compile(r'<(?:image|rect)\s[^>]*x="([-0-9.]+)" y="([-0-9.]+)" width="([0-9.]+)" height="([0-9.]+)"')
VIEW = re.compile(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"')


def font_file(family, bold):
    style = ":weight=bold" if bold else ""
    return subprocess.run(["fc-match", "-f", "%{file}", family + style], capture_output=True, text=True,
                          check=True).stdout


def blanks(text):
    """The text with every kind of blank as a space, as ImageMagick's log writes it."""
    return re.sub(r"\s", " ", text)


def advances(texts):
    """The advance of each (text, family, size, bold), from one ImageMagick run per font."""
    fonts = {}
    for text, family, size, bold in texts:
        fonts.setdefault((family, size, bold), set()).add(text)
    measured = {}
    for (family, size, bold), group in fonts.items():
        command = ["convert", "-debug", "annotate", "xc:", "-density", "72", "-font", font_file(family, bold),
                   "-pointsize", size]
        for text in sorted(group):
            # "%" and a leading "@" would be read as escapes and as a file's name.
            command += ["-annotate", "0", text.replace("%", "%%") if not text.startswith("@") else "\\" + text]
        command.append("null:")
        log = subprocess.run(command, capture_output=True, text=True).stderr
        for text, width in re.findall(r"Metrics: text: (.*?); width: ([0-9.]+);", log):
            measured[(family, size, bold, blanks(text))] = float(width)
    missing = [t for t, f, s, b in texts if (f, s, b, blanks(t)) not in measured]
    if missing:
        sys.exit("ImageMagick did not measure %r" % missing)
    return [measured[(f, s, b, blanks(t))] for t, f, s, b in texts]


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    svg = open(argv[1], encoding="utf-8").read()
    width, height = (float(v) for v in VIEW.search(svg).groups())
    found = [(html.unescape(m.group(6)), float(m.group(1)), float(m.group(2)), m.group(3), m.group(4),
              int(m.group(5)) >= 600) for m in TEXT.finditer(svg) if m.group(6).strip()]
    widths = advances([(t, family, size, bold) for t, _, _, family, size, bold in found])
    texts = []
    for (text, x, y, _, size, _), advance in zip(found, widths):
        em = float(size)
        # Letters and figures stand about three quarters of the size above the baseline; commas
        # and brackets reach a little below it. ImageMagick's advances, unhinted, run up to two
        # pixels longer than the program's: a pixel at each end is given.
        texts.append((text, (x + 1, y - 0.75 * em, x + advance - 1, y + 0.1 * em)))
    segments = []
    for points in POLYLINE.findall(svg):
        corners = [tuple(float(v) for v in p.split(",")) for p in points.split()]
        for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
            segments.append(((min(x0, x1), min(y0, y1), max(x0, x1) + 0.01, max(y0, y1) + 0.01), "%g,%g" % (x0, y0)))
    symbols = [tuple(float(v) for v in m) for m in BOX.findall(svg)]
    symbols = [(x, y, x + w, y + h) for x, y, w, h in symbols]
    faults = []
    for i, (text, box) in enumerate(texts):
        if box[0] < 0 or box[1] < 0 or box[2] > width or box[3] > height:
            faults.append("%r leaves the picture" % text)
        for segment, start in segments:
            if overlap(box, segment):
                faults.append("%r lies on the pipe from %s" % (text, start))
        for symbol in symbols:
            if overlap(box, symbol):
                faults.append("%r lies on a symbol at %g,%g" % (text, symbol[0], symbol[1]))
        for other, other_box in texts[i + 1:]:
            if overlap(box, other_box):
                faults.append("%r covers %r" % (text, other))
    print("%d texts, %d pipe segments, %d symbols measured" % (len(texts), len(segments), len(symbols)))
    if faults:
        print("FAULTS:\n  " + "\n  ".join(faults))
        return 1
    print("every text stands clear")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
