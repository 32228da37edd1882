#!/usr/bin/env python3
"""Checks a saved project file, read by the independent keyed tree reader, against the name that
was typed and the weather the catalogue holds for the chosen city.

  saved_project_matches.py CODEC PLACES_SQL PROJECT NAME NATION CITY [KEY=VALUE...]

KEY=VALUE: a value the user typed over the city's own (m_szSummeryDry=33).

Prints what it checked; exits 1 with the differences when a value is not the expected one.
"""
import json
import re
import subprocess
import sys

# Project file keys and the "_Meteorology" columns they are taken from.
WEATHER_KEYS = {
    "m_szNation": "Nation", "m_szLocation": "City", "m_szPress": "Press", "m_szVelocity": "Velocity",
    "m_szLongitude": "Longitude", "m_szLatitude": "Latitude", "m_szSummeryDry": "SummeryDry",
    "m_szSummeryWet": "SummeryWet", "m_szWinterDry": "WinterDry", "m_szWinterWet": "WinterWet",
}


def sql_texts(line):
    return [text.replace("''", "'") for text in re.findall(r"'((?:[^']|'')*)'", line)]


def catalogue_city(sql_path, nation, city):
    """The "_Meteorology" row of the city as {column: text}, read from the catalogue's SQL source."""
    columns = None
    for line in open(sql_path, encoding="utf-8"):
        if columns is None:
            if line.startswith('INSERT INTO "_Meteorology"'):
                columns = re.findall(r'"([^"]+)"', line.split("VALUES")[0])[1:]
            continue
        values = sql_texts(line)
        if len(values) == len(columns):
            row = dict(zip(columns, values))
            if row["Nation"] == nation and row["City"] == city:
                return row
        if line.rstrip().endswith(";"):
            break
    raise SystemExit("the catalogue has no weather for %s, %s" % (city, nation))


def stored_texts(codec, project):
    """The top-level text values of the project: UTF-8 up to the first zero byte."""
    dump = subprocess.run([sys.executable, codec, "dump", project], capture_output=True, check=False)
    if dump.returncode != 0:
        raise SystemExit("the reader refused the project file: " + dump.stderr.decode(errors="replace"))
    tree = json.loads(dump.stdout)
    return {name: bytes.fromhex(node["value"]).split(b"\0")[0].decode("utf-8", errors="replace")
            for name, node in tree["children"]}


def main(codec, sql_path, project, name, nation, city, *typed):
    expected = {"ProjectName": name}
    row = catalogue_city(sql_path, nation, city)
    expected.update({key: row[column] for key, column in WEATHER_KEYS.items()})
    expected.update(item.split("=", 1) for item in typed)
    stored = stored_texts(codec, project)
    wrong = ["%s is %r, expected %r" % (key, stored.get(key), value)
             for key, value in expected.items() if stored.get(key) != value]
    if wrong:
        print("the saved project does not hold what was typed and chosen:\n  " + "\n  ".join(wrong))
        return 1
    print("saved project holds " + ", ".join("%s=%s" % item for item in expected.items()))
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
