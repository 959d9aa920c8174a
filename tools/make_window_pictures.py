#!/usr/bin/env python3
"""Draws the pictures of the full-screen window frame: a plain window
background of 1024 x 768 (a steel-blue body, a title tab over the drag
strip at the top left, a sunken work area, the right-hand panel column and a
bed for the two bottom buttons), the construction queues window's
background (the plain one with its statistics boxes), the colonies window's
(the plain one with its three statistics boxes), the construction
queue set window's background (the plain one with its object panel and two
list wells), the research window's background (the plain one with the
hovered area's panel, the strip of what it leads to and the list bed), its
slider sheet and progress bar, the comparisons window's background (the
plain one with the empires list's bed and the comparison area's well), the
load and save game window's background (the
plain one with its file list, header box and empire list beds), the
empire options window's background (the plain one with the summary panel,
the bars over its two lists and their wells), the event log window's
background (the plain one with its statistics well, header bed and list
well), the combat details dialog's background (800 x 768, its list well and
button bed), the strategic combat window's background (the plain one with
the place and empires panel, the overview map's well over the top of the
panel column, and the bars and wells of the attackers' and defenders' cards)
the design editor's background (its statistics, mounts and components
beds down the left, the hull's layout well, the warnings well over the
panel column), the hull chooser's background (818 x 760, the hull list and
the report area under their title strips) and the four list extensions that
lengthen the list area on tall
screens, each 1024 wide and reaching from 720 pixels below the window's top
to its bottom (960, 1024, 1200 and 1400 high); also the designs window's
background (its counts panel, the designs list and the report area), the
weapons grid's (the range heading, the header bed and the grid well) and
the grid's damage and modifier cells behind each row's ten ranges; and the
two combat simulators' backgrounds (the statistics panel, the title strips
and wells of their two lists).

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from pixel_canvas import MAGENTA, Canvas, shade, write_if_changed

BODY = (30, 46, 72)
BODY_LIGHT = (96, 128, 170)
BODY_DARK = (8, 14, 26)
TAB = (50, 74, 110)
TRIM = (214, 182, 96)
WELL = (12, 20, 34)
WELL_EDGE = (70, 96, 132)
PANEL = (20, 33, 54)

WIDTH = 1024
EXTENSION_TOP = 720
PANEL_LEFT = 800


def _well(c, x, y, w, h):
    c.bevel(x, y, w, h, WELL, BODY_DARK, WELL_EDGE)


def plain_window():
    c = Canvas(WIDTH, 768, BODY)
    c.bevel(0, 0, WIDTH, 768, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, 3, WIDTH - 6, 762, shade(TRIM, 55))
    c.bevel(64, 0, 182, 26, TAB, TRIM, BODY_DARK)
    c.fill(67, 23, 176, 1, shade(TRIM, 70))
    _well(c, 12, 34, PANEL_LEFT - 24, 720 - 34)
    _well(c, PANEL_LEFT, 14, 208, 706)
    c.frame(810, 725, 206, 38, shade(BODY, 60))
    return c


def construction_queues_window():
    """The plain window with the statistics panel's two sunken boxes (the
    counts, then net income and spending) and a bed for the list."""
    c = plain_window()
    c.bevel(20, 40, 292, 58, PANEL, WELL_EDGE, BODY_DARK)
    c.bevel(20, 148, 292, 92, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(26, 190, 280, 1, WELL_EDGE)
    c.frame(18, 247, 757, 472, shade(TRIM, 45))
    return c


def colonies_window():
    """The plain window with the statistics panel's three sunken boxes (the
    counts, research and intelligence, the resources by kind) and a bed for
    the list."""
    c = plain_window()
    c.bevel(20, 40, 292, 68, PANEL, WELL_EDGE, BODY_DARK)
    c.bevel(20, 113, 292, 42, PANEL, WELL_EDGE, BODY_DARK)
    c.bevel(20, 156, 292, 84, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(26, 194, 280, 1, WELL_EDGE)
    c.frame(18, 247, 757, 472, shade(TRIM, 45))
    return c


def construction_queue_set_window():
    """The plain window with the object panel at the top left, the bars
    above both lists and the two list wells."""
    c = plain_window()
    _well(c, 21, 43, 290, 192)
    for left in (21, 397):
        c.bevel(left, 246, 375, 23, TAB, TRIM, BODY_DARK)
        _well(c, left, 271, 375, 472)
    return c


def save_game_window():
    """The plain window with the load and save window's beds: the file
    list with its heading strip and name slot, the header box and the
    empire list with its heading strip."""
    c = plain_window()
    for x, y, w in ((23, 180, 419), (458, 325, 313), (23, 696, 419)):
        c.fill(x, y, w, 23, shade(BODY, 80))
    _well(c, 24, 205, 418, 489)
    c.fill(266, 207, 1, 485, shade(WELL, 160))
    _well(c, 458, 180, 313, 133)
    _well(c, 459, 350, 312, 392)
    c.bevel(46, 720, 396, 23, (6, 10, 18), BODY_DARK, WELL_EDGE)
    return c


def research_window():
    """The plain window with the research points box, the panel of the
    hovered area (picture, name, description, share and value), the strip
    of the items its next levels lead to, the list bed and the total box."""
    c = plain_window()
    c.bevel(529, 40, 245, 23, PANEL, WELL_EDGE, BODY_DARK)
    c.bevel(18, 64, 546, 50, PANEL, WELL_EDGE, BODY_DARK)
    c.bevel(20, 68, 40, 40, WELL, BODY_DARK, WELL_EDGE)
    c.bevel(565, 67, 206, 23, PANEL, WELL_EDGE, BODY_DARK)
    c.bevel(565, 91, 206, 23, PANEL, WELL_EDGE, BODY_DARK)
    _well(c, 21, 115, 750, 68)
    c.frame(18, 190, 757, 24, shade(TRIM, 45))
    c.frame(18, 213, 757, 508, shade(TRIM, 45))
    c.bevel(395, 723, 379, 23, PANEL, WELL_EDGE, BODY_DARK)
    return c


def help_window():
    """The plain window with the bars over the categories, the items and
    the report, the two list wells and the report's bed."""
    c = plain_window()
    for left, top, width in ((19, 40, 258), (19, 246, 258), (285, 87, 489)):
        c.bevel(left, top, width, 23, TAB, TRIM, BODY_DARK)
    _well(c, 20, 65, 257, 172)
    _well(c, 20, 271, 257, 474)
    c.frame(282, 108, 496, 642, shade(TRIM, 45))
    return c


