# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154  # the session sets and uses these globals
# The functions every scripted X session shares: its own X server, its work
# folder and private program folder, starting and ending the program,
# pointer input, shots and waits on pixels, and the autosaves it makes.
#
# A session sources this file, sets session (its name in messages), calls
# session_own_x_server "$0" "$@", sets ovx, shot and shots from its
# arguments and calls session_begin with the stem of its work folder's name.
# Then ovx, run and saves name the private program folder's program, the
# folder itself and its save folder, and the run folder is never touched.
# The settings below (pauses, where the pointer parks, the shots' name
# prefix) may be changed by the session after sourcing.

session_folder=$(dirname "${BASH_SOURCE[0]}")
panels=$session_folder/panels_shown.py
# The shot readers (the helpers beside this file, whose first lines say so,
# and the snippets the sessions feed it) run on the system's Python 3: a
# python3 found first on the PATH may be a version manager's shim, which
# starts shell scripts at every call, far more work than most readings.
python3() { /usr/bin/python3 "$@"; }
# The seconds a click waits after the button, and a park after the move.
click_settle=0.3
park_settle=0.3
# Where park puts the pointer when given no point: over no control.
park_x=600 park_y=150
# Shots of snap and expect_pixels are kept as SHOTS/PREFIX_NAME.png; with
# snap_parks=1 the pointer is parked first.
shot_prefix=session
snap_parks=0
pid=

# shellcheck source=../support/x_server.sh
source "$session_folder/../support/x_server.sh"

# Runs the script again on a virtual X server of its own unless one is
# already given in OVX_SESSION_INSIDE, and ends with the script's status.
session_own_x_server() {
  [ -n "${OVX_SESSION_INSIDE:-}" ] && return 0
  local status=0
  export OVX_SESSION_INSIDE=1
  trap x_servers_end EXIT
  x_server_start DISPLAY || { echo "$0: no X server" >&2; exit 1; }
  export DISPLAY
  "$@" || status=$?
  exit "$status"
}

fail() {
  echo "$session: $*" >&2
  [ -n "${work:-}" ] && [ -s "$work/stderr.txt" ] && sed 's/^/ovx: /' "$work/stderr.txt" >&2
  exit 1
}

# The program is ended however the script ends; the work folder and the
# program folder, with everything the program wrote, go with it.
session_finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null || true; fi
  rm -rf "${work:-}" "${program:-}"
}

# The work folder /tmp/ovx-STEM-XXXXXX, the program's own settings and data
# folders in it, and the private program folder.
session_begin() {
  mkdir -p "$shots"
  work=$(mktemp -d "/tmp/ovx-$1-XXXXXX")
  program=
  trap session_finish EXIT
  export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  session_program_folder
}

# A program folder of the session's own beside the shots (on the build's
# file system, so that its files can be hard links), made from the run
# folder by tests/support/program_folder.sh.
session_program_folder() {
  program=$(mktemp -d "$shots/program-XXXXXX")
  "$session_folder/../support/program_folder.sh" "$(dirname "$ovx")" "$program" \
    "$(basename "$ovx")" 2>"$work/copy.txt" || {
    cat "$work/copy.txt" >&2
    fail "no program folder of its own"
  }
  ovx=$program/$(basename "$ovx")
  run=$program
  saves=$program/Savegame
}

# ---- The program ----

start_program() {
  "$ovx" 2>"$work/stderr.txt" &
  pid=$!
}

# The program's window of that size, once it is there (within 30 s, or the
# seconds given). The shot is the program's own: programs of several
# machines may be looked for at once.
window_of() {
  "$shot" --pid "$pid" --size "$1" --wait "${2:-30}" "$work/find_$pid.png"
}

# The start-up dialog's first button, play: the game window, in game.
play_from_startup() {
  local startup i
  startup=$(window_of 720x540) || fail "no start-up dialog"
  # On a loaded machine the dialog has been seen to miss the press: play is
  # pressed again while no game window shows (once the dialog has gone, the
  # press meets no window).
  for ((i = 0; i < 3; ++i)); do
    click "$startup" 572 $((278 + 15)) 2>/dev/null || true
    game=$(window_of 1024x768 10) && return 0
  done
  fail "no game window"
}

# The first start menu of a run plays its intro of two splash pictures: a
# key (Shift, which the menu itself ignores) ends it. A key pressed before
# the menu has opened is lost, so it is pressed again, half a second apart,
# until the frame of the menu's button bed shows (the intro draws no frame)
# or 20 s have passed.
end_intro() {
  local frame i
  frame="216,676,$(colour_of "$run/pictures/ui/Dlg_Intro.bmp" 216 676)"
  for ((i = 0; i < 40; ++i)); do
    xdotool key shift
    "$shot" --pid "$pid" --size 1024x768 --wait 0.5 "$work/intro.png" --until "$frame" \
      >/dev/null 2>&1 && return 0
  done
  fail "the start menu did not show after its intro"
}

