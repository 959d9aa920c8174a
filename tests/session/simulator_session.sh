#!/usr/bin/env bash
# A scripted session of the space combat simulator, with the game program on
# a virtual X server of its own (1024 x 768, 24 bits) and real X input from
# xdotool. The orders fixture (WRITER) becomes the last saved game, with the
# person's armed design "Picket 1"; the designs window's button 19 opens
# the space simulator; a ship of the design is added for simulator empire 1
# and one for empire 2, On Screen is picked and Fight fights it on the main
# screen, the ships firing at each other, until the combat's end dialog,
# whose Continue returns to the simulator, which lists the survivors alone
# (a lost ship's empire is gone from the list); its Cancel closes it. After one more turn the newest autosave (read
# by SESSION_GAME_FACTS) holds as many objects, empires and races as the
# fixture did, and the person's ship where it was. Shots of each step are
# kept in SHOT_FOLDER.
#
#   simulator_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="simulator session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_simulator
session_begin simulator-session

"$writer" "$run" "$work/orders.gam" orders >"$work/place.txt" ||
  fail "the fixture game was not written"
facts_of "$work/orders.gam" facts_before.txt
start_on_last_saved_game
# Places in the simulator (from its shots): the side buttons' radio lights
# (panel buttons 8 and 9) shine yellow when chosen; the designs list shows
# "Picket 1" in its sixth row; a placed ship's empire heads the vehicles
# list with its picture, simulator empire 1's green, 2's red, in a row 34
# high, each ship's row 42 high under it; Fight and Cancel stand at the
# bottom right.
side_light() { echo "820,$(panel_y "$1"),E6C83C"; }
picket_x=150 picket_y=493
first_placed=412,290,61A13B second_placed=412,$((290 + 34 + 42)),A45C58
fight_x=860 cancel_x=965 bottom_y=743
# The designs window (the button bar's second button), its panel button 19.
click "$game" "$(bar_x 2)" "$bar_y"
park "$game"
sleep 2
snap designs
click "$game" "$panel_x" "$(panel_y 19)"
park "$game"
expect_pixels simulator 30 "$(side_light 8)"
# Side 1 is chosen: the design, Add (panel button 16); side 2, the design,
# Add. The list holds empire 1, its ship, empire 2, its ship.
click "$game" "$picket_x" "$picket_y"
click "$game" "$panel_x" "$(panel_y 16)"
click "$game" "$panel_x" "$(panel_y 9)"
click "$game" "$picket_x" "$picket_y"
click "$game" "$panel_x" "$(panel_y 16)"
park "$game"
expect_pixels added 10 "$(side_light 9)" "$first_placed" "$second_placed"
# On Screen (panel button 13) is the chosen resolution; Fight.
expect_pixels on_screen 5 "$(side_light 13)"
click "$game" "$fight_x" "$bottom_y"
park "$game"
expect_pixels combat 30 "$combat_title"
# The combat display's clock runs at its fastest until the end dialog.
run_combat_faster 3
expect_pixels combat_over 60 "300,250,344E74"
click "$game" 695 485
park "$game"
# Back in the simulator, which lists the survivors alone: both empires
# with their ships no more.
expect_pixels reopened 30 "$(side_light 8)"
"$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$first_placed" \
  >/dev/null 2>&1 &&
  "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$second_placed" \
    >/dev/null 2>&1 && fail "after the combat the simulator lists both ships again"
click "$game" "$cancel_x" "$bottom_y"
park "$game"
sleep 2
expect_gone "$shots/${shot_prefix}_cancelled.png" 10 "$(side_light 8)" ||
  fail "the simulator did not close"
# The designs window comes back; its Close, then one turn for the autosave.
click "$game" "$close_x" "$close_y"
park "$game"
sleep 2
snap closed
close_event_log_if_shown
end_turn_to_autosave simulated 120 || fail "no autosave after the simulation"
read_autosave_facts
world() { awk '$1 == "world" {print $2, $3, $4}' "$1"; }
person_ships() { awk '$1 == "ship" {print $2, $3, $4}' "$1" | sort; }
[ "$(world "$work/facts.txt")" = "$(world "$work/facts_before.txt")" ] ||
  fail "objects, empires and races $(world "$work/facts.txt"), before $(world "$work/facts_before.txt")"
[ "$(person_ships "$work/facts.txt")" = "$(person_ships "$work/facts_before.txt")" ] ||
  fail "the person's ships differ: $(person_ships "$work/facts.txt")"
echo "simulator session: passed (objects, empires and races $(world "$work/facts.txt"))"
