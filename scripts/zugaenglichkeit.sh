#!/bin/bash
# What a screen reader hears from the weighing window's results, read over the accessibility
# bus (offscreen Qt has none): the worked weighing under Xvfb in its own D-Bus session with
# Qt's accessibility switched on, read back with pyatspi. Exit 0 when every result is heard as
# caption and value. Needs: xvfb xauth at-spi2-core python3-pyatspi (Debian's own python3), and
# a build in build/test
# (cmake --build build/test --target weighing_look).
set -euo pipefail
cd "$(dirname "$0")/.."
programm=${1:-build/test/tests/weighing/weighing_look}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_ACCESSIBILITY_DISABLED
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  "$0" --offen 30 &
  programm=$!
  /usr/bin/python3 scripts/zugaenglichkeit.py
  ergebnis=$?
  kill $programm 2>/dev/null || true
  exit $ergebnis' "$programm"
