#!/usr/bin/env bash
# Tests the Windows build of scripts/windows.sh under Wine (on a virtual X display):
#  1. the test programs of core, aero, files, airfoil, modelfile, report and ui (the ui and
#     report ones on Qt's offscreen platform): the same tests as on Linux, including the worked
#     models' table. The pages report and ui print are left as PDFs in build/windows/test/pdf
#     and checked by the Linux build of the same test programs, with pdftotext (which a Windows
#     program cannot start) and the same checks and tolerances (tests/support/pdf_ablage.h);
#  2. tarolin.exe from the unpacked zip, with no DLL folder on Wine's path, so that a DLL missing
#     from the zip fails: --version (and not once a DLL is taken out); --help German by default
#     for a German locale, English with --sprache en; started with a model on the command line
#     (a path with a drive letter, backslashes and umlauts), "Rechnen" pressed, the model saved
#     with "Speichern": the file must be byte for byte the model file the Linux program writes
#     (the worked model as the model file tests pin it down); screenshots in build/windows/test/;
#  3. the installer: silent install into Wine's prefix, the installed program starts and answers,
#     the .dam file type is registered, and the silent uninstall removes all of it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/windows_gemeinsam.sh
. scripts/windows_qt.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_WINDOWS_KERN_PACKAGES $TAROLIN_LOOK_PACKAGES $TAROLIN_BUILD_PACKAGES \
  libgtest-dev poppler-utils locales unzip

export LANG=C.UTF-8  # Wine reads the command line's umlauts as UTF-8
version=$(sed -n 's/^project(Tarolin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
bau=build/windows/tarolin
paket=build/windows/paket
aus=build/windows/test
rm -rf "$aus"
mkdir -p "$aus"
fehler=0
pruefen() { # <description> <command...>: runs the check and notes a failure
  local was=$1
  shift
  if "$@"; then echo "BESTANDEN: $was"; else echo "FEHLGESCHLAGEN: $was"; fehler=$((fehler + 1)); fi
}

# A virtual display for the whole run; Wine's windows appear on it.
anzeige=:$((90 + RANDOM % 100))
Xvfb "$anzeige" -screen 0 1400x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$anzeige
tarolin_wine_frisch wine-test "$TAROLIN_QT_PREFIX/bin"
# A German locale for Wine, which takes its own from the Linux one: the test programs and the
# language checks below run under a German Windows, as the Linux tests run under German or C.
mkdir -p "$aus/locale"
localedef -i de_DE -f UTF-8 "$aus/locale/de_DE.UTF-8"

# 1. The test programs. They find Qt's German texts where Qt for Windows looks for them, as the
# program finds them in its own folder.
mkdir -p "$TAROLIN_QT_PREFIX/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$TAROLIN_QT_PREFIX/translations/"
pdfs="$aus/pdf"
mkdir -p "$pdfs"
testprogramm() { # <folder>: runs its test program, the output into a log
  LOCPATH="$PWD/$aus/locale" LC_ALL=de_DE.UTF-8 \
    QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$TAROLIN_QT_PREFIX/plugins" \
    TAROLIN_PDF_ABLEGEN="$(winepath -w "$pdfs")" \
    wine "$bau/tests/$1/$1_tests.exe" --gtest_brief=1 >"$aus/$1_tests.log" 2>&1
}
for t in core aero files airfoil modelfile report ui; do
  pruefen "${t}_tests.exe unter Wine" testprogramm "$t"
  grep -E '^\[  (PASSED|FAILED)|tests? from .* ran' "$aus/${t}_tests.log" | tr -d '\r' || true
done

# The PDFs they left, read by the Linux build of the same programs (the test command's build);
# there every test that prints checks the Windows PDF in place of its own, and one missing fails.
linux=build/test
[ -f "$linux/build.ninja" ] ||
  cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAROLIN_WERROR=ON >/dev/null
nice -n 19 cmake --build "$linux" -j "$(nproc)" --target report_tests ui_tests >/dev/null
echo "PDFs von Windows: $(find "$pdfs" -name '*.pdf' | wc -l)"
pdfs_pruefen() { # <folder>: its Linux test program on the Windows PDFs
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$PWD/$linux/xdg-runtime" \
    TAROLIN_PDF_PRUEFEN="$PWD/$pdfs" "$linux/tests/$1/$1_tests" --gtest_brief=1 \
    >"$aus/$1_tests.pdf.log" 2>&1
}
for t in report ui; do
  pruefen "die PDFs von ${t}_tests.exe, geprüft von ${t}_tests unter Linux" pdfs_pruefen "$t"
  grep -E '^\[  (PASSED|FAILED)|tests? from .* ran' "$aus/${t}_tests.pdf.log" || true
done

# 2. The program from the unpacked zip. From here on Wine looks for DLLs in the program's folder
# and Windows' own only (the current folder, the repository, holds none): a DLL the zip lacks
# fails the start.
unset WINEPATH
rm -rf "$aus/zip"
unzip -q "$paket/Tarolin-$version-Windows-x64.zip" -d "$aus/zip"
ordner="$aus/zip/Tarolin-$version"
antwortet() { # <tarolin.exe> <expected line>: --version answers with it
  [ "$(wine "$1" --version 2>/dev/null | tr -d '\r')" = "$2" ]
}
pruefen "tarolin.exe --version aus dem Zip" antwortet "$ordner/tarolin.exe" "Tarolin $version"
# The check itself: without a DLL the folder needs (MinGW's, which only WINEPATH found before) it
# must fail.
mv "$ordner/libwinpthread-1.dll" "$aus/"
pruefen "ohne libwinpthread-1.dll startet tarolin.exe nicht" \
  bash -c "! timeout 60 wine '$ordner/tarolin.exe' --version >/dev/null 2>&1"
mv "$aus/libwinpthread-1.dll" "$ordner/"

# The languages: German for a German Windows, English when asked for (the English texts are
# embedded in tarolin.exe).
hilfe_ist() { # <deutsch|englisch> [options]: tarolin.exe's --help under a German Windows
  local hilfe
  hilfe=$(LOCPATH="$PWD/$aus/locale" LC_ALL=de_DE.UTF-8 wine "$ordner/tarolin.exe" "${@:2}" \
    --help 2>/dev/null | tr -d '\r')
  case $1 in
    deutsch) [[ $hilfe == *"Zeigt diese Hilfe"* && $hilfe != *"Usage:"* ]] ;;
    englisch) [[ $hilfe == *"Language of the interface: de (German) or en"* &&
      $hilfe == *"Usage:"* && $hilfe != *"Zeigt diese Hilfe"* ]] ;;
  esac
}
pruefen "tarolin.exe --help deutsch unter deutschem Windows" hilfe_ist deutsch
pruefen "tarolin.exe --sprache en --help englisch" hilfe_ist englisch --sprache en

