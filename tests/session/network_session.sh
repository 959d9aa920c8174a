#!/usr/bin/env bash
# A scripted network game of three game programs, each on a virtual X
# server of its own (1024 x 768, 24 bits) with real X input from xdotool:
# the host and the players Ann and Bob, every connection to 127.0.0.1 on a
# port the script picks. The host sets up a simultaneous game at different
# machines as host (few systems, the master password and the save name
# typed), sets its address and port and opens the session; both players
# choose to join, type their name, addresses and the port and join. The host
# closes the joining: each player gets the set-up, builds its empire in the
# game set-up and player set-up windows and sends it. The host adds its own
# empire through the same windows (the computer empires come with the
# game's options) and generates the first turn. Then two turns: each player
# plays its turn from its lobby and ends it, the host plays its own empire
# and generates the next turn from its lobby; every machine shows the next
# date on its main screen and each player's game file is byte for byte the
# host's (the dates read from the saved game by SESSION_GAME_FACTS). At the
# end every program leaves by its lobby's quit and ends with exit code 0.
# Shots of each step are kept in SHOT_FOLDER.
#
#   network_session.sh OVX X_SCREENSHOT SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE, and the two players' X servers itself. Every wait has
# a time limit; the programs and the servers are ended however the script
# ends, and their private program folders go with them.
set -euo pipefail
session="network session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 facts=$3 shots=$4
shot_prefix=session_network
session_begin network-session
ovx_built=$1
# Each machine makes its own program folder below.
rm -rf "$program"
program=

# ---- The three machines ----

# Each machine (h the host, a Ann, b Bob) has its display, its program
# folder, its own settings and data folders and its program's id.
declare -A display program_of pid_of
display[h]=$DISPLAY

network_finish() {
  local m
  for m in "${!pid_of[@]}"; do
    if kill -0 "${pid_of[$m]}" 2>/dev/null; then kill -9 "${pid_of[$m]}" 2>/dev/null || true; fi
  done
  x_servers_end
  for m in "${program_of[@]}"; do rm -rf "$m"; done
  session_finish
}
trap network_finish EXIT

# The machine's program folder of its own (see session_lib.sh).
machine_folder() {
  ovx=$ovx_built
  session_program_folder
  program_of[$1]=$program
  mkdir -p "$work/$1/config" "$work/$1/share"
}

start_machine() {
  (
    export DISPLAY=${display[$1]} XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/share
    exec "${program_of[$1]}/ovx" 2>"$work/stderr_$1.txt"
  ) &
  pid_of[$1]=$!
}

on() {
  local m=$1
  shift
  DISPLAY=${display[$m]} "$@"
}

# The machine's window of that size (the game's unless another is given).
window_on() {
  on "$1" "$shot" --pid "${pid_of[$1]}" --size "${2:-1024x768}" --wait 30 "$work/find_$1.png" ||
    fail "no window on machine $1"
}

# A click at a point of the machine's window.
declare -A window_of
tap() {
  on "$1" xdotool mousemove --window "${window_of[$1]}" "$2" "$3"
  sleep 0.2
  on "$1" xdotool click 1
  sleep 0.4
}

# Text typed on the machine, and the edit box emptied first by backspaces.
type_on() { on "$1" xdotool type --delay 40 "$2"; }
erase_on() {
  local i
  for ((i = 0; i < $2; ++i)); do on "$1" xdotool key BackSpace; done
}

snap_on() {
  on "$1" "$shot" --pid "${pid_of[$1]}" --size 1024x768 --wait 5 \
    "$shots/${shot_prefix}_$1_$2.png" >/dev/null || fail "no window on machine $1 for the $2"
}

# Waits up to the seconds for the pixel (X,Y,RRGGBB) on the machine's window.
until_on() {
  on "$1" "$shot" --pid "${pid_of[$1]}" --size 1024x768 --wait "$3" "$work/until_$1.png" \
    --until "$2" >/dev/null 2>&1
}

# Waits up to the seconds for a file to be there.
until_file() {
  local i
  for ((i = 0; i < $2 * 5; ++i)); do
    [ -s "$1" ] && return 0
    sleep 0.2
  done
  return 1
}

# ---- Places on the screen ----

