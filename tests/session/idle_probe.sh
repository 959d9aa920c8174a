#!/usr/bin/env bash
# A measuring run, not a test: the game program on a virtual X server of its
# own quick-starts a standard game through the same clicks as the start-up
# session, and prints the seconds from OK to the main screen, then the
# processor time of the idle main screen over the seconds given, in per cent
# of one core, for the program and for each of its threads (from their
# ticks in /proc). Run it under taskset to measure on fewer cores, e.g.
#
#   taskset -c 0,1 tests/session/idle_probe.sh build/run/ovx build/tests/x_screenshot \
#     build/tests [SECONDS]
#
# With IDLE_PROBE_PERF=FILE the idle seconds are recorded by perf into FILE.
# The shots go into SHOT_FOLDER; the program is ended when the script ends.
set -euo pipefail
session="idle probe"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 shots=$3 seconds=${4:-20}
session_begin idle-probe

# The user and system ticks of one /proc stat file.
ticks_of() {
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1" 2>/dev/null || echo 0
}
# Each thread of the program: its id, name and ticks, one a line.
thread_ticks() {
  local task
  for task in /proc/"$pid"/task/*; do
    printf '%s %s %s\n' "${task##*/}" "$(tr ' ' _ <"$task/comm")" "$(ticks_of "$task/stat")"
  done
}

start_program
play_from_startup
park "$game" 1010 10
end_intro
quick_start_standard_game
ok_clicked=$(date +%s.%N)
for ((i = 0; i < 600; ++i)); do
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/idle_probe_main_screen.png" >/dev/null &&
    "$panels" "$shots/idle_probe_main_screen.png" 2>/dev/null && break
  sleep 0.1
done
awk -v from="$ok_clicked" -v to="$(date +%s.%N)" \
  'BEGIN { printf "idle probe: quick start to the main screen in %.1f s\n", to - from }'
park "$game" 1010 10
sleep 2

hz=$(getconf CLK_TCK)
thread_ticks >"$work/before.txt"
before=$(ticks_of "/proc/$pid/stat")
if [ -n "${IDLE_PROBE_PERF:-}" ]; then
  perf record -q -F 499 -g -p "$pid" -o "$IDLE_PROBE_PERF" -- sleep "$seconds" >/dev/null 2>&1
else
  sleep "$seconds"
fi
after=$(ticks_of "/proc/$pid/stat")
thread_ticks >"$work/after.txt"
echo "idle probe: idle main screen uses $(((after - before) * 100 / (hz * seconds))) % of one core"
join "$work/before.txt" "$work/after.txt" |
  awk -v hz="$hz" -v s="$seconds" '{ share = ($5 - $3) * 100 / (hz * s); if (share > 0)
    printf "idle probe:   thread %s %s %.1f %%\n", $1, $2, share }'
