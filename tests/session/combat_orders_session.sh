#!/usr/bin/env bash
# A scripted session of the orders a person gives their pieces in a space
# combat on the main screen, with the game program on a virtual X server of
# its own (1024 x 768, 24 bits) and real X input from xdotool. The combat
# fixture (WRITER) becomes the last saved game; the start menu's third item
# loads it and ending the turn brings the person's fleet into the computer
# empire's ships; the start dialog's Tactical button enters the combat
# display with the clock stopped. A click on the quadrant map brings the
# person's ships into view, a click on one of them selects it and the
# sector list's top panel shows it; the sector list's fifth button opens its
# combat report, where a right click on a component of its deck plan opens
# the component's report in a nested frame; the piece options key (O) opens the
# piece options, whose automatic movement is unticked and applied to the
# selection, and so is its automatic targeting; the weapon chooser key (Z)
# and a click on an enemy ship open the weapon chooser of the ship's two
# weapons, whose first is ticked and taken with OK. The
# clock then runs until the combat ends; after one more turn the combat log
# beside the newest autosave (read by SESSION_GAME_FACTS) holds the combat:
# the chosen ship stayed where it started over the first 10 s of combat
# time while the enemy ships moved by themselves, and its first
# weapon-fired records name one enemy ship with weapon 1, its second
# weapon never firing. Ships that meet
# again later in the turn fight further combats the same way. Shots of each
# step are kept in SHOT_FOLDER.
#
#   combat_orders_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="combat orders session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_combat_orders
session_begin combat-orders

# Places on the screen (from the fixture's shots) beside the combat's
# (session_lib.sh). The combat display: the quadrant map's overview and the open scene above
# the panels; the sector list's top panel shows the selected piece's owner
# emblem (the person's red) at its left; the two small dialogs share one
# frame, whose title strip, first row's check box, second row's check box
# and OK (the weapon chooser) or Apply (the piece options) stand here; a
# ticked box shows its light tick in the middle.
marker=$(dirname "$0")/combat_marker.py
overview=(20 565 250 195) scene=(40 40 944 480)
top_panel_emblem=310,630,961E28
small_dialog_title=484,184,344E74
first_box_x=307 first_box_y=237 first_option_y=263 second_box_y=290
dialog_ok_x=576 dialog_ok_y=544
first_option_ticked=307,263,ECE4BE second_box_ticked=307,290,ECE4BE
weapon_ticked=307,237,ECE4BE
# The report frame stands centred, its title strip's colour at (450, 41)
# and its Close at the bottom right; its bottom panel starts at (268, 200):
# the damage summary at (336, 30) in it, the deck plan's first slot at
# (4, 32) plus 0.65 of the layout's (20, 20). The sector list's fifth
# button opens the shown piece's report.
report_title=450,41,344E74
frame_close_x=689 frame_close_y=718
piece_report_x=724 piece_report_y=596
deck_summary=(600 230 150 14)
first_slot_x=$((268 + 4 + 13 + 14)) first_slot_y=$((200 + 32 + 13 + 14))
values=$(dirname "$0")/values_shown.py
# The rectangles (X Y W H) of the kept shot hold the light pixels of a
# value each.
shows_values() {
  local name=$1
  shift
  "$values" "$shots/session_combat_orders_$name.png" "$@" ||
    fail "the $name shows no values"
}
report_opens() {
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_combat_orders_$1.png" \
    --until "$report_title" >/dev/null 2>&1 || fail "no $1 frame"
}
report_closes() {
  click "$game" "$frame_close_x" "$frame_close_y"
  park "$game"
  expect_gone "$shots/session_combat_orders_$1_closed.png" 10 "$report_title" ||
    fail "the $1 frame did not close"
  return 0
}

"$writer" "$run" "$work/combat.gam" armed >"$work/place.txt" || fail "the fixture game was not written"
start_on_last_saved_game
end_turn_past_warning
park "$game"
expect_pixels start_dialog 60 "$first_picture" "$second_picture"
# Tactical: button 2.
click "$game" $((dialog_left + 295 + 40)) $((dialog_top + 233 + 12))
park "$game"
expect_pixels combat_display 30 "$combat_title"
# The person's ships come from the edge of the combat area, out of view: a
# click on their mark in the overview brings them in.
own_mark=$("$marker" "$shots/session_combat_orders_combat_display.png" own "${overview[@]}") ||
  fail "the overview shows no ship of the person"
# shellcheck disable=SC2086
click "$game" $own_mark
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_combat_orders_own_ships.png" \
  >/dev/null || fail "no window for the person's ships"
own_ship=$("$marker" "$shots/session_combat_orders_own_ships.png" own "${scene[@]}") ||
  fail "the scene shows no ship of the person"
