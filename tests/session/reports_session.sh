#!/usr/bin/env bash
# A scripted session of the main screen's object panels and report frames,
# with the game program on a virtual X server of its own (1024 x 768, 24
# bits) and real X input from xdotool. The combat fixture (WRITER), in which
# the person has a home planet and, in the next sector, a fleet and a second
# ship, becomes the last saved game, showing the home system as a new
# game's first turn does; the start menu's third item loads it. The colonies list's Go To
# chooses the home planet, whose panel in the sector list shows its values;
# a click on that panel opens its report frame over the main screen, whose
# Races tab shows the planet's races and whose Close button closes it. The
# star's panel and a ship's panel of the home fleet (through the ships list)
# show their values too. In the home planet's
# construction window a right click on a ship design, on one of its
# components in the design's report and on a facility opens each one's
# report frame, which its Close closes; so does a right click on a
# tech area in the research window. A click on the ship's panel opens the
# ship's report: deck button 2, then on the components page a right click
# on a component opens its report in a nested frame. The sector list's
# system button opens the system's report, whose typed notes are there
# again when it is opened once more. After the colonies list's Go To a
# click on the sector of the person's fleet, beside the home sector, lists
# the fleet and the ship outside it in the sector list; the fleet's row
# shows the fleet's panel, and a click on that opens the fleet's report,
# headed by the same values over its ships page. Shots of each step are
# kept in SHOT_FOLDER.
#
#   reports_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="reports session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_reports
values=$(dirname "$0")/values_shown.py
session_begin reports-session

"$writer" "$run" "$work/combat.gam" reports >"$work/place.txt" ||
  fail "the fixture game was not written"
"$facts" "$run" "$work/combat.gam" >"$work/facts.txt" || fail "the fixture does not load"
home_system=$(awk '$1 == "home" { print $2 }' "$work/facts.txt")
[ "$(awk '$1 == "current" { print $2 }' "$work/facts.txt")" = "$home_system" ] ||
  fail "the fixture does not show the home system: $(cat "$work/facts.txt")"
