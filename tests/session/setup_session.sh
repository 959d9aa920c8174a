#!/usr/bin/env bash
# A scripted session of a new game set up by hand and shared at one machine,
# with the game program on a virtual X server of its own (1024 x 768, 24
# bits) and real X input from xdotool. The start menu's New Game asks for
# the detailed set-up (Yes) and the game type (Standard Game); the set-up
# window generates a quadrant of few systems and two start systems are
# marked on its map. The players page takes no computer empires besides
# the entries and every technology; three stock empire files are loaded as
# entries, the first two get passwords in the player set-up and the third
# is handed to the computer. The multiplayer page plays simultaneously at
# this machine with a master password and a save name; OK starts the game.
# The first player's login refuses a password in the wrong letter case and
# takes the right one; each player in turn switches off the warning before
# the turn ends in the empire options and ends the turn. The next turn's
# login shows, and the autosave (read by SESSION_GAME_FACTS) holds the next
# date and both players' changed option. A second run loads a game played
# at different machines (WRITER machines) whose person has sent no order
# file: the game master logs in and ends the turn, the order files show the
# person's as missing, and Accept goes on to save the next turn's game file.
# No password text is in any file the program wrote. Shots of each step are
# kept in SHOT_FOLDER.
#
#   setup_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the games it
# saved, goes with it.
set -euo pipefail
session="setup session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
map=$(dirname "$0")/setup_map.py
# The pointer parks over the set-up window's empty left panel.
shot_prefix=session_setup park_x=150 park_y=300
session_begin setup-session
ui=$program/pictures/ui
first_password=Amber7ox second_password=Birch4yn master_password=Cobalt9mx

# Places on the screen (from the session's shots). The full-screen windows'
# OK stands at the bottom right beside Cancel; the centred message box's
# Close at (696, 485); the generic file dialog (536 x 546, centred) lists
# its files in rows 16 apart from 191 and loads with its left button; the
# player set-up's password edit at (320, 319) and its computer toggle at
# (331, 415); the empire list's rows 34 apart from 97; the multiplayer
# page's edits at x 635 from y 69, 24 apart, its "Simultaneously" box at
# (313, 238); the login window's password edit at (597, 537) and its Log In
# button at (571, 643); the empire options' General category at (100, 391)
# and its warning box at (418, 339).
ok_x=860 ok_y=743
file_row() { click "$game" 340 $((191 + 16 * ($1 - 1))); }
file_load() { click "$game" $(((1024 - 536) / 2 + 308 + 45)) $(((768 - 546) / 2 + 485 + 13)); }
empire_row() { click "$game" 500 $((97 + 34 * ($1 - 1))); }
wheel_down() {
  local i
  move_pointer "$game" 530 600
  for ((i = 0; i < $1; ++i)); do
    xdotool click 5
    sleep 0.1
  done
  sleep 0.3
}

# The login: the password typed, Log In pressed.
log_in() {
  click "$game" 597 537
  xdotool type --delay 60 "$1"
  click "$game" 571 643
  park "$game"
}

# The player's turn once logged in: the warning before the turn ends
# switched off in the empire options, then the turn ended without it.
warning_off_and_end_turn() {
  sleep 2
  close_event_log_if_shown
  click "$game" "$(bar_x 11)" "$bar_y"
  sleep 2
  park "$game"
  untick_turn_warning
  snap "options_$1"
  click "$game" "$close_x" "$close_y"
  park "$game"
  click "$game" "$(bar_x 14)" "$bar_y"
  park "$game"
}

# Three stock empires as empire files of the session's own.
for empire in aurelind brennoth caldrise; do
  cp "$program/empires/$empire/${empire}_designs.emp" "$program/SavedEmpires/$empire.emp" ||
    fail "no stock empire file of $empire"
done

start_program
play_from_startup
end_intro
# New Game (the menu's second button), the detailed set-up, Standard Game.
click "$game" $((231 + 145 + 64)) $((688 + 13))
park "$game"
answer_warning "$game"
park "$game"
gt_left=$(((1024 - 536) / 2)) gt_top=$(((768 - 546) / 2))
click "$game" $((gt_left + 24 + 100)) $((gt_top + 45 + 20 + 10))
click "$game" $((gt_left + 308 + 45)) $((gt_top + 485 + 13))
park "$game"
expect_pixels quadrant_page 60 "150,300,$(colour_of "$ui/Dlg_GameSetup_1.bmp" 150 300)"

# 1. The quadrant page: few systems, Generate (panel button 8), then Mark
# Starts (9) and the first two systems that take a mark.
click "$game" 127 462
click "$game" 426 488
click "$game" "$panel_x" "$(panel_y 8)"
park "$game"
for ((i = 0; i < 30; ++i)); do
  sleep 1
  snap generated
  mapfile -t systems < <("$map" systems "$shots/session_setup_generated.png")
  [ "${#systems[@]}" -ge 2 ] && break
done
[ "${#systems[@]}" -ge 2 ] || fail "no quadrant of systems was generated"
click "$game" "$panel_x" "$(panel_y 9)"
marked=0
for point in "${systems[@]}"; do
  # shellcheck disable=SC2086
  click "$game" $point
  park "$game"
  snap marking
  # shellcheck disable=SC2086
  "$map" marked "$shots/session_setup_marking.png" $point && marked=$((marked + 1))
  [ "$marked" = 2 ] && break
