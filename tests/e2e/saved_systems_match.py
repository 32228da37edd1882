#!/usr/bin/env python3
"""Checks the refrigerant systems of a saved project file, read by the independent keyed tree
reader: the systems in file order, each with its name and its outdoor unit's model.

  saved_systems_match.py CODEC PROJECT NAME:MODEL...

Prints what it found; exits 1 when the systems are not the expected ones.
"""
import json
import subprocess
import sys


def text(node):
    return bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")


def systems(tree):
    """name:model of every "UnitSystem" child, in stored order."""
    top = dict(tree.get("children", []))
    found = []
    for _, system in top.get("UnitSystem", {}).get("children", []):
        fields = dict(system.get("children", []))
        unit = dict(fields.get("Unit", {}).get("children", []))
        found.append(":".join(text(node) if node else "" for node in (fields.get("m_szSystemName"), unit.get("m_szModel"))))
    return found


def main(codec, project, expected):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    found = systems(json.loads(dump.stdout))
    print("systems in the file: %s" % found)
    if found != expected:
        raise SystemExit("expected the systems %s" % expected)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
