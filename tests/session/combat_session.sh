#!/usr/bin/env bash
# A scripted session of a space combat fought on the main screen, with the
# game program on a virtual X server of its own (1024 x 768, 24 bits) and real
# X input from xdotool. The decisive combat fixture (WRITER), the person's two
# ships of two weapons each in one fleet against two unarmed ships of the
# computer's without drives, becomes the last saved game; the start menu's
# third item loads it; ending the turn moves the person's fleet into the
# computer empire's ships and the combat start dialog shows both empires'
# pictures; its Tactical button enters the combat display with the clock
# stopped. A click on the overview brings the ships into view; a drag round
# the person's two ships selects both and the formation key releases them; one
# ship clicked, the move key and a click on empty space draw its green move
# line; both dragged round again, the fire-at key and a click on an enemy ship
# draw their target lines from blue to red; a drag round the computer's two
# ships selects them. Two speed-ups, the run-time list's 15 seconds and run
# run the clock 15 s and hold it (read from the status bar); its first row and
# run make the clock run four times as fast as time passes (two shots 1 s
# apart), then slower, twice as fast as time passes, while the computer's
# ships are destroyed: each leaves the sector list and the combat's overview
# at a status-bar time the session keeps. The end dialog lists only the
# person's empire and its Escape returns to the system view. The event log's
# Combat filter lists the combat's entry, and its details link opens the
# combat details, listing both of the computer's ships destroyed, which Escape
# closes over the log; its replay link plays the combat again (the computer's
# ships clicked into the sector list), the same ships leaving at the same
# status-bar times (within one 50 ms sample and a frame of the display) and
# ending at the clock and with the sides of the combat fought, and returns to
# the log. After one more turn the newest autosave (read by
# SESSION_GAME_FACTS) holds a combat report for each empire, whose combat the
# combat log beside it holds, the report counts both of the computer's ships
# lost, the computer empire has no ships left, and each of the person's ships
# that fired fired first at the enemy it was aimed at; the game menu then
# quits with exit code 0. Shots of each step are kept in SHOT_FOLDER.
#
#   combat_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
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
log_link=$(dirname "$0")/log_link.py details_losses=$(dirname "$0")/details_losses.py
# The combat display: the quadrant map's overview and the open scene above
# the panels; a drag selects the ships within drag_reach pixels of the
# person's marks; a move is sent move_reach pixels beside it; with two
# pieces selected the sector list's second entry shows its owner's emblem
# (the person's red).
marker=$(dirname "$0")/combat_marker.py lines=$(dirname "$0")/combat_lines.py
clock=$(dirname "$0")/combat_clock.py watch=$(dirname "$0")/combat_watch.py
overview=(20 565 250 195) scene=(40 40 944 480)
drag_reach=40 move_reach=150
# How far apart in ms the ends of a combat and its replay may lie: a few
# frames' steps, or one step of the replay's last frames and a sample more
# when a busy machine makes those longer.
replay_end_within=500
# How far apart in ms a ship may leave a combat and its replay: one sample of
# the combat log (and a frame of the display, which combat_watch.py adds). The replay runs four times as fast up to this many ms
# before the combat's first loss, then twice as fast as time passes.
loss_within=50 replay_slow_before=4000
# The orders panel's run and faster buttons (1 and 4); the run-time list's
# title strip, its sixth row (15 seconds) and its Choose button.
run_x=$((784 + 8 + 17)) faster_x=$((784 + 8 + 38 * 3 + 17)) orders_y=$((574 + 39 + 17))
slower_x=$((784 + 8 + 38 * 2 + 17))
run_times_title=400,190,344E74
run_time_x=350 run_time_first_y=234 run_time_15_y=339 choose_x=577 choose_y=544
second_entry_emblem=418,622,961E28
# With the computer's two ships selected both entries show its emblem.
enemy_emblems=("302,618,1E5AA0" "416,618,1E5AA0")

# Slower once: from four times as fast as time passes to twice as fast.
run_combat_twice_as_fast() {
  click "$game" "$slower_x" "$orders_y"
  park "$game"
}

# The watch of the combat's overview and clock (combat_watch.py) into the
# work folder's file, ended however the script ends.
watch_pid=
start_watch() {
  "$watch" watch "$game" 300 "$work/$1" &
  watch_pid=$!
}
stop_watch() {
  if [ -n "$watch_pid" ]; then
    kill "$watch_pid" 2>/dev/null || true
    wait "$watch_pid" 2>/dev/null || true
  fi
  watch_pid=
}
trap 'stop_watch; session_finish' EXIT

"$writer" "$run" "$work/combat.gam" decisive >"$work/place.txt" ||
  fail "the fixture game was not written"