# Panel buttons stand in a column from (805, 20), 35 apart; the bed of an
# enabled one is blue at x 960, a disabled one's grey. The message and
# question boxes are centred, their left button at (593, 485); the list
# edit box's line at (596, 576) and its OK at (597, 610).
panel() { echo 903 $((20 + 35 * ($1 - 1) + 14)); }
enabled() { echo "960,$((20 + 35 * ($1 - 1) + 14)),263A58"; }
box_ok="593 485"
# The game set-up's page column: the jewel of the chosen page (the
# multiplayer page's at (820, 139)) is lit cyan, the others' purple.
multiplayer_chosen=820,139,3CC8D2
# The start menu's button bed frame, which the intro does not show, and the
# well under a message box's text, in the colours of their pictures.
ui=$(dirname "$ovx_built")/pictures/ui
menu_frame="216,676,$(colour_of "$ui/Dlg_Intro.bmp" 216 676)"
warning_well="$((251 + 30)),$((238 + 200)),$(colour_of "$ui/Dlg_MessageBox.bmp" 30 200)"
# The status bar's first field shows the logo of the empire played: each
# machine's own (the logos make_empire chooses), by a pixel of its colour.
declare -A own_empire=([a]="4,4,C88C28" [b]="4,4,5A6EC8" [h]="4,4,787882")
press() {
  # shellcheck disable=SC2046
  tap "$1" $(panel "$2")
}
press_when_enabled() {
  until_on "$1" "$(enabled "$2")" "$3" || {
    snap_on "$1" "button_$2_waited"
    fail "button $2 of machine $1 was not enabled within $3 s"
  }
  press "$1" "$2"
}

# ---- The way to the lobbies ----

# The start-up dialog's play, the intro ended, and the start menu's new
# game: the short set-up, the standard game type, the game set-up window.
to_game_setup() {
  local m=$1 i game
  # The other sessions' step (play pressed again while no game window
  # shows), on the machine's display for its program.
  DISPLAY=${display[$m]} pid=${pid_of[$m]} play_from_startup
  window_of[$m]=$game
  # A key ends the intro; pressed again until the frame of the menu's
  # button bed shows, as a key before the menu has opened is lost.
  for ((i = 0; i < 40; ++i)); do
    on "$m" xdotool key shift
    until_on "$m" "$menu_frame" 0.5 && break
  done
  [ "$i" -lt 40 ] || fail "the start menu of machine $m did not show after its intro"
  tap "$m" 440 701
  sleep 1.5
  tap "$m" 697 485
  sleep 1.5
  tap "$m" 368 186
  tap "$m" 597 609
  sleep 6
}

# The multiplayer page's choices: simultaneous turns at different
# machines, as host (row 446) or joining (row 472).
multiplayer_choices() {
  tap "$1" 900 139
  # The page shows once its jewel in the column is lit as the chosen one's
  # (a loaded machine may take a while; a click before would fall on the
  # page left).
  on "$1" xdotool mousemove --window "${window_of[$1]}" 150 300
  until_on "$1" "$multiplayer_chosen" 30 || fail "the multiplayer page did not show on machine $1"
  tap "$1" 312 238
  tap "$1" 312 342
  tap "$1" 312 "$2"
}

host_setup() {
  tap h 425 488
  multiplayer_choices h 446
  tap h 635 68
  type_on h "Helm42"
  tap h 635 92
  type_on h "NetGame"
  tap h 860 743
  sleep 2
  press h 17
  sleep 0.5
  erase_on h 16
  type_on h 127.0.0.1
  on h xdotool key Return
  sleep 0.5
  press h 18
  sleep 0.5
  erase_on h 6
  type_on h "$port"
  on h xdotool key Return
  sleep 0.5
  press h 8
}

player_setup() {
  multiplayer_choices "$1" 472
  tap "$1" 860 743
  sleep 2
}

# The player's name (a list edit box), its own address, the host's address
# (a list edit box) and port; then the join.
join_as() {
  local m=$1
  press "$m" 14
  sleep 0.5
  tap "$m" 596 576
  type_on "$m" "$2"
  tap "$m" 597 610
  sleep 0.5
  press "$m" 15
  sleep 0.5
  erase_on "$m" 16
  type_on "$m" 127.0.0.1
  on "$m" xdotool key Return
  sleep 0.5
  press "$m" 17
  sleep 0.5
  tap "$m" 596 576
  type_on "$m" 127.0.0.1
  tap "$m" 597 610
  sleep 0.5
  press "$m" 18
  sleep 0.5
  erase_on "$m" 6
  type_on "$m" "$port"
  on "$m" xdotool key Return
  sleep 0.5
  press "$m" 8
}

