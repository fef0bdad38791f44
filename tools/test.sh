#!/usr/bin/env bash
# Runs every test: the plain build's suite, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each
# fuzz target. Expects tools/setup.sh to have built build/.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSCRIBANT_SANITIZE=ON -DSCRIBANT_BUILD_BENCH=OFF >/dev/null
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
