#!/usr/bin/env bash
# A scripted session of a space combat fought on the main screen, with the
# game program on a virtual X server of its own (1024 x 768, 24 bits) and
# real X input from xdotool. The combat fixture (WRITER), the person's two
# ships in one fleet, becomes the last saved game; the start menu's third
# item loads it; ending the turn moves the person's fleet into the computer
# empire's ships and the combat start
# dialog shows both empires' pictures; its Tactical button enters the
# combat display with the clock stopped. A click on the overview brings the
# ships into view; a drag round the person's two ships selects both and
# the formation key releases them; one ship clicked, the move key and a
# click on empty space draw its green move line; both dragged round again,
# the fire-at key and a click on an enemy ship draw their target lines from
# blue to red. Two speed-ups, the run-time list's 15 seconds
# and run run the clock 15 s and hold it (read from the status bar); its
# first row and run make the clock run four times as fast as time passes
# (two shots 1 s apart). The end dialog lists the sides left and its Escape
# returns to the system view; ships that meet again fight the same way. The
# event log's Combat filter lists the combat's entry, and its details link opens
# the combat details, which Escape closes over the log; its replay link
# plays the combat again, ending at the clock and with the sides of the
# combat fought, and returns to the log. After one more
# turn the newest autosave (read by SESSION_GAME_FACTS) holds a combat
# report for each empire, whose combat the combat log beside it holds, and
# the computer empire has ships left exactly when the last end dialog
# listed it, and each of the person's ships that fired fired first at the
# enemy it was aimed at; the game menu then quits with exit code 0. Shots of
# each step are kept in SHOT_FOLDER.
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
# The combat display: the quadrant map's overview and the open scene above
# the panels; a drag selects the ships within drag_reach pixels of the
# person's marks; a move is sent move_reach pixels beside it; with two
# pieces selected the sector list's second entry shows its owner's emblem
# (the person's red).
marker=$(dirname "$0")/combat_marker.py lines=$(dirname "$0")/combat_lines.py
clock=$(dirname "$0")/combat_clock.py
overview=(20 565 250 195) scene=(40 40 944 480)
drag_reach=40 move_reach=150
# How far apart in ms the ends of a combat and its replay may lie: a frame's
# step at the fastest speed on a busy machine.
replay_end_within=500
# The orders panel's run and faster buttons (1 and 4); the run-time list's
# title strip, its sixth row (15 seconds) and its Choose button.
run_x=$((784 + 8 + 17)) faster_x=$((784 + 8 + 38 * 3 + 17)) orders_y=$((574 + 39 + 17))
run_times_title=400,190,344E74
run_time_x=350 run_time_first_y=234 run_time_15_y=339 choose_x=577 choose_y=544
second_entry_emblem=418,622,961E28

# Run and faster three times.
run_combat_fastest() {
  run_combat_faster
  click "$game" "$faster_x" "$orders_y"
  park "$game"
}

"$writer" "$run" "$work/combat.gam" fleet >"$work/place.txt" || fail "the fixture game was not written"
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
# The person's ships come from the edge of the combat area: a click on their
# mark in the overview brings them and the enemy's into view.
own_mark=$("$marker" "$shots/session_combat_combat_display.png" own "${overview[@]}") ||
  fail "the overview shows no ship of the person"
# shellcheck disable=SC2086
click "$game" $own_mark
park "$game"
snap in_view
read -r own_x own_y < <("$marker" "$shots/session_combat_in_view.png" own "${scene[@]}") ||
  fail "the scene shows no ship of the person"
read -r enemy_x enemy_y < <("$marker" "$shots/session_combat_in_view.png" enemy "${scene[@]}") ||
  fail "the scene shows no enemy ship"
