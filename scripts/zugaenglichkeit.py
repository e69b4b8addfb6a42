#!/usr/bin/python3
# Reads what an assistive client gets from the weighing window over the accessibility bus and
# checks that every result is heard with its caption and its value: the accessible name is the
# caption, the description the value ("Gesamtmasse" / "800.0 g"). Run by zugaenglichkeit.sh.
import sys
import time

import pyatspi

ERWARTET = {
    "Gesamtmasse": "800.0 g",
    "Schwerpunkt": "25.0 mm",
    "Empfohlener Bereich": "97.6 bis 115.1 mm, NP nach Russow bei 132.6 mm",
    "Stabilitätsmaß": None,  # a value, whatever it is
    "Ballastmasse": None,
    "Neue Gesamtmasse": None,
}


def knoten(wurzel):
    stapel = [wurzel]
    while stapel:
        k = stapel.pop()
        if k is None:
            continue
        yield k
        try:
            stapel.extend(k.getChildAtIndex(i) for i in range(k.childCount))
        except Exception:
            pass


def fenster_finden(frist):
    ende = time.time() + frist
    while time.time() < ende:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            for k in knoten(app):
                if k.name == "Schwerpunkt auswiegen":
                    return k
        time.sleep(0.5)
    return None


def main():
    fenster = fenster_finden(20)
    if fenster is None:
        print("FEHLER: Fenster \u201eSchwerpunkt auswiegen\u201c nicht auf dem Bus gefunden")
        return 1
    gehoert = {k.name: k.description for k in knoten(fenster) if k.name in ERWARTET}
    fehler = 0
    for name, wert in ERWARTET.items():
        beschreibung = gehoert.get(name)
        ok = bool(beschreibung) and (wert is None or beschreibung == wert)
        fehler += not ok
        print(("ok     " if ok else "FEHLER ") + f"{name}: {beschreibung!r}")
    return 1 if fehler else 0


sys.exit(main())
