#!/usr/bin/env bash
# Start-up time and peak memory of Tarolin against a bare Qt window, both under Xvfb with the
# xcb platform, each from process start until it quits after its first paint. The two are run
# alternately so that drifts of the machine hit both alike.   bash bench/ui/startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-30}
. scripts/packages.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_BUILD_PACKAGES $TAROLIN_TEST_PACKAGES $TAROLIN_LOOK_PACKAGES
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build/bench -j "$(nproc)" --target startup_probe bare_window >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x800x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
sleep 1  # let the X server come up

probe=build/bench/bench/ui/startup_probe
bare=build/bench/bench/ui/bare_window
out=$(mktemp -d)
one_run() {  # program, result file: appends "milliseconds peak_kb"
  local start end kb
  start=$(date +%s%N)
  kb=$("$1" 2>/dev/null | awk '/maxrss_kb/ {print $2}')
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $kb" >>"$2"
}
for _ in 1 2 3; do one_run "$bare" /dev/null; one_run "$probe" /dev/null; done  # warm caches
for i in $(seq "$runs"); do
  if (( i % 2 )); then one_run "$probe" "$out/probe"; one_run "$bare" "$out/bare"
  else one_run "$bare" "$out/bare"; one_run "$probe" "$out/probe"; fi
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
for name in probe bare; do
  t=$(awk '{print $1}' "$out/$name" | median)
  m=$(awk '{print $2}' "$out/$name" | median)
  echo "$t $m" >"$out/$name.median"
  awk -v n="$name" -v t="$t" -v m="$m" -v r="$runs" \
    'BEGIN {printf "%-6s start %7.1f ms (median of %d)   peak memory %6.1f MB\n", n, t/1000, r, m/1024}'
done
read -r tp mp <"$out/probe.median"
read -r tb mb <"$out/bare.median"
awk -v tp="$tp" -v tb="$tb" -v mp="$mp" -v mb="$mb" \
  'BEGIN {printf "ratio  time %.3f (target <= 1.15)   memory %.3f (target <= 1.20)\n", tp/tb, mp/mb}'
rm -rf "$out"
