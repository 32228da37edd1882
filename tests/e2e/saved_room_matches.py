#!/usr/bin/env python3
"""Checks the rooms of a saved project file, read by the independent keyed tree reader: exactly one
room, with the estimate area and the two load indexes (W/m2) expected.

  saved_room_matches.py CODEC PROJECT AREA COOLING_INDEX HEATING_INDEX

Prints what it found; exits 1 when a value is not the expected one.
"""
import json
import subprocess
import sys


def text(node):
    return bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")


def rooms(node):
    """Every node holding a room's estimate figures, as {key: text} of its "EstimateNum" children."""
    children = dict(node.get("children", []))
    found = []
    if "EstimateNum" in children and "m_szRoomName" in children:
        estimate = {name: text(child) for name, child in children["EstimateNum"].get("children", [])}
        estimate["m_szRoomName"] = text(children["m_szRoomName"])
        found.append(estimate)
    for _, child in node.get("children", []):
        found.extend(rooms(child))
    return found


def main(codec, project, area, cooling, heating):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    found = rooms(json.loads(dump.stdout))
    print("rooms in the file: %s" % found)
    if len(found) != 1:
        raise SystemExit("expected one room, found %d" % len(found))
    expected = {"m_szArea": area, "m_szIndex": cooling, "m_szHeatIndex": heating}
    wrong = ["%s is %r, expected %r" % (key, found[0].get(key), value)
             for key, value in expected.items() if found[0].get(key) != value]
    if wrong:
        raise SystemExit("\n".join(wrong))


if __name__ == "__main__":
    if len(sys.argv) != 6:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