# Both ships of the person stand in one sector of the home system beside
# the home sector, whose list shows the fleet's entry first, then the ship.
fleet_rows=$(awk -v star="$home_system" '$1 == "home" { home = $3 }
  $1 == "ship" && $3 == star && $4 != home { sectors[$4]; cells = cells $7 }
  END { print length(sectors), cells }' "$work/facts.txt")
[ "$fleet_rows" = "1 12" ] || fail "the fixture's ships are not beside the home sector: $fleet_rows"
start_on_last_saved_game
# The button bar's button.
bar() { click "$game" "$(bar_x "$1")" "$bar_y"; }
# The lists of colonies and of ships: the first row, then Go To, which
# shows its sector with the row's object chosen in the sector list.
go_to_first_row() {
  bar "$1"
  park "$game"
  snap "$2"
  click "$game" 140 298
  sleep 0.5
  click "$game" 903 699
  park "$game"
}
# The rectangles (X Y W H) of the kept shot hold the light pixels of a
# value each.
shows_values() {
  local name=$1
  shift
  "$values" "$shots/session_reports_$name.png" "$@" || fail "the $name shows no values"
}
# The list's first row gone to, until the sector list's panel of its
# object shows its values in the rectangles: on a loaded machine the row's
# click may come before the list is ready, and Go To then chooses nothing.
go_to_showing() {
  local bar_button=$1 list=$2 name=$3 try
  shift 3
  for ((try = 1; try <= 3; ++try)); do
    go_to_first_row "$bar_button" "$list"
    snap "$name"
    "$values" "$shots/session_reports_$name.png" "$@" 2>/dev/null && return 0
    sleep 1
  done
  shows_values "$name" "$@"
}
# The report frame's bottom panel, 139 pixels below its top panel: its tab
# heads stand 81 apart along its top, the components page's grid of 42 x 42
# cells 4 apart from (26, 31).
ship_left=268 ship_top=200
# The shot's frame title runs on past "Ship report": the component
# report's longer title.
longer_title() {
  "$values" "$shots/session_reports_$1.png" 430 34 26 14
}
report_opens() {
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_reports_$1.png" \
    --until "$report_title" >/dev/null 2>&1 || fail "no $1 frame"
}
report_closes() {
  click "$game" 689 718
  park "$game"
  expect_gone "$shots/session_reports_$1_closed.png" 10 "$report_title" ||
    fail "the $1 frame did not close"
  return 0
}


# The colonies list goes to the home planet: its panel shows its kind,
# size, atmosphere, type and population.
go_to_showing 5 colonies home_planet 432 640 56 16 494 640 56 16 432 680 117 16 556 680 92 16
# A click on the planet's panel opens its report frame, headed by the same
# values; the frame's Close closes it.
report_title=450,41,344E74
# A click on a top panel's picture opens the picture alone, so the panels
# are clicked among their values.
panel_click_x=593 panel_click_y=683
click "$game" "$panel_click_x" "$panel_click_y"
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_reports_planet_report.png" \
  --until "$report_title" >/dev/null 2>&1 || fail "no report frame after a click on the planet"
shows_values planet_report 405 88 57 16 405 130 120 16
# A click on the Races tab shows the page of the planet's races, headed by
# the first race's name.
click "$game" 389 208
park "$game"
snap planet_races
shows_values planet_races 520 254 80 14
click "$game" 689 718
park "$game"
expect_gone "$shots/session_reports_planet_closed.png" 10 "$report_title" ||
  fail "the report frame did not close"
# The star stands in the middle of the system view: a click on it shows its
# panel, with its name, size, age and colour.
click "$game" 512 300
park "$game"
snap star
shows_values star 432 619 346 14 432 643 110 14 549 643 110 14 667 643 110 14
# The ships list goes to the home fleet's first ship.
go_to_showing 6 ships fleet 432 640 110 14 549 640 110 14 432 682 42 14 530 682 65 14
# A click on the ship's panel opens its report frame, on the damage page
# with the ship's deck plan and deck button 2 chosen; a click on that button
# keeps it. On the components page a right click on the first component
# opens that component's report in a frame of its own over the ship's: its
# Close leaves the ship's report, whose Close closes it.
click "$game" "$panel_click_x" "$panel_click_y"
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_reports_ship_report.png" \
  --until "$report_title" >/dev/null 2>&1 || fail "no report frame after a click on the ship"
shows_values ship_report 405 88 110 16 523 88 106 16
click "$game" $((ship_left + 332 + 40)) $((ship_top + 384 + 26 + 10))
park "$game"
snap ship_deck
shows_values ship_deck 600 230 150 14 630 614 50 14
click "$game" $((ship_left + 81 * 3 + 40)) $((ship_top + 8))
park "$game"
snap ship_components
click "$game" $((ship_left + 26 + 21)) $((ship_top + 31 + 21))
click "$game" $((ship_left + 26 + 21)) $((ship_top + 31 + 21)) 3
park "$game"
report_opens ship_component
longer_title ship_component || fail "no component report over the ship's"
click "$game" 689 718
park "$game"
report_opens ship_again
longer_title ship_again 2>/dev/null && fail "the component report did not close"
report_closes ship_report

# The construction window of the home planet (the orders panel's seventh
# button): a right click on an item of its list, once chosen, opens the
# item's report frame over the window; the frame's Close closes it.
right_click_first_item() {
  click "$game" 902 "$1"
  click "$game" 209 346
  click "$game" 209 346 3
  park "$game"
}
go_to_first_row 5 colonies
click "$game" $((784 + 8 + 17)) $((574 + 39 + 50 + 17))
park "$game"
snap construction
# Ships and Bases: the first ship design's report shows its name, hull and
# costs.
right_click_first_item 314
report_opens design_report
shows_values design_report 405 68 346 16 405 92 238 16 405 153 346 16
# A right click on its first component, the command bridge, opens that
# component's report in a frame of its own, with its name, count and sizes.
click "$game" 312 349
click "$game" 312 349 3
park "$game"
report_opens component_report
shows_values component_report 405 68 346 16 405 92 86 16 495 92 124 16
click "$game" 689 718
park "$game"
report_closes design_report
# Facilities: the first facility's report shows its name, size and costs.
right_click_first_item 279
report_opens facility_report
shows_values facility_report 405 68 254 16 405 92 198 16 405 116 346 16
report_closes facility_report
# The research window (the button bar's eighth button, over the closed
# construction window): a right click on a tech area, Mining in the fourth
# row, opens its report, with its name, group and costs; Close closes it.
click "$game" "$close_x" "$close_y"
park "$game"
bar 8
park "$game"
snap research
click "$game" 209 346
click "$game" 209 346 3
park "$game"
report_opens area_report
shows_values area_report 313 68 438 16 313 92 438 16 537 116 214 16
report_closes area_report
# The sector list's sixth button opens the current system's report, whose
# notes box has the keyboard: the notes typed there are there again when
# the report, closed, is opened once more.
click "$game" "$close_x" "$close_y"
park "$game"
click "$game" 755 596
park "$game"
report_opens system_report
xdotool type --delay 60 "Beacon field"
sleep 0.5
snap system_typed
shows_values system_typed 276 394 60 14
report_closes system_report
click "$game" 755 596
park "$game"
report_opens system_again
shows_values system_again 276 394 60 14
report_closes system_again
# The colonies list goes to the home planet again. The person's fleet and
# its second ship stand in the sector below the home sector, at (545, 222)
# under the star's rim (from the fixture's shots; the fleet's marker floats
# above the grid, over the sector above the home sector). A click there
# fills the sector list's rows: the fleet first, then the ship, each named
# over its cell.
fleet_sector_shown() {
  local try
  for ((try = 1; try <= 3; ++try)); do
    go_to_first_row 5 colonies
    click "$game" 545 222
    park "$game"
    snap fleet_sector
    "$values" "$shots/session_reports_fleet_sector.png" 345 613 70 12 455 613 70 12 \
      2>/dev/null && return 0
    sleep 1
  done
  shows_values fleet_sector 345 613 70 12 455 613 70 12
}
fleet_sector_shown
# The fleet's row (its right click) shows the fleet's panel: its
# formations, its movement, structure and experience, its supplies,
# ordnance and members.
click "$game" 352 649 3
park "$game"
snap fleet_panel
shows_values fleet_panel 432 619 346 14 432 643 346 14 432 686 110 14 549 686 110 14 \
  667 686 110 14 432 729 110 14 549 729 110 14 667 729 110 14
# A click on the fleet's panel opens its report frame, headed by the same
# values and the fleet's name; its ships page names the one member, the
# fleet's leader, and bars its structure. Close closes it.
click "$game" "$panel_click_x" "$panel_click_y"
park "$game"
report_opens fleet_report
shows_values fleet_report 405 68 346 16 405 92 346 16 410 136 104 14 525 136 104 14 \
  640 136 104 14 410 179 104 14 525 179 104 14 640 179 104 14 300 180 75 14 \
  300 252 90 14 330 306 60 12 272 283 50 8
report_closes fleet_report
echo "reports session: passed"
