#!/usr/bin/env python3
"""Checks the rooms of a saved project file, read by the independent keyed tree reader: every room
of every floor in stored order, with its number, name, estimate figures and calculated loads.

  saved_rooms_match.py CODEC PROJECT NUMBER:NAME:AREA:COOLING_INDEX:HEATING_INDEX:COOLING_LOAD:HEATING_LOAD...

Areas in m2, indexes in W/m2, loads in W, as the texts the file holds. Prints what it found; exits
1 when the rooms are not the expected ones.
"""
import json
import re
import subprocess
import sys


def text(node):
    return bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")


def numbered(node):
    """The children named by a number, in the order of their numbers."""
    found = [(int(name), child) for name, child in node.get("children", []) if re.fullmatch(r"\d+", name)]
    return [child for _, child in sorted(found, key=lambda pair: pair[0])]


def rooms(tree):
    top = dict(tree.get("children", []))
    found = []
    for floor in numbered(top.get("Building", {})):
        for room in numbered(dict(floor.get("children", [])).get("RoomNum", {})):
            fields = dict(room.get("children", []))
            estimate = dict(fields.get("EstimateNum", {}).get("children", []))
            values = [fields.get("m_szRoomNo"), fields.get("m_szRoomName"), estimate.get("m_szArea"),
                      estimate.get("m_szIndex"), estimate.get("m_szHeatIndex"), fields.get("m_szLoad"),
                      fields.get("m_szHeatLoad")]
            found.append(":".join(text(node) if node else "" for node in values))
    return found


def main(codec, project, expected):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    found = rooms(json.loads(dump.stdout))
    print("rooms in the file: %s" % found)
    if found != expected:
        raise SystemExit("expected the rooms %s" % expected)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
