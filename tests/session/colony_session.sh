#!/usr/bin/env bash
# A scripted session of the planets and systems windows, with the game
# program on a virtual X server of its own (1024 x 768, 24 bits) and real X
# input from xdotool. The colony fixture (WRITER, the last saved game, an
# idle colony ship in the home sector) is loaded from the start menu's
# third item. The planets window (the button bar's 4th button) sends the
# colony ship to its third planet, the small rock world; after the turn the
# autosave (read by SESSION_GAME_FACTS) has the ship out of the home sector
# on its way there. The systems window (the bar's 3rd button) lists the home
# system with its planets under it; a double-click on the second planet's
# row shows the planet selected on the main screen, whose system
# information block under the status bar then names the home system's
# ability. Shots of each step are kept in SHOT_FOLDER.
#
#   colony_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="colony session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_colony click_settle=0.6 park_settle=0.4
session_begin colony-session

# Places on the screen (from the fixture's shots): the bar's buttons stand
# 39 apart; the list windows' rows 42 apart from 277; the planets window's
# Send Colony Ship at (903, 454); the message box's Close at (696, 485); the
# sector list's item report is framed in green for a planet; the system
# information block's lines are 14 high from 30 at the left.
row_y() { echo $((277 + 42 * ($1 - 1) + 21)); }
planet_report=427,700,78C86E
log_events=820,314,E6C83C log_all=820,454,E6C83C

"$writer" "$run" "$work/colony.gam" >"$work/place.txt" || fail "the fixture game was not written"
read -r _ home_system home_sector colony_ship <"$work/place.txt"
start_on_last_saved_game

# The planets window: the third row, then Send Colony Ship. The ship, having
# no cargo room, cannot take colonists from the home planet: the message
# that says so is closed.
click "$game" "$(bar_x 4)" "$bar_y"
click "$game" 150 "$(row_y 3)"
park "$game"
snap planets
click "$game" 903 454
park "$game"
snap sent
click "$game" 696 485
park "$game"
end_turn_to_autosave turn 60 || fail "no autosave after the turn"
read_autosave_facts
read -r _ _ system sector to_system to_sector _ < <(awk -v id="$colony_ship" \
  '$1 == "ship" && $2 == id' "$work/facts.txt")
[ "${system:-}" = "$home_system" ] && [ "${sector:-$home_sector}" != "$home_sector" ] ||
  fail "the colony ship did not leave the home sector: $(cat "$work/facts.txt")"
[ "${to_sector:-$home_sector}" != "$home_sector" ] ||
  fail "the colony ship has no target: $(cat "$work/facts.txt")"

# The next turn starts with the event log's news on research: it is closed
# once it shows (its Events and All marks lit).
for ((i = 0; i < 30; ++i)); do
  if "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/log_probe.png" --until "$log_events" \
    --until "$log_all" >/dev/null 2>&1; then
    click "$game" "$close_x" "$close_y"
    break
  fi
  sleep 1
done
park "$game"
# The systems window: the home system's row, then its planets; the second
# planet's row double-clicked.
click "$game" "$(bar_x 3)" "$bar_y"
park "$game"
snap systems
move_pointer "$game" 150 "$(row_y 3)"
sleep 0.2
xdotool click --repeat 2 --delay 80 1
sleep 2
park "$game"
expect_pixels planet 10 "$planet_report"
# The ability's line runs past where "nothing is known" would end.
python3 - "$shots/session_colony_planet.png" "$(dirname "$0")" <<'PY' ||
import sys
sys.path.insert(0, sys.argv[2])
import panels_shown
width, height, step, rows = panels_shown.read_png(sys.argv[1])
text = bytes.fromhex("DCDCC8")
count = sum(1 for y in range(44, 56) for x in range(190, 226)
            if bytes(rows[y][x * step:x * step + 3]) == text)
sys.exit(0 if count >= 20 else 1)
PY
  fail "the system information names no ability"
echo "colony session: passed"
