#!/usr/bin/env bash
# Installs what Scribant needs from Debian 12's archive and builds it into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6svg6 libgl-dev fonts-arphic-uming
  qt6-l10n-tools
  unixodbc unixodbc-dev tdsodbc libsqlite3-dev
  fp-compiler fp-units-fcl fp-units-base fp-units-rtl
  unicode-data bzip2
  clang libclang-rt-14-dev
  groff-base
)
# Lazarus for the generated Lazarus projects: lazbuild, the LCL (whose units
# bring the GTK 2 widget set) and its nogui widget set for the tests, SQLdb,
# and FreeTDS's DB-Library as a user has it (libsybdb.so.5). Installed
# without their recommendations, the IDE and the Lazarus sources (some 200 MB).
lean_packages=(
  lcl-utils-2.2 lcl-units-2.2 lcl-nogui-2.2 fp-units-db libsybdb5
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# install_missing [apt-get options] -- package...: installs those not yet installed.
install_missing() {
  local options=()
  while [ "$1" != "--" ]; do options+=("$1"); shift; done
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    $sudo apt-get install -y "${options[@]}" "${missing[@]}" ||
      { $sudo apt-get update && $sudo apt-get install -y "${options[@]}" "${missing[@]}"; }
  fi
}
install_missing -- "${packages[@]}"
install_missing --no-install-recommends -- "${lean_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
