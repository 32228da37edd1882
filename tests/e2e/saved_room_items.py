#!/usr/bin/env python3
"""Prints the load items of every room of a saved project, read by the independent keyed tree
reader, one line per room:

  saved_room_items.py CODEC PROJECT
  Floor1/1001: 4 m_szArea=55 m_szK=0.8 | 1 m_szArea=10.0 m_szDirection=EAST m_szK=1.5 | ...

An item is its kind code ("nStyle") and its texts in the file's order; a schedule ("Time")
shows as the hours (1 to 24) whose share is not 100, with the share: "Time=9-17:50.00".
"""
import json
import re
import subprocess
import sys


def text(node):
    return bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")


def integer(node):
    return int.from_bytes(bytes.fromhex(node["value"])[:4], "little", signed=True)


def children(node):
    return dict((name, child) for name, child in node["children"])


def numbered(node, prefix=""):
    """The children named prefix and a number, in the order of their numbers."""
    pattern = re.compile(re.escape(prefix) + r"(\d+)$")
    found = [(int(m.group(1)), child) for name, child in node["children"] for m in [pattern.match(name)] if m]
    return [child for _, child in sorted(found, key=lambda pair: pair[0])]


def schedule(value):
    """The hours whose share differs from 100, as runs "from-to:share"."""
    shares = [part for part in value.split(",") if part]
    runs = []
    for hour, share in enumerate(shares, start=1):
        if share == "100.00":
            continue
        if runs and runs[-1][2] == share and runs[-1][1] == hour - 1:
            runs[-1][1] = hour
        else:
            runs.append([hour, hour, share])
    described = ",".join("%d-%d:%s" % tuple(run) for run in runs) or "all 100"
    return "%d hours, %s" % (len(shares), described)


def item(node):
    parts = [str(integer(children(node)["nStyle"]))]
    for name, child in node["children"]:
        if name == "nStyle":
            continue
        value = text(child)
        parts.append("%s=%s" % (name, schedule(value) if name == "Time" else value))
    return " ".join(parts)


def main(codec, project):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    top = children(json.loads(dump.stdout))
    for floor in numbered(top["Building"]):
        keys = children(floor)
        for room in numbered(keys.get("RoomNum", {"children": []})):
            room_keys = children(room)
            items = [item(child) for child in numbered(room_keys.get("Detail", {"children": []}), "Item")]
            print("%s/%s: %s" % (text(keys["m_szName"]), text(room_keys["m_szRoomNo"]), " | ".join(items)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
