#!/usr/bin/env bash
# A scripted session of the designs window and the design editor, with the
# game program on a virtual X server of its own (1024 x 768, 24 bits) and
# real X input from xdotool. The orders fixture (WRITER with "orders")
# becomes the last saved game; the start menu's third item loads it. The
# button bar opens the designs window; New asks for a vehicle type (Ship)
# and a hull (Destroyer), and the editor gets a command bridge in the first
# internal slot on the outer layer and crew quarters in the same slot on the
# middle layer, and the name typed in the name chooser; OK. Upgrade opens
# the editor with the next numeral's name, whose weapons grid opens and
# closes before OK; the first design is marked obsolete. The home planet's
# construction window offers the upgraded design and queues it. After the
# turn ends the autosave (read by SESSION_GAME_FACTS) holds both designs
# with their parts where they were placed, the first obsolete, and the
# queued design. Shots of each step are kept in SHOT_FOLDER.
#
#   designs_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="designs session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_designs park_x=1010 park_y=300
session_begin designs-session

# Places on the screen. The designs window, the editor and the construction
# window are full-screen windows with panel buttons in a column from (805,
# 20), 35 apart, and the bottom buttons OK at (816, 729) and Cancel or Close
# at (867, 729) (the editor's OK and Cancel 96 wide from 816 and 918).
panel_button() { click "$game" "$panel_x" "$(panel_y "$1")"; }
window_close() { click "$game" "$close_x" "$close_y"; }
editor_ok() { click "$game" $((816 + 46)) $((729 + 14)); }
# The designs window's list rows stand from (22, 239), 42 high: the fixture's
# six designs (a header without text first), then the "New Design" header
# and the new designs.
design_row() { click "$game" 120 $((239 + 42 * ($1 - 1) + 21)); }
# The vehicle type list (Ship its sixth row, 21 high from (294, 224)) and its
# Choose button; the hull chooser's rows from (135, 67), 42 high (Destroyer
# Hull the third), and its OK.
vehicle_type_ship() {
  click "$game" 316 $((224 + 21 * 5 + 10))
  click "$game" 578 544
}
hull_destroyer() {
  click "$game" 213 $((67 + 42 * 2 + 21))
  click "$game" 720 740
}
# The editor's components list, sorted, rows 42 high from (20, 410):
# Command Bridge third, Crew Quarters fourth. The hull's slots are 44 x 44
# cells at (282, 33) plus the slot's place: the first internal slot, the
# layout's third, stands at (148, 20). The layer buttons are panel buttons
# 8 to 10; 15 names the design, 20 opens the weapons grid.
component_row() { click "$game" 140 $((410 + 42 * ($1 - 1) + 21)); }
internal_slot() { click "$game" $((282 + 148 + 22)) $((33 + 20 + 22)); }
# The name chooser: its name field and OK.
name_design() {
  panel_button 15
  park "$game"
  click "$game" 595 575
  xdotool type --delay 60 "$1"
  click "$game" 598 610
  park "$game"
}

"$writer" "$run" "$work/orders.gam" orders >"$work/place.txt" ||
  fail "the fixture game was not written"
facts_of "$work/orders.gam" fixture.txt
fixture_designs=$(grep -c '^design ' "$work/fixture.txt")
[ "$fixture_designs" = 6 ] ||
  fail "the rows are placed for six designs, the fixture has $fixture_designs"

start_on_last_saved_game
snap loaded
click "$game" "$(bar_x 2)" "$bar_y"
park "$game"
snap designs
# New: a ship on a destroyer hull, a part on each of two layers, named.
panel_button 10
park "$game"
vehicle_type_ship
park "$game"
hull_destroyer
park "$game"
snap editor
component_row 3
internal_slot
panel_button 9
component_row 4
internal_slot
park "$game"
snap two_layers
name_design Sentinel
snap named
editor_ok
park "$game"
snap created
# Upgrade (the new design chosen): the editor with the next numeral; its
# weapons grid opens and closes; OK.
panel_button 13
park "$game"
snap upgrade
panel_button 20
park "$game"
snap weapons_grid
window_close
park "$game"
editor_ok
park "$game"
snap upgraded
# The first new design (row 9) marked obsolete leaves the list; Close.
design_row 9
panel_button 15
park "$game"
snap obsolete
window_close
park "$game"
# The home planet's construction window: the ship and base designs (panel
# button 9) end with the upgraded design (its rows 66 high; three steps of
# the down arrow at (380, 727) show the last at (70, 672) and grey the
# arrow, clicked on until it greys); Add to Queue (13), Close.
home_system_from_minimap "$shots/session_designs_loaded.png"
click "$game" 544 188
park "$game"
click "$game" $((297 + 55)) $((617 + 32))
park "$game"
click "$game" 809 680
park "$game"
sleep 1
panel_button 9
park "$game"
expect_pixels construction_shown 20 380,728,ECE4BE
for _ in 1 2 3; do click "$game" 380 727; done
park "$game"
shows_pixel 380,728,787A80 2 || click_until 380 727 380,728,787A80 4 2 ||
  fail "the ship designs list did not scroll to its end"
snap construction
click "$game" 200 700
panel_button 13
park "$game"
snap queued
window_close
park "$game"
touch "$work/turn_after"
end_turn_past_warning
park "$game"
wait_for_autosave "$work/turn_after" 60 || fail "no autosave after the turn"
sleep 2
facts_of "$newest" facts_after.txt
# Saved and loaded: the two new designs, the first obsolete, each with the
# bridge in slot 3 of layer 1 and the quarters in slot 3 of layer 2; the
# home planet's queue holds the upgraded one.
read -r _ first first_obsolete first_name < <(grep '^design ' "$work/facts_after.txt" | sed -n 7p) ||
  true
read -r _ second second_obsolete second_name < <(grep '^design ' "$work/facts_after.txt" |
  sed -n 8p) || true
[ "${first_name:-}" = Sentinel ] && [ "${first_obsolete:-}" = 1 ] &&
  [ "${second_name:-}" = "Sentinel II" ] && [ "${second_obsolete:-}" = 0 ] ||
  fail "the designs are not Sentinel (obsolete) and Sentinel II: $(grep '^design ' "$work/facts_after.txt")"
for id in "$first" "$second"; do
  [ "$(awk -v id="$id" '$1 == "slot" && $2 == id { $1 = $2 = ""; print substr($0, 3) }' \
    "$work/facts_after.txt" | sort | paste -sd,)" = "1 3 Command Bridge,2 3 Crew Quarters" ] ||
    fail "design $id's parts are not as placed: $(grep "^slot $id " "$work/facts_after.txt")"
done
grep -q "^queued [0-9]* .*:$second\( \|$\)" "$work/facts_after.txt" ||
  fail "the construction queue does not hold Sentinel II ($second): $(grep '^queued ' "$work/facts_after.txt")"
echo "designs session: passed (designs $first obsolete and $second queued)"
