#!/usr/bin/env python3
"""Checks the indoor units of a saved project's drawings, read by the independent keyed tree
reader: every indoor-unit node of every system, in stored order, with the model of the unit it
names. A node names its unit by its place in its system's row list ("InUnitIndex"); that list
names the project's row by its place in "RowListContent" ("RowIndex<n>"), whose "Unit" holds the
model.

  saved_unit_models.py CODEC PROJECT MODEL...

Prints what it found; exits 1 unless the nodes' models are exactly the MODELs, in order.
"""
import json
import subprocess
import sys

INDOOR_UNIT_NODE = 1


def text(node):
    return bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")


def number(node):
    return int.from_bytes(bytes.fromhex(node["value"])[:4], "little", signed=True)


def children(node):
    return (node or {}).get("children", [])


def fields(node):
    return dict(children(node))


def node_models(tree):
    """(room name, model) of every indoor-unit node, system by system."""
    top = fields(tree)
    rows = [fields(row) for _, row in children(top.get("RowListContent"))]
    found = []
    for _, system in children(top.get("UnitSystem")):
        system = fields(system)
        positions = [number(index) for _, index in children(system.get("RowList"))]
        for _, node in children(system.get("EquipmentAr")):
            node = fields(node)
            if "m_nStyle" not in node or number(node["m_nStyle"]) != INDOOR_UNIT_NODE:
                continue
            model = "?"
            index = number(node["InUnitIndex"]) if "InUnitIndex" in node else -1
            if 0 <= index < len(positions) and 0 <= positions[index] < len(rows):
                unit = fields(rows[positions[index]].get("Unit"))
                model = text(unit["m_szModel"]) if "m_szModel" in unit else ""
            room = text(node["RoomName"]) if "RoomName" in node else ""
            found.append((room, model))
    return found


def main(codec, project, expected):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    found = node_models(json.loads(dump.stdout))
    print("indoor units in the file: %s" % found)
    if [model for _, model in found] != expected:
        raise SystemExit("expected the models %s" % expected)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