def intelligence_window():
    """The plain window with the statistics panel, the strip over the list
    with the unassigned box, the column heads, the list bed and the total
    box."""
    c = plain_window()
    c.bevel(20, 42, 292, 186, PANEL, WELL_EDGE, BODY_DARK)
    for y in (58, 100, 142):
        c.fill(26, y, 280, 1, WELL_EDGE)
    c.bevel(21, 246, 625, 23, TAB, TRIM, BODY_DARK)
    c.bevel(689, 246, 41, 23, PANEL, WELL_EDGE, BODY_DARK)
    for left, width in ((21, 287), (309, 232), (542, 230)):
        c.bevel(left, 270, width, 23, TAB, TRIM, BODY_DARK)
    c.frame(21, 294, 752, 426, shade(TRIM, 45))
    c.bevel(393, 721, 379, 23, PANEL, WELL_EDGE, BODY_DARK)
    return c


def comparisons_window():
    """The plain window with the bed of the empires list at the top left
    and the comparison area's well below it, where the table, the victory
    conditions and the chart are drawn."""
    c = plain_window()
    c.bevel(20, 42, 292, 194, PANEL, WELL_EDGE, BODY_DARK)
    _well(c, 21, 246, 751, 498)
    c.fill(24, 274, 745, 1, shade(WELL_EDGE, 70))
    return c