# An empire through the game set-up's Add (the player set-up window): the
# empire page's names, a logo (by its row) and a ship style, the race's
# names, portrait and atmosphere, the first government and society;
# Create, then the game set-up's OK.
make_empire() {
  local m=$1
  tap "$m" 903 279
  sleep 1.5
  tap "$m" 325 222
  type_on "$m" "$2"
  tap "$m" 150 "$5"
  tap "$m" 556 480
  tap "$m" 325 246
  type_on "$m" "Realm"
  tap "$m" 325 270
  type_on "$m" "$3"
  tap "$m" 325 294
  type_on "$m" "$4"
  tap "$m" 900 69
  sleep 0.5
  tap "$m" 325 218
  type_on "$m" "$2an"
  tap "$m" 325 242
  type_on "$m" "$2ans"
  tap "$m" 195 380
  tap "$m" 148 555
  tap "$m" 900 104
  sleep 0.5
  tap "$m" 307 70
  tap "$m" 900 139
  sleep 0.5
  tap "$m" 307 70
  tap "$m" 860 743
  sleep 1.5
  tap "$m" 860 743
  sleep 1
}

# ---- The turns ----

game_file() { echo "${program_of[$1]}/Savegame/NetGame.gam"; }
order_file() { echo "${program_of[h]}/Savegame/NetGame_plr_000$1.plr"; }
date_of() {
  "$facts" "${program_of[h]}" "$1" 2>"$work/facts_error.txt" | awk '$1 == "date" { print $2 }'
}

# Waits up to the seconds for the machine's main screen, its five panels.
until_main_screen_on() {
  local end=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$end" ]; do
    on "$1" "$shot" --pid "${pid_of[$1]}" --size 1024x768 --wait 5 "$work/main_$1.png" \
      >/dev/null && "$panels" "$work/main_$1.png" 2>/dev/null && return 0
    sleep 0.5
  done
  fail "machine $1 shows no main screen within $2 s"
}

# The machine's main screen in the turn, its shot kept; from the second
# turn on its status bar's date differs from the turn before's.
show_date() {
  local now=$shots/${shot_prefix}_$1_turn_$2.png
  snap_on "$1" "turn_$2"
  "$panels" "$now" || fail "machine $1 shows no main screen in turn $2"
  until_on "$1" "${own_empire[$1]}" 1 || fail "machine $1 does not play its own empire in turn $2"
  [ "$2" = 1 ] ||
    "$panels" "$now" --date-differs "$shots/${shot_prefix}_$1_turn_$(($2 - 1)).png" ||
    fail "machine $1 does not show the next date in turn $2"
}

# The main screen's end turn (the button bar's 14th) and, once it shows,
# its warning's OK.
end_turn_on() {
  tap "$1" "$(bar_x 14)" "$bar_y"
  until_on "$1" "$warning_well" 20 || fail "no warning on machine $1 after the end of the turn"
  # shellcheck disable=SC2086
  tap "$1" $box_ok
}

# A player's turn (its number, the turn): play turn (button 10) once the
# game file is in, the main screen with the turn's date, end turn; its order
# file reaches the host.
player_view() {
  press_when_enabled "$1" 10 60
  until_main_screen_on "$1" 60
  show_date "$1" "$2"
}
player_turn() {
  player_view "$1" "$3"
  end_turn_on "$1"
  orders_in "$2" "$3" || fail "the order file of player $2 did not reach the host in turn $3"
}

# The player's order file of the turn has reached the host (within 40 s).
orders_in() {
  local i
  for ((i = 0; i < 200; ++i)); do
    [ -n "$(find "$(order_file "$1")" -newer "$work/turn_$2" 2>/dev/null)" ] && return 0
    sleep 0.2
  done
  return 1
}

