#!/usr/bin/env bash
# Installs the test kit, builds the tests and benchmarks into build/ beside
# the programs tools/setup.sh built, and runs every test: the plain build's
# suite (the Debian package's checks included), the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each
# fuzz target.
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
# and FreeTDS's DB-Library as a user has it (libsybdb.so.5); and the
# checkers. These come without their recommendations, which would bring the
# IDE and the Lazarus sources (some 200 MB) and nothing the tests use.
lean_packages=(
  lcl-utils-2.2 lcl-units-2.2 lcl-nogui-2.2 fp-units-db libsybdb5
  lintian appstream desktop-file-utils
)
install_missing -- "${packages[@]}"
install_missing --no-install-recommends -- "${lean_packages[@]}"

echo "== building the tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSCRIBANT_BUILD_TESTS=ON -DSCRIBANT_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$jobs"

echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs"

# The sanitized suite is built by clang, and the plain one by g++, so the
# code and the tests keep compiling with both compilers.
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DSCRIBANT_SANITIZE=ON \
  -DSCRIBANT_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzz targets, ${SCRIBANT_FUZZ_SECONDS:=30} s each"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DSCRIBANT_FUZZ=ON \
  -DSCRIBANT_BUILD_GUI=OFF -DSCRIBANT_BUILD_TESTS=OFF -DSCRIBANT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"
for target in build-fuzz/bin/fuzz_*; do
  what=${target##*/fuzz_}
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$what/." "$work/"
  (cd "$work" && "$OLDPWD/$target" -max_total_time="$SCRIBANT_FUZZ_SECONDS" -print_final_stats=1 "$work" 2>&1 |
     grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" | sed "s/^/$what: /")
  rm -rf "$work"
done
echo "== all tests passed"
