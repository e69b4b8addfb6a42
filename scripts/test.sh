#!/usr/bin/env bash
# Builds Tarolin and runs every test: the format check, the core built alone, core and aero
# cross-built for Windows and tested under Wine, a build with warnings as errors, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a short
# time.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_BUILD_PACKAGES $TAROLIN_TEST_PACKAGES

jobs=$(nproc)

# Every C++ file follows .clang-format: the sources as they lie here, so that the check needs
# neither git nor a checkout (an unpacked source archive will do); build output is skipped.
find . \( -path ./build -o -path './.*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
  -print0 | xargs -0 clang-format --dry-run --Werror

# The core alone, through add_subdirectory from a tiny outside project, without Qt.
cmake -S tests/standalone_core -B build/kern -G Ninja -DTAROLIN_KERN="$PWD/core" >/dev/null
cmake --build build/kern -j "$jobs" >/dev/null
build/kern/kern_allein

# Core and aero cross-built for Windows with MinGW-w64 and their tests run under Wine (a few
# minutes; the whole Windows program is scripts/windows.sh, not part of this run).
bash scripts/windows_kern.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAROLIN_WERROR=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs" | tee build/test/ctest.log

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAROLIN_SANITIZE=ON -DTAROLIN_WERROR=ON
cmake --build build/asan -j "$jobs"
LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" | tee build/asan/ctest.log

bash scripts/fuzz.sh "${TAROLIN_FUZZ_SECONDS:-30}"
bash scripts/package.sh

# One closing line over both test runs (ctest stops the script above on any failure).
total=0
skipped=0
for log in build/test/ctest.log build/asan/ctest.log; do
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  s=$(grep -c '(Skipped)' "$log" || true)
  total=$((total + ${n:-0}))
  skipped=$((skipped + s))
done
echo "$((total - skipped)) passed, 0 failed, $skipped skipped"
