#!/usr/bin/env bash
# The first "Profildatei" after start, for a 10 000-point file (target: under 5 ms), and the
# later ones (under 1 ms): medians over fresh processes of a Release build.
#   bash bench/airfoil/erster_aufruf.sh [processes]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-20}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build/bench -j2 --target erster_aufruf >/dev/null
probe=build/bench/bench/airfoil/erster_aufruf
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$probe" --schreiben "$out/naca2412.dat"
for _ in 1 2 3; do "$probe" "$out/naca2412.dat" 1 >/dev/null; done  # warm the disk cache
for _ in $(seq "$runs"); do "$probe" "$out/naca2412.dat" 20 >>"$out/zeiten"; done
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
spalte() { awk -v s="$1" '{print $s}' "$out/zeiten" | median; }
echo "Profildatei, 10 000 Punkte, Median über $runs frische Prozesse (Wandzeit / CPU-Zeit):"
echo "  erster Aufruf:   $(spalte 2) / $(spalte 6) ms (Ziel unter 5 ms)"
echo "  spätere Aufrufe: $(spalte 4) / $(spalte 8) ms (Ziel unter 1 ms)"
