#!/usr/bin/env bash
# A scripted session of the sector list's top panels after a quick start,
# with the game program on a virtual X server of its own (1024 x 768, 24
# bits) and real X input from xdotool. A first start writes the machine's
# options, which are then set to save the game after every turn. The quick
# start makes a standard game with the first empire; the colonies list's Go
# To chooses the home planet, whose construction window queues a ship of
# the first design; turns end until the autosave (read by SESSION_GAME_FACTS)
# holds the ship. Then, each time with a right click on its cell in the
# sector list of the home sector: the ship's top panel shows its design,
# size, movement and damage; once the orders panel has marked the ship and
# the game menu has saved the game, whose ship has the marked icon, the
# pointer over the panel's first status icon shows that icon's pop-up help;
# the home planet's panel shows its values,
# and a click on it opens its report frame, which its Close closes; the
# star's panel (a click on the star: its sector holds it alone; a warp
# point stands in in a home system without a star) shows its values; the
# home fleet's panel, once the fleet transfer window has put the ship into a
# new fleet and the game menu has saved the game, shows its values. Each
# panel must match the panel the viewer (MEDIA_VIEW --top) draws from the
# saved game for the same object and person. The game menu quits with exit
# code 0. Shots of each step are kept in SHOT_FOLDER.
#
#   headlines_session.sh OVX X_SCREENSHOT MEDIA_VIEW SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="headlines session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 media_view=$3 facts=$4 shots=$5
shot_prefix=session_headlines park_x=1010 park_y=300
top_panel=$(dirname "$0")/top_panel_shown.py
session_begin headlines-session
media_view=$run/$(basename "$media_view")

# Places on the screen. The start-up dialog's buttons stand in a column
# from (474, 278), 32 apart; the start menu's first button is the quick
# start; the set-up question's No is its right button; the game type
# window (536 x 546, centred) lists the standard game second. The orders
# panel's buttons stand in three rows of six from (792, 613), 38 and 50
# apart, the construction order the seventh; the construction window's
# panel button 9 lists the designs, 13 queues the chosen one, its list's
# rows stand 66 high from (24, 313); button 13 opens the page whose fifth
# button marks the chosen objects. The sector list's cells stand in two
# rows of four from (297, 617), 111 x 64 with gaps of 4 and 3; its top
# panel (492 x 140) at (293, 613) shows one object alone, and its first
# status icon (20 x 20) at (407, 620); its third button, which lists the
# sector's objects again, at (368, 586). A report frame shows its title bar's
# blue at (450, 41) and closes with the button at (689, 718).
startup_button() {
  click "$1" 572 $((278 + ($2 - 1) * 32 + 15))
}
orders_button() {
  click "$game" $((784 + 8 + 38 * (($1 - 1) % 6) + 17)) $((574 + 39 + 50 * (($1 - 1) / 6) + 17))
}
window_panel_button() {
  click "$game" $((805 + 97)) $((20 + 35 * ($1 - 1) + 14))
}
cell_x() { echo $((297 + 115 * (($1 - 1) % 4) + 55)); }
cell_y() { echo $((617 + 67 * (($1 - 1) / 4) + 32)); }
panel_left=293 panel_top=613 list_x=$((368 + 12)) list_y=$((586 + 10))
icon_x=$((panel_left + 114 + 10)) icon_y=$((panel_top + 7 + 10))
# The status icon of a marked ship.
marked_icon=7
report_title=450,41,344E74

# The main screen shows its five panels within the seconds (the last shot
# is kept).
expect_main_screen() {
  local i
  for ((i = 0; i < $1 * 2; ++i)); do
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/${shot_prefix}_main.png" >/dev/null &&
      "$panels" "$shots/${shot_prefix}_main.png" 2>/dev/null && return 0
    sleep 0.5
  done
  fail "the main screen's panels did not show"
}

# The newest autosave's facts (see session_game_facts.cpp) in facts.txt.
fact() {
  awk -v kind="$1" '$1 == kind { $1 = ""; print substr($0, 2); exit }' "$work/facts.txt"
}

# Ends the turn, answers its warning and reads the turn's autosave once the
# next turn's main screen shows.
end_turn() {
  end_turn_to_autosave "turn_$1" 120 || fail "no autosave after turn $1"
  park "$game"
  settle_on_main_screen 60 || fail "the main screen's panels did not show after turn $1"
  read_autosave_facts
}

