#!/usr/bin/env python3
"""Writes NACA four-digit sections in the layouts airfoil files come in, as fixtures for the
contour reader: tests/data/airfoil/layouts/<section>_<layout>.dat (and .koo). Run by hand from
the repository's top folder; the output is committed.

<section>_teil.dat is the reference: name line, one loop from the trailing edge over the upper
side to the nose and back, percent of the chord, first x exactly 100. Every other layout holds
the same points (rounded to its own precision) and must give the same cm0 and a0."""
import math
import os

ZIEL = os.path.join("tests", "data", "airfoil", "layouts")
JE_SEITE = 30  # 61 points per section


def naca_seiten(m, p, t, je_seite):
    """Upper side from the trailing edge to the nose and lower side from the nose back, as
    fractions of the chord: closed-form thickness added vertically to the camber line, so the
    mean of upper and lower y is exactly the camber at every x; cosine spacing."""

    def dicke(x):
        return 5 * t * (0.2969 * math.sqrt(x) - 0.1260 * x - 0.3516 * x**2 + 0.2843 * x**3
                        - 0.1015 * x**4)

    def woelbung(x):
        if m == 0:
            return 0.0
        if x < p:
            return m / p**2 * (2 * p * x - x * x)
        return m / (1 - p)**2 * ((1 - 2 * p) + 2 * p * x - x * x)

    xs = [0.5 * (1 - math.cos(math.pi * k / je_seite)) for k in range(je_seite + 1)]
    oben = [(x, woelbung(x) + dicke(x)) for x in reversed(xs)]  # trailing edge to nose
    unten = [(x, woelbung(x) - dicke(x)) for x in xs]  # nose to trailing edge
    return oben, unten


def naca(ziffern):
    m, p, t = int(ziffern[0]) / 100, int(ziffern[1]) / 10, int(ziffern[2:]) / 100
    return naca_seiten(m, p, t, JE_SEITE)


def schreiben(name, zeilen, ende="\r\n"):
    with open(os.path.join(ZIEL, name), "w", newline="") as f:
        for z in zeilen:
            f.write(z + ende)


def bruch(punkte, fmt=" {:.6f}  {:.6f}", faktor=1.0, dx=0.0):
    return [fmt.format(x * faktor + dx, y * faktor) for x, y in punkte]


def main():
    for ziffern in ["2412", "4412", "0012", "6409"]:
        oben, unten = naca(ziffern)
        schleife = oben + unten[1:]  # trailing edge, upper side, nose, lower side
        name = f"NACA {ziffern}"
        s = f"naca{ziffern}_"
        schreiben(s + "teil.dat", [name] + bruch(schleife, "{:.4f} {:.4f}", 100))
        schreiben(s + "selig.dat", [name] + bruch(schleife), ende="\n")
        schreiben(s + "selig_ohne_name.dat", bruch(schleife), ende="\n")
        zahlen = f"{len(oben)}.  {len(unten)}."
        schreiben(s + "lednicer.dat",
                  [name, zahlen, ""] + bruch(list(reversed(oben))) + [""] + bruch(unten))
        schreiben(s + "lednicer_ohne_leerzeile.dat",
                  [name, zahlen] + bruch(list(reversed(oben))) + bruch(unten))
        schreiben(s + "tabs.dat", [name] + bruch(schleife, "\t{:.6f}\t\t{:.6f}"))
        schreiben(s + "crlf.dat", [name] + bruch(schleife), ende="\r\n")
        schreiben(s + "cr.dat", [name] + bruch(schleife), ende="\r")
        schreiben(s + "komma.dat", [name] + bruch(schleife, "{:.6f}, {:.6f}"))
        schreiben(s + "prozent.dat", [name] + bruch(schleife, "  {:8.3f}   {:8.3f}", 100))
        schreiben(s + "millimeter.dat", [name + " 180 mm"] + bruch(schleife, "{:.3f} {:.3f}", 180))
        schreiben(s + "verschoben.dat",
                  [name + " ab 25 mm"] + bruch(schleife, "{:.3f} {:.3f}", 200, 25))
        schreiben(s + "x0999998.dat", [name] + bruch(schleife, faktor=0.999998))
        schreiben(s + "webadresse.dat",
                  [name] + bruch(schleife) + ["", "Koordinaten von www.beispiel.invalid/naca"])
        schreiben(s + "leerzeile_nach_name.dat", [name, ""] + bruch(schleife))
        schreiben(s + "tabs.koo", [f"{name},\t{len(schleife) - 1}"] +
                  bruch(schleife, "{:.4f}\t{:.4f}", 100))

    # Files that must be refused.
    oben, unten = naca("2412")
    schleife = oben + unten[1:]
    schreiben("nur_oberseite.dat", ["NACA 2412 Oberseite"] + bruch(oben))
    # The lower side runs to the trailing edge and then doubles back to mid chord.
    zurueck = schleife + [(x, y - 0.01) for x, y in reversed(unten[15:-1])]
    schreiben("zurueck.dat", ["NACA 2412 zurueck"] + bruch(zurueck))
    schreiben("nur_text.dat", ["Profilsammlung", "Dieses Profil ist nicht mehr verfuegbar.",
                               "Siehe www.beispiel.invalid"])


if __name__ == "__main__":
    main()