# shellcheck disable=SC2086
click "$game" $own_ship
park "$game"
expect_pixels selected 10 "$top_panel_emblem"
# The sector list's fifth button opens the shown ship's combat report over
# the combat, on its damage page: the ship's deck plan with its first deck's
# slots. A right click on the component in the first slot opens that
# component's report in a frame of its own; its Close leaves the ship's
# report, whose Close closes it.
click "$game" "$piece_report_x" "$piece_report_y"
park "$game"
report_opens piece_report
shows_values piece_report "${deck_summary[@]}"
click "$game" "$first_slot_x" "$first_slot_y"
click "$game" "$first_slot_x" "$first_slot_y" 3
park "$game"
report_opens piece_component
click "$game" "$frame_close_x" "$frame_close_y"
park "$game"
report_opens piece_again
report_closes piece_again
# Piece options: automatic targeting and movement unticked, applied to the
# selection: the ship fires only where it is told.
xdotool key o
sleep 1
expect_pixels piece_options 10 "$small_dialog_title" "$first_option_ticked" "$second_box_ticked"
click "$game" "$first_box_x" "$first_option_y"
click "$game" "$first_box_x" "$second_box_y"
expect_gone "$shots/session_combat_orders_unticked.png" 10 "$second_box_ticked" ||
  fail "automatic movement stayed ticked"
expect_gone "$work/probe.png" 10 "$first_option_ticked" || fail "automatic targeting stayed ticked"
click "$game" "$dialog_ok_x" "$dialog_ok_y"
park "$game"
expect_gone "$shots/session_combat_orders_applied.png" 10 "$small_dialog_title" ||
  fail "the piece options did not close"
# The weapon chooser: Z, then a click on an enemy ship.
enemy_ship=$("$marker" "$shots/session_combat_orders_applied.png" enemy "${scene[@]}") ||
  fail "the scene shows no enemy ship"
xdotool key z
sleep 0.5
# shellcheck disable=SC2086
click "$game" $enemy_ship
park "$game"
expect_pixels weapon_chooser 10 "$small_dialog_title"
click "$game" "$first_box_x" "$first_box_y"
expect_pixels weapon_ticked 5 "$weapon_ticked"
click "$game" "$dialog_ok_x" "$dialog_ok_y"
park "$game"
expect_gone "$shots/session_combat_orders_chosen.png" 10 "$small_dialog_title" ||
  fail "the weapon chooser did not close"
run_combat_faster 3
expect_pixels combat_ended 240 "$combat_title" "$first_picture"
xdotool key Escape
sleep 2
park "$game"
# Ships that fled the first combat may meet again in the turn: each further
# combat is fought the same way.
for ((round = 2; round <= 3; ++round)); do
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$work/probe.png" --until "$second_picture" \
    >/dev/null 2>&1 || break
  click "$game" $((dialog_left + 295 + 40)) $((dialog_top + 233 + 12))
  park "$game"
  expect_pixels combat_display_$round 30 "$combat_title"
  run_combat_faster 3
  expect_pixels combat_ended_$round 240 "$combat_title" "$first_picture"
  xdotool key Escape
  sleep 2
  park "$game"
done
expect_gone "$shots/session_combat_orders_back.png" 10 "$combat_title" ||
  fail "the combat display did not end"
# One more turn for the autosave that holds the combat.
close_event_log_if_shown
end_turn_to_autosave combat_done 120 || fail "no autosave after the combat"
# The combat log beside the autosave is written after it: the facts are read
# again until the log holds the combat.
for ((i = 0; i < 30; ++i)); do
  sleep 1
  "$facts" "$run" "$newest" >"$work/facts.txt" || fail "the autosave does not load"
  grep -q '^fired ' "$work/facts.txt" && break
done
cp "$work/facts.txt" "$shots/session_combat_orders_facts.txt"
# The person's ship in that combat stayed (its farthest recorded move in
# the first 10 s at most a few units) while the enemy ships moved by
# themselves.
read -r still moved < <(awk '$1 == "piece" && $3 == 1 && $4 >= 0 && $4 <= 5 { s = s " " $2 }
  $1 == "piece" && $3 == 2 && $4 > 50 { m++ } END { print (s == "" ? 0 : s), m + 0 }' \
  "$work/facts.txt")
[[ "$still" =~ ^[0-9]+$ ]] && [ "$still" != 0 ] ||
  fail "not one ship of the person stayed: $(grep '^piece' "$work/facts.txt")"
[ "$moved" -ge 1 ] || fail "no enemy ship moved by itself: $(grep '^piece' "$work/facts.txt")"
# Its first weapon-fired record names an enemy ship, and its records name
# that ship with weapon 1 until the first that names another.
enemies=$(awk '$1 == "piece" && $3 == 2 { printf " %s ", $2 }' "$work/facts.txt")
read -r shots_at target others < <(awk -v p="$still" '$1 == "fired" && $2 == p {
    if (t == "") t = $4
    if ($4 != t) exit
    n++
    if ($3 != 1) w++
  } END { print n + 0, (t == "" ? 0 : t), w + 0 }' "$work/facts.txt")
[ "$shots_at" -ge 1 ] || fail "the chosen ship fired no weapon: $(grep "^fired $still " "$work/facts.txt")"
[[ "$enemies" == *" $target "* ]] || fail "the chosen ship's first target $target is no enemy ship"
[ "$others" = 0 ] || fail "the chosen ship fired other weapons at its target"
# Its second weapon, left out of the choice, never fired.
grep -q "^fired $still 2 " "$work/facts.txt" && fail "the chosen ship fired its second weapon"
quit_by_game_menu
echo "combat orders session: passed (ship $still stayed and fired $shots_at times at $target)"
