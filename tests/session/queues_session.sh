#!/usr/bin/env bash
# A scripted session of the construction queues window, with the game
# program on a virtual X server of its own (1024 x 768, 24 bits) and real X
# input from xdotool. The combat fixture with a second colony (WRITER
# colony, the last saved game) is loaded from the start menu's third item;
# the button bar's 7th button opens the window over the two queues. The
# Columns button's list layout dialog creates a layout of four columns
# (Name, Sector, Building, Done In) named "Builders"; the header's pop-up
# menu switches to the Rates view and back to the new layout. Pick Several
# and both check boxes tick the two queues; Add To Each opens the queue set
# window, where the Weapon Battery goes into both. After the window closes
# and the turn ends, the autosave (read by SESSION_GAME_FACTS) holds the
# layout and the facility in both queues. Shots of each step are kept in
# SHOT_FOLDER.
#
#   queues_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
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
work=$(mktemp -d /tmp/ovx-queues-session-XXXXXX)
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
  echo "queues session: $*" >&2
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
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_queues_$1.png" >/dev/null ||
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
# at the bottom right; its header at y 261 and its rows 42 apart from 298,
# the check boxes at x 37; the pop-up menu opens at the pointer, its items 14
# apart from 26 below it; the layout dialog's rows 26 apart from 155 with
# their boxes at x 329.
bar_x() { echo $((223 + 15 + 39 * ($1 - 1) + 18)); }
bar_y=$((28 + 3 + 18))
panel_x=$((805 + 100))
panel_y() { echo $((20 + 35 * ($1 - 1) + 14)); }
close_x=$((867 + 45)) close_y=$((729 + 13))
header_x=130 header_y=261
row_y() { echo $((298 + 42 * ($1 - 1))); }
menu_item() { click $((header_x + 60)) $((header_y + 26 + 14 * ($1 - 1))); }
layout_box() { click 329 $((155 + 26 * ($1 - 1))); }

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
click "$(bar_x 7)" "$bar_y"
sleep 2
snap window
# Columns (panel button 8): "Create a new layout", then the four boxes and
# Create, and the name asked for.
click "$panel_x" "$(panel_y 8)"
click 308 472
click 577 544
sleep 1
for row in 2 3 7 8; do layout_box $row; done
snap columns_ticked
click 576 641
sleep 1
xdotool type --delay 80 "Builders"
click 594 485
snap layout
# The pop-up menu: the Rates view (item 1), then the new layout (item 7).
click "$header_x" "$header_y" 3
snap menu
menu_item 1
snap rates
click "$header_x" "$header_y" 3
menu_item 7
snap builders
# Pick Several (panel button 12), both rows ticked, Add To Each (15).
click "$panel_x" "$(panel_y 12)"
click 37 "$(row_y 1)"
click 37 "$(row_y 2)"
snap ticked
click "$panel_x" "$(panel_y 15)"
sleep 1
# The queue set window: the Weapon Battery, third of the facilities, then
# Add to Queue (its panel button 13) and Close.
click 140 500
click "$panel_x" "$(panel_y 13)"
snap queue_set
click "$close_x" "$close_y"
sleep 1
snap both_rows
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
# The layout: list kind 5 with the columns Name, Sector, Building, Done In.
grep -qx "layout 5 8 Builders 6 7 11 12" "$work/facts.txt" ||
  fail "no Builders layout: $(cat "$work/facts.txt")"
# Both queues hold the one facility, the same one.
items=$(awk '$1 == "queued" { $1 = $2 = ""; print }' "$work/facts.txt" | sort | uniq -c)
[[ $items =~ ^\ *2\ +1:[0-9]+$ ]] ||
  fail "the queues do not hold the facility: $(cat "$work/facts.txt")"
echo "queues session: passed"
