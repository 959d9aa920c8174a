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
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="alliance session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 shots=$4
shot_prefix=session_alliance click_settle=0.6 park_settle=0.4
session_begin alliance-session

# Places on the screen: the bar's buttons stand 39 apart; a window's panel
# buttons 35 apart from (805, 20) and its Close button at (867, 729); the
# target dialog (492 x 410) is centred, its first row 45 and its OK button
# (264, 351) from its corner; the first proposal's yes link stands in the
# proposals list (24, 410) below the proposal's six lines.
dialog_x=$(((1024 - 492) / 2)) dialog_y=$(((768 - 410) / 2))
yes_x=$((24 + 56)) yes_y=$((410 + 12 * 7 + 24 + 13))

"$writer" "$run" "$work/alliance.gam" >"$work/place.txt" || fail "the fixture game was not written"
start_on_last_saved_game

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
end_turn_to_autosave turn 90 || fail "no autosave after the turn"
sleep 2
members=$("$writer" "$run" "$newest" --members) || fail "the autosave does not load"
[ "$members" = "members 1 2 3" ] || fail "after the turn the alliance holds: $members"
echo "alliance session: $members"
