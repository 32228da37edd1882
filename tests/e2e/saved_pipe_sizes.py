#!/usr/bin/env python3
"""Checks the pipe sizes of a saved project file, read by the independent keyed tree reader:
every pipe of the drawn network has its gas and liquid sizes.

  saved_pipe_sizes.py CODEC PROJECT COUNT

Prints the sizes found; exits 1 unless exactly COUNT pipes carry both sizes.
"""
import json
import subprocess
import sys


def text(node):
    return bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")


def pipes(node, found):
    """Every child list holding both "m_szGasPipe" and "m_szLiquitPipe", depth first."""
    fields = dict(node.get("children", []))
    if "m_szGasPipe" in fields and "m_szLiquitPipe" in fields:
        found.append((text(fields["m_szGasPipe"]), text(fields["m_szLiquitPipe"])))
    for _, child in node.get("children", []):
        if child:
            pipes(child, found)
    return found


def main(codec, project, count):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    found = pipes(json.loads(dump.stdout), [])
    sized = [pipe for pipe in found if pipe[0] and pipe[1]]
    print("pipes in the file: %s" % found)
    if len(sized) != count:
        raise SystemExit("expected %d sized pipes" % count)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]))
