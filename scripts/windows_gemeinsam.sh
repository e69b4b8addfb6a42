# shellcheck shell=bash
# Shared by the Windows scripts (scripts/windows.sh, scripts/windows_kern.sh): the packages, the
# toolchain, GoogleTest for Windows and a Wine to run the programs in. Sourced, not run.

. scripts/packages.sh

# The MinGW-w64 cross compiler (posix threads, for std::thread and std::mutex), Wine, and the
# headers and sources the cross builds take from the host (Eigen, GoogleTest).
# shellcheck disable=SC2034
TAROLIN_WINDOWS_KERN_PACKAGES="g++-mingw-w64-x86-64-posix wine64 cmake ninja-build libeigen3-dev googletest"
TAROLIN_WINDOWS_TOOLCHAIN="$PWD/packaging/windows/mingw-w64.cmake"

# The folders of the MinGW runtime DLLs (libstdc++-6, libgcc_s_seh-1; libwinpthread-1), as the
# compiler finds them. Empty until the compiler is installed; tarolin_mingw_dlls sets them.
tarolin_mingw_dlls() {
  local cxx=x86_64-w64-mingw32-g++-posix
  TAROLIN_MINGW_DLLS="$(dirname "$(realpath "$($cxx -print-file-name=libstdc++-6.dll)")");$(dirname "$(realpath "$($cxx -print-file-name=libwinpthread-1.dll)")")"
}

# GoogleTest from the host's sources, built with the cross compiler into build/windows/gtest,
# once (about a minute on two free cores; the tests use no GoogleMock).
tarolin_gtest_windows() {
  local prefix="$PWD/build/windows/gtest"
  if [ ! -f "$prefix/.fertig" ]; then
    cmake -S /usr/src/googletest -B build/windows/gtest-bau -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$TAROLIN_WINDOWS_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=OFF >/dev/null
    nice -n 19 cmake --build build/windows/gtest-bau -j "$(nproc)" >/dev/null
    cmake --install build/windows/gtest-bau >/dev/null
    touch "$prefix/.fertig"
  fi
  echo "$prefix"
}

# A fresh Wine prefix under build/windows/<name>, quiet, finding the MinGW runtime DLLs and the
# folders given (e.g. Qt's bin). Exports WINEPREFIX, WINEDEBUG and WINEPATH.
tarolin_wine_frisch() { # <name> [DLL folders...]
  export WINEPREFIX="$PWD/build/windows/$1"
  shift
  export WINEDEBUG=-all
  tarolin_mingw_dlls
  local pfad="$TAROLIN_MINGW_DLLS"
  local ordner
  for ordner in "$@"; do pfad="$pfad;$ordner"; done
  export WINEPATH="$pfad"
  rm -rf "$WINEPREFIX"
  # The first start sets the prefix up (about 8 s); without a display it cannot ask anything.
  DISPLAY='' wineboot --init >/dev/null 2>&1 || true
  wineserver -w
}
