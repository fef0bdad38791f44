#!/usr/bin/env bash
# Installs what the two programs need from Debian 12's archive and builds
# them, with their data, manual page and completion, into build/. The tests
# and their tools come with tools/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/apt.sh

# The build tools; Qt 6 (its SVG plugins draw the icon) and the window's
# font; ODBC with FreeTDS's driver; libgit2; Unihan's readings (bzip2ed),
# from which the build makes the pinyin table. iconv is in libc.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6svg6 libgl-dev fonts-arphic-uming
  qt6-l10n-tools
  unixodbc unixodbc-dev tdsodbc
  libgit2-dev
  unicode-data bzip2
)
# Their recommendations (a GTK theme, Mesa's drivers, systemd) are for a
# desktop, not for building; the Debian package names what it needs to run.
install_missing --no-install-recommends -- "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSCRIBANT_BUILD_TESTS=OFF -DSCRIBANT_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"