# The box round all the person's marks; the move's point is the first of
# three beside the chosen ship that lies clear of every mark.
"$marker" "$shots/session_combat_in_view.png" own "${scene[@]}" --all >"$work/own.txt"
"$marker" "$shots/session_combat_in_view.png" enemy "${scene[@]}" --all >"$work/enemy.txt" || true
read -r own_left own_top own_right own_bottom < <(awk 'NR == 1 { l = r = $1; t = b = $2 }
  { l = $1 < l ? $1 : l; r = $1 > r ? $1 : r; t = $2 < t ? $2 : t; b = $2 > b ? $2 : b }
  END { print l, t, r, b }' "$work/own.txt")
read -r move_x move_y < <(cat "$work/own.txt" "$work/enemy.txt" | awk -v x="$own_x" -v y="$own_y" \
  -v d="$move_reach" 'BEGIN { n = split((x - d) " " y " " (x + d) " " y " " x " " (y - d), c, " ") }
  { mx[NR] = $1; my[NR] = $2 }
  END { for (i = 1; i < n; i += 2) { ok = c[i] > 60 && c[i] < 960 && c[i + 1] > 60
      for (m in mx) if ((mx[m] - c[i]) ^ 2 + (my[m] - c[i + 1]) ^ 2 < 80 ^ 2) ok = 0
      if (ok) { print c[i], c[i + 1]; exit } } }')
[ -n "${move_x:-}" ] || fail "no clear point for the move beside the ship"
# A drag round the person's ships selects both: it moves in steps, as a
# hand does; a busy machine may miss one, so it is tried again until the
# sector list shows both ships.
drag_round_own_ships() {
  local try step
  for ((try = 0; try < 3; ++try)); do
    xdotool mousemove --sync --window "$game" $((own_left - drag_reach)) $((own_top - drag_reach))
    sleep 0.2
    xdotool mousedown 1
    for ((step = 1; step <= 4; ++step)); do
      xdotool mousemove --sync --window "$game" \
        $((own_left - drag_reach + (own_right - own_left + 2 * drag_reach) * step / 4)) \
        $((own_top - drag_reach + (own_bottom - own_top + 2 * drag_reach) * step / 4))
      sleep 0.2
    done
    xdotool mouseup 1
    park "$game"
    "$shot" --pid "$pid" --size 1024x768 --wait 3 "$shots/session_combat_selected.png" \
      --until "$second_entry_emblem" >/dev/null 2>&1 && return 0
  done
  fail "the drag round the person's ships did not select both"
}
# Both leave the fleet's formation (B); one of them, clicked, the move key
# (M) and a click on empty space: its green move line runs there.
drag_round_own_ships
xdotool key b
sleep 0.3
click "$game" "$own_x" "$own_y"
xdotool key m
sleep 0.5
click "$game" "$move_x" "$move_y"
park "$game"
snap move_line
"$lines" "$shots/session_combat_move_line.png" move "$own_x" "$own_y" "$move_x" "$move_y" ||
  fail "no move line toward the point"
# Both again, the fire-at key (A) and a click on an enemy ship: their
# lines run from blue at the ships to red at the enemy.
drag_round_own_ships
xdotool key a
sleep 0.5
click "$game" "$enemy_x" "$enemy_y"
park "$game"
snap fire_lines
"$lines" "$shots/session_combat_fire_lines.png" target "$own_x" "$own_y" "$enemy_x" "$enemy_y" ||
  fail "no target line from the person's ships to the enemy"
# Faster twice while stopped, then the run-time list (Backspace): its
# 15 seconds and run run the clock 15 s, then hold it.
click "$game" "$faster_x" "$orders_y"
click "$game" "$faster_x" "$orders_y"
xdotool key BackSpace
sleep 1
expect_pixels run_times 10 "$run_times_title"
click "$game" "$run_time_x" "$run_time_15_y"
click "$game" "$choose_x" "$choose_y"
click "$game" "$run_x" "$orders_y"
park "$game"
held=
for ((i = 0; i < 30; ++i)); do
  sleep 1
  snap held
  now=$("$clock" "$shots/session_combat_held.png") || fail "the clock does not read"
  [ "$now" = "$held" ] && break
  held=$now
done
# It stops on the first step past 15 s: a frame of a quick machine at most.
[ "$held" -ge 15000 ] && [ "$held" -le 15400 ] || fail "the clock held at $held ms, not 15 s"
# The run-time list's first row runs until paused; run: the clock runs four
# times as fast as time passes.
xdotool key BackSpace
sleep 1
expect_pixels run_times_again 10 "$run_times_title"
click "$game" "$run_time_x" "$run_time_first_y"
click "$game" "$choose_x" "$choose_y"
click "$game" "$run_x" "$orders_y"
park "$game"
snap clock_1
first_at=$(date +%s%N)
sleep 1
snap clock_2
second_at=$(date +%s%N)
first=$("$clock" "$shots/session_combat_clock_1.png") || fail "the first clock does not read"
second=$("$clock" "$shots/session_combat_clock_2.png") || fail "the second clock does not read"
rate=$(((second - first) * 100000000 / (second_at - first_at)))
[ "$rate" -ge 300 ] && [ "$rate" -le 500 ] ||
  fail "the clock ran ${rate}% of the time passed ($first to $second ms)"
# Faster once more for the rest of the combat.
click "$game" "$faster_x" "$orders_y"
park "$game"
# The end dialog lists the person's empire, which keeps its home planet,
# and the computer empire when ships of it are left.
expect_pixels combat_ended 240 "$combat_title" "$first_picture"
computer_left=0
"$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$second_picture" \
  >/dev/null 2>&1 && computer_left=1
# The clock holds where the combat ended while the end dialog shows.
ended_at=$("$clock" "$shots/session_combat_combat_ended.png") || fail "the end's clock does not read"
ended=("$ended_at:$computer_left")
xdotool key Escape
sleep 2
park "$game"
# Ships that fled the first combat may meet again in the turn: each further
# combat is fought the same way, and its end dialog tells the sides left.
for ((round = 2; round <= 3; ++round)); do
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$work/probe.png" --until "$second_picture" \
    >/dev/null 2>&1 || break
  click "$game" $((dialog_left + 295 + 40)) $((dialog_top + 233 + 12))
  park "$game"
  expect_pixels combat_display_$round 30 "$combat_title"
  run_combat_fastest
  expect_pixels combat_ended_$round 240 "$combat_title" "$first_picture"
  computer_left=0
  "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$second_picture" \
    >/dev/null 2>&1 && computer_left=1
  ended_at=$("$clock" "$shots/session_combat_combat_ended_$round.png") ||
    fail "the end's clock does not read"
  ended+=("$ended_at:$computer_left")
  xdotool key Escape
  sleep 2
  park "$game"
done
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
# Run, then faster three times; the replay's end dialog closes with Escape.
run_combat_fastest
replay_back=0
for ((i = 0; i < 240; ++i)); do
  sleep 1
  "$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/session_combat_replay_back.png" \
    >/dev/null || fail "no window after the replay"
  if "$panels" "$shots/session_combat_replay_back.png" --event-log 2>/dev/null; then
    replay_back=1
    break
  fi
  if "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$first_picture" \
    >/dev/null 2>&1; then
    snap replay_ended
    replay_left=0
    "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$second_picture" \
      >/dev/null 2>&1 && replay_left=1
    replay_at=$("$clock" "$shots/session_combat_replay_ended.png") ||
      fail "the replay's end clock does not read"
    xdotool key Escape
  fi
done
[ "$replay_back" = 1 ] || fail "the replay did not return to the event log"
# The replay ends as one of the combats fought did: at the same clock, within
# the steps of a frame at the fastest speed, with the same sides left.
[ -n "${replay_at:-}" ] || fail "the replay showed no end dialog"
same=0
for end in "${ended[@]}"; do
  at=${end%:*} left=${end#*:}
  diff=$((replay_at > at ? replay_at - at : at - replay_at))
  [ "$diff" -le "$replay_end_within" ] && [ "$left" = "$replay_left" ] && same=1
done
[ "$same" = 1 ] || fail "the replay ended at $replay_at ms (computer left $replay_left), the combats at ${ended[*]}"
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
# The weapon-fired records of the person's ships begin with the enemy ship
# both were aimed at: each ship's first one names it.
enemies=$(awk '$1 == "piece" && $3 == 2 { printf " %s ", $2 }' "$work/facts.txt")
read -r aimed targets < <(awk '$1 == "piece" && $3 == 1 { own[$2] = 1 }
  $1 == "fired" && own[$2] && !($2 in first) { first[$2] = $4; n++ }
  END { for (p in first) t[first[p]] = 1; for (x in t) { m++; last = x }; print n + 0, m == 1 ? last : 0 }' \
  "$work/facts.txt")
[ "$aimed" -ge 1 ] && [[ "$enemies" == *" $targets "* ]] ||
  fail "the person's ships did not fire first at one enemy: $(grep '^fired' "$work/facts.txt" | head)"
quit_by_game_menu
echo "combat session: passed (ships left $ships_1 and $ships_2)"
