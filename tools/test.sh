#!/usr/bin/env bash
# Installs the test kit and runs every test: the checks of the Debian package
# made from the programs tools/setup.sh built in build/; the suite, built in
# build-check/ under AddressSanitizer and UndefinedBehaviorSanitizer; and a
# short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/apt.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The test libraries; SQLite for the TDS test server; Free Pascal, which
# compiles the generated Delphi code against stand-in units; clang for the
# sanitized suite and the fuzz targets; groff to check the manual page; the
# package tools and the checkers of the package, its desktop entry and its
# AppStream metadata.
packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
  fp-compiler fp-units-fcl fp-units-base fp-units-rtl
  clang libclang-rt-14-dev
  groff-base
  dpkg-dev file
)
# Lazarus for the generated Lazarus projects: lazbuild, the LCL (whose units
# bring the GTK 2 widget set) and its nogui widget set for the tests, SQLdb,
# the miscellaneous units the LCL's clipboard uses, and FreeTDS's DB-Library
# as a user has it (libsybdb.so.5); a virtual X server, xdotool, xclip and
# ImageMagick's import, which drive a generated program's GTK 2 window and
# save it; and the checkers. These come without their recommendations, which
# would bring the IDE and the Lazarus sources (some 200 MB) and nothing the
# tests use.
lean_packages=(
  lcl-utils-2.2 lcl-units-2.2 lcl-nogui-2.2 fp-units-db fp-units-misc libsybdb5
  xvfb xdotool xclip imagemagick
  lintian appstream desktop-file-utils
)
install_missing -- "${packages[@]}"
install_missing --no-install-recommends -- "${lean_packages[@]}"

# The Debian package is made from the release build of the programs that
# tools/setup.sh left in build/, and checked there.
echo "== the Debian package"
cmake -S . -B build -DSCRIBANT_CHECK_PACKAGE=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Every test, the benchmarks and the fuzz targets are built once, by clang
# with AddressSanitizer and UndefinedBehaviorSanitizer; the programs
# themselves are g++'s, so the code keeps compiling with both compilers.
# Line tables are all the debug information the sanitizers' reports need.
echo "== building the tests (clang, AddressSanitizer and UndefinedBehaviorSanitizer)"
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DSCRIBANT_SANITIZE=ON -DSCRIBANT_FUZZ=ON -DSCRIBANT_BUILD_TESTS=ON -DSCRIBANT_BUILD_BENCH=ON >/dev/null
cmake --build build-check -j"$jobs"

echo "== tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-check --output-on-failure -j"$jobs"

echo "== fuzz targets, ${SCRIBANT_FUZZ_SECONDS:=15} s each, $jobs at a time"
fuzz() {
  set -eo pipefail
  local target=$1 what=${1##*/fuzz_} work
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$what/." "$work/"
  (cd "$work" && "$OLDPWD/$target" -max_total_time="$SCRIBANT_FUZZ_SECONDS" -print_final_stats=1 "$work" 2>&1 |
     grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" | sed "s/^/$what: /")
  rm -rf "$work"
}
export -f fuzz
export SCRIBANT_FUZZ_SECONDS
printf '%s\n' build-check/bin/fuzz_* | xargs -P "$jobs" -n 1 bash -c 'fuzz "$1"' fuzz
echo "== all tests passed"
