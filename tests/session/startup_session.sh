#!/usr/bin/env bash
# A scripted session with the game program on a virtual X server of its own
# (1024 x 768, 24 bits), on SDL's X11 driver over Mesa, with real X input from
# xdotool. The start-up dialog matches its reference; its quit button ends
# the program with exit code 0. Then again: play opens the start menu, whose
# intro a key ends, and which then matches its reference; quick start asks the set-up question and the game
# type (the standard game is chosen), reloads the
# game data and opens the quick start window; choosing an empire shows it;
# Cancel goes back to the start menu, whose quit button ends the program
# with 0. Then a game, saved after every turn: quick start, the first empire
# and OK make the galaxy with its computer empires and reach the main
# screen, whose five panels show over the system view (panels_shown.py
# checks the shot); the button bar's last button ends the turns (a shot
# between them catches a computer empire's turn, its line and movement bar,
# when the build is quick enough to be read back while it shows;
# each next turn shows a later date; the event log, when a turn opens it by
# itself over news, is closed with its Close button and the game goes on, and
# it must have done so at least once). After the first turn the home sector,
# the construction order and the construction window's first ship design queue
# a ship; turns pass until it and a ship of every computer empire are built;
# its cell in the sector list, the move button (the prompt shows) and an
# empty sector order it away; two more turns end; the game menu quits with exit code 0. The last autosave
# (read by SESSION_GAME_FACTS) has the ship in or bound for that sector, the
# date two turns on, orders from every computer empire and their ships'
# moves in the movement log. Before quitting, the game menu saves the game
# under a typed name; started again, the start menu's load window loads it,
# a second save from it has the same date and home system, and the load
# window deletes that second save with its files. Each picture is compared
# with its reference in
# REFERENCE_FOLDER; with OVX_WRITE_REFERENCES=1 a missing reference is
# written from the shot (look at it before keeping it).
#
#   startup_session.sh OVX X_SCREENSHOT STARTUP_REFERENCE REFERENCE_FOLDER SHOT_FOLDER
#                      SESSION_GAME_FACTS
#
# It starts its own X server unless one of that size is
# already given in OVX_SESSION_INSIDE. Every wait has a time limit, and the
# program is ended however the script ends; its private program folder, with
# the autosaves it made, goes with it.
set -euo pipefail
session=session
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 startup_reference=$3 references=$4 shots=$5 facts=$6
session_begin session

# The window matches the reference within the seconds (the program may
# still be drawing toward it); the last shot is kept in the shot folder.
expect_picture() {
  local size=$1 name=$2 seconds=$3 reference=$4 i
  if [ ! -f "$reference" ] && [ "${OVX_WRITE_REFERENCES:-}" = 1 ]; then
    sleep "$seconds"
    "$shot" --pid "$pid" --size "$size" --wait 5 "$reference" >/dev/null ||
      fail "no $name to write as its reference"
    echo "session: wrote $reference; look at it before keeping it"
  fi
  for ((i = 0; i <= seconds * 4; ++i)); do
    "$shot" --pid "$pid" --size "$size" --wait 5 "$shots/session_$name.png" \
      --compare "$reference" >/dev/null 2>"$work/compare.txt" && return 0
    sleep 0.25
  done
  cat "$work/compare.txt" >&2
  fail "the $name differs from its reference"
}

expect_exit_0() {
  wait_for_exit 20 || fail "the program did not end after $1"
  [ "$exit_code" = 0 ] || fail "the program ended with exit code $exit_code after $1"
}

# The start-up dialog's buttons stand in a column from (474, 278), 32 apart.
startup_button() {
  click "$1" 572 $((278 + ($2 - 1) * 32 + 15))
}
# The game type window (536 x 546, centred): its second row, the standard
# game, then OK. Its list's rows are 20 high from (24, 45).
choose_standard_game_type() {
  sleep 0.5
  click "$1" $(((1024 - 536) / 2 + 24 + 100)) $(((768 - 546) / 2 + 45 + 20 + 10))
  click "$1" $(((1024 - 536) / 2 + 308 + 45)) $(((768 - 546) / 2 + 485 + 13))
}
# The start menu's main buttons: two rows of four from (231, 688).
start_menu_button() {
  click "$1" $((231 + 145 * (($2 - 1) % 4) + 64)) $((688 + 43 * (($2 - 1) / 4) + 13))
}

