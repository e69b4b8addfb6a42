#!/usr/bin/env bash
# Renders the main window after a calculation run (and the Info box), in German and in English,
# under Xvfb with the xcb platform into build/look/png/, to compare by eye with the intended layout.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_BUILD_PACKAGES $TAROLIN_LOOK_PACKAGES
cmake -S . -B build/look -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTAROLIN_BENCH=OFF >/dev/null
cmake --build build/look -j "$(nproc)" --target ui_look
mkdir -p build/look/png
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
  env LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES= \
  build/look/tools/ui_look build/look/png/hauptfenster.png build/look/png/info.png
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
  env LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES= \
  build/look/tools/ui_look build/look/png/hauptfenster_en.png build/look/png/info_en.png
echo "build/look/png/hauptfenster.png build/look/png/info.png (and _en: in English)"
