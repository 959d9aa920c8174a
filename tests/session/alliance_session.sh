#!/usr/bin/env bash
# A scripted session of the alliance window on a virtual X server of its own
# (1024 x 768, 24 bits) with real X input from xdotool. The game program
# loads the alliance fixture (WRITER, the last saved game: the person's
# alliance holds computer empire 2 and the person's vote alone passes a
# proposal) from the start menu's third item, opens the empires window with
# the button bar's tenth button and from it the alliance window, proposes to
# invite empire 3 through the target dialog and votes yes; after the turn
# the autosave (read by WRITER --members) lists three members. Shots of each
# step are kept in SHOT_FOLDER.
#
#   alliance_session.sh OVX X_SCREENSHOT WRITER SHOT_FOLDER
#
# It starts its own X server through xvfb-run unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends, and the autosaves it made go with it.
set -euo pipefail

if [ -z "${OVX_SESSION_INSIDE:-}" ]; then
  export OVX_SESSION_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

ovx=$1 shot=$2 writer=$3 shots=$4
run=$(dirname "$ovx")
saves=$run/Savegame
mkdir -p "$shots"
work=$(mktemp -d /tmp/ovx-alliance-session-XXXXXX)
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
  echo "alliance session: $*" >&2
  [ -s "$work/stderr.txt" ] && sed 's/^/ovx: /' "$work/stderr.txt" >&2
  exit 1
}

click() {
  xdotool mousemove --sync --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
  sleep 0.6
}
park() {
  xdotool mousemove --sync --window "$1" 600 150
  sleep 0.4
}
snap() {
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_alliance_$1.png" >/dev/null ||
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
    click "$game" "$close_x" "$close_y"
    park "$game"
  done
}

# Places on the screen: the bar's buttons stand 39 apart; a window's panel
# buttons 35 apart from (805, 20) and its Close button at (867, 729); the
# target dialog (492 x 410) is centred, its first row 45 and its OK button
# (264, 351) from its corner; the first proposal's yes link stands in the
# proposals list (24, 410) below the proposal's six lines.
bar_x() { echo $((223 + 15 + 39 * ($1 - 1) + 18)); }
bar_y=$((28 + 3 + 18))
panel_x=$((805 + 100))
panel_y() { echo $((20 + 35 * ($1 - 1) + 14)); }
close_x=$((867 + 45)) close_y=$((729 + 13))
dialog_x=$(((1024 - 492) / 2)) dialog_y=$(((768 - 410) / 2))
yes_x=$((24 + 56)) yes_y=$((410 + 12 * 7 + 24 + 13))

"$writer" "$run" "$work/alliance.gam" >"$work/place.txt" || fail "the fixture game was not written"
touch "$work/started"
"$ovx" 2>"$work/stderr.txt" &
pid=$!
startup=$("$shot" --pid "$pid" --size 720x540 --wait 30 "$work/find.png") || fail "no start-up dialog"
click "$startup" 572 $((278 + 15))
game=$("$shot" --pid "$pid" --size 1024x768 --wait 30 "$work/find.png") || fail "no game window"
# Shift ends the start menu's intro and is ignored by the menu afterwards.
for ((i = 0; i < 6; ++i)); do
  xdotool key shift
  sleep 0.5
done
sleep 1
click "$game" $((231 + 145 * 2 + 64)) $((688 + 13))
sleep 8
close_event_log_if_shown

click "$game" "$(bar_x 10)" "$bar_y"
sleep 2
park "$game"
snap empires
click "$game" "$panel_x" "$(panel_y 18)"
sleep 2
park "$game"
snap window
click "$game" "$panel_x" "$(panel_y 16)"
sleep 1
park "$game"
snap targets
click "$game" $((dialog_x + 24 + 150)) $((dialog_y + 45 + 17))
click "$game" $((dialog_x + 264 + 45)) $((dialog_y + 351 + 13))
park "$game"
snap proposed
click "$game" "$yes_x" "$yes_y"
park "$game"
snap voted
click "$game" "$close_x" "$close_y"
park "$game"
click "$game" "$close_x" "$close_y"
park "$game"
touch "$work/turn"
click "$game" "$(bar_x 14)" "$bar_y"
sleep 2
click "$game" $((251 + 397 - 102 + 40)) $((238 + 233 + 12))
newest=
for ((i = 0; i < 90; ++i)); do
  sleep 1
  newest=$(find "$saves" -maxdepth 1 -iname 'autosave*.gam' -newer "$work/turn" \
    -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-)
  [ -z "$newest" ] || break
done
[ -n "$newest" ] || fail "no autosave after the turn"
sleep 2
members=$("$writer" "$run" "$newest" --members) || fail "the autosave does not load"
[ "$members" = "members 1 2 3" ] || fail "after the turn the alliance holds: $members"
echo "alliance session: $members"