# The start menu's third item loads the last saved game, once the program is
# started, played and its intro ended.
load_last_saved_game() {
  start_program
  play_from_startup
  end_intro
  click "$game" $((231 + 145 * 2 + 64)) $((688 + 13))
}

# The last saved game loaded (see load_last_saved_game), once its main
# screen has settled with the event log the game may open with closed.
start_on_last_saved_game() {
  load_last_saved_game
  settle_on_main_screen 90 || fail "the main screen did not show after the saved game loaded"
}

# Waits up to the seconds for the main screen to settle: its five panels
# show in every shot over two seconds. The event log a turn opens by itself
# (a moment after the main screen on a slow build) is closed on the way
# with its Close button. The last shot is kept as the step main's picture.
settle_on_main_screen() {
  local end=$((SECONDS + $1)) since='' now state main="$shots/${shot_prefix}_main.png"
  while [ "$SECONDS" -lt "$end" ]; do
    now=${EPOCHREALTIME/./}
    state=1
    if "$shot" --pid "$pid" --size 1024x768 --wait 5 "$main" >/dev/null; then
      "$panels" "$main" --or-event-log 2>/dev/null && state=0 || state=$?
    fi
    if [ "$state" = 3 ]; then
      click "$game" "$close_x" "$close_y"
      park "$game"
      since=
    elif [ "$state" = 0 ]; then
      since=${since:-$now}
      [ $((now - since)) -lt 2000000 ] || return 0
    else
      since=
    fi
    sleep 0.5
  done
  return 1
}