done
[ "$marked" = 2 ] || fail "two start systems could not be marked"
snap marked

# 2. The players page (panel button 2): every technology, no computer
# empires added, three empire files loaded (Load Empire, panel button 11).
click "$game" "$panel_x" "$(panel_y 2)"
park "$game"
wheel_down 12
click "$game" 310 486
click "$game" 310 720
wheel_down 3
click "$game" 310 512
for row in 1 2 3; do
  click "$game" "$panel_x" "$(panel_y 11)"
  park "$game"
  sleep 1
  file_row $row
  file_load
  park "$game"
  sleep 1
done
# Edit (panel button 9): the two passwords, the third entry computer
# controlled; Keep Changes is the player set-up's OK.
for row in 1 2 3; do
  empire_row $row
  click "$game" "$panel_x" "$(panel_y 9)"
  park "$game"
  sleep 1.5
  case $row in
    1) click "$game" 320 319 && xdotool type --delay 60 "$first_password" ;;
    2) click "$game" 320 319 && xdotool type --delay 60 "$second_password" ;;
    3) click "$game" 331 415 ;;
  esac
  park "$game"
  snap "player_$row"
  click "$game" "$ok_x" "$ok_y"
  park "$game"
  sleep 1.5
done
snap players

# 3. The multiplayer page (panel button 4): simultaneous at this machine,
# the master password and the save name typed; OK starts the game.
click "$game" "$panel_x" "$(panel_y 4)"
park "$game"
click "$game" 313 238
click "$game" 635 69
xdotool type --delay 60 "$master_password"
click "$game" 635 93
xdotool type --delay 60 "duo"
park "$game"
snap multiplayer
touch "$work/game_start"
click "$game" "$ok_x" "$ok_y"
park "$game"
login_frame="$((281 + 12)),$((101 + 520)),$(colour_of "$ui/Dlg_Login.bmp" 12 520)"
expect_pixels first_login 90 "$login_frame"

# 4. The first player: a password in the wrong letter case is refused, the
# right one logs in.
log_in "${first_password,,}"
for ((i = 0; ; ++i)); do
  snap refused
  "$map" red "$shots/session_setup_refused.png" 600 553 720 570 && break
  [ "$i" -lt 10 ] || fail "the wrong password was not refused"
  sleep 1
done
log_in "$first_password"
warning_off_and_end_turn first
# 5. The second player logs in and ends the turn the same way.
expect_pixels second_login 90 "$login_frame"
log_in "$second_password"
warning_off_and_end_turn second
wait_for_autosave "$work/game_start" 90 || fail "no autosave after the turn"
# 6. The next turn: the first player's login again, and the autosave of the
# turn with the next date and both players' warning off.
expect_pixels next_login 90 "$login_frame"
read_autosave_facts
read -r _ date step < <(grep '^date ' "$work/facts.txt")
[ "$date" = $((24000 + step)) ] || fail "the autosave is not of the next date: $(cat "$work/facts.txt")"
people=$(awk '$1 == "person" { print $2 ":" $3 }' "$work/facts.txt" | tr '\n' ' ')
[ "$people" = "1:0 2:0 " ] ||
  fail "the players' turns are not both in the autosave: $(cat "$work/facts.txt")"

# ---- Second run: a game of different machines, an order file missing ----
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
"$writer" "$run" "$saves/apart.gam" machines "$master_password" >"$work/place.txt" ||
  fail "the fixture game was not written"
facts_of "$saves/apart.gam" facts_apart.txt
read -r _ apart_date apart_step < <(grep '^date ' "$work/facts_apart.txt")
load_last_saved_game
# The free login: the game master's entry (the third row, rows 34 apart
# from 154) and the master password; then the turn ends at once.
expect_pixels free_login 90 "$login_frame"
click "$game" 328 $((154 + 34 * 2))
log_in "$master_password"
sleep 3
click "$game" "$(bar_x 14)" "$bar_y"
park "$game"
sleep 2
snap order_files
# The person's file is missing (red in the state column), Accept goes on.
"$map" red "$shots/session_setup_order_files.png" 605 226 700 244 ||
  fail "the order files do not show the person's as missing"
touch "$work/accepted"
click "$game" 576 544
park "$game"
for ((i = 0; i < 60; ++i)); do
  [ "$saves/apart.gam" -nt "$work/accepted" ] && break
  sleep 1
done
[ "$saves/apart.gam" -nt "$work/accepted" ] || fail "no next turn's game file after Accept"
sleep 2
snap turn_file_saved
facts_of "$saves/apart.gam" facts_next.txt
grep -qx "date $((apart_date + apart_step)) $apart_step" "$work/facts_next.txt" ||
  fail "the next turn's game file is not of the next date: $(cat "$work/facts_next.txt")"

# No password text in any file the program wrote.
for password in "$first_password" "$second_password" "$master_password"; do
  if grep -rlaF "$password" "$saves" "$program/GameSetups" "$program/SavedEmpires" \
    "$work/config" "$work/share" 2>/dev/null | grep -q .; then
    fail "a password stands in clear in a saved file"
  fi
done
echo "setup session: passed (date $date, players $people; order file missing, turn saved)"
