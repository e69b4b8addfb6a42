#!/usr/bin/env bash
# The toolkit-free libraries (core, aero) and their tests cross-built for 64-bit Windows with
# MinGW-w64 and run under Wine: a change that breaks the Windows build or its numbers shows at
# once, without building Qt for Windows (scripts/windows.sh does the whole program).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/windows_gemeinsam.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_WINDOWS_KERN_PACKAGES

gtest=$(tarolin_gtest_windows)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/windows/kern -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TAROLIN_WINDOWS_TOOLCHAIN" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAROLIN_WERROR=ON -DTAROLIN_QT=OFF \
  -DTAROLIN_BENCH=OFF -DTAROLIN_TOOLS=OFF "${launcher[@]}" \
  -DCMAKE_FIND_ROOT_PATH="$gtest" -DGTest_DIR="$gtest/lib/cmake/GTest" \
  -DEigen3_DIR=/usr/share/eigen3/cmake -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  >/dev/null
cmake --build build/windows/kern -j "$(nproc)" --target core_tests aero_tests

tarolin_wine_frisch wine-kern
for t in core aero; do
  echo "Under Wine: ${t}_tests.exe"
  wine "build/windows/kern/tests/$t/${t}_tests.exe" --gtest_brief=1
done
wineserver -k || true
