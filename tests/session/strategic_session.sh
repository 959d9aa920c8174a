#!/usr/bin/env bash
# A scripted session of a space combat fought in the strategic combat
# window, with the game program on a virtual X server of its own (1024 x
# 768, 24 bits) and real X input from xdotool. The combat fixture (WRITER)
# becomes the last saved game; the start menu's third item loads it; ending
# the turn brings the combat start dialog, whose Strategic button (button 1)
# opens the strategic combat window, where a right click on a piece's card
# opens its combat report; its fastest-but-one speed (button 14)
# and Start run the combat to its end, when Pause and Resume turn inactive
# and Close shows; Close returns to the system view. After one more turn the
# newest autosave (read by SESSION_GAME_FACTS) holds a combat report for
# each empire. Shots of each step are kept in SHOT_FOLDER.
#
#   strategic_session.sh OVX X_SCREENSHOT WRITER SESSION_GAME_FACTS SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit; the program is ended
# however the script ends; its private program folder, with the autosaves
# it made, goes with it.
set -euo pipefail
session="strategic session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 writer=$3 facts=$4 shots=$5
shot_prefix=session_strategic
session_begin strategic-session

# The report frame stands centred, its title strip's colour at (450, 41);
# its bottom panel's damage summary starts at (600, 230).
report_title=450,41,344E74
values=$(dirname "$0")/values_shown.py

"$writer" "$run" "$work/combat.gam" >"$work/place.txt" || fail "the fixture game was not written"
start_on_last_saved_game
end_turn_past_warning
park "$game"
expect_pixels start_dialog 60 "$first_picture" "$second_picture"
# Strategic: button 1.
click "$game" $((dialog_left + 397 + 40)) $((dialog_top + 233 + 12))
park "$game"
# In the window Pause and Resume (panel buttons 19 and 20) turn inactive
# at the end.
inactive_pause=$panel_x,$(panel_y 19),3A3C42
inactive_resume=$panel_x,$(panel_y 20),3A3C42
expect_pixels strategic_window 30 "$panel_x,$(panel_y 18),263A58"
# A right click on the person's ship, the second card of the attackers'
# list after the home planet's, opens that ship's combat report over the
# window, on its damage page with the ship's deck plan and damage summary;
# its Close closes it. A click that comes while the window is still getting
# ready is lost (the cards show before it takes input on a loaded machine):
# then it is clicked again.
for ((try = 1; try <= 3; ++try)); do
  click "$game" $((22 + 111 + 3 + 55)) 376 3
  park "$game"
  "$shot" --pid "$pid" --size 1024x768 --wait 10 "$shots/session_strategic_card_report.png" \
    --until "$report_title" >/dev/null 2>&1 && break
done
[ "$try" -le 3 ] || fail "no report frame after a right click on a card"
"$values" "$shots/session_strategic_card_report.png" 600 230 150 14 630 614 50 14 ||
  fail "the card's report shows no damage summary"
click "$game" 689 718
park "$game"
expect_gone "$shots/session_strategic_card_closed.png" 10 "$report_title" ||
  fail "the card's report did not close"
click "$game" "$panel_x" "$(panel_y 14)"
click "$game" "$panel_x" "$(panel_y 18)"
park "$game"
expect_pixels strategic_ended 240 "$inactive_pause" "$inactive_resume"
# Close, alone at the bottom right.
click "$game" "$close_x" "$close_y"
sleep 2
park "$game"
expect_gone "$shots/session_strategic_back.png" 10 "$inactive_pause" ||
  fail "the strategic window did not close"
# One more turn for the autosave that holds the combat.
close_event_log_if_shown
end_turn_to_autosave combat_done 120 || fail "no autosave after the combat"
read_autosave_facts
read -r _ person reports_1 ships_1 < <(awk '$1 == "combat" && $2 == 1' "$work/facts.txt")
read -r _ other reports_2 ships_2 < <(awk '$1 == "combat" && $2 == 2' "$work/facts.txt")
[ "${reports_1:-0}" -ge 1 ] && [ "${reports_2:-0}" -ge 1 ] ||
  fail "combat reports $reports_1 and $reports_2: $(cat "$work/facts.txt")"
echo "strategic session: passed (ships left $ships_1 and $ships_2)"
