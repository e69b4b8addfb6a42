#!/bin/sh
# Writes the XFOIL fixtures of this folder (XFOIL 6.99, run by hand; the output is committed).
# XFOIL draws when its paneling is changed, so it runs on a virtual display. SAVE writes the name
# line and the points (trailing edge, upper side, nose, lower side); PSAV the points alone. After
# GDES, X makes the changed buffer airfoil (its own 245 points, a point at the nose) current.
set -e
cd "$(dirname "$0")"
xfoil_lauf() { printf '%b' "$1" | xvfb-run -a xfoil > /dev/null 2>&1; }
rm -f ./*.dat
# Repanelled: 160 points leave the nose between two points, 99 put one on it.
xfoil_lauf 'NACA 0012\nPPAR\nN 160\n\n\nSAVE naca0012_160.dat\n\nQUIT\n'
xfoil_lauf 'NACA 4412\nPPAR\nN 160\n\n\nSAVE naca4412_160.dat\n\nQUIT\n'
xfoil_lauf 'NACA 4412\nPPAR\nN 160\n\n\nPSAV naca4412_160_psav.dat\n\nQUIT\n'
xfoil_lauf 'NACA 6409\nPPAR\nN 99\n\n\nSAVE naca6409_99.dat\n\nQUIT\n'
# The buffer airfoil as generated, and the same turned by 3 degrees and moved.
xfoil_lauf 'NACA 4412\nGDES\nTRAN\n0\n0\nX\n\nSAVE naca4412_245.dat\n\nQUIT\n'
xfoil_lauf 'NACA 4412\nGDES\nADEG\n3\nTRAN\n0.05\n0.02\nX\n\nSAVE naca4412_245_gedreht.dat\n\nQUIT\n'
xfoil_lauf 'NACA 0012\nGDES\nADEG\n3\nTRAN\n0.05\n0.02\nX\n\nSAVE naca0012_245_gedreht.dat\n\nQUIT\n'
