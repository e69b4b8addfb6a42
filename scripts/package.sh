#!/usr/bin/env bash
# Builds the Debian package from the release build and checks it: desktop entry, AppStream
# metadata, lintian (no errors), the packaged program's --version, and the MIME type and desktop
# entry as a file manager sees them. Quiet on success except for one line per check.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
# shellcheck disable=SC2086
tarolin_ensure_packages $TAROLIN_BUILD_PACKAGES $TAROLIN_PACKAGE_PACKAGES

# The same release build as scripts/run.sh, so the two share it.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTAROLIN_BENCH=OFF -DTAROLIN_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target tarolin >/dev/null
rm -rf build/package
if ! cpack_out=$(cd build/release && cpack -G DEB -B "$PWD/../package" 2>&1); then
  echo "$cpack_out" >&2
  exit 1
fi
deb=$(ls build/package/tarolin_*.deb)
echo "package: $deb ($(stat -c %s "$deb") bytes)"

desktop-file-validate packaging/de.tarolin.Tarolin.desktop
appstreamcli validate --no-net packaging/de.tarolin.Tarolin.metainfo.xml >/dev/null

# lintian refuses nothing as root but says so on stderr; errors fail, warnings are listed.
lintian_out=$(lintian "$deb" 2>/dev/null || true)
if grep -q '^E:' <<<"$lintian_out"; then
  echo "$lintian_out" >&2
  echo "package: lintian found errors" >&2
  exit 1
fi
echo "package: lintian without errors${lintian_out:+; warnings:}"
[ -z "$lintian_out" ] || sed 's/^/  /' <<<"$lintian_out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
# As in a plain terminal: no display and no platform given.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp" \
  "$tmp/root/usr/bin/tarolin" --version)
grep -q '^Tarolin 3\.2' <<<"$version" || {
  echo "package: tarolin --version gave '$version'" >&2
  exit 1
}

# The MIME type and the desktop entry as installed into a user's data folder.
export XDG_DATA_HOME="$tmp/data"
mkdir -p "$XDG_DATA_HOME/mime/packages" "$XDG_DATA_HOME/applications"
cp "$tmp/root/usr/share/mime/packages/tarolin-modell.xml" "$XDG_DATA_HOME/mime/packages/"
cp "$tmp/root/usr/share/applications/de.tarolin.Tarolin.desktop" "$XDG_DATA_HOME/applications/"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"
printf 'Segler\r\n' >"$tmp/x.dam"
typ=$(cd "$tmp" && env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION xdg-mime query filetype x.dam)
eintrag=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION xdg-mime query default "$typ")
if [ "$typ" != application/x-tarolin-modell ] || [ "$eintrag" != de.tarolin.Tarolin.desktop ]; then
  echo "package: x.dam is '$typ', opened by '$eintrag'" >&2
  exit 1
fi
echo "package: checks passed ($version; x.dam is $typ, opened by $eintrag)"
