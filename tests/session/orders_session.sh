#!/usr/bin/env bash
# A scripted session of the order dialogs on the main screen, with the game
# program on a virtual X server of its own (1024 x 768, 24 bits) and real X
# input from xdotool. The orders fixture (WRITER with "orders": the person's
# one ship beside the home planet) becomes the last saved game; the start
# menu's third item loads it. The ship gets two move orders (the move button
# and two empty sectors); the change orders dialog moves the second up,
# deletes the first and applies, and the orders panel shows the one order
# left; the refit button's target list gives the ship a new design. The
# home planet, with a trade exchange, converts alloys into crystals, and a
# game saved then holds the stores the conversion left. After
# the turn ends the autosave (read by SESSION_GAME_FACTS) holds the ship's
# orders: the move to the second sector, then the refit. Shots of each step
# are kept in SHOT_FOLDER.
#
#   orders_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="orders session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_orders park_x=1010 park_y=300
session_begin orders-session

# Places on the screen. The button bar's buttons stand 39 apart from (238,
# 31). The orders panel's buttons stand in three rows of six from (792,
# 613), 38 and 50 apart: on its first page the move order is the first and
# buttons 13 and 15 open the pages with the change orders (button 4) and
# the refit (button 3). The sector list's cells stand in two
# rows of four from (297, 617), 111 x 64 with gaps of 4 and 3.
orders_button() {
  click "$game" $((784 + 8 + 38 * (($1 - 1) % 6) + 17)) $((574 + 39 + 50 * (($1 - 1) / 6) + 17))
}
sector_list_cell() {
  click "$game" $((297 + 115 * (($1 - 1) % 4) + 55)) $((617 + 67 * (($1 - 1) / 4) + 32))
}
# The centred dialogs: change orders (462 x 566) and the target list (492 x
# 410).
orders_left=$(((1024 - 462) / 2)) orders_top=$(((768 - 566) / 2))
target_left=$(((1024 - 492) / 2)) target_top=$(((768 - 410) / 2))
# The resource conversion dialog (818 x 760).
convert_left=$(((1024 - 818) / 2)) convert_top=$(((768 - 760) / 2))

# Ends the turn (its warning's OK first) and reads the turn's autosave into
# facts_NAME.txt.
end_turn() {
  touch "$work/turn_$1"
  end_turn_past_warning
  park "$game"
  wait_for_autosave "$work/turn_$1" 60 || fail "no autosave after the $1 turn"
  sleep 2
  facts_of "$newest" "facts_$1.txt"
  close_event_log_if_shown
}

"$writer" "$run" "$work/orders.gam" orders >"$work/place.txt" ||
  fail "the fixture game was not written"
facts_of "$work/orders.gam" fixture.txt
ship=$(awk '$1 == "ship" { print $2; exit }' "$work/fixture.txt")
[ -n "$ship" ] || fail "no ship in the fixture: $(cat "$work/fixture.txt")"

start_on_last_saved_game
snap loaded
# The minimap's home system mark brings the home system into view, where
# the home planet shows at (544, 188) (from the fixture's shots); its
# sector list holds the planet and then the ship.
home_system_from_minimap "$shots/session_orders_loaded.png"
click "$game" 544 188
sector_list_cell 2
park "$game"
snap ship_chosen
# The ship report in the orders panel shows the orders in one line, centred
# from (432, 704) to (778, 718): two moves fill it to its end, the one left
# ends short of (712, 704).
line_end_text() {
  python3 -c '
import sys
sys.path.insert(0, sys.argv[1])
from panels_shown import read_png
_, _, step, rows = read_png(sys.argv[2])
print(sum(1 for y in range(704, 718) for x in range(712, 778)
          if sum(rows[y][x * step:x * step + 3]) > 450))' "$(dirname "$0")" "$1"
}
# Two move orders for the ship, to two empty sectors: (7, 0) at (760, 300)
# and (-5, -3) at (300, 420).
for place in "760 300" "300 420"; do
  orders_button 1
  # shellcheck disable=SC2086
  click "$game" $place
  park "$game"
done
# The orders panel shows the second move once the program has taken it (a
# loaded machine has been seen to take more than 10 s).
for ((i = 0; i < 30; ++i)); do
  snap two_moves
  [ "$(line_end_text "$shots/session_orders_two_moves.png")" -gt 0 ] && break
  sleep 1