# The host's turn: its empire's row (the third) chosen, play turn (button
# 13) and the question's OK, the main screen of the host's own empire, end
# turn; back in the lobby, once
# both players' order files are in, the turn is generated (button 10 and
# the question's OK).
host_view() {
  until_on h "$(enabled 13)" 60 || fail "the host cannot play its turn $1"
  tap h 150 331
  press h 13
  sleep 1
  # shellcheck disable=SC2086
  tap h $box_ok
  until_main_screen_on h 60
  show_date h "$1"
}
host_turn() {
  local turn=$1
  host_view "$turn"
  end_turn_on h
  if ! orders_in 1 "$turn" || ! orders_in 2 "$turn"; then
    fail "the players' order files did not reach the host in turn $turn"
  fi
  press_when_enabled h 10 60
  sleep 1
  # shellcheck disable=SC2086
  tap h $box_ok
}

# The host's game file reaches the date, then every player's game file is
# the host's, byte for byte.
same_game_files() {
  local m i
  for ((i = 0; i < 100; ++i)); do
    [ "$(date_of "$(game_file h)")" = "$2" ] && break
    sleep 0.6
  done
  [ "$(date_of "$(game_file h)")" = "$2" ] ||
    fail "the host's game file is not at date $2 after $1: $(date_of "$(game_file h)")"
  for m in a b; do
    for ((i = 0; i < 150; ++i)); do
      cmp -s "$(game_file h)" "$(game_file "$m")" && break
      sleep 0.4
    done
    cmp -s "$(game_file h)" "$(game_file "$m")" ||
      fail "the game file of machine $m is not the host's after $1"
  done
}

# Runs the steps (each a quoted command line) side by side and waits for
# them all; a failed one fails the session.
side_by_side() {
  local step jobs_started=()
  for step in "$@"; do
    eval "$step" &
    jobs_started+=($!)
  done
  for step in "${jobs_started[@]}"; do wait "$step" || fail "a machine's step failed"; done
}

# A line of the session's progress with the seconds since its start.
progress() { echo "network session: ${SECONDS} s: $*"; }

# ---- The session ----

port=$((40000 + RANDOM % 20000))
x_server_start "display[a]" || fail "no X server for machine a"
x_server_start "display[b]" || fail "no X server for machine b"
for m in h a b; do
  machine_folder "$m"
  start_machine "$m"
done
side_by_side "to_game_setup h" "to_game_setup a" "to_game_setup b"
for m in h a b; do window_of[$m]=$(window_on "$m"); done
side_by_side host_setup "player_setup a" "player_setup b"
progress "the lobbies are open"
join_as a Ann
join_as b Bob
sleep 1
snap_on h joined

# The joining closed, the set-up reaches both players, who set up their
# empires and send them; the host adds its own and generates the first turn.
press_when_enabled h 9 60
side_by_side "press_when_enabled a 9 60 && make_empire a Amber Queen Ann 483" \
  "press_when_enabled b 9 60 && make_empire b Cobalt King Bob 521"
progress "the players' empires are set up"
press_when_enabled h 11 90
make_empire h Dusk Warden Hal 559
snap_on h empires
press_when_enabled h 10 30
sleep 1
# shellcheck disable=SC2086
tap h $box_ok
same_game_files "the first turn" 24000
progress "the first turn is generated"

for turn in 1 2; do
  touch "$work/turn_$turn"
  side_by_side "player_turn a 1 $turn" "player_turn b 2 $turn" "host_turn $turn"
  same_game_files "turn $turn" $((24000 + turn))
  progress "turn $turn is processed"
done
# The third turn's date on every machine's main screen; then each program
# leaves by the game menu's quit and ends with exit code 0.
side_by_side "player_view a 3" "player_view b 3" "host_view 3"
for m in a b h; do
  tap "$m" "$(bar_x 1)" "$bar_y"
  sleep 0.5
  tap "$m" $((365 + 49 + 98)) $((68 + 222 + 36 * 9 + 13))
  sleep 0.5
  tap "$m" $((251 + 397 - 102 + 40)) $((238 + 233 + 12))
done
for m in a b h; do
  pid=${pid_of[$m]}
  wait_for_exit 30 || fail "the program of machine $m did not end after the game menu's quit"
  [ "$exit_code" = 0 ] || fail "the program of machine $m ended with exit code $exit_code"
  unset "pid_of[$m]"
done
echo "network session: three machines played two turns over 127.0.0.1:$port; every game file the host's"
