#!/usr/bin/env bash
# Builds everything once with clang, AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer's edge counters (without its comparison tracing, which slowed
# the model's tests by a sixth): the model, platform and media layers at -O1;
# the interface layers, Hullscope, the media viewer and the tests' own code
# unoptimised (the tests' code without the sanitizers' checks). Then runs
# every test (each window test on a virtual X server of its own) with each
# fuzz target run briefly over its seed corpus beside them. The tests and
# the fuzz targets share the one set of objects.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${OVX_JOBS:-$(nproc)}

# Each phase says how long it took, on the clock and in processor time (its
# programs' user and system time over all cores).
phase_clock=$SECONDS phase_ticks=0
phase_done() {
  local ticks file
  file=$(mktemp)
  times >"$file"
  ticks=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; ++i) { split($i, a, /[ms]/); t += a[1] * 60 + a[2] }
    printf "%.0f", t }' "$file")
  rm -f "$file"
  echo "run-tests: $1 took $((SECONDS - phase_clock)) s, $((ticks - phase_ticks)) s of processor time"
  phase_clock=$SECONDS phase_ticks=$ticks
}
# Compiler cache hits across clones of the tree in other folders.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
build=build-test
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_C_FLAGS_SANITIZE="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only" \
  -DOVX_SANITIZE=ON -DOVX_FUZZ=ON -DOVX_BENCH=OFF -DOVX_INTERFACE_OPTIONS=-O0 \
  -DOVX_FUZZ_HOOKS=-fsanitize-coverage=inline-8bit-counters,pc-table >/dev/null
cmake --build "$build" -j "$jobs"
phase_done "the build"

# The fuzz targets run one per core, each for its own time, with the leak
# checker's list of the libraries' own leaks. They run beside the tests at
# the lowest priority, on the processor time the tests leave while the X
# sessions wait on their screens.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
fuzz_one() {
  local target=$1 name work corpus
  name=$(basename "$target")
  corpus=tests/fuzz/corpus/${name#fuzz_}
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  # Seeds the build gathers from the run folder (the shipped models).
  [ -d "$build/fuzz/corpus/${name#fuzz_}" ] && cp -r "$build/fuzz/corpus/${name#fuzz_}"/. "$work"/
  if "$target" -max_total_time="$OVX_FUZZ_SECONDS" -rss_limit_mb=2048 "$work" 2>"$work.log"; then
    echo "Fuzzed $name"
    rm -rf "$work" "$work.log"
  else
    echo "Fuzzing $name failed"
    tail -50 "$work.log"
    return 1
  fi
}
export -f fuzz_one
export build
# The fuzzing has a budget on the clock (OVX_FUZZ_BUDGET seconds, 60 unless
# given) shared by the targets over the cores, each target between 1 and 10 s
# of fuzzing (OVX_FUZZ_SECONDS sets it outright). Each target first runs its
# whole corpus, however short its time.
targets=("$build"/fuzz/fuzz_*)
fuzz_seconds=$((${OVX_FUZZ_BUDGET:-60} * jobs / ${#targets[@]}))
fuzz_seconds=$((fuzz_seconds < 1 ? 1 : fuzz_seconds > 10 ? 10 : fuzz_seconds))
export OVX_FUZZ_SECONDS=${OVX_FUZZ_SECONDS:-$fuzz_seconds}
echo "fuzzing ${#targets[@]} targets for $OVX_FUZZ_SECONDS s each, $jobs at a time, beside the tests"
fuzz_log=$build/fuzzing.log
# In a process group of its own, so that an early end stops every target.
set -m
(
  start=$SECONDS
  printf '%s\n' "${targets[@]}" | nice -n 19 xargs -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {} ||
    exit 1
  echo "fuzz targets passed in $((SECONDS - start)) s"
) >"$fuzz_log" 2>&1 &
fuzz_pid=$!
set +m
trap 'kill -- -$fuzz_pid 2>/dev/null || true' EXIT
# Waits once for the fuzzing to end and shows what it printed; false when a
# target failed.
fuzz_status=
fuzz_done() {
  if [ -z "$fuzz_status" ]; then
    fuzz_status=0
    wait "$fuzz_pid" || fuzz_status=$?
    trap - EXIT
    cat "$fuzz_log"
  fi
  return "$fuzz_status"
}

# Mesa's software rasteriser draws on the calling thread: its parked worker
# threads, alive at exit, race the leak checker's stop-the-world tracer, which
# then crashes on some machines after every test has passed. Its shader
# cache writes from a thread of its own as well, so the tests run without it.
export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
# The leak checker follows the dynamic thread-local blocks of the libraries
# the graphics driver loads; it reads a stale one of them after a driver has
# torn its block down, and its tracer crashes as the program ends. It does
# not follow them: the game's own thread-local data is static. Each block's
# allocation keeps its ten innermost calls, not thirty: the reports still
# name its callers, and the tests, which spent about a tenth of their time
# unwinding and storing those stacks, take about 6 % less.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0:malloc_context_size=10
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The X sessions mostly wait on their screens: each takes the quarters of a
# core it keeps busy, the other tests, which compute, half a core
# (tests/CMakeLists.txt), so up to four sessions a core run at once, or two
# programs that compute; the longest tests start first (their costs).
resources=$PWD/$build/cores.json
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cores": [{"id": "0", "slots": %d}]}]}\n' \
  $((jobs * 4)) >"$resources"
# Every program that opens windows brings a virtual X server of its own.
run_ctest() {
  ctest --test-dir "$build" --output-on-failure -j $((jobs * 4)) \
    --resource-spec-file "$resources" "$@"
}
# A crash of the leak checker's own tracer is not a test's verdict: the tests
# that failed that way run once more. Nor is an X session's failure (a
# scripted session_*, or a test program's own *_sessions) among the others:
# a session drives the program by clicks and waits on what its screen
# shows, and a machine loaded far beyond its cores can starve a wait.
# When only sessions failed, they run once more one at a time, on a machine
# that then runs nothing else; a second failure is a verdict.
if ! run_ctest; then
  failed=$build/Testing/Temporary/LastTestsFailed.log
  if grep -q "Tracer caught signal" "$build/Testing/Temporary/LastTest.log"; then
    echo "the leak checker's tracer crashed; the failed tests run again"
    run_ctest --rerun-failed
  elif [ -s "$failed" ] && ! grep -qvE ':(session_.*|.*_sessions)$' "$failed"; then
    echo "only X sessions failed ($(cut -d: -f2 "$failed" | paste -sd' ')); they run again one at a time"
    fuzz_done
    ctest --test-dir "$build" --output-on-failure -j 1 --rerun-failed
  else
    fuzz_done || true
    exit 1
  fi
fi
fuzz_done
phase_done "the tests and the fuzzing"
