#!/usr/bin/env bash
# A scripted session of the colonies window, with the game program on a
# virtual X server of its own (1024 x 768, 24 bits) and real X input from
# xdotool. The combat fixture with a second colony, "Outpost" (WRITER colony,
# the last saved game), is loaded from the start menu's third item; the
# button bar's 5th button opens the window. Two clicks on the Name header
# sort the rows one way and back; the header's pop-up menu picks the sixth
# view; a double click on Outpost's row lands on the main screen with the
# planet's panel shown. The window opened again, Outpost's row chosen, the
# Colony Type button's dialog names its type "Waystation". After the turn
# ends the autosave (read by SESSION_GAME_FACTS) holds the view and the
# type. Shots of each step are kept in SHOT_FOLDER.
#
#   colonies_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server through xvfb-run unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends, and the autosaves it made in the program folder
# go with it.
set -euo pipefail

if [ -z "${OVX_SESSION_INSIDE:-}" ]; then
  export OVX_SESSION_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
run=$(dirname "$ovx")
saves=$run/Savegame
mkdir -p "$shots"
work=$(mktemp -d /tmp/ovx-colonies-session-XXXXXX)
pid=
finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null || true; fi
  if [ -f "$work/started" ]; then
    find "$saves" -maxdepth 1 -iname 'autosave*' -newer "$work/started" -delete 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap finish EXIT

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

fail() {
  echo "colonies session: $*" >&2
  [ -s "$work/stderr.txt" ] && sed 's/^/ovx: /' "$work/stderr.txt" >&2
  exit 1
}

click() {
  xdotool mousemove --sync --window "$game" "$1" "$2"
  sleep 0.2
  xdotool click "${3:-1}"
  sleep 0.5
}
park() {
  xdotool mousemove --sync --window "$game" 600 150
  sleep 0.3
}
snap() {
  park
  sleep 0.5
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_colonies_$1.png" >/dev/null ||
    fail "no window for the $1"
}
# The event log opens by itself at a turn's start when the empire has news;
# while it shows, its Close button closes it.
panels=$(dirname "$0")/panels_shown.py
close_event_log_if_shown() {
  local i
  for ((i = 0; i < 3; ++i)); do
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$work/log_probe.png" >/dev/null || return 0
    "$panels" "$work/log_probe.png" --event-log 2>/dev/null || return 0
    click $((867 + 45)) $((729 + 13))
    park
  done
}

# Places on the screen (from the fixture's shots): the bar's buttons stand
# 39 apart; the window's panel buttons 35 apart from (805, 20), Close alone
# at the bottom right; its header at y 261 and the first row's picture at
# (44, 298), green for the capital and brown for Outpost; the pop-up menu
# opens at the pointer, its items 14 apart from 26 below it. In the sixth
# view the capital's row lists its facilities and Outpost's row stands at y
# 388. The main screen's planet panel shows the owner's flag at (330, 625).
bar_x() { echo $((223 + 15 + 39 * ($1 - 1) + 18)); }
bar_y=$((28 + 3 + 18))
panel_x=$((805 + 100))
panel_y() { echo $((20 + 35 * ($1 - 1) + 14)); }
close_x=$((867 + 45)) close_y=$((729 + 13))
header_x=150 header_y=261
capital_first=44,298,69A064
outpost_first=44,298,96785A
outpost_y=388
planet_flag=330,625,961E28

# The window shows the pixel (X,Y,RRGGBB) within the seconds.
expect_pixel() {
  local name=$1 seconds=$2 pixel=$3 i
  for ((i = 0; i < seconds; ++i)); do
    snap "$name"
    "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$pixel" \
      >/dev/null 2>&1 && return 0
    sleep 1
  done
  fail "the $name did not show within $seconds s"
}

"$writer" "$run" "$work/colony.gam" colony >"$work/place.txt" ||
  fail "the fixture game was not written"
touch "$work/started"
"$ovx" 2>"$work/stderr.txt" &
pid=$!
startup=$("$shot" --pid "$pid" --size 720x540 --wait 30 "$work/find.png") || fail "no start-up dialog"
game=$startup
click 572 $((278 + 15))
game=$("$shot" --pid "$pid" --size 1024x768 --wait 30 "$work/find.png") || fail "no game window"
# Shift ends the start menu's intro and is ignored by the menu afterwards.
for ((i = 0; i < 6; ++i)); do
  xdotool key shift
  sleep 0.5
done
sleep 1
click $((231 + 145 * 2 + 64)) $((688 + 13))
sleep 8
close_event_log_if_shown
click "$(bar_x 5)" "$bar_y"
sleep 2
expect_pixel window 5 "$capital_first"
# The Name header: one click puts Outpost first, the next the capital.
click "$header_x" "$header_y"
expect_pixel sorted 5 "$outpost_first"
click "$header_x" "$header_y"
expect_pixel sorted_back 5 "$capital_first"
# The pop-up menu's sixth view.
click "$header_x" "$header_y" 3
snap menu
click $((header_x + 60)) $((header_y + 26 + 14 * 5))
snap view
# Outpost's row, double-clicked: the main screen with its planet chosen.
xdotool mousemove --sync --window "$game" 120 "$outpost_y"
sleep 0.3
xdotool click --repeat 2 --delay 80 1
sleep 1
expect_pixel landed 10 "$planet_flag"
# The window again: Outpost's row, Colony Type (panel button 14), the type
# typed and OK.
click "$(bar_x 5)" "$bar_y"
sleep 2
click 120 "$outpost_y"
click "$panel_x" "$(panel_y 14)"
sleep 1
snap colony_type
xdotool type --delay 80 "Waystation"
click 598 610
snap typed
click "$close_x" "$close_y"
sleep 1
park
# The turn ends after the warning's OK; the autosave of the turn follows.
touch "$work/turn"
click "$(bar_x 14)" "$bar_y"
sleep 2
snap warning
click $((251 + 397 - 102 + 40)) $((238 + 233 + 12))
newest=
for ((i = 0; i < 60; ++i)); do
  newest=$(find "$saves" -maxdepth 1 -iname 'autosave*.gam' -newer "$work/turn" \
    -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-)
  [ -z "$newest" ] || break
  sleep 1
done
[ -n "$newest" ] || fail "no autosave after the turn"
sleep 2
"$facts" "$run" "$newest" >"$work/facts.txt" || fail "the autosave does not load"
grep -qx "colonies 6" "$work/facts.txt" || fail "not the sixth view: $(cat "$work/facts.txt")"
types=$(awk '$1 == "colony" { $1 = $2 = ""; print }' "$work/facts.txt" | sort | tr -s ' ')
[ "$types" = "$(printf ' Capital\n Waystation')" ] ||
  fail "the colony types are not Capital and Waystation: $(cat "$work/facts.txt")"
echo "colonies session: passed"