# The game menu saves the game as NAME (the shot of the window kept as
# save_SHOT), and its facts are read: it is the newest saved game.
save_game() {
  local saved="$saves/$1.gam" i
  click "$game" "$(bar_x 1)" "$bar_y"
  park "$game"
  click "$game" $((365 + 49 + 98)) $((68 + 222 + 36 * 3 + 13))
  park "$game"
  sleep 1
  xdotool type --delay 60 "$1"
  snap "save_$2"
  click "$game" $((816 + 45)) $((729 + 13))
  for ((i = 0; i < 300; ++i)); do
    [ ! -f "$saved" ] || break
    sleep 0.1
  done
  [ -f "$saved" ] || fail "the save window wrote no $saved"
  park "$game"
  expect_main_screen 20
  newest=$saved
  read_autosave_facts
}

# The seconds since the session began.
elapsed() { echo $((SECONDS - began)); }
began=$SECONDS

# The viewer's panel of the kind for the object as the person sees it in
# the saved game in newest, kept as the shot NAME_viewer.
viewer_panel() {
  local name=$1 kind=$2 id=$3
  SDL_VIDEODRIVER=offscreen "$media_view" --top "$kind" "$id" "$person" "$newest" --frames 20 \
    --screenshot "$shots/${shot_prefix}_${name}_viewer.png" >"$work/viewer.txt" 2>&1 ||
    fail "the viewer drew no $kind panel: $(cat "$work/viewer.txt")"
}
# The panel of the shot NAME matches the viewer's (see viewer_panel), and
# the rectangles (X Y W H in the panel) hold values drawn over the
# background picture.
panel_shown() {
  local name=$1 background=$2
  shift 2
  "$top_panel" "$shots/${shot_prefix}_$name.png" "$shots/${shot_prefix}_${name}_viewer.png" \
    "$run/pictures/ui/$background" "$@"
}

# The sector list of the sector at the point X Y, then a right click on the
# cell (none for 0: the sector holds one object, shown alone), after the
# list's third button has listed the sector again (a click on the sector
# already chosen leaves an object shown alone): the top panel of the cell's object, of the kind and id, kept as the
# shot NAME, until it is the viewer's (the sector list loads a moment after
# the click, and on a loaded machine a click may come before it is ready).
show_cell_alone() {
  local x=$1 y=$2 cell=$3 name=$4 kind=$5 id=$6 try
  shift 6
  viewer_panel "$name" "$kind" "$id"
  for ((try = 1; try <= 3; ++try)); do
    click "$game" "$x" "$y"
    park "$game"
    sleep 0.5
    if [ "$cell" -gt 0 ]; then
      click "$game" "$list_x" "$list_y"
      click "$game" "$(cell_x "$cell")" "$(cell_y "$cell")" 3
      park "$game"
    fi
    sleep 1
    snap "$name"
    panel_shown "$name" "$@" 2>/dev/null && return 0
  done
  panel_shown "$name" "$@" || fail "the $name panel does not show the saved game's values"
}

# 1. A first start writes the machine's options; the game is then saved
# after every turn.
start_program
startup=$(window_of 720x540) || fail "no start-up dialog"
startup_button "$startup" 7
wait_for_exit 20 || fail "the program did not end from the start-up dialog"
registry=$XDG_CONFIG_HOME/orvandel/registry.txt
grep -q '^"Autosave Interval"=integer:' "$registry" 2>/dev/null ||
  fail "no autosave interval in the machine's options ($registry)"
sed -i 's/^"Autosave Interval"=integer:.*/"Autosave Interval"=integer:1/' "$registry"

# 2. The quick start: standard game, first empire, OK.
start_program
play_from_startup
end_intro
quick_start_standard_game
park "$game"
settle_on_main_screen 150 || fail "the main screen's panels did not show after the quick start"
echo "$session: the quick start's main screen $(elapsed) s in"

# 3. The colonies list's Go To chooses the home planet; its construction
# window queues a ship of the first design.
# On a loaded machine the row's click may come before the list is ready,
# and Go To then chooses nothing: the construction window stays shut and
# the main screen shows, so it is all tried again.
for ((try = 1; try <= 3; ++try)); do
  click "$game" "$(bar_x 5)" "$bar_y"
  park "$game"
  click "$game" 140 298
  sleep 0.5
  click "$game" 903 699
  park "$game"
  orders_button 7
  park "$game"
  sleep 1
  snap construction
  "$panels" "$shots/${shot_prefix}_construction.png" 2>/dev/null || break
done
window_panel_button 9
click "$game" $((24 + 185)) $((273 + 40 + 33))
window_panel_button 13
park "$game"
snap queued
click "$game" "$close_x" "$close_y"
park "$game"
expect_main_screen 10

# 4. Turns end until the autosave holds the person's ship.
turn=0 ship=
while [ -z "$ship" ]; do
  [ "$turn" -lt 6 ] || fail "no ship after $turn turns (home queue: $(fact queue))"
  turn=$((turn + 1))
  end_turn "$turn"
  [ "$turn" -gt 1 ] || [ "$(fact queue)" -gt 0 ] || [ -n "$(fact ship)" ] ||
    fail "the construction window queued nothing at the home planet"
  read -r ship _ _ _ _ ship_cell <<<"$(fact ship)"
