# Shared by the start and test scripts: installs the Debian packages they need when missing.
# Sourced, not run.

TAROLIN_BUILD_PACKAGES="g++ cmake ninja-build libeigen3-dev qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core fonts-liberation2 qt6-translations-l10n qt6-l10n-tools qt6-tools-dev"
TAROLIN_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev poppler-utils clang clang-format libclang-rt-14-dev"
# Building and checking the Debian package (librsvg2-bin renders the icon's PNG sizes).
TAROLIN_PACKAGE_PACKAGES="dpkg-dev desktop-file-utils appstream lintian xdg-utils libfile-mimeinfo-perl shared-mime-info librsvg2-bin"
# Looking at the window and timing its start: a virtual X server, screenshots, a timer, and
# xdotool to click through dialogs by hand.
TAROLIN_LOOK_PACKAGES="xvfb xauth imagemagick hyperfine xdotool"

tarolin_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}
