#!/usr/bin/env python3
"""The geometry check's metric-free mode on reports written here: the texts a British project shows
pass, and each planted metric figure or title fails the check and is named."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "geometry_check.py")

BRITISH = [
    ("label", "Total pipe length:629.5ft"),
    ("label", "Max is: 47800 Btu/h"),
    ("label", "Additional Refrigerant: 12.345lb"),
    ("label", "OU Height(ft)"),
    ("header", "Cooling Capacity(Btu/h)"),
    ("cell", "76400"),
    ("label", "Длина трубы от 0 до 3.3 фут"),
    ("label", "Электроэнергия, кВт·ч"),
    ("label", "Power kWh"),
    ("label", "Area(m2)"),
    ("label", "Meeting room"),
    ("label", "Φ19.05*1.2"),
    ("header", "Air Flow m^3/h"),
    ("cell", "Outdoor mean air velocity in summer(m/s):"),
    ("cell", "Средняя скорость ветра летом (м/с):"),
]

PLANTED = [
    ("label", "Max is: 14 kW", "kW"),
    ("label", "Total pipe length:191.88m", "m"),
    ("label", "Limited length:165m/191.88m", "m"),
    ("label", "Limited length:165m/s91.88", "m"),
    ("edit", "OU Height(m)", "m"),
    ("header", "Cooling(KW)", "KW"),
    ("label", "Additional Refrigerant: 1.200kg", "kg"),
    ("label", "Мощность внутреннего блока не может превышать 7.1 кВт", "кВт"),
    ("label", "Длина трубы от 0 до 1 м", "м"),
    ("cell", "Доп. заправка: 2,5 кг", "кг"),
]


def report(texts):
    lines = ["window\t1024\t768"]
    for kind, text in texts:
        lines.append("\t".join([kind, "name", text, "0", "0", "100", "20", "50", "20", "0", "0", ""]))
    handle, path = tempfile.mkstemp(suffix=".txt")
    with os.fdopen(handle, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return path


def run(texts):
    path = report(texts)
    try:
        result = subprocess.run([sys.executable, CHECK, path, "metric-free"], capture_output=True, text=True)
    finally:
        os.remove(path)
    return result.returncode, result.stdout


def main():
    failures = []
    code, said = run([(kind, text) for kind, text in BRITISH])
    if code != 0:
        failures.append("a British report fails: " + said)
    for kind, text, symbol in PLANTED:
        code, said = run([(kind, text) for kind, text in BRITISH] + [(kind, text)])
        if code != 1 or repr(text) not in said or repr(symbol) not in said:
            failures.append("the planted %r is not named (status %d): %s" % (text, code, said))
    if failures:
        print("\n".join(failures))
        return 1
    print("a British report passes; each of the %d planted metric texts fails it" % len(PLANTED))
    return 0


if __name__ == "__main__":
    sys.exit(main())
