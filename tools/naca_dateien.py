#!/usr/bin/env python3
"""Writes NACA four-digit sections in the layouts airfoil files come in, as fixtures for the
contour reader: tests/data/airfoil/layouts/<section>_<layout>.dat (and .koo). Run by hand from
the repository's top folder; the output is committed.

<section>_teil.dat is the reference: name line, one loop from the trailing edge over the upper
side to the nose and back, percent of the chord, first x exactly 100. Every other layout holds
the same points (rounded to its own precision) and must give the same cm0 and a0. So do the
layouts in a frame of their own: turned and shifted (the chord line from (0, 0.0285) to
(1, 0.0012)), the same in another frame with a point repeated, and cut at 95 % of the chord
with the loop closed by repeating its first point. naca2412_lednicer_steil.dat has a point beside
the nose that lies farther from the trailing edge than the nose."""
import math
import os

ZIEL = os.path.join("tests", "data", "airfoil", "layouts")
JE_SEITE = 30  # 61 points per section


def naca_dicke(t, x):
    """Half the thickness at chord station x, closed-form (fractions of the chord)."""
    return 5 * t * (0.2969 * math.sqrt(x) - 0.1260 * x - 0.3516 * x**2 + 0.2843 * x**3
                    - 0.1015 * x**4)


def naca_woelbung(m, p, x):
    """The camber line at chord station x (fractions of the chord)."""
    if m == 0:
        return 0.0
    if x < p:
        return m / p**2 * (2 * p * x - x * x)
    return m / (1 - p)**2 * ((1 - 2 * p) + 2 * p * x - x * x)


def naca_seiten(m, p, t, je_seite):
    """Upper side from the trailing edge to the nose and lower side from the nose back, as
    fractions of the chord: closed-form thickness added vertically to the camber line, so the
    mean of upper and lower y is exactly the camber at every x; cosine spacing."""
    xs = [0.5 * (1 - math.cos(math.pi * k / je_seite)) for k in range(je_seite + 1)]
    oben = [naca_seiten_bei(m, p, t, x)[0] for x in reversed(xs)]  # trailing edge to nose
    unten = [naca_seiten_bei(m, p, t, x)[1] for x in xs]  # nose to trailing edge
    return oben, unten


def in_rahmen(punkte, nase, endleiste):
    """The points placed so that the nose (0, 0) lands on `nase` and the trailing edge's
    midpoint (1, 0) on `endleiste`: turned about the nose, scaled and shifted."""
    dx, dy = endleiste[0] - nase[0], endleiste[1] - nase[1]
    return [(nase[0] + x * dx - y * dy, nase[1] + x * dy + y * dx) for x, y in punkte]


def gekuerzt(m, p, t, je_seite, bei):
    """The loop cut at chord station `bei` (a fraction): the points behind it dropped, the
    section's own point at `bei` on either side, closed by repeating its first point."""
    oben, unten = naca_seiten(m, p, t, je_seite)
    schnitt_oben, schnitt_unten = naca_seiten_bei(m, p, t, bei)
    oben = [schnitt_oben] + [q for q in oben if q[0] < bei]
    unten = [q for q in unten if q[0] < bei] + [schnitt_unten]
    schleife = oben + unten[1:]
    return schleife + [schleife[0]]


def naca_seiten_bei(m, p, t, x):
    """The upper and lower point of the section at chord station x (a fraction)."""
    w, d = naca_woelbung(m, p, x), naca_dicke(t, x)
    return (x, w + d), (x, w - d)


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
        schreiben(s + "gedreht.dat",
                  [name + " schief"] + bruch(in_rahmen(schleife, (0, 0.0285), (1, 0.0012))),
                  ende="\n")
        doppelt = in_rahmen(schleife, (0, 0.0186), (1, 0.0031))
        doppelt.insert(12, doppelt[12])  # one upper point twice
        schreiben(s + "doppelt.dat", [name + " doppelt"] + bruch(doppelt), ende="\n")
        m, p, t = int(ziffern[0]) / 100, int(ziffern[1]) / 10, int(ziffern[2:]) / 100
        schreiben(s + "gekuerzt.dat",
                  [name + " bei 95 %"] + bruch(gekuerzt(m, p, t, JE_SEITE, 0.95)), ende="\n")

    # Lednicer, 27 + 27 points, both sides from (0, 0) to (1, 0), the upper side rising straight
    # up from the nose: its second point lies at x = 0, 1.7 % above the axis, and so farther from
    # the trailing edge than the nose itself. Numbers written like "-.0068496", CR LF, no line
    # end after the last point.
    oben, unten = naca_seiten(0.02, 0.4, 0.12, 26)
    oben, unten = list(reversed(oben)), list(unten)
    oben[1] = (0.0, naca_seiten_bei(0.02, 0.4, 0.12, 0.009)[0][1])
    oben[-1] = unten[-1] = (1.0, 0.0)

    def ohne_null(v):
        return f"{v:.7f}".replace("0.", ".", 1) if abs(v) < 1 else f"{v:.7f}"

    seite = [f"  {ohne_null(x)}  {ohne_null(y)}" for x, y in oben]
    seite2 = [f"  {ohne_null(x)}  {ohne_null(y)}" for x, y in unten]
    with open(os.path.join(ZIEL, "naca2412_lednicer_steil.dat"), "w", newline="") as f:
        f.write("\r\n".join(["NACA 2412 steile Nase", "27.       27.", ""] + seite + [""] + seite2))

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
