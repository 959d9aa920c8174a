#!/usr/bin/env bash
# A scripted session of a space combat fought on the main screen, with the
# game program on a virtual X server of its own (1024 x 768, 24 bits) and
# real X input from xdotool. The combat fixture (WRITER) becomes the last
# saved game; the start menu's third item loads it; ending the turn moves
# the person's fleet into the computer empire's ships and the combat start
# dialog shows both empires' pictures; its Tactical button enters the
# combat display; run and two speed-ups start the clock; the end dialog
# lists the sides left and its Escape returns to the system view. The event
# log's Combat filter lists the combat's entry, and its details link opens
# the combat details, which Escape closes over the log; its replay link
# plays the combat again and returns to the log. After one more
# turn the newest autosave (read by SESSION_GAME_FACTS) holds a combat
# report for each empire, whose combat the combat log beside it holds, and
# the computer empire has ships left exactly when the end dialog listed it;
# the game menu then quits with exit code 0. Shots of each step are kept in
# SHOT_FOLDER.
#
#   combat_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server through xvfb-run unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="combat session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_combat
session_begin combat-session

# Places on the screen (from the fixture's shots) beside the combat's
# (session_lib.sh). The event log: its button is the bar's 12th, its view and filter buttons
# the window's panel buttons 9 (Events) and 17 (Combat); the combat details
# dialog's title strip is the picture's tab colour.
log_x=$((223 + 15 + 39 * 11 + 18)) log_panel_x=$((805 + 60))
details_title=$(((1024 - 800) / 2 + 310)),5,324A6E
log_link=$(dirname "$0")/log_link.py

"$writer" "$run" "$work/combat.gam" >"$work/place.txt" || fail "the fixture game was not written"
start_on_last_saved_game
click "$game" "$end_turn_x" "$end_turn_y"
sleep 2
# The end-of-turn warning's OK.
answer_warning "$game"
park "$game"
expect_pixels start_dialog 60 "$first_picture" "$second_picture"
# Tactical: button 2.
click "$game" $((dialog_left + 295 + 40)) $((dialog_top + 233 + 12))
park "$game"
expect_pixels combat_display 30 "$combat_title"
run_combat_faster
# The end dialog lists the person's empire, which keeps its home planet,
# and the computer empire when ships of it are left.
expect_pixels combat_ended 240 "$combat_title" "$first_picture"
computer_left=0
"$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$second_picture" \
  >/dev/null 2>&1 && computer_left=1
xdotool key Escape
sleep 2
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_combat_back.png" \
  --until "$combat_title" >/dev/null 2>&1 && fail "the combat display did not end"
# The event log after the combat: the Events view's Combat filter lists
# the combat's entry, whose details link opens the combat details; Escape
# closes them and the log's Close button the log.
close_event_log_if_shown
click "$game" "$log_x" "$end_turn_y"
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_combat_log.png" >/dev/null ||
  fail "no window for the event log"
"$panels" "$shots/session_combat_log.png" --event-log || fail "the event log did not open"
click "$game" "$log_panel_x" $((20 + 35 * 8 + 13))
click "$game" "$log_panel_x" $((20 + 35 * 16 + 13))
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_combat_log_combat.png" >/dev/null ||
  fail "no window for the event log's combat entries"
link=$("$log_link" "$shots/session_combat_log_combat.png") ||
  fail "no details link in the event log's combat entry"
# shellcheck disable=SC2086
click "$game" $link
park "$game"
expect_pixels combat_details 10 "$details_title"
xdotool key Escape
sleep 1
park "$game"
"$shot" --pid "$pid" --size 1024x768 --wait 3 "$shots/session_combat_log_back.png" \
  --until "$details_title" >/dev/null 2>&1 && fail "the combat details did not close"
"$panels" "$shots/session_combat_log_back.png" --event-log || fail "the event log did not stay open"
# The entry's Replay link stands 100 pixels right of its details link: it
# plays the combat again on the combat display, and its end returns to the
# event log.
# shellcheck disable=SC2086
set -- $link
click "$game" $(($1 + 100)) "$2"
park "$game"
expect_pixels replay 30 "$combat_title"
# Run, then faster twice; the replay's end dialog closes with Escape.
run_combat_faster
replay_back=0
for ((i = 0; i < 240; ++i)); do
  sleep 1
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_combat_replay_back.png" \
    >/dev/null || fail "no window after the replay"
  if "$panels" "$shots/session_combat_replay_back.png" --event-log 2>/dev/null; then
    replay_back=1
    break
  fi
  "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$first_picture" \
    >/dev/null 2>&1 && xdotool key Escape
done
[ "$replay_back" = 1 ] || fail "the replay did not return to the event log"
click "$game" $((867 + 45)) $((729 + 13))
park "$game"
# One more turn for the autosave that holds the combat.
close_event_log_if_shown
end_turn_to_autosave combat_done 120 || fail "no autosave after the combat"
# The combat log beside the autosave is written after it: the facts are read
# again until the log holds the combat (a busy machine may take a while).
for ((i = 0; i < 30; ++i)); do
  sleep 1
  "$facts" "$run" "$newest" >"$work/facts.txt" || fail "the autosave does not load"
  read -r _ person reports_1 ships_1 held_1 < <(awk '$1 == "combat" && $2 == 1' "$work/facts.txt")
  read -r _ other reports_2 ships_2 held_2 < <(awk '$1 == "combat" && $2 == 2' "$work/facts.txt")
  [ "${held_1:-0}" -ge 1 ] && [ "${held_2:-0}" -ge 1 ] && break
done
[ "${reports_1:-0}" -ge 1 ] && [ "${reports_2:-0}" -ge 1 ] ||
  fail "combat reports $reports_1 and $reports_2: $(cat "$work/facts.txt")"
# The combat log beside the autosave holds the combat's block.
[ "${held_1:-0}" -ge 1 ] && [ "${held_2:-0}" -ge 1 ] ||
  fail "combats kept in the combat log $held_1 and $held_2: $(cat "$work/facts.txt")"
# The losses the game kept agree with the sides the end dialog listed.
if [ "$computer_left" = 1 ]; then
  [ "${ships_2:-0}" -ge 1 ] || fail "listed, but no ship left: $(cat "$work/facts.txt")"
else
  [ "${ships_2:-1}" = 0 ] || fail "not listed, but ships left: $(cat "$work/facts.txt")"
fi
quit_by_game_menu
echo "combat session: passed (ships left $ships_1 and $ships_2)"
