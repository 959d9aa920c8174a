#!/usr/bin/env bash
# A scripted session with the game program on a virtual X server of its own
# (1024 x 768, 24 bits), on SDL's X11 driver over Mesa, with real X input from
# xdotool. The start-up dialog matches its reference; its quit button ends
# the program with exit code 0. Then again: play opens the start menu, which
# matches its reference; quick start asks the set-up question, reloads the
# game data and opens the quick start window; choosing an empire shows it;
# Cancel goes back to the start menu, whose quit button ends the program
# with 0. Then a game: quick start, the first empire and OK make the galaxy
# with its computer empires and reach the main screen, whose five panels
# show over the system view (panels_shown.py checks the shot); the button
# bar's last button ends two turns (each next turn shows a later date); the
# game menu quits with exit code 0. Each picture is compared with its reference in REFERENCE_FOLDER;
# with OVX_WRITE_REFERENCES=1 a missing reference is written from the shot
# (look at it before keeping it).
#
#   startup_session.sh OVX X_SCREENSHOT STARTUP_REFERENCE REFERENCE_FOLDER SHOT_FOLDER
#
# It starts its own X server through xvfb-run unless one of that size is
# already given in OVX_SESSION_INSIDE. Every wait has a time limit, and the
# program is ended however the script ends.
set -euo pipefail

if [ -z "${OVX_SESSION_INSIDE:-}" ]; then
  export OVX_SESSION_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

ovx=$1 shot=$2 startup_reference=$3 references=$4 shots=$5
panels=$(dirname "$0")/panels_shown.py
mkdir -p "$shots"
work=$(mktemp -d /tmp/ovx-session-XXXXXX)
pid=
finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

fail() {
  echo "session: $*" >&2
  [ -s "$work/stderr.txt" ] && sed 's/^/ovx: /' "$work/stderr.txt" >&2
  exit 1
}

# The exit status of the program, in exit_code, once it has ended within the
# seconds. It runs in this shell, never a subshell: only the shell that
# started the program can wait for it.
exit_code=
wait_for_exit() {
  local seconds=$1 i
  for ((i = 0; i < seconds * 10; ++i)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exit_code=0
      wait "$pid" || exit_code=$?
      pid=
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Moves the pointer to a point of the window and clicks there.
click() {
  xdotool mousemove --sync --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}

start_program() {
  "$ovx" 2>"$work/stderr.txt" &
  pid=$!
}

# The program's window of that size, once it is there.
window_of() {
  "$shot" --pid "$pid" --size "$1" --wait 30 "$work/find.png"
}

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

# Parks the pointer where it is over no control of the window.
park() {
  xdotool mousemove --sync --window "$1" "$2" "$3"
  sleep 0.3
}

expect_exit_0() {
  wait_for_exit 20 || fail "the program did not end after $1"
  [ "$exit_code" = 0 ] || fail "the program ended with exit code $exit_code after $1"
}

# The start-up dialog's buttons stand in a column from (474, 278), 32 apart.
startup_button() {
  click "$1" 572 $((278 + ($2 - 1) * 32 + 15))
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
startup=$(window_of 720x540) || fail "no start-up dialog"
startup_button "$startup" 1
game=$(window_of 1024x768) || fail "no game window after play"
park "$game" 1010 10
expect_picture 1024x768 start_menu 10 "$references/start_menu.png"
start_menu_button "$game" 1
# The set-up question: No keeps the short set-up (the box is centred; its
# No button is the right one).
click "$game" $(((1024 - 522) / 2 + 397 + 40)) $(((768 - 292) / 2 + 233 + 12))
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

# The main screen shows its five panels over the system view within the
# seconds; the last shot is kept in the shot folder.
expect_main_screen() {
  local seconds=$1 i
  for ((i = 0; i < seconds; ++i)); do
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_main_screen.png" >/dev/null &&
      "$panels" "$shots/session_main_screen.png" 2>"$work/panels.txt" && return 0
    sleep 1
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

# 3. A quick-start game: the galaxy is made and the first turn begins.
start_program
startup=$(window_of 720x540) || fail "no start-up dialog"
startup_button "$startup" 1
game=$(window_of 1024x768) || fail "no game window after play"
park "$game" 1010 10
expect_picture 1024x768 start_menu 10 "$references/start_menu.png"
start_menu_button "$game" 1
click "$game" $(((1024 - 522) / 2 + 397 + 40)) $(((768 - 292) / 2 + 233 + 12))
park "$game" 1010 10
expect_picture 1024x768 quick_start 30 "$references/quick_start.png"
click "$game" $((24 + 120)) $((70 + 17))
park "$game" 1010 10
expect_picture 1024x768 quick_start_chosen 5 "$references/quick_start_chosen.png"
# OK: the galaxy and its empires are made.
click "$game" $((816 + 45)) $((729 + 13))
park "$game" 1010 10
expect_main_screen 150
cp "$shots/session_main_screen.png" "$shots/session_turn_0.png"
# Two turns ended with the button bar's last button; its warning (when the
# empire asks for one) is answered with OK; each next turn shows a later
# date.
for turn in 1 2; do
  click "$game" $((223 + 522 + 18)) $((28 + 3 + 18))
  sleep 1
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_end_turn_prompt_$turn.png" >/dev/null
  click "$game" $((251 + 397 - 102 + 40)) $((238 + 233 + 12))
  park "$game" 1010 300
  expect_next_turn 150 "$shots/session_turn_$((turn - 1)).png" "ending turn $turn"
  cp "$shots/session_main_screen.png" "$shots/session_turn_$turn.png"
done
# The game menu (the button bar's first button) quits, once asked.
click "$game" $((223 + 15 + 18)) $((28 + 3 + 18))
park "$game" 1010 300
click "$game" $((365 + 49 + 98)) $((68 + 222 + 36 * 9 + 13))
click "$game" $((251 + 397 - 102 + 40)) $((238 + 233 + 12))
expect_exit_0 "quit in the game menu"
echo "session: start-up dialog, start menu and quick start matched their references; a quick-start game reached the main screen with its five panels, ended two turns and quit by the game menu; every way out ended the program with 0"
