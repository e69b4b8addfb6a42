#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 30), starting from its seed corpus in tests/data. Run longer, or one target only,
# with e.g.
#   bash scripts/fuzz.sh 3600
#   bash scripts/fuzz.sh 3600 fuzz_zeichnung
# An input that takes longer than a second is a finding like a crash: a user's file must not
# freeze the program. Findings are saved in build/fuzz/findings/.
#
# The seeds in tests/data/fuzz_<target> hold what earlier long runs reached, so a short run starts
# from that coverage. After a long run, keep what it found:
#   TAROLIN_FUZZ_BEHALTEN=1 bash scripts/fuzz.sh 1800
# replaces the kept inputs in the seeds by the fewest inputs of seeds and grown corpus that reach
# every edge either reaches (libFuzzer's -merge=1); the named seeds stay. Commit them. A finding
# goes into the seeds by hand, under a name that says what it was, once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
only=${2:-}
. scripts/packages.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_BUILD_PACKAGES clang libclang-rt-14-dev

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAROLIN_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build build/fuzz -j "$(nproc)" --target tarolin_fuzzers

shopt -s nullglob
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  [ -z "$only" ] || [ "$name" = "$only" ] || continue
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  dirs=("$corpus")
  [ -d "tests/data/$name" ] && dirs+=("tests/data/$name")
  mkdir -p build/fuzz/findings
  echo "Fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$name-" "${dirs[@]}" > "build/fuzz/$name.log" 2>&1 || {
    tail -n 40 "build/fuzz/$name.log"
    echo "fuzz target $name failed"
    exit 1
  }
  tail -n 3 "build/fuzz/$name.log"
  if [ "${TAROLIN_FUZZ_BEHALTEN:-0}" = 1 ]; then
    # The fewest inputs of the seeds and the grown corpus that reach every edge they reach
    # (-merge=1 without hit counts), kept under their SHA-1 as libFuzzer names them; the named
    # seeds stay as they are.
    minimal="build/fuzz/minimal/$name"
    rm -rf "$minimal"
    mkdir -p "$minimal" "tests/data/$name"
    "$target" -merge=1 -use_counters=0 -timeout=1 -rss_limit_mb=2048 "$minimal" \
      "tests/data/$name" "$corpus" > "build/fuzz/$name.merge.log" 2>&1 || {
      tail -n 20 "build/fuzz/$name.merge.log"
      echo "merging the corpus of $name failed"
      exit 1
    }
    find "tests/data/$name" -type f -regextype egrep -regex '.*/[0-9a-f]{40}' -delete
    declare -A benannt=()
    for f in "tests/data/$name"/*; do benannt[$(sha1sum < "$f" | cut -c1-40)]=1; done
    for f in "$minimal"/*; do
      [ -n "${benannt[$(basename "$f")]:-}" ] || cp "$f" "tests/data/$name/"
    done
    unset benannt
    echo "$name: $(find "tests/data/$name" -type f | wc -l) seeds kept," \
      "$(du -s --apparent-size -h "tests/data/$name" | cut -f1)"
  fi
done
