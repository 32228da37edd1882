#!/usr/bin/env python3
"""Prints the building and the indoor-unit rows of a saved project, read by the independent keyed
tree reader, one line each:

  saved_building.py CODEC PROJECT
  floors: Floor1: 1001 1002 | Floor2: 2001
  rows: Floor1/1001 Floor1/1002 Floor2/2001

Floors, rooms and rows come in their stored order (children "0", "1", ... or "Row0", "Row1", ...).
"""
import json
import re
import subprocess
import sys


def text(node):
    """A text value: UTF-8 up to the first zero byte."""
    return bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")


def children(node):
    return dict((name, child) for name, child in node["children"])


def numbered(node, prefix=""):
    """The children named prefix and a number, in the order of their numbers."""
    pattern = re.compile(re.escape(prefix) + r"(\d+)$")
    found = [(int(m.group(1)), child) for name, child in node["children"] for m in [pattern.match(name)] if m]
    return [child for _, child in sorted(found, key=lambda pair: pair[0])]


def main(codec, project):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    top = children(json.loads(dump.stdout))
    floors = []
    for floor in numbered(top["Building"]):
        keys = children(floor)
        rooms = [text(children(room)["m_szRoomNo"]) for room in numbered(keys["RoomNum"])] if "RoomNum" in keys else []
        floors.append(" ".join([text(keys["m_szName"]) + ":"] + rooms))
    rows = []
    for row in numbered(top.get("RowListContent", {"children": []}), "Row"):
        keys = children(row)
        rows.append(text(keys["m_szFloorName"]) + "/" + text(keys["m_szRoomName"]))
    print("floors: " + " | ".join(floors))
    print("rows: " + " ".join(rows))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