start_on_last_saved_game
end_turn_past_warning
park "$game"
expect_pixels start_dialog 60 "$first_picture" "$second_picture"
# Tactical: button 2.
click "$game" $((dialog_left + 295 + 40)) $((dialog_top + 233 + 12))
park "$game"
expect_pixels combat_display 30 "$combat_title"
# The person's ships come from the edge of the combat area: a click on their
# mark in the overview brings them and the enemy's into view. A busy
# machine may show the display's title before the overview's first marks,
# so the display is looked at again for some seconds.
own_mark=
for ((try = 1; try <= 10; ++try)); do
  own_mark=$("$marker" "$shots/session_combat_combat_display.png" own "${overview[@]}") && break
  own_mark=
  sleep 1
  snap combat_display
done
[ -n "$own_mark" ] || fail "the overview shows no ship of the person"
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
# A drag round the box LEFT TOP RIGHT BOTTOM, drag_reach beyond it, selects
# the ships in it: it moves in steps, as a hand does; a busy machine may miss
# one, so it is tried again until the sector list shows both ships, with
# the pixels given; the last shot is kept as the step NAME.
drag_round() {
  local left=$1 top=$2 right=$3 bottom=$4 name=$5 try step p all
  shift 5
  for ((try = 0; try < 3; ++try)); do
    move_pointer "$game" $((left - drag_reach)) $((top - drag_reach))
    sleep 0.2
    xdotool mousedown 1
    for ((step = 1; step <= 4; ++step)); do
      move_pointer "$game" \
        $((left - drag_reach + (right - left + 2 * drag_reach) * step / 4)) \
        $((top - drag_reach + (bottom - top + 2 * drag_reach) * step / 4))
      sleep 0.2
    done
    xdotool mouseup 1
    park "$game"
    all=1
    for p in "$@"; do
      "$shot" --pid "$pid" --size 1024x768 --wait 3 "$shots/session_combat_$name.png" \
        --until "$p" >/dev/null 2>&1 || all=0
    done
    [ "$all" = 1 ] && return 0
  done
  return 1
}
drag_round_own_ships() {
  drag_round "$own_left" "$own_top" "$own_right" "$own_bottom" selected "$second_entry_emblem" ||
    fail "the drag round the person's ships did not select both"
}
# The box round the computer's ships in the scene of the shot (they cannot
# move, and stand beside the home planet): in enemy_box.
enemy_box_in() {
  "$marker" "$1" enemy "${scene[@]}" --all >"$work/enemies.txt" || return 1
  read -r -a enemy_box < <(awk 'NR == 1 { l = r = $1; t = b = $2 }
    { l = $1 < l ? $1 : l; r = $1 > r ? $1 : r; t = $2 < t ? $2 : t; b = $2 > b ? $2 : b }
    END { print l, t, r, b }' "$work/enemies.txt")
}
# Both of the computer's ships selected: the sector list lists them while
# they last, which the watch of the combat reads.
drag_round_enemy_ships() {
  drag_round "${enemy_box[@]}" "$1" "${enemy_emblems[@]}" ||
    fail "the drag round the computer's ships did not select both"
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
# The computer's ships selected for the watch.
enemy_box_in "$shots/session_combat_in_view.png" || fail "the scene shows no ship of the computer"
drag_round_enemy_ships enemies_selected
# Faster twice while stopped, then the run-time list (Backspace): its
# 15 seconds and run run the clock 15 s, then hold it.
click "$game" "$faster_x" "$orders_y"
click "$game" "$faster_x" "$orders_y"
xdotool key BackSpace
sleep 1
expect_pixels run_times 10 "$run_times_title"
click "$game" "$run_time_x" "$run_time_15_y"
click "$game" "$choose_x" "$choose_y"
start_watch fought.txt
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
# It stops on the first step past 15 s. A step is one frame's time, which
# the game takes as 500 ms at most, at the speed's four times: on a loaded
# machine a frame of 120 ms already overshoots by 480 ms.
[ "$held" -ge 15000 ] && [ "$held" -lt 17000 ] || fail "the clock held at $held ms, not 15 s"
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
# Twice as fast as time passes for the rest of the combat, so that each
# loss is seen within a frame or two.
run_combat_twice_as_fast
# The end dialog lists the person's empire, which keeps its home planet,
# and not the computer empire, whose ships were all destroyed.
expect_pixels combat_ended 240 "$combat_title" "$first_picture"
stop_watch
computer_left=0
"$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$second_picture" \
  >/dev/null 2>&1 && computer_left=1
[ "$computer_left" = 0 ] || fail "the end dialog lists the computer empire as well"
# The clock holds where the combat ended while the end dialog shows: it is
# read from a shot taken after the dialog was seen (the wait's shot may come
# before the end).
snap combat_ended
ended_at=$("$clock" "$shots/session_combat_combat_ended.png") || fail "the end's clock does not read"
"$watch" losses "$work/fought.txt" >"$work/fought_losses.txt"
[ "$(wc -l <"$work/fought_losses.txt")" = 2 ] ||
  fail "not both of the computer's ships were seen to leave: $(tail -5 "$work/fought.txt")"
read -r first_loss _ <"$work/fought_losses.txt" 
xdotool key Escape
sleep 2
park "$game"
# None of the computer's ships is left to meet again in the turn.
expect_gone "$shots/session_combat_back.png" 10 "$combat_title" ||
  fail "the combat display did not end"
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
# The details list both of the computer's ships destroyed, none of the
# person's.
computer_lost=$("$details_losses" "$shots/session_combat_combat_details.png" 1E5AA0)
person_lost=$("$details_losses" "$shots/session_combat_combat_details.png" 961E28)
[ "$computer_lost" = 2 ] && [ "$person_lost" = 0 ] ||
  fail "the combat details list $computer_lost of the computer's ships destroyed," \
    "$person_lost of the person's"
xdotool key Escape
sleep 1
park "$game"
expect_gone "$shots/session_combat_log_back.png" 10 "$details_title" ||
  fail "the combat details did not close"
"$panels" "$shots/session_combat_log_back.png" --event-log || fail "the event log did not stay open"
# The entry's Replay link stands 100 pixels right of its details link: it
# plays the combat again on the combat display, and its end returns to the
# event log.
# shellcheck disable=SC2086
set -- $link
click "$game" $(($1 + 100)) "$2"
park "$game"
expect_pixels replay 30 "$combat_title"
# The replay's scene shows the computer's ships once their mark in the
# overview is clicked; both are selected for the watch.
snap replay_start
if ! enemy_box_in "$shots/session_combat_replay_start.png"; then
  enemy_mark=$("$marker" "$shots/session_combat_replay_start.png" enemy "${overview[@]}") ||
    fail "the replay's overview shows no ship of the computer"
  # shellcheck disable=SC2086
  click "$game" $enemy_mark
  park "$game"
  snap replay_in_view
  enemy_box_in "$shots/session_combat_replay_in_view.png" ||
    fail "the replay's scene shows no ship of the computer"
fi
# A replay's drag selects nothing: the first of the computer's ships is
# clicked, the second added with Shift.
read -r first_x first_y < <(sed -n 1p "$work/enemies.txt")
read -r second_x second_y < <(sed -n 2p "$work/enemies.txt")
[ -n "${second_y:-}" ] || fail "the replay's scene shows one ship of the computer"
click "$game" "$first_x" "$first_y"
xdotool keydown shift
click "$game" "$second_x" "$second_y"
xdotool keyup shift
park "$game"
expect_pixels replay_enemies_selected 5 "${enemy_emblems[@]}"
# Run and faster twice up to a little before the first loss, then twice as
# fast as time passes, as the combat ran; the replay's end dialog closes
# with Escape.
start_watch replayed.txt
run_combat_faster
for ((i = 0; i < 120; ++i)); do
  snap replay_clock
  now=$("$clock" "$shots/session_combat_replay_clock.png") || now=0
  [ "$now" -ge $((first_loss - replay_slow_before)) ] && break
  sleep 0.2
done
run_combat_twice_as_fast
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
    stop_watch
    xdotool key Escape
  fi
done
[ "$replay_back" = 1 ] || fail "the replay did not return to the event log"
# The replay ends as the combat fought did: at the same clock, within the
# steps of its last frames, with the same sides left.
[ -n "${replay_at:-}" ] || fail "the replay showed no end dialog"
step=$(("$("$watch" step "$work/replayed.txt")" + loss_within))
within=$((step > replay_end_within ? step : replay_end_within))
diff=$((replay_at > ended_at ? replay_at - ended_at : ended_at - replay_at))
[ "$diff" -le "$within" ] && [ "$replay_left" = "$computer_left" ] ||
  fail "the replay ended at $replay_at ms (computer left $replay_left), the combat at $ended_at"
# The same ships leave the replay's overview at the times they left the
# combat's.
"$watch" same "$work/fought.txt" "$work/replayed.txt" "$loss_within" ||
  fail "the replay's losses differ from the combat's"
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
# The losses the game kept agree with the end dialog: none of the
# computer's ships is left, and the combat's report, whose entry and details
# the event log shows, counts both lost, its loss table both come and none
# left.
[ "${ships_2:-1}" = 0 ] || fail "not listed, but ships left: $(cat "$work/facts.txt")"
lost=$(awk '$1 == "lost" && $3 == 2' "$work/facts.txt" | wc -l)
[ "$lost" = 2 ] || fail "the report counts $lost of the computer's ships lost: $(cat "$work/facts.txt")"
awk '$1 == "losses" && $2 == 2 { came += $3; left += $4 } END { exit !(came == 2 && left == 0) }' \
  "$work/facts.txt" || fail "the computer's loss table: $(grep '^losses' "$work/facts.txt")" 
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
echo "combat session: passed (ships left $ships_1 and $ships_2; losses after and by ms:" \
  "$(tr '\n' ' ' <"$work/fought_losses.txt")in the combat," \
  "$("$watch" losses "$work/replayed.txt" | tr '\n' ' ')in the replay)"
