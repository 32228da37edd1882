#!/usr/bin/env python3
"""Checks the groups of the indoor-unit rows of a saved project file, read by the independent keyed
tree reader: the rows in file order, each with its room number and group.

  saved_groups_match.py CODEC PROJECT ROOM:GROUP...

Prints what it found; exits 1 when the rows are not the expected ones.
"""
import json
import subprocess
import sys


def text(node):
    return bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")


def groups(tree):
    """room:group of every "RowListContent" child, in stored order."""
    top = dict(tree.get("children", []))
    found = []
    for _, row in top.get("RowListContent", {}).get("children", []):
        fields = dict(row.get("children", []))
        found.append(":".join(text(node) if node else "" for node in
                              (fields.get("m_szRoomName"), fields.get("m_szSystemName"))))
    return found


def main(codec, project, expected):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    found = groups(json.loads(dump.stdout))
    print("groups in the file: %s" % found)
    if found != expected:
        raise SystemExit("expected the groups %s" % expected)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
