#!/bin/sh
# Writes the combat fixture with its combat fought and recorded, then plays
# the recorded combat again offscreen with media_view; a combat the log does
# not hold is refused.
#   combat_replay_view.sh WRITER VIEWER RUN_FOLDER SCREENSHOT
set -eu
writer=$1 viewer=$2 run=$3 shot=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
facts=$("$writer" "$run" "$work/combat.gam" recorded)
id=$(printf '%s\n' "$facts" | sed -n 's/^replay \([0-9]*\)$/\1/p')
[ -n "$id" ]
"$viewer" --combat-replay "$work/combat.gam" "$id" --frames 60 --screenshot "$shot"
[ -s "$shot" ]
status=0
"$viewer" --combat-replay "$work/combat.gam" $((id + 1)) --frames 1 2>"$work/refused" || status=$?
[ "$status" -eq 1 ]
grep -q "cannot be watched again" "$work/refused"
