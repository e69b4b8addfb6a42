#!/usr/bin/env bash
# Starts Tarolin on a fresh Debian 12 machine: installs the missing packages, builds a release
# build in build/release and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_BUILD_PACKAGES
# -O2: GCC 12 at -O3 warns falsely (-Wrestrict) inside std::string, and warnings are errors.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTAROLIN_BENCH=OFF -DTAROLIN_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target tarolin
exec build/release/ui/tarolin
