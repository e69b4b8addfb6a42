#!/usr/bin/env bash
# Collects the program's German texts into translations/tarolin_en.ts (Qt's lupdate), keeping the
# English already there; new texts come in unfinished, for Qt Linguist or an editor. Texts no
# longer in the sources are dropped. The build compiles the file (language/CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
tarolin_ensure_packages qt6-l10n-tools
# The folders whose texts are translated so far: the main window and what it shows, the form
# builder, the weighing window, the flying-wing design with the sentences of its solvers, the
# view with its lattice panel, the workshop sheets and the flight test.
ordner=(core files airfoil modelfile exchange report ui widgets weighing flyingwing view aero sheets flighttest)
/usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -source-language de -target-language en \
  "${ordner[@]}" -ts translations/tarolin_en.ts
