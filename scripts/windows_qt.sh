# shellcheck shell=bash
# Qt 6 for 64-bit Windows, cross-built with MinGW-w64 from Debian's Qt sources, once, into
# build/windows/qt/install; later runs find it there and skip this. Sourced by
# scripts/windows.sh, not run.
#
# The sources are Debian's (the same 6.4.2 as the host's moc, rcc and uic), fetched with a
# private apt configuration whose deb-src entries are made from the machine's own deb entries.
# Everything Qt needs is in the sources (pcre2, zlib, freetype, harfbuzz, libpng, libjpeg); the
# build itself uses no network.

TAROLIN_QT_VERSION=6.4.2
TAROLIN_QT_DIR="$PWD/build/windows/qt"
TAROLIN_QT_PREFIX="$TAROLIN_QT_DIR/install"

# Downloads the source packages named into build/windows/quellen (kept between runs).
tarolin_qt_sources_holen() {
  local apt="$PWD/build/windows/quellen/apt"
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial"
  : >"$apt/leer.list"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done >"$apt/parts/quellen.sources"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/leer.list"
  fi
  local opts=(-o "Dir::Etc::SourceList=$apt/leer.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  apt-get "${opts[@]}" -qq update
  (cd build/windows/quellen && apt-get "${opts[@]}" -qq source --download-only "$@")
}

# Unpacks an orig tarball with Debian's security fixes applied (once: the folder appears only
# when complete).
tarolin_qt_auspacken() { # <orig tarball> <debian tarball> <target folder>
  local orig=$1 deb=$2 ziel=$3
  [ -d "$ziel" ] && return
  rm -rf "$ziel.neu"
  mkdir -p "$ziel.neu"
  tar -xJf "$orig" -C "$ziel.neu" --strip-components=1
  mkdir -p "$ziel.neu/debian"
  tar -xJf "$deb" -C "$ziel.neu"
  local p
  for p in "$ziel.neu"/debian/patches/cve-*; do
    [ -e "$p" ] || continue
    patch -d "$ziel.neu" -p1 -s <"$p"
  done
  mv "$ziel.neu" "$ziel"
}

# Configures, builds (at the lowest priority: the machine is shared) and installs one Qt module.
# An interrupted build goes on where it stopped.
tarolin_qt_modul_bauen() { # <source folder> <build folder> <cmake options...>
  local quelle=$1 bau=$2
  shift 2
  [ -f "$bau/build.ninja" ] || nice -n 19 cmake -S "$quelle" -B "$bau" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$TAROLIN_QT_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$TAROLIN_QT_PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "$@" >"$bau.configure.log"
  nice -n 19 cmake --build "$bau" -j "$(nproc)"
  cmake --install "$bau" >/dev/null
}

tarolin_qt_bauen() {
  if [ -f "$TAROLIN_QT_PREFIX/.base-fertig" ] && [ -f "$TAROLIN_QT_PREFIX/.svg-fertig" ]; then
    echo "Qt for Windows: from the cache $TAROLIN_QT_PREFIX"
    return
  fi
  mkdir -p build/windows/quellen "$TAROLIN_QT_DIR"
  local q=build/windows/quellen
  if [ ! -f "$TAROLIN_QT_PREFIX/.base-fertig" ]; then
    ls $q/qt6-base_${TAROLIN_QT_VERSION}*.orig.tar.xz >/dev/null 2>&1 || tarolin_qt_sources_holen qt6-base
    tarolin_qt_auspacken $q/qt6-base_${TAROLIN_QT_VERSION}*.orig.tar.xz \
      $q/qt6-base_${TAROLIN_QT_VERSION}*.debian.tar.xz "$TAROLIN_QT_DIR/qtbase"
    local ohne=()
    local lib
    for lib in zlib pcre2 freetype harfbuzz png jpeg zstd; do
      ohne+=("-DFEATURE_system_$lib=OFF")
    done
    # Debian's sources lack the Wintab header: no tablet events. OpenGL stays on, the Windows
    # platform plugin of this version does not compile without it.
    tarolin_qt_modul_bauen "$TAROLIN_QT_DIR/qtbase" "$TAROLIN_QT_DIR/bau-base" \
      -DQT_QMAKE_TARGET_MKSPEC=win32-g++ "${ohne[@]}" -DFEATURE_zstd=OFF \
      -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
      -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
    touch "$TAROLIN_QT_PREFIX/.base-fertig"
  fi
  # Qt Svg (the view's SVG export), tried again on each run until it is built. Without it the
  # program is built without SVG export (TAROLIN_SVG=OFF).
  if ls $q/qt6-svg_${TAROLIN_QT_VERSION}*.orig.tar.xz >/dev/null 2>&1 ||
    tarolin_qt_sources_holen qt6-svg; then
    tarolin_qt_auspacken $q/qt6-svg_${TAROLIN_QT_VERSION}*.orig.tar.xz \
      $q/qt6-svg_${TAROLIN_QT_VERSION}*.debian.tar.xz "$TAROLIN_QT_DIR/qtsvg"
    tarolin_qt_modul_bauen "$TAROLIN_QT_DIR/qtsvg" "$TAROLIN_QT_DIR/bau-svg" \
      -DCMAKE_PREFIX_PATH="$TAROLIN_QT_PREFIX"
    touch "$TAROLIN_QT_PREFIX/.svg-fertig"
  else
    echo "Qt Svg's sources could not be fetched: Tarolin for Windows is built without SVG export."
  fi
}
