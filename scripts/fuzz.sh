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
# adds to the seeds those inputs of the grown corpus that reach code the seeds do not (libFuzzer's
# -merge=1, which keeps every seed); commit them. A finding goes into the seeds by hand, under a
# name that says what it was, once it is mended.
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
    mkdir -p "tests/data/$name"
    vorher=$(find "tests/data/$name" -type f | wc -l)
    "$target" -merge=1 -timeout=1 -rss_limit_mb=2048 "tests/data/$name" "$corpus" \
      > "build/fuzz/$name.merge.log" 2>&1 || {
      tail -n 20 "build/fuzz/$name.merge.log"
      echo "merging the corpus of $name failed"
      exit 1
    }
    echo "$name: $(($(find "tests/data/$name" -type f | wc -l) - vorher)) new seeds kept," \
      "$(du -sh "tests/data/$name" | cut -f1) in tests/data/$name"
  fi
done
