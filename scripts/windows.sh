#!/usr/bin/env bash
# Builds Tarolin for 64-bit Windows on Debian and tests it under Wine:
#   bash scripts/windows.sh            build, package and test
#   bash scripts/windows.sh --ohne-test   build and package only
# Qt for Windows is cross-built once from Debian's Qt sources into build/windows/qt (about half
# an hour on two free cores; later runs reuse it). Everything heavy runs at the lowest priority.
# Results in build/windows/paket: Tarolin-<version>-Windows-x64.zip (the program folder: tarolin.exe,
# the Qt and MinGW DLLs, Qt's plugins and German translations, LIESMICH.txt; the English texts
# are compiled by the host's lrelease and embedded in tarolin.exe) and the German
# installer Tarolin-<version>-Setup.exe. The tests under Wine: scripts/windows_test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/windows_gemeinsam.sh
. scripts/windows_qt.sh
# One time for everything the build stamps: binutils (the linker and strip) write it into the PE
# files' headers instead of the current time, and the zip's files carry it. The same commit gives
# the same zip.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}"

beginn=$(date +%s)
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_WINDOWS_KERN_PACKAGES qt6-base-dev-tools qt6-translations-l10n \
  qt6-l10n-tools qt6-tools-dev \
  nsis zip unzip patch xz-utils binutils-mingw-w64-x86-64

tarolin_qt_bauen
qt_fertig=$(date +%s)
gtest=$(tarolin_gtest_windows)

version=$(sed -n 's/^project(Tarolin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
svg=OFF
[ -f "$TAROLIN_QT_PREFIX/.svg-fertig" ] && svg=ON
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Tarolin and the test programs that run under Wine. A program build, like any user's build, does
# not stop on warnings (MinGW's GCC 12 warns falsely about std::string at -O3); the test command's
# Windows build of core and aero (scripts/windows_kern.sh) keeps them errors.
nice -n 19 cmake -S . -B build/windows/tarolin -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$TAROLIN_WINDOWS_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$TAROLIN_QT_PREFIX;$gtest" -DCMAKE_PREFIX_PATH="$TAROLIN_QT_PREFIX" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DGTest_DIR="$gtest/lib/cmake/GTest" -DEigen3_DIR=/usr/share/eigen3/cmake \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DTAROLIN_WERROR=OFF -DTAROLIN_SVG=$svg -DTAROLIN_BENCH=OFF -DTAROLIN_TOOLS=OFF \
  "${launcher[@]}" >/dev/null
TAROLIN_WINDOWS_TESTS="core_tests aero_tests files_tests airfoil_tests modelfile_tests report_tests ui_tests"
# shellcheck disable=SC2086
nice -n 19 cmake --build build/windows/tarolin -j "$(nproc)" --target tarolin $TAROLIN_WINDOWS_TESTS
tarolin_fertig=$(date +%s)

# The program folder: tarolin.exe, every DLL it loads from Qt or MinGW (followed through the
# DLLs' own imports), the plugins Qt loads at run time, qt.conf pointing Qt at them, Qt's
# German texts and the read-me. Everything stripped (MinGW's libstdc++ alone carries 20 MB of
# debugging symbols).
paket=build/windows/paket
name="Tarolin-$version"
ordner="$paket/$name"
rm -rf "$paket"
mkdir -p "$ordner/plugins" "$ordner/translations"
x86_64-w64-mingw32-strip -o "$ordner/tarolin.exe" build/windows/tarolin/ui/tarolin.exe

tarolin_mingw_dlls
IFS=';' read -r -a dll_ordner <<<"$TAROLIN_QT_PREFIX/bin;$TAROLIN_MINGW_DLLS"
dlls_kopieren() { # <exe or dll>
  local dll ort
  for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
    [ -e "$ordner/$dll" ] && continue
    for ort in "${dll_ordner[@]}"; do
      if [ -f "$ort/$dll" ]; then
        x86_64-w64-mingw32-strip --strip-unneeded -o "$ordner/$dll" "$ort/$dll"
        dlls_kopieren "$ordner/$dll"
        break
      fi
    done # not found: a Windows system DLL
  done
}
# (Qt 6 has the Windows printing inside Qt6PrintSupport.dll, no plugin.)
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)
[ "$svg" = ON ] && plugins+=(iconengines/qsvgicon.dll imageformats/qsvg.dll)
for plugin in "${plugins[@]}"; do
  mkdir -p "$(dirname "$ordner/plugins/$plugin")"
  x86_64-w64-mingw32-strip --strip-unneeded -o "$ordner/plugins/$plugin" \
    "$TAROLIN_QT_PREFIX/plugins/$plugin"
done
dlls_kopieren "$ordner/tarolin.exe"
for plugin in "${plugins[@]}"; do dlls_kopieren "$ordner/plugins/$plugin"; done
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' \
  >"$ordner/qt.conf"
cp /usr/share/qt6/translations/qtbase_de.qm "$ordner/translations/"
{
  printf '\xef\xbb\xbf'
  sed "s/@VERSION@/$version/" packaging/windows/LIESMICH.txt.in
} >"$ordner/LIESMICH.txt"
# Fixed times and order, no extra attributes, times in UTC: the same sources give the same zip.
find "$ordner" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$paket" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$name-Windows-x64.zip" -@)

# The installer, with the list of what the uninstaller deletes (files, then folders deepest
# first).
liste="$PWD/$paket/deinstallieren.nsh"
{
  # shellcheck disable=SC2016 # $INSTDIR is the installer's
  (cd "$ordner" && find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|')
  # shellcheck disable=SC2016
  (cd "$ordner" && find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|')
} >"$liste"
wurzel=$PWD
(cd packaging/windows && makensis -V2 -DVERSION="$version" -DQUELLE="$wurzel/$ordner" \
  -DAUSGABE="$wurzel/$paket/$name-Setup.exe" -DLISTE="$liste" tarolin.nsi)
ende=$(date +%s)

echo "Qt for Windows: $((qt_fertig - beginn)) s; Tarolin and its tests: $((tarolin_fertig - qt_fertig)) s;" \
  "all: $((ende - beginn)) s"
ls -l "$paket/$name-Windows-x64.zip" "$paket/$name-Setup.exe"

if [ "${1:-}" != "--ohne-test" ]; then
  bash scripts/windows_test.sh
fi
