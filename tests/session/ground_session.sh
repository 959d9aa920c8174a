#!/usr/bin/env bash
# A scripted session of the turn's ground combats fought on the main screen,
# with the game program on a virtual X server of its own (1024 x 768, 24
# bits) and real X input from xdotool. The ground fixture (WRITER with
# "ground") becomes the last saved game: the person's troops stand landed on
# two colonies of the computer empire. Ending the turn opens the combat start
# dialog with its one button, which enters the first planet's ground combat
# with the clock stopped; a click on one of the person's troops selects it,
# and a right click on open ground sends it there, which the scene shows as
# its green line. The clock runs until the end dialog; its Escape leads into
# the second planet's ground combat, fought the same way, and its end
# dialog's Escape leaves the combat display for the turn's processing; no
# third combat follows. The newest autosave (read by
# SESSION_GAME_FACTS) shows both planets as the person's colonies; the game
# menu then quits with exit code 0. Shots of each step are kept in
# SHOT_FOLDER.
#
#   ground_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="ground session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_ground
session_begin ground-session

# Places on the screen (from the fixture's shots) beside the combat's
# (session_lib.sh): the status bar's first field reads "Ground Combat" in
# white; the start dialog's one button stands where the space form's first
# does, its light icon at its left, and the second button's place is
# empty; the scene lies above the panels, where the person's troops show
# their red marks and a unit sent to a point its green line.
marker=$(dirname "$0")/combat_marker.py
ground_title=59,8,FFFFFF
fight_x=$((dialog_left + 397 + 40)) fight_y=$((dialog_top + 233 + 12))
fight_icon=$((dialog_left + 397 + 13)),$((dialog_top + 233 + 14)),ECE4BE
second_icon=$((dialog_left + 295 + 13)),$((dialog_top + 233 + 14)),ECE4BE
scene=(40 40 944 480)

# One planet's ground combat from its start dialog to its end dialog's
# Escape: the dialog's one button enters it with the clock stopped; a unit
# of the person's, chosen by a click on its mark, is sent with a right click
# to open ground below the colony and shows its green line; then the clock
# runs until the end dialog lists the person's empire.
fight_ground_combat() {
  local step=$1 unit
  expect_pixels "start_dialog_$step" 60 "$first_picture" "$second_picture" "$fight_icon"
  "$shot" --pid "$pid" --size 1024x768 --wait 1 "$work/probe.png" --until "$second_icon" \
    >/dev/null 2>&1 && fail "the ground start dialog shows a second button"
  click "$game" "$fight_x" "$fight_y"
  park "$game"
  expect_pixels "combat_$step" 30 "$ground_title"
  # The title shows before the battlefield's first frame in a slow build: the
  # scene is looked at again until the person's troops stand in it.
  local tries
  for ((tries = 0; tries < 15; ++tries)); do
    unit=$("$marker" "$shots/${shot_prefix}_combat_$step.png" own "${scene[@]}" 2>/dev/null) &&
      break
    sleep 1
    snap "combat_$step"
  done
  [ -n "$unit" ] || fail "the scene shows no troops of the person"
  # The clock stands, so a choice or an order a busy program lost is given
  # again to the same unit.
  local sent=0 waits
  for ((tries = 0; tries < 3 && !sent; ++tries)); do
    # shellcheck disable=SC2086
    click "$game" $unit
    park "$game"
    click "$game" 480 540 3
    park "$game"
    for ((waits = 0; waits < 5; ++waits)); do
      sleep 1
      snap "sent_$step"
      "$marker" "$shots/${shot_prefix}_sent_$step.png" line "${scene[@]}" >/dev/null 2>&1 &&
        sent=1 && break
    done
  done
  [ "$sent" = 1 ] || fail "the unit sent to a point shows no green line"
  run_combat_faster 3
  expect_pixels "combat_ended_$step" 240 "$ground_title" "$first_picture"
  xdotool key Escape
  sleep 2
  park "$game"
}

"$writer" "$run" "$work/ground.gam" ground >"$work/place.txt" ||
  fail "the fixture game was not written"
read -r _ first second < <(awk '$1 == "ground"' "$work/place.txt")
start_on_last_saved_game
end_turn_past_warning
park "$game"
fight_ground_combat 1
fight_ground_combat 2
# Out of the combat display: no combat title and no further start dialog.
expect_gone "$shots/${shot_prefix}_back.png" 10 "$ground_title" ||
  fail "the ground combat display did not end"
"$shot" --pid "$pid" --size 1024x768 --wait 3 "$work/probe.png" --until "$first_picture" \
  >/dev/null 2>&1 && fail "a third combat dialog opened"
# The turn goes on to its autosave, which holds both planets as the
# person's colonies.
for ((i = 0; i < 60; ++i)); do
  newest=$(newest_autosave "$work/ground.gam")
  [ -n "$newest" ] && break
  sleep 1
done
[ -n "$newest" ] || fail "no autosave after the ground combats"
read_autosave_facts
grep -q "^colony $first " "$work/facts.txt" || fail "planet $first not taken: $(cat "$work/facts.txt")"
grep -q "^colony $second " "$work/facts.txt" ||
  fail "planet $second not taken: $(cat "$work/facts.txt")"
close_event_log_if_shown
quit_by_game_menu
echo "ground session: passed (planets $first and $second taken)"
