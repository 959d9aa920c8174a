#!/usr/bin/env bash
# A scripted session of the ships window and the fleet transfer window, with
# the game program on a virtual X server of its own (1024 x 768, 24 bits)
# and real X input from xdotool. The combat fixture (WRITER, the last saved
# game) is loaded from the start menu's third item. The ships window (the
# button bar's 6th button) goes to the person's ship; in the sector list
# both the person's ships (its fleet and the ship outside it) are selected
# and the orders panel's fleet transfer opens the fleet transfer window.
# There both ships are taken out (the emptied fleet goes), a new fleet takes
# them in, it is renamed "Home Guard" and given the Wedge formation. The
# ships window again: its list mode key (Ctrl+F) steps to the hostile ships,
# a click on the Name heading sorts them, and a double-click on a computer
# ship shows it selected on the main screen. Ending the turn, the warning
# names the fleet without orders; the autosave (read by SESSION_GAME_FACTS)
# holds the fleet with both ships and its formation. Shots of each step are
# kept in SHOT_FOLDER.
#
#   fleets_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="fleets session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
# The pointer parks away from every list and button (under the fleet
# transfer window's lists).
shot_prefix=session_fleets click_settle=0.6 park_y=745 park_settle=0.4
session_begin fleets-session

double_click() {
  move_pointer "$1" "$2" "$3"
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
  sleep 2
}

# Places on the screen (from the fixture's shots): the bar's buttons stand
# 39 apart; the ships window's list rows 42 apart from 277, its Name heading
# at (150, 261); the sector list's item report shows the owner's picture at
# (330, 630), red for the person, blue for the computer; the orders panel's
# buttons 38 apart from (808, 636), its first page's 12th the fleet
# transfer; the fleet transfer window's buttons in three rows from y 620.
row_y() { echo $((277 + 42 * ($1 - 1) + 21)); }
own_owner=330,630,961E28
foreign_owner=330,630,1E5AA0
hostile_row=330,$(row_y 1),1E5AA0
transfer_y() { echo $((620 + 33 * ($1 - 1))); }

"$writer" "$run" "$work/combat.gam" >"$work/place.txt" || fail "the fixture game was not written"
start_on_last_saved_game

# The ships window's first mode lists the person's ships: the first row's
# double-click shows it on the main screen.
click "$game" "$(bar_x 6)" "$bar_y"
park "$game"
snap own_ships
double_click "$game" 150 "$(row_y 1)"
park "$game"
expect_pixels own_ship 10 "$own_owner"
# The sector list's first control button selects all its items; the orders
# panel's fleet transfer opens the window for them.
click "$game" 320 596
click "$game" 998 674
park "$game"
snap transfer
# Take All Out with the old fleet's row selected, New Fleet, Put All In.
click "$game" 520 84
click "$game" 645 "$(transfer_y 1)"
click "$game" 810 "$(transfer_y 1)"
click "$game" 330 686
park "$game"
snap new_fleet
# Rename Fleet: the name field holds the old name.
click "$game" 810 "$(transfer_y 3)"
for ((i = 0; i < 16; ++i)); do xdotool key BackSpace; done
xdotool type --delay 80 "Home Guard"
click "$game" 594 485
# First Formation: Wedge is the list's third entry; Choose.
click "$game" 481 "$(transfer_y 2)"
click "$game" 330 277
click "$game" 576 544
park "$game"
snap formed
click "$game" 812 740
park "$game"
snap closed

# The ships window again: Ctrl+F five times steps from the person's ships
# to the hostile ones; the Name heading sorts them.
click "$game" "$(bar_x 6)" "$bar_y"
for ((i = 0; i < 5; ++i)); do
  xdotool key ctrl+f
  sleep 0.5
done
click "$game" 150 261
park "$game"
expect_pixels hostile_ships 10 "$hostile_row"
double_click "$game" 150 "$(row_y 1)"
park "$game"
expect_pixels hostile_ship 10 "$foreign_owner"

# The end-of-turn warning: its matters end with the fleet's line, so the
# closing question stands a line lower than without it.
touch "$work/turn"
click "$game" "$(bar_x 14)" "$bar_y"
park "$game"
wait_for_warning 20 || fail "no warning after the end of the turn"
snap warning
python3 - "$shots/session_fleets_warning.png" "$(dirname "$0")" <<'PY' || fail "the warning names no fleet without orders"
import sys
sys.path.insert(0, sys.argv[2])
import panels_shown
width, height, step, rows = panels_shown.read_png(sys.argv[1])
def lit(top):
    return any(sum(rows[y][x * step:x * step + 3]) > 500
               for y in range(top, top + 10) for x in range(279, 420))
# Lines 14 apart from 285: greeting, heading, research, intelligence, the
# fleet, an empty line, the question.
sys.exit(0 if lit(341) and not lit(355) and lit(369) else 1)
PY
answer_warning "$game"
wait_for_autosave "$work/turn" 60 || fail "no autosave after the turn"
read_autosave_facts
read -r _ fleet members name < <(awk '$1 == "fleet"' "$work/facts.txt")
[ "${name:-}" = "Home Guard" ] && [ "${members:-0}" = 2 ] ||
  fail "no Home Guard fleet of two ships: $(cat "$work/facts.txt")"
awk -v id="$fleet" '$1 == "formation" && $2 == id && $3 == "Wedge"' "$work/facts.txt" | grep -q . ||
  fail "the fleet's formation is not Wedge: $(cat "$work/facts.txt")"
[ "$(awk '$1 == "fleet"' "$work/facts.txt" | wc -l)" = 1 ] ||
  fail "the emptied fleet was kept: $(cat "$work/facts.txt")"
echo "fleets session: passed"