# 1. The start-up dialog, then quit.
start_program
startup=$(window_of 720x540) || fail "no start-up dialog"
park "$startup" 5 5
expect_picture 720x540 startup 2 "$startup_reference"
startup_button "$startup" 7
expect_exit_0 "quit in the start-up dialog"

# 2. Play: the start menu, the quick start window and back, then quit.
start_program
play_from_startup
park "$game" 1010 10
end_intro
expect_picture 1024x768 start_menu 10 "$references/start_menu.png"
start_menu_button "$game" 1
# The set-up question: No keeps the short set-up (the box is centred; its
# No button is the right one).
click "$game" $(((1024 - 522) / 2 + 397 + 40)) $(((768 - 292) / 2 + 233 + 12))
choose_standard_game_type "$game"
park "$game" 1010 10
expect_picture 1024x768 quick_start 30 "$references/quick_start.png"
# The first empire of the list.
click "$game" $((24 + 120)) $((70 + 17))
park "$game" 1010 10
expect_picture 1024x768 quick_start_chosen 5 "$references/quick_start_chosen.png"
# Cancel: back at the start menu.
click "$game" $((918 + 45)) $((729 + 13))
park "$game" 1010 10
expect_picture 1024x768 start_menu 10 "$references/start_menu.png"
start_menu_button "$game" 8
expect_exit_0 "quit in the start menu"

# The seconds since the time given (both from date +%s.%N).
elapsed_since() {
  awk -v from="$1" -v to="$(date +%s.%N)" 'BEGIN { printf "%.1f", to - from }'
}

# The program's processor time (all its threads) over the seconds, in per
# cent of one core, from its user and system ticks in /proc.
program_ticks() {
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"
}
cpu_share_over() {
  local seconds=$1 hz before after
  hz=$(getconf CLK_TCK)
  before=$(program_ticks)
  sleep "$seconds"
  after=$(program_ticks)
  echo $(((after - before) * 100 / (hz * seconds)))
}

# The main screen shows its five panels over the system view within the
# seconds; the last shot is kept in the shot folder.
expect_main_screen() {
  local seconds=$1 i
  for ((i = 0; i < seconds * 4; ++i)); do
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_main_screen.png" >/dev/null &&
      "$panels" "$shots/session_main_screen.png" 2>"$work/panels.txt" && return 0
    sleep 0.25
  done
  cat "$work/panels.txt" >&2
  fail "the main screen's panels did not show"
}

# The main screen is back within the seconds with a later date than the
# earlier shot's: the turn has been processed.
expect_next_turn() {
  local seconds=$1 earlier=$2 i
  for ((i = 0; i < seconds; ++i)); do
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_main_screen.png" >/dev/null &&
      "$panels" "$shots/session_main_screen.png" --date-differs "$earlier" \
        2>"$work/panels.txt" && return 0
    sleep 1
  done
  cat "$work/panels.txt" >&2
  fail "no later turn on the main screen after $3"
}

