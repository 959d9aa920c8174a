#!/usr/bin/env bash
# A scripted session of the construction queues window, with the game
# program on a virtual X server of its own (1024 x 768, 24 bits) and real X
# input from xdotool. The combat fixture with a second colony (WRITER
# colony, the last saved game) is loaded from the start menu's third item;
# the button bar's 7th button opens the window over the two queues. The
# Columns button's list layout dialog creates a layout of four columns
# (Name, Sector, Building, Done In) named "Builders"; the header's pop-up
# menu switches to the Rates view and back to the new layout. Pick Several
# and both check boxes tick the two queues; Add To Each opens the queue set
# window, where the Weapon Battery goes into both. After the window closes
# and the turn ends, the autosave (read by SESSION_GAME_FACTS) holds the
# layout and the facility in both queues. Shots of each step are kept in
# SHOT_FOLDER.
#
#   queues_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="queues session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_queues snap_parks=1 click_settle=0.5
session_begin queues-session

# Places on the screen (from the fixture's shots): the bar's buttons stand
# 39 apart; the window's panel buttons 35 apart from (805, 20), Close alone
# at the bottom right; its header at y 261 and its rows 42 apart from 298,
# the check boxes at x 37; the pop-up menu opens at the pointer, its items 14
# apart from 26 below it; the layout dialog's rows 26 apart from 155 with
# their boxes at x 329.
header_x=130 header_y=261
row_y() { echo $((298 + 42 * ($1 - 1))); }
menu_item() { click "$game" $((header_x + 60)) $((header_y + 26 + 14 * ($1 - 1))); }
layout_box() { click "$game" 329 $((155 + 26 * ($1 - 1))); }

"$writer" "$run" "$work/colony.gam" colony >"$work/place.txt" ||
  fail "the fixture game was not written"
start_on_last_saved_game
click "$game" "$(bar_x 7)" "$bar_y"
sleep 2
snap window
# Columns (panel button 8): "Create a new layout", then the four boxes and
# Create, and the name asked for.
click "$game" "$panel_x" "$(panel_y 8)"
click "$game" 308 472
click "$game" 577 544
# The layout dialog's gold frame, before its boxes are ticked.
expect_pixels layout_dialog 10 284,400,806D39
for row in 2 3 7 8; do layout_box $row; done
snap columns_ticked
click "$game" 576 641
sleep 1
xdotool type --delay 80 "Builders"
click "$game" 594 485
snap layout
# The pop-up menu: the Rates view (item 1), then the new layout (item 7).
click "$game" "$header_x" "$header_y" 3
snap menu
menu_item 1
snap rates
click "$game" "$header_x" "$header_y" 3
menu_item 7
snap builders
# Pick Several (panel button 12), both rows ticked, Add To Each (15).
click "$game" "$panel_x" "$(panel_y 12)"
click "$game" 37 "$(row_y 1)"
click "$game" 37 "$(row_y 2)"
snap ticked
click "$game" "$panel_x" "$(panel_y 15)"
sleep 1
# The queue set window: the Weapon Battery, third of the facilities, then
# Add to Queue (its panel button 13) and Close.
click "$game" 140 500
click "$game" "$panel_x" "$(panel_y 13)"
snap queue_set
click "$game" "$close_x" "$close_y"
sleep 1
snap both_rows
click "$game" "$close_x" "$close_y"
sleep 1
park "$game"
# The turn ends after the warning's OK; the autosave of the turn follows.
end_turn_to_autosave turn 60 warning || fail "no autosave after the turn"
read_autosave_facts
# The layout: list kind 5 with the columns Name, Sector, Building, Done In.
grep -qx "layout 5 8 Builders 6 7 11 12" "$work/facts.txt" ||
  fail "no Builders layout: $(cat "$work/facts.txt")"
# Both queues hold the one facility, the same one.
items=$(awk '$1 == "queued" { $1 = $2 = ""; print }' "$work/facts.txt" | sort | uniq -c)
[[ $items =~ ^\ *2\ +1:[0-9]+$ ]] ||
  fail "the queues do not hold the facility: $(cat "$work/facts.txt")"
echo "queues session: passed"