# The worked model with tail as a model file: 29 lines in Windows-1252 with CR LF.
modelle="$aus/Modelle mit Ümlaut"
mkdir -p "$modelle"
printf '%s\r\n' "Übungssegler" 2 2400 1200 "" "" 250 150 230 "" "" 0 60 10 "" "" \
  1 600 "" 150 110 "" 0 20 "" 900 "Clark Y" "" "" | iconv -f UTF-8 -t WINDOWS-1252 \
  >"$aus/erwartet.dam"
cp "$aus/erwartet.dam" "$modelle/Übungssegler.dam"
# The saved file must differ from the opened one only by what the program wrote: start from a
# copy whose line ends are LF alone, which "Speichern" turns into the CR LF of every model file.
tr -d '\r' <"$aus/erwartet.dam" >"$modelle/Übungssegler.dam"
windows_pfad=$(winepath -w "$modelle/Übungssegler.dam")

fenster_warten() { # <title>: waits up to 60 s for a window; prints its id
  local id=""
  for _ in $(seq 120); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.5
  done
  echo "$id"
}
bildschirm() { import -window root "$aus/$1.png"; }

env -u QT_QPA_PLATFORM wine "$ordner/tarolin.exe" "$windows_pfad" >"$aus/tarolin.log" 2>&1 &
programm=$!
id=$(fenster_warten Tarolin)
pruefen "tarolin.exe zeigt sein Fenster unter Wine" test -n "$id"
if [ -n "$id" ]; then
  sleep 3
  bildschirm 1-geoeffnet
  eval "$(xdotool getwindowgeometry --shell "$id")"  # X, Y, WIDTH, HEIGHT
  echo "Fenster $WIDTH x $HEIGHT bei $X,$Y"
  # "Rechnen": the button's place in the window (1013 x 570 under Wine), taken from the
  # screenshot of this layout.
  xdotool mousemove $((X + ${TAROLIN_RECHNEN_X:-360})) $((Y + ${TAROLIN_RECHNEN_Y:-494})) click 1
  sleep 2
  bildschirm 2-gerechnet
  # "Datei" -> "Speichern" from the keyboard: Alt opens the menu bar, Down opens "Datei".
  xdotool key --window "$id" alt
  sleep 0.5
  xdotool key Down Down Down Return
  sleep 2
  bildschirm 3-gespeichert
  pruefen "das unter Wine gespeicherte Modell ist byteweise die Modelldatei von Linux" \
    cmp "$aus/erwartet.dam" "$modelle/Übungssegler.dam"
fi
kill "$programm" 2>/dev/null || true
wineserver -k 2>/dev/null || true

# 3. The installer.
wine "$paket/Tarolin-$version-Setup.exe" /S
wineserver -w
programme=$(winepath -u 'C:\Program Files\Tarolin')
pruefen "Installation nach C:\\Program Files\\Tarolin" test -f "$programme/tarolin.exe"
pruefen "installierter Eintrag im Startmenü" test -f \
  "$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tarolin')/Tarolin.lnk"
pruefen "Dateityp .dam registriert" bash -c \
  "wine reg query 'HKLM\\Software\\Classes\\Tarolin.Modell\\shell\\open\\command' 2>/dev/null | grep -q tarolin.exe"
pruefen "installiertes tarolin.exe --version" antwortet 'C:\Program Files\Tarolin\tarolin.exe' \
  "Tarolin $version"
wine 'C:\Program Files\Tarolin\tarolin.exe' >/dev/null 2>&1 &
id=$(fenster_warten Tarolin)
pruefen "das installierte Programm zeigt sein Fenster" test -n "$id"
[ -n "$id" ] && sleep 2 && bildschirm 4-installiert
wineserver -k 2>/dev/null || true
wine 'C:\Program Files\Tarolin\Deinstallieren.exe' /S
wineserver -w
sleep 2  # the uninstaller runs as a copy in the temporary folder and ends after its parent
wineserver -w
pruefen "Deinstallation entfernt den Programmordner" test ! -e "$programme"
pruefen "Deinstallation entfernt den Dateityp" bash -c \
  "! wine reg query 'HKLM\\Software\\Classes\\Tarolin.Modell' >/dev/null 2>&1"

echo "Screenshots: $aus/*.png"
if [ "$fehler" -gt 0 ]; then
  echo "$fehler Prüfungen unter Wine fehlgeschlagen"
  exit 1
fi
echo "Alle Prüfungen unter Wine bestanden"
