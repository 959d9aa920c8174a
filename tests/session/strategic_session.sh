#!/usr/bin/env bash
# A scripted session of a space combat fought in the strategic combat
# window, with the game program on a virtual X server of its own (1024 x
# 768, 24 bits) and real X input from xdotool. The combat fixture (WRITER)
# becomes the last saved game; the start menu's third item loads it; ending
# the turn brings the combat start dialog, whose Strategic button (button 1)
# opens the strategic combat window; its fastest-but-one speed (button 14)
# and Start run the combat to its end, when Pause and Resume turn inactive
# and Close shows; Close returns to the system view. After one more turn the
# newest autosave (read by SESSION_GAME_FACTS) holds a combat report for
# each empire. Shots of each step are kept in SHOT_FOLDER.
#
#   strategic_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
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
work=$(mktemp -d /tmp/ovx-strategic-session-XXXXXX)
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
  echo "strategic session: $*" >&2
  [ -s "$work/stderr.txt" ] && sed 's/^/ovx: /' "$work/stderr.txt" >&2
  exit 1
}

click() {
  xdotool mousemove --sync --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}
park() {
  xdotool mousemove --sync --window "$1" 600 150
  sleep 0.3
}
# The event log opens by itself at a turn's start when the empire has news;
# while it shows, its Close button closes it.
panels=$(dirname "$0")/panels_shown.py
close_event_log_if_shown() {
  local i
  for ((i = 0; i < 3; ++i)); do
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$work/log_probe.png" >/dev/null || return 0
    "$panels" "$work/log_probe.png" --event-log 2>/dev/null || return 0
    click "$game" $((867 + 45)) $((729 + 13))
    park "$game"
  done
}

# The window shows all the pixels (X,Y,RRGGBB) within the seconds; the last
# shot is kept as session_combat_NAME.png.
expect_pixels() {
  local name=$1 seconds=$2 args=() p
  shift 2
  for p in "$@"; do args+=(--until "$p"); done
  local i
  for ((i = 0; i < seconds; ++i)); do
    local all=1
    "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_strategic_$name.png" >/dev/null ||
      fail "no window for the $name"
    for p in "$@"; do
      "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$p" \
        >/dev/null 2>&1 || all=0
    done
    [ $all = 1 ] && return 0
    sleep 1
  done
  fail "the $name did not show within $seconds s"
}

# Places on the screen (from the fixture's shots): the start dialog's
# empire pictures stand in rows 34 apart from (279, 328), the first empire's
# red, the second's blue; the end turn button is the button bar's 14th.
first_picture=283,332,961E28
second_picture=283,366,1E5AA0
end_turn_x=$((223 + 15 + 39 * 13 + 18)) end_turn_y=$((28 + 3 + 18))
dialog_left=$(((1024 - 522) / 2)) dialog_top=$(((768 - 292) / 2))

"$writer" "$run" "$work/combat.gam" >"$work/place.txt" || fail "the fixture game was not written"
touch "$work/started"
"$ovx" 2>"$work/stderr.txt" &
pid=$!
startup=$("$shot" --pid "$pid" --size 720x540 --wait 30 "$work/find.png") || fail "no start-up dialog"
click "$startup" 572 $((278 + 15))
game=$("$shot" --pid "$pid" --size 1024x768 --wait 30 "$work/find.png") || fail "no game window"
# Shift ends the start menu's intro (pressed a few times: the menu may open
# after the first presses) and is ignored by the menu afterwards.
for ((i = 0; i < 6; ++i)); do
  xdotool key shift
  sleep 0.5
done
sleep 1
# The start menu's third item loads the last saved game.
click "$game" $((231 + 145 * 2 + 64)) $((688 + 13))
sleep 8
close_event_log_if_shown
click "$game" "$end_turn_x" "$end_turn_y"
sleep 2
# The end-of-turn warning's OK.
click "$game" $((251 + 397 - 102 + 40)) $((238 + 233 + 12))
park "$game"
expect_pixels start_dialog 60 "$first_picture" "$second_picture"
# Strategic: button 1.
click "$game" $((dialog_left + 397 + 40)) $((dialog_top + 233 + 12))
park "$game"
# The window's panel buttons stand 35 apart from (805, 20); in it Pause and
# Resume turn inactive at the end.
panel_x=$((805 + 100))
panel_y() { echo $((20 + 35 * ($1 - 1) + 14)); }
inactive_pause=$panel_x,$(panel_y 19),3A3C42
inactive_resume=$panel_x,$(panel_y 20),3A3C42
expect_pixels strategic_window 30 "$panel_x,$(panel_y 18),263A58"
click "$game" "$panel_x" "$(panel_y 14)"
click "$game" "$panel_x" "$(panel_y 18)"
park "$game"
expect_pixels strategic_ended 240 "$inactive_pause" "$inactive_resume"
# Close, alone at the bottom right.
click "$game" $((867 + 45)) $((729 + 13))
sleep 2
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_strategic_back.png" \
  --until "$inactive_pause" >/dev/null 2>&1 && fail "the strategic window did not close"
# One more turn for the autosave that holds the combat.
close_event_log_if_shown
touch "$work/combat_done"
click "$game" "$end_turn_x" "$end_turn_y"
sleep 2
click "$game" $((251 + 397 - 102 + 40)) $((238 + 233 + 12))
newest=
for ((i = 0; i < 120; ++i)); do
  sleep 1
  newest=$(find "$saves" -maxdepth 1 -iname 'autosave*.gam' -newer "$work/combat_done" \
    -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -1 | cut -d' ' -f2-)
  [ -z "$newest" ] || break
done
[ -n "$newest" ] || fail "no autosave after the combat"
sleep 2
"$facts" "$run" "$newest" >"$work/facts.txt" || fail "the autosave does not load"
read -r _ person reports_1 ships_1 < <(awk '$1 == "combat" && $2 == 1' "$work/facts.txt")
read -r _ other reports_2 ships_2 < <(awk '$1 == "combat" && $2 == 2' "$work/facts.txt")
[ "${reports_1:-0}" -ge 1 ] && [ "${reports_2:-0}" -ge 1 ] ||
  fail "combat reports $reports_1 and $reports_2: $(cat "$work/facts.txt")"
echo "strategic session: passed (ships left $ships_1 and $ships_2)"
