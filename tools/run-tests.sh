#!/usr/bin/env bash
# Builds everything once with clang, AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's coverage hooks; runs each fuzz target briefly over its seed
# corpus, then every test (window tests under a virtual X server). The tests
# and the fuzz targets share the one set of objects.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
# Compiler cache hits across clones of the tree in other folders.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
build=build-test
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_C_FLAGS_SANITIZE="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only" \
  -DOVX_SANITIZE=ON -DOVX_FUZZ=ON -DOVX_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus=tests/fuzz/corpus/${name#fuzz_}
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "Fuzzing $name"
  "$target" -max_total_time="${OVX_FUZZ_SECONDS:-10}" -rss_limit_mb=2048 "$work" 2>"$work.log" \
    || { tail -50 "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
echo "fuzz targets passed"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
