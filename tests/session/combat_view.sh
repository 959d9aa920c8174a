#!/bin/sh
# Writes the combat fixture game and draws its combat offscreen with media_view.
#   combat_view.sh WRITER VIEWER RUN_FOLDER SCREENSHOT
set -eu
writer=$1 viewer=$2 run=$3 shot=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
place=$("$writer" "$run" "$work/combat.gam")
set -- $place
[ "$1" = combat ]
"$viewer" --combat "$work/combat.gam" "$2" "$3" --frames 3 --screenshot "$shot"
[ -s "$shot" ]
