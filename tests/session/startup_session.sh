#!/usr/bin/env bash
# A scripted session with the game program on a virtual X server of its own
# (1024 x 768, 24 bits), on SDL's X11 driver over Mesa, with real X input from
# xdotool: the start-up dialog must match its reference picture, and its quit
# button must end the program with exit code 0.
#
#   startup_session.sh OVX X_SCREENSHOT REFERENCE_FOLDER SHOT_FOLDER
#
# It starts its own X server through xvfb-run unless one of that size is
# already given in OVX_SESSION_INSIDE. Every wait has a time limit, and the
# program is ended however the script ends.
set -euo pipefail

if [ -z "${OVX_SESSION_INSIDE:-}" ]; then
  export OVX_SESSION_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

ovx=$1 shot=$2 references=$3 shots=$4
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

# The exit status of the program once it has ended within the seconds.
wait_for_exit() {
  local seconds=$1 i
  for ((i = 0; i < seconds * 10; ++i)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      local code=0
      wait "$pid" || code=$?
      pid=
      echo "$code"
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

"$ovx" 2>"$work/stderr.txt" &
pid=$!

# The start-up dialog, with the pointer resting off its buttons.
startup=$("$shot" --pid "$pid" --size 720x540 --wait 30 "$shots/session_startup_first.png") ||
  fail "no start-up dialog"
xdotool mousemove --sync --window "$startup" 5 5
sleep 0.5
"$shot" --pid "$pid" --size 720x540 --wait 5 "$shots/session_startup.png" \
  --compare "$references/startup.png" >/dev/null || fail "the start-up dialog differs from its reference"

# Button 7 (quit) of the start-up dialog's column of buttons.
click "$startup" 572 485
code=$(wait_for_exit 20) || fail "the program did not end after quit"
[ "$code" = 0 ] || fail "the program ended with exit code $code"
echo "session: start-up dialog matched its reference; quit ended the program with 0"