# The main screen's controls. The button bar's buttons stand in a row from
# (238, 31), 39 apart; the game menu is its first, the end of the turn its
# 14th.
button_bar_button() {
  click "$1" $((223 + 15 + 39 * ($2 - 1) + 18)) $((28 + 3 + 18))
}
# The orders panel's buttons: three rows of six from (792, 613), 38 and 50
# apart; the move order is the first, the construction order the seventh.
orders_button() {
  click "$1" $((784 + 8 + 38 * (($2 - 1) % 6) + 17)) $((574 + 39 + 50 * (($2 - 1) / 6) + 17))
}
# The sector list's cells: two rows of four from (297, 617), 111 x 64 with
# gaps of 4 and 3.
sector_list_cell() {
  click "$1" $((297 + 115 * (($2 - 1) % 4) + 55)) $((617 + 67 * (($2 - 1) / 4) + 32))
}
# A window's panel buttons stand in a column from (805, 20), 35 apart; its
# lone Close button at (867, 729).
window_panel_button() {
  click "$1" $((805 + 97)) $((20 + 35 * ($2 - 1) + 14))
}
window_close() {
  click "$1" $((867 + 45)) $((729 + 13))
}
# The game menu's rows stand in a column from (414, 290), 36 apart: the
# third loads a game, the fourth saves it and the tenth quits the game.
game_menu_item() {
  click "$1" $((365 + 49 + 98)) $((68 + 222 + 36 * ($2 - 1) + 13))
}
# The load and save window's rows of saved games stand from (26, 207), 16
# high; its OK and Cancel buttons are the window's bottom buttons; its panel
# button 1 deletes.
saved_game_row() {
  click "$1" $((26 + 100)) $((207 + 16 * ($2 - 1) + 8))
}
window_ok() {
  click "$1" $((816 + 45)) $((729 + 13))
}
# Waits up to the seconds for the file to exist (or, with "gone", to go).
wait_for_file() {
  local file=$1 seconds=$2 want=${3:-there} i
  for ((i = 0; i < seconds * 10; ++i)); do
    if [ "$want" = there ] && [ -f "$file" ]; then return 0; fi
    if [ "$want" = gone ] && [ ! -e "$file" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}
# The construction window: panel button 9 lists the ship and base designs,
# 13 adds the chosen item to the queue; the items list's rows start under
# its heading at (24, 313), 66 high.
construction_design_row() {
  click "$1" $((24 + 185)) $((273 + 40 + 66 * ($2 - 1) + 33))
}

# What the newest autosave of this session holds, in the facts file (one
# fact a line, see session_game_facts.cpp). The game saves into the program
# folder's save folder after every turn once the options say so.
read_facts() {
  local newest
  newest=$(newest_autosave "$work/started")
  [ -n "$newest" ] || fail "no autosave after $1"
  "$facts" "$run" "$newest" >"$work/facts.txt" 2>"$work/facts_error.txt" ||
    fail "the autosave after $1 does not load: $(cat "$work/facts_error.txt")"
}
# The fields of the first fact of that kind, empty when there is none.
fact() {
  awk -v kind="$1" '$1 == kind { $1 = ""; print substr($0, 2); exit }' "$work/facts.txt"
}

# Whether the last facts have computer empires, each with a ship.
every_computer_empire_has_a_ship() {
  awk '$1 == "computer" { ++empires; if ($3 == 0) ++without }
    END { exit !(empires > 0 && without == 0) }' "$work/facts.txt"
}

# The screen points of the home sector and of an empty sector near it.
home_x='' home_y='' empty_system='' empty_sector='' empty_x='' empty_y=''
read_home_and_empty_sector() {
  read -r _ _ home_x home_y <<<"$(fact home)"
  read -r empty_system empty_sector empty_x empty_y <<<"$(fact empty)"
  if [ -z "$home_x" ] || [ -z "$empty_x" ]; then fail "no home or empty sector in the autosave"; fi
}

# The event log opens by itself at a turn's start when the empire has news:
# waits up to the seconds for the log, which its Close button closes (its
# shot is kept), or for the next turn's main screen, which must then stay
# without the log for 5 s (a slow build shows the new date before the log).
event_logs_closed=0
close_event_log_at_turn_start() {
  local end=$((SECONDS + $1)) earlier=$2 since='' now state log=$shots/session_event_log.png
  while [ "$SECONDS" -lt "$end" ]; do
    now=${EPOCHREALTIME/./}
    state=1
    if "$shot" --pid "$pid" --size 1024x768 --wait 5 "$log" >/dev/null; then
      "$panels" "$log" --date-differs "$earlier" --or-event-log 2>/dev/null && state=0 || state=$?
    fi
    if [ "$state" = 3 ]; then
      window_close "$game"
      park "$game" 1010 300
      event_logs_closed=$((event_logs_closed + 1))
      return 0
    fi
    if [ "$state" = 0 ]; then
      since=${since:-$now}
      [ $((now - since)) -lt 5000000 ] || return 0
    fi
    sleep 0.5
  done
}

# Ends the turn with the button bar's last button; its warning (when the
# empire asks for one) is answered with OK. The turn is processed within
# about a second: a shooter, started before OK, reads the window back as
# fast as the X server answers until the movement bar's first column (185,
# 283) shows its green, and panels_shown.py checks that the shot shows a
# computer empire's turn (its line and that bar, no panel). The next turn
# shows a later date than the earlier shot. The shots are kept under the
# name.
computer_turns_shown=0
end_turn() {
  local name=$1 earlier=$2
  button_bar_button "$game" 14
  wait_for_warning 20 || fail "no warning after ending turn $name"
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_end_turn_prompt_$name.png" >/dev/null
  local turn_shot=$shots/session_computer_turn_$name.png shooter
  "$shot" --pid "$pid" --size 1024x768 --wait 60 "$turn_shot" --until 185,283,006400 \
    >/dev/null 2>"$work/computer_turn.txt" &
  shooter=$!
  answer_warning "$game"
  # A slow build can pass that screen between two reads of the window: the
  # session then says so and goes on; a shot it did take must be that screen.
  if wait "$shooter"; then
    "$panels" "$turn_shot" --computer-turn ||
      fail "the shot of a computer empire's turn after ending turn $name is not that screen"
    computer_turns_shown=$((computer_turns_shown + 1))
  else
    echo "session: the computer empires' turn after ending turn $name passed unseen"
  fi
  park "$game" 1010 300
  close_event_log_at_turn_start 150 "$earlier"
  expect_next_turn 150 "$earlier" "ending turn $name"
  cp "$shots/session_main_screen.png" "$shots/session_turn_$name.png"
}

# 3. A quick-start game: the galaxy is made and the first turn begins. The
# machine's options (written by the runs before) save the game after every
# turn, so that the session can read what the game holds.
registry=$XDG_CONFIG_HOME/orvandel/registry.txt
grep -q '^"Autosave Interval"=integer:' "$registry" 2>/dev/null ||
  fail "no autosave interval in the machine's options ($registry)"
sed -i 's/^"Autosave Interval"=integer:.*/"Autosave Interval"=integer:1/' "$registry"
touch "$work/started"
start_program
play_from_startup
park "$game" 1010 10
end_intro
expect_picture 1024x768 start_menu 10 "$references/start_menu.png"
start_menu_button "$game" 1
click "$game" $(((1024 - 522) / 2 + 397 + 40)) $(((768 - 292) / 2 + 233 + 12))
choose_standard_game_type "$game"
park "$game" 1010 10
expect_picture 1024x768 quick_start 30 "$references/quick_start.png"
click "$game" $((24 + 120)) $((70 + 17))
park "$game" 1010 10
expect_picture 1024x768 quick_start_chosen 5 "$references/quick_start_chosen.png"
# OK: the galaxy and its empires are made; the wait is printed.
click "$game" $((816 + 45)) $((729 + 13))
ok_clicked=$(date +%s.%N)
park "$game" 1010 10
expect_main_screen 150
echo "session: quick start to the main screen in $(elapsed_since "$ok_clicked") s"
cp "$shots/session_main_screen.png" "$shots/session_turn_0.png"
# Left idle, the main screen draws no frame that shows nothing new: the
# program's share of one core over 20 s is printed, and more than half a
# core fails (a loaded machine can lift the share, so only that far).
idle_share=$(cpu_share_over 20)
echo "session: idle main screen uses $idle_share % of one core"
[ "$idle_share" -le 50 ] || fail "the idle main screen keeps $idle_share % of one core busy"

# 4. The person's empire starts with designs but no ships. The first turn
# passes, so that its autosave tells where the home planet and an empty
# sector show; then the home sector is chosen and its planet builds a ship
# of the first design through the construction window.
end_turn 1 "$shots/session_turn_0.png"
read_facts "the first turn"
read_home_and_empty_sector
click "$game" "$home_x" "$home_y"
park "$game" 1010 300
orders_button "$game" 7
park "$game" 1010 300
sleep 1
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_construction.png" >/dev/null
window_panel_button "$game" 9
construction_design_row "$game" 1
window_panel_button "$game" 13
park "$game" 1010 300
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_construction_queued.png" >/dev/null
window_close "$game"
park "$game" 1010 300
expect_main_screen 10
cp "$shots/session_main_screen.png" "$shots/session_turn_1.png"
# Turns pass until the ship is there (the design takes a few) and every
# computer empire has a ship of its own, so that the two turns after the
# move give the computer empires' ships their orders and moves however
# long their first ships take beside the person's.
turn=1 ship= build_turns=
while [ -z "$ship" ] || ! every_computer_empire_has_a_ship; do
  [ "$turn" -lt 8 ] || fail "no ship of the person's or of every computer empire after $turn turns (home queue: $(fact queue)):
$(grep '^computer' "$work/facts.txt")"
  end_turn $((turn + 1)) "$shots/session_turn_$turn.png"
  turn=$((turn + 1))
  read_facts "turn $turn"
  queued=$(fact queue)
  [ "$turn" -gt 2 ] || [ "${queued:-0}" -gt 0 ] || [ -n "$(fact ship)" ] ||
    fail "the construction window queued nothing at the home planet"
  read -r ship _ _ _ _ ship_cell <<<"$(fact ship)"
  [ -z "$ship" ] || [ -n "$build_turns" ] || build_turns=$((turn - 1))
done
read -r ordered_date date_step <<<"$(fact date)"
# The empty sector as the game is now (a visitor may stand in the first).
read_home_and_empty_sector
if [ "$ship_cell" -lt 1 ] || [ "$ship_cell" -gt 8 ]; then
  fail "the ship is not among the sector list's eight cells in view (entry $ship_cell)"
fi

# 5. The ship moves: the home sector, the ship's cell in the sector list,
# the move button (its prompt shows under the button bar) and the empty
# sector.
click "$game" "$home_x" "$home_y"
sector_list_cell "$game" "$ship_cell"
park "$game" 1010 300
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_ship_chosen.png" >/dev/null
orders_button "$game" 1
move_pointer "$game" "$empty_x" "$empty_y"
sleep 0.5
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_move_prompt.png" >/dev/null
"$panels" "$shots/session_move_prompt.png" --prompt-over "$shots/session_ship_chosen.png" ||
  fail "no move prompt after the move button"
click "$game" "$empty_x" "$empty_y"
park "$game" 1010 300
expect_main_screen 10
cp "$shots/session_main_screen.png" "$shots/session_turn_$turn.png"

# 6. Two turns end; the game menu's Save Game row saves the game under a
# typed name; then the game menu (the button bar's first button) quits,
# once asked.
for _ in 1 2; do
  end_turn $((turn + 1)) "$shots/session_turn_$turn.png"
  turn=$((turn + 1))
done
saved="$saves/0 Session.gam"
button_bar_button "$game" 1
park "$game" 1010 300
game_menu_item "$game" 4
park "$game" 1010 300
sleep 1
xdotool type --delay 60 "0 Session"
sleep 0.3
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_save_window.png" >/dev/null
window_ok "$game"
wait_for_file "$saved" 30 || fail "the save window wrote no $saved"
park "$game" 1010 300
expect_main_screen 20
button_bar_button "$game" 1
park "$game" 1010 300
game_menu_item "$game" 10
answer_warning "$game"
expect_exit_0 "quit in the game menu"

[ "$event_logs_closed" -gt 0 ] || fail "the event log never opened by itself at a turn's start"

# 7. The last autosave: the ship is in or bound for the empty sector, the
# date is two turns on, every computer empire gave orders (its part of the
# turn is marked in the movement log and its objects hold orders or queued
# items) and their ships' moves are in the movement log.
read_facts "the last turn"
read -r final_date _ <<<"$(fact date)"
[ "$final_date" = $((ordered_date + 2 * date_step)) ] ||
  fail "the date is $final_date, not two turns after $ordered_date"
awk -v id="$ship" -v sys="$empty_system" -v sec="$empty_sector" '
  $1 == "ship" && $2 == id && (($3 == sys && $4 == sec) || ($5 == sys && $6 == sec)) { found = 1 }
  END { exit !found }' "$work/facts.txt" ||
  fail "ship $ship is neither in nor bound for sector $empty_sector: $(grep '^ship' "$work/facts.txt")"
awk '$1 == "computer" { ++empires; if ($6 != 1 || $4 + $5 == 0) ++idle; moves += $7 }
  END { exit !(empires > 0 && idle == 0 && moves > 0) }' "$work/facts.txt" ||
  fail "not every computer empire gave orders and moved ships:
$(grep '^computer' "$work/facts.txt")"

# 8. The last turn's replay of the ship's system, in a window of the viewer:
# the window stays with the replay's scene until it is closed.
newest=$(newest_autosave "$work/started")
"$run/media_view" --replay "$newest" --system "$empty_system" \
  2>"$work/stderr.txt" &
pid=$!
window_of 1024x768 >/dev/null || fail "the replay viewer showed no window"
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the replay viewer's window closed by itself"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_replay_window.png" >/dev/null ||
  fail "the replay viewer's window could not be shot"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# 9. The saved game comes back: started again, the start menu's Load Game
# lists it first; chosen and loaded, the main screen shows, and the game
# saved again from it holds the date and the home system it was saved with.
# Then the load window deletes that second save with the files beside it.
start_program
play_from_startup
park "$game" 1010 10
end_intro
# The menu as before, but Continue now leads to the game saved last.
start_menu_button "$game" 4
park "$game" 1010 10
sleep 1
saved_game_row "$game" 1
park "$game" 1010 10
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_load_window.png" >/dev/null
window_ok "$game"
park "$game" 1010 300
expect_main_screen 60
again="$saves/0 Session Again.gam"
button_bar_button "$game" 1
park "$game" 1010 300
game_menu_item "$game" 4
park "$game" 1010 300
sleep 1
xdotool type --delay 60 "0 Session Again"
window_ok "$game"
wait_for_file "$again" 30 || fail "the save window wrote no $again"
park "$game" 1010 300
expect_main_screen 20
facts_of "$saved" saved_facts.txt
facts_of "$again" again_facts.txt
for kind in date home; do
  [ "$(grep "^$kind " "$work/saved_facts.txt")" = "$(grep "^$kind " "$work/again_facts.txt")" ] ||
    fail "the loaded game's $kind is not as saved: $(grep "^$kind " "$work/saved_facts.txt") / $(grep "^$kind " "$work/again_facts.txt")"
done
companions=$(find "$saves" -maxdepth 1 -name '0 Session Again_*' | wc -l)
[ "$companions" -gt 0 ] || fail "no files beside $again"
# "0 Session Again.gam" sorts before "0 Session.gam".
button_bar_button "$game" 1
park "$game" 1010 300
game_menu_item "$game" 3
park "$game" 1010 300
sleep 1
saved_game_row "$game" 1
window_panel_button "$game" 1
park "$game" 1010 300
sleep 0.5
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_delete_question.png" >/dev/null
answer_warning "$game"
wait_for_file "$again" 10 gone || fail "the load window did not delete $again"
[ -z "$(find "$saves" -maxdepth 1 -name '0 Session Again_*')" ] ||
  fail "files beside the deleted game stayed: $(find "$saves" -maxdepth 1 -name '0 Session Again_*')"
[ -f "$saved" ] || fail "deleting one game took $saved too"
click "$game" $((918 + 45)) $((729 + 13))
park "$game" 1010 300
expect_main_screen 20
button_bar_button "$game" 1
park "$game" 1010 300
game_menu_item "$game" 10
answer_warning "$game"
expect_exit_0 "quit after the loaded game"

echo "session: start-up dialog, start menu and quick start matched their references; a quick-start game reached the main screen with its five panels, built a ship through the construction window in $build_turns turns, moved it to an empty sector, ended two turns and quit by the game menu, and its replay stayed in the viewer's window; saved under a typed name it loaded again from the start menu with its date and home system, and a second save was deleted with its files; every way out ended the program with 0; the autosave has the ship there, the date two turns on and every computer empire's orders and their ships' moves; the computer empires' turn was shot after $computer_turns_shown of the turns ended; the event log opened by itself and was closed after $event_logs_closed of them"