# A quick start from the start menu: its first button, No to the set-up
# question (the short set-up; the box is centred, No its right button), the
# game type window's second row (the standard game; the window is 536 x 546,
# centred, its rows 20 high from (24, 45)) and OK; once the reload has
# filled the quick start window's list (the first empire's emblem shows as
# in the reference picture), its first empire and OK. The galaxy is then
# being made.
quick_start_standard_game() {
  local left=$(((1024 - 536) / 2)) top=$(((768 - 546) / 2)) type_window emblem
  type_window="$((left + 12)),$((top + 520)),$(colour_of "$run/pictures/ui/Dlg_Select_GameType.bmp" 12 520)"
  emblem="28,75,$(shot_colour_of "$session_folder/golden/quick_start.png" 28 75)"
  click "$game" $((231 + 64)) $((688 + 13))
  click "$game" $(((1024 - 522) / 2 + 397 + 40)) $(((768 - 292) / 2 + 233 + 12))
  "$shot" --pid "$pid" --size 1024x768 --wait 10 "$work/game_type.png" --until "$type_window" \
    >/dev/null 2>&1 || fail "no game type window after the set-up question"
  click "$game" $((left + 24 + 100)) $((top + 45 + 20 + 10))
  click "$game" $((left + 308 + 45)) $((top + 485 + 13))
  park "$game" 1010 10
  "$shot" --pid "$pid" --size 1024x768 --wait 60 "$work/quick_start.png" --until "$emblem" \
    >/dev/null 2>&1 || fail "the quick start window's list did not fill"
  click "$game" $((24 + 120)) $((70 + 17))
  click "$game" $((816 + 45)) $((729 + 13))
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

# The game menu's tenth row leaves the program, once asked: it ends with 0.
quit_by_game_menu() {
  close_event_log_if_shown
  click "$game" "$(bar_x 1)" "$bar_y"
  park "$game"
  click "$game" $((365 + 49 + 98)) $((68 + 222 + 36 * 9 + 13))
  park "$game"
  answer_warning "$game"
  wait_for_exit 20 || fail "the program did not end after the game menu's quit"
  [ "$exit_code" = 0 ] || fail "the program ended with exit code $exit_code"
}

# ---- Input ----

# Moves the pointer to a point of the window. Not with xdotool's --sync:
# given a window, it waits for a motion that never comes when the pointer
# stands there already (for many seconds, until something else moves it).
# The move is as sure without it: xdotool ends by syncing with the X server,
# which has then moved the pointer and sent the motion to the program.
move_pointer() {
  xdotool mousemove --window "$1" "$2" "$3"
}

# Moves the pointer to a point of the window and clicks there (button 1
# unless another is given).
click() {
  move_pointer "$1" "$2" "$3"
  sleep 0.2
  xdotool click "${4:-1}"
  sleep "$click_settle"
}

# Parks the pointer at the point, or where it is over no control.
park() {
  move_pointer "$1" "${2:-$park_x}" "${3:-$park_y}"
  sleep "$park_settle"
}

# Places on the main screen: the button bar's buttons stand in a row from
# (238, 31), 39 apart; a window's panel buttons in a column from (805, 20),
# 35 apart, its lone Close button at (867, 729); the warning box is
# centred, OK its left button.
bar_x() { echo $((223 + 15 + 39 * ($1 - 1) + 18)); }
bar_y=$((28 + 3 + 18))
panel_x=$((805 + 100))
panel_y() { echo $((20 + 35 * ($1 - 1) + 14)); }
close_x=$((867 + 45)) close_y=$((729 + 13))
answer_warning() {
  click "$1" $((251 + 397 - 102 + 40)) $((238 + 233 + 12))
}
# The warning box shows (the well under its text, whose colour is the box
# picture's) within the seconds.
wait_for_warning() {
  local well
  well="$((251 + 30)),$((238 + 200)),$(colour_of "$run/pictures/ui/Dlg_MessageBox.bmp" 30 200)"
  "$shot" --pid "$pid" --size 1024x768 --wait "$1" "$work/warning.png" --until "$well" \
    >/dev/null 2>&1
}
# The button bar's 14th button ends the turn; once its warning shows (its
# shot kept as the step NAME first, when named), OK answers it.
end_turn_past_warning() {
  click "$game" "$end_turn_x" "$end_turn_y"
  wait_for_warning 20 || fail "no warning after the end of the turn"
  [ -z "${1:-}" ] || snap "$1"
  answer_warning "$game"
}

# True when the window shows the pixel (X,Y,RRGGBB) within the seconds.
shows_pixel() {
  "$shot" --pid "$pid" --size 1024x768 --wait "$2" "$work/shows_pixel.png" --until "$1" \
    >/dev/null 2>&1
}

# Clicks the point of the game window until the window shows the pixel,
# up to the number of tries, each awaited for the seconds (5 unless
# given); true once it shows. A busy program can lose a click that comes
# before the page it lands on shows.
click_until() {
  local x=$1 y=$2 pixel=$3 tries=$4 seconds=${5:-5} i
  for ((i = 0; i < tries; ++i)); do
    click "$game" "$x" "$y"
    park "$game"
    shows_pixel "$pixel" "$seconds" && return 0
  done
  return 1
}

# In the empire options, the General category (at (100, 391)) shown and its
# warning box (at (418, 339)) clicked until it shows unticked.
untick_turn_warning() {
  click "$game" 100 391
  click_until 418 339 418,339,121A28 4 || fail "the warning's box did not show unticked"
}

# Places in a combat (from the fixture's shots): the status bar's first
# field reads "Space Combat" in white in the combat modes; the combat
# dialogs' empire pictures stand in rows 34 apart from (279, 328), the first
# empire's red, the second's blue; the dialogs are centred; the end turn
# button is the button bar's 14th.
combat_title=60,10,FFFFFF
first_picture=283,332,961E28
second_picture=283,366,1E5AA0
end_turn_x=$(bar_x 14) end_turn_y=$bar_y
dialog_left=$(((1024 - 522) / 2)) dialog_top=$(((768 - 292) / 2))

# The combat display's clock runs, then goes faster twice, or the times
# given (the orders panel's buttons 1 and 4): three times runs it at the
# fastest speed, eight times the normal one.
run_combat_faster() {
  local times=${1:-2} i
  click "$game" $((784 + 8 + 17)) $((574 + 39 + 17))
  for ((i = 0; i < times; ++i)); do
    click "$game" $((784 + 8 + 38 * 3 + 17)) $((574 + 39 + 17))
  done
  park "$game"
}

# The event log opens by itself at a turn's start when the empire has news;
# while it shows, its Close button closes it.
close_event_log_if_shown() {
  local i
  for ((i = 0; i < 3; ++i)); do
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$work/log_probe.png" >/dev/null || return 0
    "$panels" "$work/log_probe.png" --event-log 2>/dev/null || return 0
    click "$game" "$close_x" "$close_y"
    park "$game"
  done
}

# ---- Shots ----

# The colour (RRGGBB) of a pixel of a picture file, such as the interface
# pictures a window is drawn from.
colour_of() {
  python3 - "$1" "$2" "$3" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
off = struct.unpack_from("<I", d, 10)[0]
w, h = struct.unpack_from("<ii", d, 18)
step = struct.unpack_from("<H", d, 28)[0] // 8
x, y = int(sys.argv[2]), int(sys.argv[3])
row = (abs(h) - 1 - y) if h > 0 else y
p = off + row * ((w * step + 3) & ~3) + x * step
print("%02X%02X%02X" % (d[p + 2], d[p + 1], d[p]))
PY
}

# The colour (RRGGBB) of a pixel of a PNG shot, such as a reference picture.
shot_colour_of() {
  python3 - "$session_folder" "$1" "$2" "$3" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from panels_shown import read_png
x, y = int(sys.argv[3]), int(sys.argv[4])
_, _, step, rows = read_png(sys.argv[2], y)
print("%02X%02X%02X" % tuple(rows[y][x * step:x * step + 3]))
PY
}

# The game window's shot, kept as the step's picture.
snap() {
  if [ "$snap_parks" = 1 ]; then
    park "$game"
    sleep 0.5
  fi
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/${shot_prefix}_$1.png" >/dev/null ||
    fail "no window for the $1"
}

# The window shows all the pixels (X,Y,RRGGBB) within the seconds, each
# read back until it shows for up to a second; the shot that showed the
# last of them is kept as the step's picture, so that what the step reads
# from it is at least as late as the pixels it waited for.
expect_pixels() {
  local name=$1 seconds=$2 p all end
  shift 2
  end=$((SECONDS + seconds))
  while :; do
    if [ "$snap_parks" = 1 ]; then
      park "$game"
      sleep 0.5
    fi
    all=1
    for p in "$@"; do
      "$shot" --pid "$pid" --size 1024x768 --wait 1 "$shots/${shot_prefix}_$name.png" \
        --until "$p" >/dev/null 2>&1 || { all=0; break; }
    done
    [ $all = 1 ] && return 0
    [ "$SECONDS" -lt "$end" ] || break
  done
  fail "the $name did not show within $seconds s (wanted $*)"
}

# The rectangle (X Y W H) of the window differs from that of the earlier
# shot within the seconds (see shot_differs.py): the program has drawn what
# a step asked for. The last shot is kept in the file.
expect_change() {
  local earlier=$1 file=$2 end=$((SECONDS + $3))
  shift 3
  while [ "$SECONDS" -lt "$end" ]; do
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$file" >/dev/null &&
      "$session_folder/shot_differs.py" "$earlier" "$file" "$@" && return 0
    sleep 0.3
  done
  return 1
}

# The minimap's home system mark brings the home system into the system
# view, over the frames the program takes: the step waits for the view's
# middle to differ from the shot given (taken before, with the home system
# out of view), so that the next click finds the home system where it shows.
home_system_from_minimap() {
  click "$game" 221 721
  park "$game"
  expect_change "$1" "$work/home_system.png" 30 320 120 380 300 ||
    fail "the home system did not show after the minimap's mark"
}

# The window stops showing the pixel (X,Y,RRGGBB) within the seconds: it is
# gone once half a second of shots has not shown it (or the window has
# closed). The last shot is kept in the file.
expect_gone() {
  local file=$1 seconds=$2 pixel=$3 i
  for ((i = 0; i < seconds * 2; ++i)); do
    "$shot" --pid "$pid" --size 1024x768 --wait 0.5 "$file" --until "$pixel" >/dev/null 2>&1 ||
      return 0
    sleep 0.5
  done
  return 1
}

# ---- Saved games ----

# The newest autosave of the session's save folder written after the file.
newest_autosave() {
  find "$saves" -maxdepth 1 -iname 'autosave*.gam' -newer "$1" -printf '%T@ %p\n' 2>/dev/null |
    sort -n | tail -1 | cut -d' ' -f2-
}

# Waits up to the seconds for an autosave written after the file: in newest.
wait_for_autosave() {
  local end=$((SECONDS + $2))
  newest=
  while [ "$SECONDS" -lt "$end" ]; do
    newest=$(newest_autosave "$1")
    [ -z "$newest" ] || return 0
    sleep 0.25
  done
  return 1
}

# Ends the turn with the button bar's 14th button and the warning's OK (its
# shot kept as the step WARNING first, when named), then waits up to the
# seconds for the turn's autosave (in newest); the work folder's file NAME
# marks the turn's start.
end_turn_to_autosave() {
  touch "$work/$1"
  end_turn_past_warning "${3:-}"
  wait_for_autosave "$work/$1" "$2"
}

# The facts of the autosave in newest, in facts.txt of the work folder; the
# files beside the autosave are written after it, so they are given time.
read_autosave_facts() {
  sleep 2
  "$facts" "$run" "$newest" >"$work/facts.txt" || fail "the autosave does not load"
}

# The facts of a saved game (see session_game_facts.cpp), in the named file
# of the work folder.
facts_of() {
  "$facts" "$run" "$1" >"$work/$2" 2>"$work/facts_error.txt" ||
    fail "$1 does not load: $(cat "$work/facts_error.txt")"
}
