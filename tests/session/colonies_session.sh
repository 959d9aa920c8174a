#!/usr/bin/env bash
# A scripted session of the colonies window, with the game program on a
# virtual X server of its own (1024 x 768, 24 bits) and real X input from
# xdotool. The combat fixture with a second colony, "Outpost" (WRITER colony,
# the last saved game), is loaded from the start menu's third item; the
# button bar's 5th button opens the window. Two clicks on the Name header
# sort the rows one way and back; the header's pop-up menu picks the sixth
# view; a double click on Outpost's row lands on the main screen with the
# planet's panel shown. The window opened again, Outpost's row chosen, the
# Colony Type button's dialog names its type "Waystation". After the turn
# ends the autosave (read by SESSION_GAME_FACTS) holds the view and the
# type. Shots of each step are kept in SHOT_FOLDER.
#
#   colonies_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="colonies session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_colonies snap_parks=1 click_settle=0.5
session_begin colonies-session

# Places on the screen (from the fixture's shots): the bar's buttons stand
# 39 apart; the window's panel buttons 35 apart from (805, 20), Close alone
# at the bottom right; its header at y 261 and the first row's picture at
# (44, 298), green for the capital and brown for Outpost; the pop-up menu
# opens at the pointer, its items 14 apart from 26 below it. In the sixth
# view the capital's row lists its facilities and Outpost's row stands at y
# 388. The main screen's planet panel shows the owner's flag at (330, 625).
header_x=150 header_y=261
capital_first=44,298,69A064
outpost_first=44,298,96785A
outpost_y=388
planet_flag=330,625,961E28

"$writer" "$run" "$work/colony.gam" colony >"$work/place.txt" ||
  fail "the fixture game was not written"
start_on_last_saved_game
click "$game" "$(bar_x 5)" "$bar_y"
sleep 2
expect_pixels window 5 "$capital_first"
# The Name header: one click puts Outpost first, the next the capital.
click "$game" "$header_x" "$header_y"
expect_pixels sorted 5 "$outpost_first"
click "$game" "$header_x" "$header_y"
expect_pixels sorted_back 5 "$capital_first"
# The pop-up menu's sixth view.
click "$game" "$header_x" "$header_y" 3
snap menu
click "$game" $((header_x + 60)) $((header_y + 26 + 14 * 5))
snap view
# Two clicks on Outpost's row 0.7 s apart, made while the program is
# stopped, reach it at one moment when it goes on: they stay two clicks,
# not a double click, and the window stays.
move_pointer "$game" 120 "$outpost_y"
kill -STOP "$pid"
xdotool click 1
sleep 0.7
xdotool click 1
kill -CONT "$pid"
sleep 1
! shows_pixel "$planet_flag" 2 || fail "two slow clicks on a row took it as double-clicked"
# Outpost's row, double-clicked: the main screen with its planet chosen.
move_pointer "$game" 120 "$outpost_y"
sleep 0.3
xdotool click --repeat 2 --delay 80 1
sleep 1
expect_pixels landed 10 "$planet_flag"
# The window again: Outpost's row, Colony Type (panel button 14), the type
# typed and OK.
click "$game" "$(bar_x 5)" "$bar_y"
sleep 2
click "$game" 120 "$outpost_y"
click "$game" "$panel_x" "$(panel_y 14)"
sleep 1
snap colony_type
xdotool type --delay 80 "Waystation"
click "$game" 598 610
snap typed
click "$game" "$close_x" "$close_y"
sleep 1
park "$game"
# The turn ends after the warning's OK; the autosave of the turn follows.
end_turn_to_autosave turn 60 warning || fail "no autosave after the turn"
read_autosave_facts
grep -qx "colonies 6" "$work/facts.txt" || fail "not the sixth view: $(cat "$work/facts.txt")"
types=$(awk '$1 == "colony" { $1 = $2 = ""; print }' "$work/facts.txt" | sort | tr -s ' ')
[ "$types" = "$(printf ' Capital\n Waystation')" ] ||
  fail "the colony types are not Capital and Waystation: $(cat "$work/facts.txt")"
echo "colonies session: passed"
