#!/usr/bin/env bash
# Builds Tarolin and runs every test: first a build with warnings as errors, then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_BUILD_PACKAGES $TAROLIN_TEST_PACKAGES

jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAROLIN_SANITIZE=ON
cmake --build build/asan -j "$jobs"
LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

bash scripts/fuzz.sh "${TAROLIN_FUZZ_SECONDS:-30}"
