#!/usr/bin/env bash
# A scripted session of the start menu with the game program on a virtual X
# server of its own (1024 x 768, 24 bits), on SDL's X11 driver, with real X
# input from xdotool; each step is checked by pixels of the window whose
# colours the script reads from the program folder's own pictures. A key
# ends the intro and the menu shows; the credits button shows the credits
# and their close button leaves them; Ctrl+U asks for the game type, whose
# OK reloads the game data for it and opens the utility menu, which Esc
# leaves open and its close button closes; the quick start window's race
# portrait, when clicked, opens the zoom window, which Esc closes; back at
# the start menu, the tutorial button starts the tutorial, whose first page
# stands beside the main screen at the bottom centre.
#
#   startmenu_session.sh OVX X_SCREENSHOT SHOT_FOLDER
#
# It starts its own X server unless one is already given in
# OVX_SESSION_INSIDE. Every wait has a time limit, and the program is ended
# however the script ends; its private program folder goes with it.
set -euo pipefail
session="startmenu session"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
session_own_x_server "$0" "$@"

ovx=$1 shot=$2 shots=$3
park_x=1010 park_y=10 shot_prefix=startmenu
session_begin startmenu
ui=$program/pictures/ui

start_program
play_from_startup
park "$game"

# 1. A key ends the intro: the menu's button bed and its frame show.
menu_frame="216,676,$(colour_of "$ui/Dlg_Intro.bmp" 216 676)"
end_intro
expect_pixels start_menu 10 "$menu_frame"

# 2. The credits and back: the credits close button's bed frame shows, then
# the menu's again.
click "$game" $((231 + 145 * 2 + 64)) $((688 + 43 + 13))
park "$game"
credits_frame="434,673,$(colour_of "$ui/Dlg_Credits.bmp" 434 673)"
expect_pixels credits 5 "$credits_frame"
click "$game" $((449 + 64)) $((686 + 13))
park "$game"
expect_pixels start_menu_after_credits 5 "$menu_frame"

# 3. Ctrl+U: the game type window (centred), OK on the first type by name
# (Skirmish), the reload, then the utility menu, which Esc leaves open.
xdotool key ctrl+u
gt_left=$(((1024 - 536) / 2)) gt_top=$(((768 - 546) / 2))
type_window="$((gt_left + 12)),$((gt_top + 520)),$(colour_of "$ui/Dlg_Select_GameType.bmp" 12 520)"
expect_pixels game_type 5 "$type_window"
click "$game" $((gt_left + 308 + 45)) $((gt_top + 485 + 13))
park "$game"
um_left=$(((1024 - 294) / 2)) um_top=$(((768 - 632) / 2))
crest="$((um_left + 147)),$((um_top + 140)),$(colour_of "$ui/Dlg_Game_Menu.bmp" 147 140)"
expect_pixels utility_menu 30 "$crest"
xdotool key Escape
sleep 1
expect_pixels utility_menu_after_esc 2 "$crest"
click "$game" $((um_left + 99 + 45)) $((um_top + 595 + 13))
park "$game"
expect_pixels start_menu_after_utilities 5 "$menu_frame"

# 4. Quick start (the set-up question answered No, the standard game), the
# first empire, and a click on its race portrait: the zoom window.
click "$game" $((231 + 64)) $((688 + 13))
sleep 0.5
click "$game" $(((1024 - 522) / 2 + 397 + 40)) $(((768 - 292) / 2 + 233 + 12))
sleep 0.5
click "$game" $((gt_left + 24 + 100)) $((gt_top + 45 + 20 + 10))
click "$game" $((gt_left + 308 + 45)) $((gt_top + 485 + 13))
park "$game"
list_header="22,44,$(colour_of "$ui/Dlg_QuickStart.bmp" 22 44)"
expect_pixels quick_start 30 "$list_header"
click "$game" $((24 + 120)) $((70 + 17))
sleep 1
click "$game" $((325 + 64)) $((274 + 64))
park "$game"
zoom_left=$(((1024 - 528) / 2)) zoom_top=$(((768 - 566) / 2))
zoom_fill="$((zoom_left + 400)),$((zoom_top + 400)),$(colour_of "$ui/Dlg_Zoom.bmp" 400 400)"
expect_pixels zoom 5 "$zoom_fill"
xdotool key Escape
sleep 1
expect_pixels quick_start_after_zoom 5 "$list_header"
# Cancel: back at the start menu.
click "$game" $((918 + 45)) $((729 + 13))
park "$game"
expect_pixels start_menu_after_quick_start 10 "$menu_frame"

# 5. The tutorial: its first page beside the main screen, at the bottom
# centre (placement 5).
click "$game" $((231 + 64)) $((688 + 43 + 13))
park "$game"
tutorial_frame="$((251 + 30)),$((476 + 70)),$(colour_of "$ui/Dlg_Tutorial.bmp" 30 70)"
tutorial_bed="$((251 + 62)),$((476 + 216)),$(colour_of "$ui/Dlg_Tutorial.bmp" 62 216)"
expect_pixels tutorial 120 "$tutorial_frame" "$tutorial_bed"
"$shot" --pid "$pid" --size 1024x768 --wait 5 "$shots/startmenu_tutorial_shown.png" >/dev/null ||
  fail "no window for the tutorial's shot"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "startmenu session: a key ended the intro; the credits showed and were left; Ctrl+U chose a game type and reached the utility menu, which Esc left open; the race portrait opened the zoom window; the tutorial's first page stood beside the main screen"
