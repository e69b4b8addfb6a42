#!/usr/bin/env python3
"""Writes the airfoil fixtures of tests/airfoil: NACA four-digit sections from their closed-form
thickness and camber (thickness added vertically, so the mean of upper and lower y is exactly
the camber line at every x), with cosine spacing. Run from this folder."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from naca_dateien import naca_seiten  # noqa: E402


def naca(m, p, t, je_seite):
    oben, unten = naca_seiten(m, p, t, je_seite)
    return oben + unten[1:]  # trailing edge, upper side, nose, lower side, trailing edge


def prozent(punkte):
    return [(round(100 * x, 4), round(100 * y, 4)) for x, y in punkte]


def schreiben(name, kopf, zeilen, ende="\r\n"):
    with open(name, "w", newline="") as f:
        for z in ([kopf] if kopf is not None else []) + zeilen:
            f.write(z + ende)


p2412 = prozent(naca(0.02, 0.4, 0.12, 30))  # 61 points
blank = [f"{x:.4f} {y:.4f}" for x, y in p2412]
schreiben("naca2412.dat", "NACA 2412", blank)
schreiben("naca2412_lf.dat", "NACA 2412", blank, ende="\n")
schreiben("naca2412.koo", "NACA 2412, 60", [f"{x:.4f}, {y:.4f}" for x, y in p2412])
schreiben("naca2412.pro", "60", [f"{x:.4f},{y:.4f}" for x, y in p2412])
schreiben("naca2412_bruch.dat", "NACA 2412",
          [f"{x / 100:.6f} {y / 100:.6f}" for x, y in p2412])
# The upper side alone: the file ends at the leading edge.
schreiben("nase_ende.koo", "NACA 2412 oben, 30", [f"{x:.4f}, {y:.4f}" for x, y in p2412[:31]])
# Trailing edge, lower side, nose, upper side.
schreiben("umgekehrt.dat", "NACA 2412 verkehrt", list(reversed(blank)))

p0012 = prozent(naca(0.0, 0.4, 0.12, 20))  # 41 points, lower side mirrors the upper
schreiben("naca0012.dat", "NACA 0012", [f"{x:.4f} {y:.4f}" for x, y in p0012])

p500 = prozent(naca(0.02, 0.4, 0.12, 250))[:500]  # 500 points; the last lower point dropped
schreiben("naca2412_500.dat", "NACA 2412 fein", [f"{x:.4f} {y:.4f}" for x, y in p500])
