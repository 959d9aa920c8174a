#!/usr/bin/env bash
# A scripted session of the research, intelligence and big quadrant map
# windows, with the game program on a virtual X server of its own (1024 x
# 768, 24 bits) and real X input from xdotool. The research fixture (WRITER
# with "research": the orders game with intelligence on, the computer empire
# met, an intelligence bureau on the home planet and its points of the turn
# before in store) becomes the last saved game; the start menu's third item
# loads it. The button bar's eighth button opens the research window:
# clicks on the sliders' bars give the first row's area 50% and the
# second's 30%, a Shift-click on the first row's minus takes 10 off, the
# second tab is pressed and Close closes it. The ninth button opens the
# intelligence window: a click on the first row's bar gives the met empire
# 60% and its focus button's selection list a focus area. The big map's key
# opens the big quadrant map over it, where a click on the one explored
# system, not the current one, makes it current. After the windows close
# and the turn ends, the autosave (read by SESSION_GAME_FACTS) holds the
# shares, the focus, the tab and the current system; the research points of
# the turn went to the two areas by their shares and the intelligence points
# to the met empire by its share. Shots of each step are kept in
# SHOT_FOLDER.
#
#   research_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="research session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_research snap_parks=1
session_begin research-session

# Places on the screen. The research window's rows stand 42 apart from (21,
# 215), each with its slider 12 below its top: minus from 522, the bar's
# scale 104 wide from 570 (a click d in sets d / 104 of 100%, truncated).
# The intelligence window's rows stand 42 apart from (24, 297): focus
# button from 475, the bar's scale 104 wide from 565. The big map stands at
# the top right, its cells 12 apart from (197, 14).
research_row_y() { echo $((215 + 42 * ($1 - 1) + 12)); }
research_bar_x() { echo $((21 + 570 + $1)); }
research_minus_x=$((21 + 522 + 20))
intelligence_row_y=$((297 + 12))
intelligence_bar_x() { echo $((24 + 565 + $1)); }
intelligence_focus_x=$((24 + 475 + 20))
map_cell_x() { echo $((197 + 12 * $1 + 6)); }
map_cell_y() { echo $((14 + 12 * $1 + 6)); }

"$writer" "$run" "$work/research.gam" research >"$work/place.txt" ||
  fail "the fixture game was not written"
facts_of "$work/research.gam" before.txt
start_on_last_saved_game

# The research window: 50% (52 of 104) on the first row, 30% (32 of 104)
# on the second, 10% off the first with Shift; the second tab; Close.
click "$game" "$(bar_x 8)" "$bar_y"
sleep 2
snap research
click "$game" "$(research_bar_x 52)" "$(research_row_y 1)"
click "$game" "$(research_bar_x 32)" "$(research_row_y 2)"
xdotool keydown shift
click "$game" "$research_minus_x" "$(research_row_y 1)"
xdotool keyup shift
snap research_shares
click "$game" "$panel_x" "$(panel_y 2)"
snap research_tab
click "$game" "$close_x" "$close_y"
sleep 1

# The intelligence window: 60% (63 of 104) on the met empire's row, then
# its focus button and the selection list's first focus area.
click "$game" "$(bar_x 9)" "$bar_y"
sleep 2
snap intelligence
click "$game" "$(intelligence_bar_x 63)" "$intelligence_row_y"
click "$game" "$intelligence_focus_x" "$intelligence_row_y"
sleep 1
snap focus_list
# The centred selection list: its first focus area at (368, 238), Choose at
# (577, 544).
click "$game" 368 238
click "$game" 577 544
sleep 1
snap focus
# The big map's key, then a click on the home system's cell: the only
# system explored, not yet current.
xdotool key equal
sleep 2
snap big_map
read -r _ home_system map_x map_y < <(awk '$1 == "explored"' "$work/before.txt")
read -r _ current < <(awk '$1 == "current"' "$work/before.txt")
[ -n "${home_system:-}" ] && [ "$home_system" != "$current" ] ||
  fail "no explored system other than the current one: $(cat "$work/before.txt")"
click "$game" "$(map_cell_x "$map_x")" "$(map_cell_y "$map_y")"
snap big_map_clicked
# Escape closes the big map, Close the intelligence window.
xdotool key Escape
sleep 1
snap big_map_closed
click "$game" "$close_x" "$close_y"
sleep 1
park "$game"
end_turn_to_autosave turn 60 warning || fail "no autosave after the turn"
read_autosave_facts
# The research window's shares and tab, and the points of the turn: each
# area's points ever put in grew by its share of one sum of research
# points, truncated, and no other area's grew.
awk '$1 == "research"' "$work/before.txt" >"$work/research_before.txt"
awk '$1 == "research"' "$work/facts.txt" >"$work/research_after.txt"
shares=$(awk '$4 > 0 { print $4 }' "$work/research_after.txt" | sort -n | tr '\n' ' ')
[ "$shares" = "30 40 " ] || fail "research shares $shares: $(cat "$work/research_after.txt")"
grep -qx "research_tab 2" "$work/facts.txt" ||
  fail "the research tab: $(grep research_tab "$work/facts.txt")"
awk 'NR == FNR { before[$2] = $6; next }
     { grown = $6 - before[$2]
       if ($4 == 0 && grown != 0) { print "area " $2 " grew without a share"; bad = 1 }
       if ($4 > 0) { share[$4] = grown } }
     END {
       if (bad) exit 1
       low = share[40] / 0.4; if (share[30] / 0.3 > low) low = share[30] / 0.3
       high = (share[40] + 1) / 0.4; if ((share[30] + 1) / 0.3 < high) high = (share[30] + 1) / 0.3
       if (share[40] <= 0 || low >= high) {
         print "the areas grew by " share[40] " and " share[30]; exit 1 } }' \
  "$work/research_before.txt" "$work/research_after.txt" >"$work/research_check.txt" ||
  fail "the research points of the turn: $(cat "$work/research_check.txt")"
# The intelligence window's share and focus for the met empire, and the
# points of the turn gathered against it: its share of the points stored
# (the fixture's empire has no bonus to them).
read -r _ _ intelligence_points < <(awk '$1 == "stored_points"' "$work/before.txt")
read -r _ _ intelligence_share focus gathered < <(awk '$1 == "intelligence" && $2 == 2' \
  "$work/facts.txt")
[ "${intelligence_share:-}" = 60 ] && [ "${focus:-0}" -ge 1 ] ||
  fail "intelligence share ${intelligence_share:-none}, focus ${focus:-none}"
[ "${intelligence_points:-0}" -gt 0 ] &&
  [ "${gathered:-}" = $((intelligence_points * 60 / 100)) ] ||
  fail "intelligence points gathered ${gathered:-none} of ${intelligence_points:-none}"
# The system chosen on the big map.
grep -qx "current $home_system" "$work/facts.txt" ||
  fail "system $home_system is not current: $(grep '^current' "$work/facts.txt")"
echo "research session: passed"
