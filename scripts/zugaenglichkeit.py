#!/usr/bin/python3
# Reads what an assistive client gets from one tool window over the accessibility bus and checks
# that every figure is heard with its caption and its value: the accessible name is the caption,
# the description the value ("Gesamtmasse" / "800.0 g"); a field's value is its text. Run by
# zugaenglichkeit.sh with the window's title.
import sys
import time

import pyatspi

# Per window: caption -> the value heard, or None for any value that is not empty.
ERWARTET = {
    "Schwerpunkt auswiegen": {
        "Gesamtmasse": "800.0 g",
        "Schwerpunkt": "25.0 mm",
        "Empfohlener Bereich": None,
        "Stabilitätsmaß": None,
        "Ballastmasse": None,
        "Neue Gesamtmasse": None,
    },
    "Grundriss und Profil": {
        "nach Schenk": None,
        "nach Altenkirch": None,
        "nach Russow": None,
        "Wirbelgitter": None,
        "Wirbelgitter, η 0.85": None,
        "Neutralpunktband": None,
        "Empfohlener Schwerpunkt": None,
        "Auftriebsanstieg des Modells": None,
        "Abwindgradient am Leitwerk": None,
        "Schwerpunkt nach dem Wirbelgitter (Umriss)": None,
        "Gitter": None,
        "Wirkungsgrad des Leitwerks η ab": "0.85",
        "Leitwerkshöhe über der Flügelebene": None,
        "Grundriss": None,  # the page: the band's strip as its description
    },
    "Flugerprobung": {
        "Luftdichte": None,
        "Gemessener Neutralpunkt": None,
        "95-%-Bereich": None,
        "Auswertung": None,
        "Berechnete Neutralpunkte": None,
        "Lufttemperatur": "15",
        "Zeile 1 Schwerpunkt": "95",
        "Zeile 1 Auftriebsbeiwert": None,
        "Zeile 1 Stabilitätsmaß": None,
        "Zeile 17 Geschwindigkeit": "50",
        "Zeile 16 Stabilitätsmaß": None,  # row 17 has no trim: it counts for nothing
    },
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


def fenster_finden(titel, frist):
    ende = time.time() + frist
    while time.time() < ende:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            for k in knoten(app):
                if k.name == titel:
                    return k
        time.sleep(0.5)
    return None


def gehoerter_wert(k):
    # A result's value is its description; a field's (or a cell's editor's) its text.
    if k.description:
        return k.description
    try:
        text = k.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ""


def main():
    titel = sys.argv[1] if len(sys.argv) > 1 else "Schwerpunkt auswiegen"
    erwartet = ERWARTET[titel]
    fenster = fenster_finden(titel, 20)
    if fenster is None:
        print(f"FEHLER: Fenster \u201e{titel}\u201c nicht auf dem Bus gefunden")
        return 1
    gehoert = {}
    for k in knoten(fenster):
        if k.name in erwartet and not gehoert.get(k.name):
            gehoert[k.name] = gehoerter_wert(k)
    fehler = 0
    for name, wert in erwartet.items():
        beschreibung = gehoert.get(name)
        ok = bool(beschreibung) and (wert is None or beschreibung == wert)
        fehler += not ok
        print(("ok     " if ok else "FEHLER ") + f"{name}: {beschreibung!r}")
    return 1 if fehler else 0


sys.exit(main())