done
# Change orders (the second page's fourth button): the second row up (the
# selection follows it), then the first order, now second, deleted; Apply.
# The list's rows stand from (311, 143), 14 high; the move buttons from
# (313, 528), 135 apart.
orders_button 13
orders_button 4
park "$game"
snap change_orders
order_row() { click "$game" 450 $((143 + 14 * ($1 - 1) + 7)); }
order_row 2
click "$game" $((orders_left + 32 + 63)) $((orders_top + 427 + 14))
order_row 2
click "$game" $((orders_left + 167 + 63)) $((orders_top + 427 + 14))
park "$game"
snap changed
click "$game" $((orders_left + 248 + 47)) $((orders_top + 526 + 14))
park "$game"
for ((i = 0; i < 10; ++i)); do
  snap applied
  [ "$(line_end_text "$shots/session_orders_applied.png")" = 0 ] && break
  sleep 1
done
[ "$(line_end_text "$shots/session_orders_two_moves.png")" -gt 0 ] ||
  fail "the orders panel does not show the two moves"
[ "$(line_end_text "$shots/session_orders_applied.png")" = 0 ] ||
  fail "the orders panel does not show the one move left"
# The refit (the fourth page's third button): the option list of the
# ships to refit, the ship ticked, OK; the target list of designs, its first
# row, OK.
orders_button 15
orders_button 3
park "$game"
snap refit_ships
click "$game" $((target_left + 41)) $((target_top + 57))
click "$game" $((target_left + 264 + 45)) $((target_top + 351 + 14))
park "$game"
snap refit_designs
click "$game" $((target_left + 24 + 200)) $((target_top + 45 + 21))
park "$game"
snap refit_design_chosen
click "$game" $((target_left + 264 + 45)) $((target_top + 351 + 14))
park "$game"
snap refitted
# The home planet (chosen by a click on it: the ship has left its sector)
# converts resources: the orders panel's fifth page (button 16), its fifth
# button. The dialog's
# From list holds the six pairs in rows 20 high, alloys to crystals first;
# Plus twice makes the step 100, and Convert twice plans 200 alloys into
# crystals at the trade exchange's loss of 25 percent.
click "$game" 544 188
park "$game"
snap planet_chosen
orders_button 16
orders_button 5
park "$game"
snap convert_resources
click "$game" $((convert_left + 34 + 120)) $((convert_top + 68 + 10))
for _ in 1 2; do click "$game" $((convert_left + 463 + 13)) $((convert_top + 669 + 13)); done
for _ in 1 2; do click "$game" $((convert_left + 30 + 64)) $((convert_top + 668 + 15)); done
park "$game"
snap conversion_planned
click "$game" $((convert_left + 573 + 48)) $((convert_top + 722 + 15))
park "$game"
snap converted
# The game moves turn by turn, so the conversion is made at once: the game
# saved by the game menu's fourth row under a typed name holds the stores
# changed by it and the step kept (the turn's autosave adds the turn's
# income and upkeep to them).
converted_game="$saves/1 Converted.gam"
click "$game" "$(bar_x 1)" "$bar_y"
park "$game"
click "$game" $((365 + 49 + 98)) $((68 + 222 + 36 * 3 + 13))
park "$game"
sleep 1
xdotool type --delay 60 "1 Converted"
click "$game" $((816 + 45)) $((729 + 13))
for ((i = 0; i < 300; ++i)); do
  [ -f "$converted_game" ] && break
  sleep 0.1
done
[ -f "$converted_game" ] || fail "the save window wrote no $converted_game"
park "$game"
sleep 2
facts_of "$converted_game" facts_converted.txt
read -r _ alloys crystals isotopes _ < <(grep '^stored ' "$work/fixture.txt") ||
  fail "no stores in the fixture: $(cat "$work/fixture.txt")"
expected="stored $((alloys - 200)) $((crystals + 150)) $isotopes 100"
[ "$(grep '^stored ' "$work/facts_converted.txt")" = "$expected" ] ||
  fail "the stores after the conversion are not $expected: $(grep '^stored ' "$work/facts_converted.txt")"
close_event_log_if_shown
end_turn after
# The ship holds the move left, the second one given (sector (-5, -3),
# location 97095), and then the refit to a design not its own.
read -r _ _ design move refit extra < <(awk -v id="$ship" '$1 == "orders" && $2 == id' \
  "$work/facts_after.txt") || true
[ "${move:-}" = "1:97095:0" ] && [ -z "${extra:-}" ] ||
  fail "the ship's orders are not the move to (-5, -3) and the refit: $(cat "$work/facts_after.txt")"
refit_design=${refit##*:}
[ "${refit%%:*}" = 52 ] && [ "$refit_design" -gt 0 ] && [ "$refit_design" != "$design" ] ||
  fail "no refit to a new design after the move: $(cat "$work/facts_after.txt")"
[ "$(awk '$1 == "stored" { print $5 }' "$work/facts_after.txt")" = 100 ] ||
  fail "the autosave does not keep the conversion step 100: $(grep '^stored ' "$work/facts_after.txt")"
echo "orders session: passed (orders $move $refit, $expected)"
