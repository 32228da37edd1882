#!/usr/bin/env python3
"""Checks hours of a system's operating calendar in a saved project file, read by the independent
keyed tree reader: the day's 24 values of "Schedule" or "HourFactor" (day 0 is 1 January).

  saved_calendar_match.py CODEC PROJECT SYSTEM_POSITION LIST DAY HOUR=VALUE...

Prints the day's values; exits 1 when the file has no calendar or an hour differs.
"""
import json
import subprocess
import sys


def child(node, name):
    found = dict(node.get("children", [])).get(name)
    if found is None:
        raise SystemExit("the file has no '%s'" % name)
    return found


def main(codec, project, system, list_name, day, checks):
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    tree = json.loads(dump.stdout)
    node = child(child(child(child(tree, "UnitSystem"), "System" + system), "Calendar"), list_name)
    text = bytes.fromhex(child(node, "Day" + day)["value"]).split(b"\0")[0].decode("ascii")
    values = [float(v) for v in text.split()]
    print("%s of day %s: %s" % (list_name, day, text))
    for check in checks:
        hour, value = check.split("=")
        if values[int(hour)] != float(value):
            raise SystemExit("hour %s holds %s, not %s" % (hour, values[int(hour)], value))


if __name__ == "__main__":
    if len(sys.argv) < 7:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:])
