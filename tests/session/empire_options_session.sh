#!/usr/bin/env bash
# A scripted session of the empire options window in two runs of the game
# program, on a virtual X server of its own (1024 x 768, 24 bits) with real
# X input from xdotool. Each run loads the combat fixture (WRITER, the last
# saved game) from the start menu's third item and opens the empire options
# with the button bar's 11th button. The first run switches off the General
# category's warning before the turn ends, makes the strategy "Vanguard",
# chooses it as the first planet strategy and saves the strategies to a
# file; ending the turn then brings the combat start dialog at once, and the
# autosave (read by SESSION_GAME_FACTS) keeps the warning off, the planet
# strategy and the new strategy. The second run loads that file into the
# fixture's empire afresh; there the warning still comes before the combat
# dialog, and its autosave holds "Vanguard". Shots of each step are kept in
# SHOT_FOLDER.
#
#   empire_options_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# and the strategy file it made, goes with it.
set -euo pipefail
session="empire options session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_options
session_begin options-session

# Places on the screen (from the fixture's shots): the bar's buttons stand
# 39 apart; the window's panel buttons 35 apart from (805, 20); its
# categories list starts at (24, 273), its rows (General at 391) move up
# when scrolled; the combat start dialog's empire pictures as in every
# combat (session_lib.sh).
file_name="Session Vanguard"
# The categories list's down arrow, greyed once the list is at its end.
list_at_end=380,728,787A80

# Starts the program on the fixture and opens the empire options.
start_and_open_options() {
  "$writer" "$run" "$work/combat.gam" >"$work/place.txt" || fail "the fixture game was not written"
  start_on_last_saved_game
  click "$game" "$(bar_x 11)" "$bar_y"
  sleep 2
  park "$game"
  snap "window_$1"
}
# Scrolls the categories list to its end: the strategies show last, the
# planet strategies at the top. Eight clicks of its down arrow take it there;
# a busy program can take two quick clicks for one, so it clicks on until
# the arrow shows greyed.
scroll_categories_down() {
  local i
  for ((i = 0; i < 8; ++i)); do click "$game" $((380 + i % 2)) 728; done
  park "$game"
  shows_pixel "$list_at_end" 2 || click_until 380 728 "$list_at_end" 8 2 ||
    fail "the categories list did not scroll to its end"
}
# The strategy file dialog of panel button 11 (load: the file is the list's
# only one) or 12 (save: its name typed).
strategy_file() {
  click "$game" "$panel_x" "$(panel_y "$1")"
  sleep 1
  if [ "$1" = 11 ]; then
    click "$game" 380 191
  else
    xdotool type --delay 80 "$file_name"
  fi
  # The dialog's accept button (Save or Load).
  click "$game" $(((1024 - 536) / 2 + 512 - 204 + 45)) $(((768 - 546) / 2 + 485 + 14))
  sleep 1
  park "$game"
}
# Ends the turn; with a warning its OK first. Then the autosave of the turn,
# read by the facts program into facts_NAME.txt.
end_turn() {
  local name=$1 warned=$2
  touch "$work/turn_$name"
  click "$game" "$(bar_x 14)" "$bar_y"
  if [ "$warned" = 1 ]; then
    park "$game"
    wait_for_warning 20 || fail "no warning after the $name turn's end"
    snap "warning_$name"
    answer_warning "$game"
  fi
  park "$game"
  expect_pixels "combat_$name" 30 "$first_picture" "$second_picture"
  wait_for_autosave "$work/turn_$name" 60 || fail "no autosave after the $name turn"
  sleep 2
  "$facts" "$run" "$newest" >"$work/facts_$name.txt" || fail "the $name autosave does not load"
}

# ---- First run ----
start_and_open_options first
# General (category 3): its second box is the warning.
untick_turn_warning
snap warning_off
scroll_categories_down
# A new strategy from the first one's page.
click "$game" 120 625
click "$game" "$panel_x" "$(panel_y 14)"
sleep 1
xdotool type --delay 80 "Vanguard"
xdotool key Return
sleep 1
park "$game"
snap new_strategy
# Planet strategies (now at the top of the list): the first row's Choose
# opens the strategy list, whose last entry is the new one.
click "$game" 140 287
click "$game" 480 331
click "$game" "$panel_x" "$(panel_y 8)"
sleep 1
park "$game"
snap choose_strategy
click "$game" 340 360
click "$game" 575 544
sleep 1
park "$game"
snap planet_strategy
# The new strategy's page: Save.
click "$game" 105 729
strategy_file 12
snap saved
click "$game" "$close_x" "$close_y"
sleep 2
park "$game"
end_turn first 0
read -r _ warn planet_1 _ < <(awk '$1 == "options"' "$work/facts_first.txt")
vanguard=$(awk '$1 == "strategy" && $3 == "Vanguard" { print $2 }' "$work/facts_first.txt")
[ "${warn:-1}" = 0 ] || fail "the warning is on in the autosave: $(cat "$work/facts_first.txt")"
[ -n "$vanguard" ] && [ "$planet_1" = "$vanguard" ] ||
  fail "planet strategy ${planet_1:-none}, Vanguard ${vanguard:-none}: $(cat "$work/facts_first.txt")"
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# ---- Second run: the strategy file into the fixture's empire afresh ----
start_and_open_options second
scroll_categories_down
click "$game" 120 625
strategy_file 11
snap loaded
click "$game" "$close_x" "$close_y"
sleep 2
park "$game"
end_turn second 1
awk '$1 == "strategy" && $3 == "Vanguard"' "$work/facts_second.txt" | grep -q . ||
  fail "no Vanguard after loading the file: $(cat "$work/facts_second.txt")"
echo "empire options session: passed"