done
read -r person <<<"$(fact player)"
read -r _ _ home_x home_y <<<"$(fact home)"
echo "$session: the ship was built in $turn turns, $(elapsed) s in"

# 5. The ship alone: its panel shows its design, size, movement and damage.
# The ship, chosen by being shown alone, is marked through the orders panel;
# in the game then saved it has the marked icon first, which its panel
# shows, and with the pointer over it the icon's help shows above.
ship_panel() {
  show_cell_alone "$home_x" "$home_y" "$ship_cell" "$1" ship "$ship" Dlg_Report_Ship_Top.bmp \
    137 4 116 41 254 4 112 41 137 46 48 42 186 46 48 42
}
ship_panel ship
orders_button 13
park "$game"
snap mark_page
orders_button 5
park "$game"
snap marked
save_game "0 Marked" marked
read -r _ first_icon _ <<<"$(fact icons)"
[ "$first_icon" = "$marked_icon" ] ||
  fail "the saved game's ship has not the marked icon first: $(fact icons)"
ship_panel ship_marked
move_pointer "$game" "$icon_x" "$icon_y"
sleep 2
snap ship_help
"$top_panel" --help-box "$shots/${shot_prefix}_ship_marked.png" \
  "$shots/${shot_prefix}_ship_help.png" "$icon_x" "$icon_y" ||
  fail "no help over the ship's status icon $first_icon"
park "$game"

# 6. The home planet alone: its panel shows its kind, size, atmosphere and
# type; a click on it opens its report frame, which its Close closes.
read -r planet planet_cell <<<"$(fact planet)"
[ -n "$planet" ] || fail "no home planet in the saved game"
show_cell_alone "$home_x" "$home_y" "$planet_cell" planet planet "$planet" \
  Dlg_Report_Planet_Top.bmp 137 4 61 41 199 4 61 41 261 4 126 41 388 4 99 41
click "$game" $((panel_left + 300)) $((panel_top + 70))
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/${shot_prefix}_planet_report.png" \
  --until "$report_title" >/dev/null 2>&1 || fail "no report frame after a click on the planet"
click "$game" 689 718
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/${shot_prefix}_planet_closed.png" \
  --until "$report_title" >/dev/null 2>&1 && fail "the planet's report frame did not close"

# 7. The star: its sector holds it alone, so a click on it shows its panel,
# with its name, size and colours. A home system without a star has warp
# points, whose panel is the same kind's: the first one alone in its sector
# stands in.
in_view_alone() {
  awk -v kind="$1" '$1 == kind && $4 >= 60 && $4 <= 964 && $5 >= 110 && $5 <= 500 && $6 == 1 {
    print $2, $4, $5; exit }' "$work/facts.txt"
}
read -r star star_x star_y <<<"$(in_view_alone star)"
if [ -n "$star" ]; then
  show_cell_alone "$star_x" "$star_y" 0 star generic "$star" Dlg_Report_Star_Top.bmp \
    137 4 350 23 137 28 116 23
else
  read -r star star_x star_y <<<"$(in_view_alone warp)"
  [ -n "$star" ] || fail "no star or warp point alone in view: $(grep '^star\|^warp' "$work/facts.txt")"
  echo "$session: the home system has no star in view; its warp point $star stands in"
  show_cell_alone "$star_x" "$star_y" 0 star generic "$star" Dlg_Report_WarpPoint_Top.bmp \
    137 4 350 23 137 28 350 23
fi

# 8. The home fleet: the ship, chosen in the home sector's list, goes into a
# new fleet through the fleet transfer window (New Fleet, Put All In,
# Close); the game menu saves the game, and the fleet's panel shows its
# name, formation and members.
click "$game" "$home_x" "$home_y"
park "$game"
sleep 0.5
click "$game" "$(cell_x "$ship_cell")" "$(cell_y "$ship_cell")"
click "$game" 998 674
park "$game"
snap transfer
click "$game" 810 620
click "$game" 330 686
park "$game"
snap new_fleet
click "$game" 812 740
park "$game"
expect_main_screen 10
save_game "0 Headlines" fleet
read -r fleet members _ <<<"$(fact fleet)"
[ "${members:-0}" = 1 ] || fail "the saved game has no fleet of the ship: $(fact fleet)"
read -r _ _ _ _ _ ship_cell <<<"$(fact ship)"
show_cell_alone "$home_x" "$home_y" "$ship_cell" fleet fleet "$fleet" Dlg_Report_Fleet_Top.bmp \
  137 4 350 23 137 28 350 23 137 52 116 42

quit_by_game_menu
echo "$session: passed"
