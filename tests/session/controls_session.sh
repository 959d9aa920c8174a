#!/usr/bin/env bash
# A scripted session of the controls dialog and the help window in two runs
# of the game program, on a virtual X server of its own (1024 x 768, 24
# bits) with real X input from xdotool. Each run loads the orders fixture
# (WRITER, the last saved game) from the start menu's third item. The first
# run opens the controls from the game menu's eighth row, selects the end of
# the turn in the first category and presses F11, which becomes its key;
# Done keeps it, and the game menu quits with exit code 0. The second run
# opens the help window with the button bar's 13th button: the first
# component's report shows, and the panel's 19th button opens the weapons
# grid, which Esc closes. Then the old key (F12) ends no
# turn, while F11 does: the warning shows, its OK ends the turn and the
# autosave (read by SESSION_GAME_FACTS) has the next date. Shots of each
# step are kept in SHOT_FOLDER.
#
#   controls_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder and the settings
# store the key is kept in go with it.
set -euo pipefail
session="controls session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_controls
session_begin controls-session

# The interface pictures the windows are drawn from.
ui=$run/pictures/ui
# Places (from the fixture's shots): the controls dialog (462 x 566) is
# centred; its key list's rows, 24 high, start at (30, 247); the end of the
# turn is the first category's last row, the tenth shown once the list has
# scrolled to its end; Done is its right button. The warning box is centred;
# its text well shows its picture's colour below the text, and the weapons grid's header
# band its own where the help window has none.
controls_left=$(((1024 - 462) / 2)) controls_top=$(((768 - 566) / 2))
key_list_x=$((controls_left + 30 + 150)) end_turn_row_y=$((controls_top + 247 + 9 * 24 + 12))
done_x=$((controls_left + 352 + 45)) done_y=$((controls_top + 528 + 13))
warning_well="$((251 + 30)),$((238 + 200)),$(colour_of "$ui/Dlg_MessageBox.bmp" 30 200)"
grid_band="332,30,$(colour_of "$ui/Dlg_Weapons_Grid.bmp" 332 30)"

# The fixture written afresh and loaded from the start menu.
start_on_fixture() {
  "$writer" "$run" "$work/orders.gam" orders >"$work/place.txt" ||
    fail "the fixture game was not written"
  start_on_last_saved_game
}

# ---- First run: F11 becomes the end of the turn's key ----
start_on_fixture
click "$game" "$(bar_x 1)" "$bar_y"
park "$game"
click "$game" $((365 + 49 + 98)) $((68 + 222 + 36 * 8 + 13))
sleep 1
park "$game"
snap controls
# The list scrolled to its end by the wheel; its last row selected.
for ((i = 0; i < 6; ++i)); do click "$game" "$key_list_x" $((controls_top + 300 + i % 2)) 5; done
click "$game" "$key_list_x" "$end_turn_row_y"
xdotool key F11
sleep 1
park "$game"
snap key_pressed
click "$game" "$done_x" "$done_y"
park "$game"
quit_by_game_menu

# ---- Second run: the help window, then the keys ----
start_on_fixture
click "$game" "$(bar_x 13)" "$bar_y"
sleep 2
park "$game"
snap help
# The weapons grid from the panel's 19th button, then closed.
click "$game" "$panel_x" "$(panel_y 19)"
sleep 1
park "$game"
expect_pixels weapons_grid 10 "$grid_band"
xdotool key Escape
sleep 1
park "$game"
snap help_again
click "$game" "$close_x" "$close_y"
sleep 1
park "$game"

# The old key ends no turn: no warning and no autosave.
touch "$work/old_key"
xdotool key F12
sleep 4
snap old_key
if "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$warning_well" \
  >/dev/null 2>&1; then
  fail "the old key still asks to end the turn"
fi
[ -z "$(newest_autosave "$work/old_key")" ] || fail "the old key ended the turn"
facts_of "$work/orders.gam" facts_start.txt
start_date=$(awk '$1 == "date" { print $2 }' "$work/facts_start.txt")
snap before_turn
touch "$work/new_key"
xdotool key F11
expect_pixels warning 10 "$warning_well"
answer_warning "$game"
wait_for_autosave "$work/new_key" 60 || fail "F11 did not end the turn"
read_autosave_facts
next_date=$(awk '$1 == "date" { print $2 }' "$work/facts.txt")
[ -n "$next_date" ] && [ "$next_date" -gt "$start_date" ] ||
  fail "the autosave's date ${next_date:-none} is not after $start_date"
# The main screen is back at the next date (the event log, should it open
# with news, closed) before the game menu quits.
park "$game"
for ((i = 0; i < 60; ++i)); do
  close_event_log_if_shown
  snap next_turn
  "$panels" "$shots/${shot_prefix}_next_turn.png" \
    --date-differs "$shots/${shot_prefix}_before_turn.png" 2>/dev/null && break
  sleep 1
done
[ "$i" -lt 60 ] || fail "the main screen did not show the next date"
quit_by_game_menu
echo "controls session: passed"
