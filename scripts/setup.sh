#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) and builds the
# program, its tools and its tests with a configuration of
# CMakePresets.json: release (the default, into build/), debug or sanitize.
# Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"

# qt6-svg-dev draws the program's icon and the pictures of the pages it
# shows (the Landolt C page, the guide). libbenchmark-dev and libxcb1-dev
# build the benchmarks (which also time the program on an X server).
# dpkg-dev (dpkg-shlibdeps) builds the Debian package; desktop-file-utils,
# appstream and file check it. qt6-tools-dev builds the Qt Designer plugin
# (and QUiLoader for its test); help2man writes the manual page; doxygen
# the API reference; lintian checks the packages; pkgconf reads the
# pkg-config file. Xvfb, openbox, wmctrl and xdotool let the tests see the
# windows under a real X server and window manager; clang-format checks the
# code's layout; ccache keeps rebuilds of the three configurations short.
# poppler-utils (pdfinfo, pdftoppm) reads the pages the print test writes.
packages=(build-essential cmake qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core qt6-svg-dev
          libbenchmark-dev libxcb1-dev
          dpkg-dev desktop-file-utils appstream file
          qt6-tools-dev help2man doxygen lintian pkgconf
          xvfb openbox wmctrl xdotool clang-format ccache poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
