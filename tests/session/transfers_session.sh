#!/usr/bin/env bash
# A scripted session of the cargo and unit transfer dialogs on the main
# screen, with the game program on a virtual X server of its own (1024 x 768,
# 24 bits) and real X input from xdotool. The transfers fixture (WRITER with
# "transfers": two troops on the person's home planet, and beside it an
# empty transport and a carrier holding two fighters) becomes the last saved
# game; the start menu's third item loads it. The transport's cargo transfer
# dialog loads the troops from the planet; the carrier's unit transfer
# dialog launches the fighters into space. After the turn ends the autosave
# (read by SESSION_GAME_FACTS) holds the troops in the transport and the
# fighters in a unit group of their own, none left on the planet or in the
# carrier. Shots of each step are kept in SHOT_FOLDER.
#
#   transfers_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="transfers session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_transfers park_x=1010 park_y=300
session_begin transfers-session

# Places on the screen. The orders panel's buttons stand in three rows of
# six from (792, 613), 38 and 50 apart: on its first page the tenth
# transfers cargo and the eleventh launches units. The sector list's cells
# stand in two rows of four from (297, 617), 111 x 64 with gaps of 4 and 3.
orders_button() {
  click "$game" $((784 + 8 + 38 * (($1 - 1) % 6) + 17)) $((574 + 39 + 50 * (($1 - 1) / 6) + 17))
}
sector_list_cell() {
  click "$game" $((297 + 115 * (($1 - 1) % 4) + 55)) $((617 + 67 * (($1 - 1) / 4) + 32))
}
# Both transfer dialogs (818 x 760) are centred. Their lists stand from
# (34, 68) and (417, 68), 370 wide, with rows 42 high under headers of 84
# (a planet), 60 (a ship in the cargo dialog) or 42 (a carrier in the unit
# dialog); the quantity's plus arrow (26 x 26) stands at (463, 669), the
# action buttons (128 x 30) at (30, 668) and (527, 668), and the Close
# buttons (96 x 30) at (617, 722) in the cargo dialog and (675, 722) in the
# unit dialog.
dialog_left=$(((1024 - 818) / 2)) dialog_top=$(((768 - 760) / 2))
dialog_click() { click "$game" $((dialog_left + $1)) $((dialog_top + $2)); }
plus_arrow() { dialog_click $((463 + 13)) $((669 + 13)); }
# The home sector's list: a click on the home planet (at (544, 188) once the
# minimap's home system mark has brought the home system into view) shows
# it, as the sector holds more than the planet.
home_sector_list() {
  click "$game" 544 188
  park "$game"
}

"$writer" "$run" "$work/transfers.gam" transfers >"$work/place.txt" ||
  fail "the fixture game was not written"
troops_row=$(awk '$1 == "troops" { print $2 }' "$work/place.txt")
facts_of "$work/transfers.gam" fixture.txt
read -r transport transport_cell carrier carrier_cell < <(awk '$1 == "ship" {
  printf "%s %s ", $2, $7 } END { print "" }' "$work/fixture.txt") || true
home_planet=$(awk '$1 == "units" && $3 == 4 { print $2 }' "$work/fixture.txt")
[ -n "$troops_row" ] && [ -n "${carrier_cell:-}" ] && [ -n "$home_planet" ] &&
  grep -q "^units $carrier 5 2$" "$work/fixture.txt" ||
  fail "the fixture has no troops, transport and carrier: $(cat "$work/place.txt" "$work/fixture.txt")"

start_on_last_saved_game
snap loaded
home_system_from_minimap "$shots/session_transfers_loaded.png"
home_sector_list
sector_list_cell "$transport_cell"
park "$game"
snap transport_chosen
# The transport's cargo dialog: the transport heads the From list, chosen;
# the troops' row under the planet in the To list, the quantity raised to
# 10 and Cargo Left load both troops.
orders_button 10
park "$game"
snap cargo_dialog
dialog_click $((417 + 185)) $((68 + 84 + 42 * (troops_row - 1) + 21))
plus_arrow
dialog_click $((527 + 64)) $((668 + 15))
park "$game"
snap troops_loaded
dialog_click $((617 + 48)) $((722 + 15))
park "$game"
# The carrier's unit dialog: the sector list's click adds the carrier to
# the chosen transport, so the Cargo list holds both: the transport's
# header, the carrier's and the carrier's fighters. The first fighter's
# row, the quantity raised to 10 and Launch Unit send both into space.
home_sector_list
sector_list_cell "$carrier_cell"
park "$game"
snap carrier_chosen
orders_button 11
park "$game"
snap unit_dialog
dialog_click $((34 + 185)) $((68 + 42 * 2 + 21))
plus_arrow
dialog_click $((30 + 64)) $((668 + 15))
park "$game"
snap fighters_launched
dialog_click $((675 + 48)) $((722 + 15))
park "$game"
snap closed
touch "$work/turn_after"
end_turn_past_warning
park "$game"
wait_for_autosave "$work/turn_after" 60 || fail "no autosave after the turn"
sleep 2
facts_of "$newest" facts_after.txt
# The troops are in the transport, nothing is left on the planet or in the
# carrier, and one unit group of the person holds the two fighters.
grep -q "^units $transport 5 2$" "$work/facts_after.txt" ||
  fail "the transport does not hold the two troops: $(grep '^units ' "$work/facts_after.txt")"
! grep -q "^units \($home_planet\|$carrier\) " "$work/facts_after.txt" ||
  fail "units were left on the planet ($home_planet) or in the carrier ($carrier): $(cat "$work/facts_after.txt")"
[ "$(awk '$1 == "units" && $3 == 7 { n++; u += $4 } END { print n + 0, u + 0 }' \
  "$work/facts_after.txt")" = "1 2" ] ||
  fail "no unit group holds the two fighters: $(grep '^units ' "$work/facts_after.txt")"
echo "transfers session: passed (troops in ship $transport, fighters launched from ship $carrier)"