def galaxy_map_window(top_right):
    """The big map's frame: the map well where the map is drawn and the
    strip that holds the buttons, below the map in the top-right layout and
    above it in the bottom-left one."""
    c = Canvas(852, 654, BODY)
    c.bevel(0, 0, 852, 654, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, 3, 846, 648, shade(TRIM, 55))
    if top_right:
        _well(c, 14, 9, 825, 609)
        c.frame(14, 622, 825, 28, shade(TRIM, 45))
    else:
        _well(c, 12, 33, 825, 609)
        c.frame(12, 3, 825, 28, shade(TRIM, 45))
    return c


def empire_options_window():
    """The plain window with the summary panel (the flag's well, the name
    strip and the eight summary rows), the bars over the categories list and
    the category page, and the two list wells."""
    c = plain_window()
    c.bevel(20, 42, 292, 186, PANEL, WELL_EDGE, BODY_DARK)
    _well(c, 24, 46, 96, 72)
    c.fill(26, 167, 280, 1, WELL_EDGE)
    for left in (21, 397):
        c.bevel(left, 246, 375, 23, TAB, TRIM, BODY_DARK)
        _well(c, left, 271, 375, 472)
    return c


def combat_strategic_window():
    """The plain window with the panel of the place, the empires and the
    clock, the sunken overview map at the top right, and the two card lists
    under their bars."""
    c = plain_window()
    c.bevel(19, 43, 291, 257, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(24, 94, 280, 1, WELL_EDGE)
    c.bevel(326, 5, 693, 281, BODY_DARK, TRIM, BODY_LIGHT)
    c.fill(328, 7, 689, 277, (0, 0, 0))
    for left in (19, 399):
        c.bevel(left, 317, 374, 23, TAB, TRIM, BODY_DARK)
        _well(c, left + 1, 342, 372, 403)
    return c


SLIDER_FACES = (
    (BODY_LIGHT, (150, 180, 220)),  # normal
    ((120, 160, 210), (200, 220, 250)),  # under the mouse
    ((70, 100, 150), (120, 150, 200)),  # pressed
    ((60, 66, 76), (90, 96, 106)),  # inactive
)


def research_slider():
    """Four rows of 24 pixels (normal, hovered, pressed, inactive), each with
    the bar (x 0..117), the minus button (118..161) and the plus button
    (162..205); then the component report's arrow buttons, 32 x 23 in the
    same four rows (left arrow at x 221, right arrow at 256), and its slider
    thumbs, 84 x 19 at rows 2 (normal) and 26 (hovered): a plain one at
    x 289 and a bright one at 373. Magenta shows through."""
    c = Canvas(457, 96, MAGENTA)
    for row, (face, ink) in enumerate(SLIDER_FACES):
        y = 24 * row
        c.bevel(0, y + 3, 118, 18, WELL, BODY_DARK, face)
        c.fill(4, y + 11, 110, 2, shade(face, 50))
        for left in (118, 162):
            c.bevel(left + 2, y + 1, 40, 22, face, ink, BODY_DARK)
            c.fill(left + 12, y + 11, 20, 3, BODY_DARK)
        c.fill(162 + 20, y + 3, 3, 18, BODY_DARK)
        for left, step in ((221, -1), (256, 1)):
            c.bevel(left, y, 32, 23, face, ink, BODY_DARK)
            tip = left + 16 + 5 * step
            for i in range(6):
                c.fill(tip - step * i, y + 11 - i, 1, 2 * i + 1, ink)
    for column, bright in ((289, False), (373, True)):
        for row, (face, ink) in enumerate(SLIDER_FACES[:2]):
            y = 2 + 24 * row
            top = shade(ink, 110) if bright else face
            c.bevel(column, y, 84, 19, top, ink, BODY_DARK)
            for x in range(column + 36, column + 48, 4):
                c.fill(x, y + 5, 2, 9, BODY_DARK)
    return c


def research_progress_bar():
    """The progress bar's frame: its inside (3, 3 to 141, 20) is filled by
    the window with the area's progress."""
    c = Canvas(144, 24, MAGENTA)
    c.bevel(0, 0, 144, 23, WELL, BODY_DARK, WELL_EDGE)
    c.fill(3, 3, 138, 17, (4, 24, 8))
    return c


def log_window():
    """The plain window with the statistics panel's well, a bed for the
    list header and the list's well."""
    c = plain_window()
    _well(c, 21, 43, 289, 192)
    c.fill(26, 123, 280, 1, WELL_EDGE)
    c.frame(19, 244, 752, 27, shade(TRIM, 45))
    _well(c, 22, 271, 750, 472)
    return c


def combat_details_window():
    """The combat details dialog of 800 x 768: the body with its trim, the
    drag tab at the top left, the title strip round the centre of the top
    edge, the log list's well and the bed of its one button."""
    c = Canvas(800, 768, BODY)
    c.bevel(0, 0, 800, 768, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, 3, 794, 762, shade(TRIM, 55))
    c.bevel(45, 0, 182, 26, TAB, TRIM, BODY_DARK)
    c.fill(48, 23, 176, 1, shade(TRIM, 70))
    c.bevel(300, 0, 200, 26, TAB, TRIM, BODY_DARK)
    _well(c, 29, 39, 743, 676)
    c.frame(630, 724, 114, 36, shade(BODY, 60))
    return c


def ships_window():
    """The plain window with the statistics panel's boxes (the counts, the
    research and intelligence lines, the outputs and the upkeep) and a bed
    for the list."""
    c = plain_window()
    c.bevel(20, 40, 292, 58, PANEL, WELL_EDGE, BODY_DARK)
    c.bevel(20, 110, 292, 130, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(26, 152, 280, 1, WELL_EDGE)
    c.fill(26, 192, 280, 1, WELL_EDGE)
    c.frame(18, 247, 757, 472, shade(TRIM, 45))
    return c


def _dialog_818():
    """The body of the dialogs of 818 x 760 with their title tab."""
    c = Canvas(818, 760, BODY)
    c.bevel(0, 0, 818, 760, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, 3, 812, 754, shade(TRIM, 55))
    c.bevel(23, 0, 189, 26, TAB, TRIM, BODY_DARK)
    return c


def fleet_transfer_window():
    """The fleet transfer dialog of 818 x 760: a title tab, the two list
    wells under their header beds and the beds of the action buttons."""
    c = _dialog_818()
    c.frame(28, 38, 264, 29, shade(TRIM, 45))
    _well(c, 30, 66, 260, 598)
    c.frame(294, 38, 498, 29, shade(TRIM, 45))
    _well(c, 296, 66, 494, 532)
    c.frame(294, 598, 498, 104, shade(BODY, 60))
    c.frame(28, 664, 264, 38, shade(BODY, 60))
    c.frame(660, 718, 150, 34, shade(BODY, 60))
    return c


def design_create_window():
    """The design editor: the statistics bed under its header, the title
    strips and wells of the mounts and components lists, the layout well,
    the warnings well with its title tab above the panel column, the panel
    column below it and the bed of the bottom buttons."""
    c = Canvas(WIDTH, 768, BODY)
    c.bevel(0, 0, WIDTH, 768, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, 3, WIDTH - 6, 762, shade(TRIM, 55))
    c.bevel(64, 0, 182, 26, TAB, TRIM, BODY_DARK)
    c.fill(67, 23, 176, 1, shade(TRIM, 70))
    c.bevel(16, 37, 250, 25, TAB, TRIM, BODY_DARK)
    c.bevel(16, 62, 250, 152, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(22, 141, 238, 1, WELL_EDGE)
    c.fill(22, 175, 238, 1, WELL_EDGE)
    for top, height in ((221, 156), (383, 366)):
        c.bevel(17, top, 248, 23, TAB, TRIM, BODY_DARK)
        _well(c, 18, top + 25, 246, height - 25)
    _well(c, 281, 32, 502, 706)
    c.bevel(791, 6, 198, 26, TAB, TRIM, BODY_DARK)
    _well(c, 792, 32, 228, 195)
    _well(c, PANEL_LEFT, 232, 208, 488)
    c.frame(810, 725, 206, 38, shade(BODY, 60))
    return c


def select_vehicle_size_dialog():
    """The hull chooser of 818 x 760: a title tab, the hull list and the
    report area under their title strips, and the bed of the two buttons."""
    c = _dialog_818()
    c.bevel(31, 41, 258, 23, TAB, TRIM, BODY_DARK)
    _well(c, 31, 66, 258, 634)
    c.bevel(297, 41, 492, 23, TAB, TRIM, BODY_DARK)
    _well(c, 294, 64, 496, 642)
    c.frame(568, 717, 214, 36, shade(BODY, 60))
    return c


def transfer_window():
    """The cargo and unit transfer dialogs of 818 x 760: a title tab, two
    list wells of equal width under their header beds, the bed of the
    action buttons with the sunken quantity box, and the close button's."""
    c = _dialog_818()
    for left in (28, 411):
        c.frame(left, 38, 381, 29, shade(TRIM, 45))
        _well(c, left + 2, 66, 377, 598)
    c.frame(28, 664, 764, 54, shade(BODY, 60))
    c.bevel(357, 667, 108, 30, WELL, BODY_DARK, WELL_EDGE)
    c.frame(612, 720, 198, 34, shade(BODY, 60))
    return c


def _frame_body():
    """The window body with its trim and title tab, the panel column's well
    and the bed of the bottom button, without the plain work area."""
    c = Canvas(WIDTH, 768, BODY)
    c.bevel(0, 0, WIDTH, 768, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, 3, WIDTH - 6, 762, shade(TRIM, 55))
    c.bevel(64, 0, 182, 26, TAB, TRIM, BODY_DARK)
    c.fill(67, 23, 176, 1, shade(TRIM, 70))
    _well(c, PANEL_LEFT, 14, 208, 706)
    c.frame(810, 725, 206, 38, shade(BODY, 60))
    return c


def designs_window():
    """The designs window: the counts and statistics panel at the top left,
    the title strip and well of the designs list below it, and the title
    strip and well of the design report."""
    c = _frame_body()
    c.bevel(19, 38, 258, 166, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(25, 117, 246, 1, WELL_EDGE)
    c.bevel(19, 212, 258, 23, TAB, TRIM, BODY_DARK)
    _well(c, 19, 236, 258, 510)
    c.bevel(285, 87, 489, 23, TAB, TRIM, BODY_DARK)
    _well(c, 282, 108, 496, 642)
    return c


def combat_simulator_window():
    """A combat simulator: the statistics panel at the top left, then the
    title strips and wells of its two lists side by side."""
    c = _frame_body()
    c.bevel(21, 43, 289, 192, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(27, 43 + 12 * 7 + 4, 277, 1, WELL_EDGE)
    for left in (21, 397):
        c.bevel(left, 246, 375, 23, TAB, TRIM, BODY_DARK)
        _well(c, left, 270, 375, 474)
    return c


def weapons_grid_window():
    """The weapons grid: the range heading strip over the header bar's bed
    and the grid list's well."""
    c = _frame_body()
    c.bevel(300, 16, 470, 22, TAB, TRIM, BODY_DARK)
    c.bevel(18, 40, 755, 27, TAB, TRIM, BODY_DARK)
    _well(c, 21, 67, 750, 678)
    return c


def damage_range_grid():
    """The cells behind a weapon row's ten ranges: for each range a damage
    cell (top) and a modifier cell (bottom), 42 wide, 45 apart, drawn from
    34 pixels in so the bars start 267 pixels into the row."""
    c = Canvas(490, 45, MAGENTA)
    for i in range(10):
        x = 34 + 45 * i
        for top in (3, 24):
            c.bevel(x - 1, top, 44, 19, WELL, BODY_DARK, WELL_EDGE)
    return c


def list_extension(window_height):
    height = window_height - EXTENSION_TOP
    c = Canvas(WIDTH, height, BODY)
    c.fill(0, 0, 2, height, BODY_LIGHT)
    c.fill(WIDTH - 2, 0, 2, height, BODY_DARK)
    c.fill(0, height - 2, WIDTH, 2, BODY_DARK)
    c.fill(3, 0, 1, height - 3, shade(TRIM, 55))
    c.fill(WIDTH - 4, 0, 1, height - 3, shade(TRIM, 55))
    c.fill(3, height - 4, WIDTH - 6, 1, shade(TRIM, 55))
    c.fill(12, 0, PANEL_LEFT - 24, height - 60, WELL)
    c.fill(12, 0, 1, height - 60, BODY_DARK)
    c.fill(PANEL_LEFT - 13, 0, 1, height - 60, WELL_EDGE)
    c.fill(12, height - 61, PANEL_LEFT - 24, 1, WELL_EDGE)
    return c


def planets_window():
    """The plain window with the statistics panel's sunken box (what is
    known of the planets, then the colony ships) and a bed for the list."""
    c = plain_window()
    c.bevel(20, 40, 292, 145, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(26, 151, 280, 1, WELL_EDGE)
    c.frame(18, 247, 757, 472, shade(TRIM, 45))
    return c


def systems_window():
    """The plain window with the statistics panel's sunken box (the
    systems, then what lies in the explored ones) and a bed for the list."""
    c = plain_window()
    c.bevel(20, 40, 292, 112, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(26, 85, 280, 1, WELL_EDGE)
    c.frame(18, 247, 757, 472, shade(TRIM, 45))
    return c


def window_pictures():
    pictures = {
        "Dlg_Window_Plain.bmp": plain_window(),
        "Dlg_Combat_Strategic.bmp": combat_strategic_window(),
        "Dlg_Colonies.bmp": colonies_window(),
        "Dlg_ConstructionQueues.bmp": construction_queues_window(),
        "Dlg_ConstructionQueueSet.bmp": construction_queue_set_window(),
        "Dlg_Planets.bmp": planets_window(),
        "Dlg_Systems.bmp": systems_window(),
        "Dlg_Research.bmp": research_window(),
        "Dlg_Help.bmp": help_window(),
        "Dlg_Intelligence.bmp": intelligence_window(),
        "Dlg_Comparisons.bmp": comparisons_window(),
        "Dlg_GalaxyMap_TopRight.bmp": galaxy_map_window(True),
        "Dlg_GalaxyMap_BottomLeft.bmp": galaxy_map_window(False),
        "Dlg_SaveGame.bmp": save_game_window(),
        "Dlg_Empire_Options.bmp": empire_options_window(),
        "Buttons_Research_Slider.bmp": research_slider(),
        "bmp_Research_ProgressBar.bmp": research_progress_bar(),
        "Dlg_Log.bmp": log_window(),
        "Dlg_Combat_Details.bmp": combat_details_window(),
        "Dlg_Ships.bmp": ships_window(),
        "Dlg_FleetTransfer.bmp": fleet_transfer_window(),
        "Dlg_DesignCreate.bmp": design_create_window(),
        "Dlg_Select_VehicleSize.bmp": select_vehicle_size_dialog(),
        "Dlg_Transfer.bmp": transfer_window(),
        "Dlg_Designs.bmp": designs_window(),
        "Dlg_Weapons_Grid.bmp": weapons_grid_window(),
        "Dlg_Combat_Simulator_Space.bmp": combat_simulator_window(),
        "Dlg_Combat_Simulator_Ground.bmp": combat_simulator_window(),
        "bmp_DamageRangeGrid.bmp": damage_range_grid(),
    }
    for h in (960, 1024, 1200, 1400):
        pictures["Bmp_ListExtension_%d.bmp" % h] = list_extension(h)
    return pictures


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_window_pictures.py PROGRAM_FOLDER")
    for name, canvas in window_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
