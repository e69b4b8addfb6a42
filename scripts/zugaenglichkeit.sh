#!/bin/bash
# What a screen reader hears from the tool windows, read over the accessibility bus (offscreen
# Qt has none): the weighing window with the worked weighing, the window "Grundriss und Profil"
# (its lattice panel and the band's strip) and the window "Flugerprobung" fed with flights, each
# under Xvfb in its own D-Bus session with Qt's accessibility switched on, read back with
# pyatspi. Exit 0 when every figure is heard as caption and value. Needs: xvfb xauth
# at-spi2-core python3-pyatspi (Debian's own python3), and a build in build/test
# (cmake --build build/test --target weighing_look view_look flighttest_look).
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build/test}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY_DISABLED
fehler=0
for paar in "tests/weighing/weighing_look:Schwerpunkt auswiegen" \
            "tests/view/view_look:Grundriss und Profil" \
            "tests/flighttest/flighttest_look:Flugerprobung"; do
  programm="$bau/${paar%%:*}"
  fenster="${paar#*:}"
  echo "== $fenster"
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1
    "$0" --offen 30 &
    programm=$!
    /usr/bin/python3 scripts/zugaenglichkeit.py "$1"
    ergebnis=$?
    kill $programm 2>/dev/null || true
    exit $ergebnis' "$programm" "$fenster" || fehler=1
done
exit $fehler
