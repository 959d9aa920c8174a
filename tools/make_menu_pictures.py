#!/usr/bin/env python3
"""Draws the pictures of the menus: the start menu's two splash pictures
(the project's and the game's title, each on black for the fades), its
credits background (a star field with a well for the rising credit lines
and a frame where the credits pictures stand), the start menu's background (a star
field with a ringed world, the game's name and a bed under the two rows of
main buttons) and its button sheet (nine 128 x 26 buttons in four looks:
normal, mouse over, pressed, disabled), the menu column shared by the game
and utility menus (294 x 632, magenta outside its frame) and the quick start
window (the full-screen frame with the empire list's well, the details well
and frames where the portrait, the logo, the planet type, the atmosphere
and the ship style stand), the game type window (magenta outside its frame)
and each shipped game type's portrait; the finale's three pictures (a
victory, a defeat and a peace, each 738 x 420, the frame they stand in).

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import math
import os
import sys

import make_dialog_pictures
import make_startup_pictures
from make_window_pictures import PANEL_LEFT, plain_window
from pixel_canvas import MAGENTA, Canvas, shade, write_if_changed

SPACE = (6, 8, 20)
GOLD = (230, 190, 90)
BODY = (30, 46, 72)
BODY_LIGHT = (96, 128, 170)
BODY_DARK = (8, 14, 26)
TAB = (50, 74, 110)
TRIM = (214, 182, 96)
WELL = (12, 20, 34)
WELL_EDGE = (70, 96, 132)

CELL_W, CELL_H = 128, 26
# The start menu's buttons by their tag; the sheet carries their words.
BUTTON_WORDS = ["QUICK GAME", "NEW GAME", "CONTINUE", "LOAD GAME", "TUTORIAL", "SCENARIOS",
                "CREDITS", "QUIT", "CLOSE"]
# Face, edge light, edge dark and word colour of each look.
LOOKS = [
    ((40, 62, 100), (110, 146, 196), (10, 16, 30), GOLD),
    ((58, 88, 136), (150, 186, 230), (14, 22, 40), (255, 230, 150)),
    ((22, 36, 60), (10, 16, 30), (110, 146, 196), (255, 230, 150)),
    ((36, 40, 48), (70, 74, 84), (16, 18, 22), (110, 112, 118)),
]


def start_menu_background():
    c = Canvas(1024, 768, SPACE)
    make_startup_pictures.starfield(c, 23)
    c.disc(2 * 250, 2 * 380, 2 * 210, (36, 64, 122))
    c.disc(2 * 215, 2 * 345, 2 * 150, (58, 98, 168))
    c.ring(2 * 250, 2 * 380, 2 * 285, 2 * 7, shade(GOLD, 70))
    c.text(512 - Canvas.text_width("ORVANDEL", 8) // 2, 200, "ORVANDEL", GOLD, 8)
    bed_x, bed_y = 231 - 16, 688 - 14
    bed_w, bed_h = 4 * 145 - 17 + 32, 768 - 4 - bed_y
    c.fill(bed_x, bed_y, bed_w, bed_h, (16, 22, 40))
    c.frame(bed_x, bed_y, bed_w, bed_h, (90, 120, 170), 2)
    return c


def project_splash():
    """The first splash: the project's name and a small crest on black."""
    c = Canvas(640, 240, (0, 0, 0))
    c.ring(2 * 320, 2 * 70, 2 * 40, 2 * 3, shade(GOLD, 80))
    c.disc(2 * 320, 2 * 70, 2 * 22, (58, 98, 168))
    words = "THE ORVANDEL PROJECT"
    c.text(320 - Canvas.text_width(words, 4) // 2, 140, words, GOLD, 4)
    words = "PRESENTS"
    c.text(320 - Canvas.text_width(words, 2) // 2, 200, words, shade(GOLD, 70), 2)
    return c


def title_splash():
    """The second splash: the game's title over a ringed world on black."""
    c = Canvas(800, 400, (0, 0, 0))
    make_startup_pictures.starfield(c, 41)
    c.disc(2 * 400, 2 * 250, 2 * 110, (36, 64, 122))
    c.disc(2 * 382, 2 * 232, 2 * 80, (58, 98, 168))
    c.ring(2 * 400, 2 * 250, 2 * 138, 2 * 5, shade(GOLD, 70))
    c.text(400 - Canvas.text_width("ORVANDEL", 10) // 2, 40, "ORVANDEL", GOLD, 10)
    return c


def credits_background():
    """The credits: a star field, the well the credit lines rise through
    (400 x 461 from (51, 154)) and the frame of the credits pictures right of
    the middle."""
    c = Canvas(1024, 768, SPACE)
    make_startup_pictures.starfield(c, 31)
    c.text(512 - Canvas.text_width("ORVANDEL", 6) // 2, 60, "ORVANDEL", GOLD, 6)
    c.bevel(51 - 6, 154 - 6, 400 + 12, 461 + 12, WELL, BODY_DARK, WELL_EDGE)
    c.fill(51, 154, 400, 461, (4, 6, 14))
    c.bevel(512 - 6, 384 - 160 - 6, 256 + 12, 320 + 12, WELL, BODY_DARK, WELL_EDGE)
    c.fill(512, 384 - 160, 256, 320, (4, 6, 14))
    bed_x, bed_y = 449 - 16, 686 - 14
    c.fill(bed_x, bed_y, 128 + 32, 26 + 28, (16, 22, 40))
    c.frame(bed_x, bed_y, 128 + 32, 26 + 28, (90, 120, 170), 2)
    return c


def start_menu_buttons():
    c = Canvas(CELL_W * len(BUTTON_WORDS), CELL_H * len(LOOKS), MAGENTA)
    for row, (face, light, dark, ink) in enumerate(LOOKS):
        for column, words in enumerate(BUTTON_WORDS):
            x, y = column * CELL_W, row * CELL_H
            c.bevel(x, y, CELL_W, CELL_H, face, light, dark)
            shift = 1 if row == 2 else 0
            c.text(x + (CELL_W - Canvas.text_width(words, 2)) // 2 + shift,
                   y + (CELL_H - 14) // 2 + shift, words, ink, 2)
    return c


def menu_column():
    c = Canvas(294, 632, MAGENTA)
    c.bevel(0, 26, 294, 606, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, 29, 288, 600, shade(TRIM, 55))
    c.bevel(45, 0, 204, 26, TAB, TRIM, BODY_DARK)
    c.fill(48, 23, 198, 1, shade(TRIM, 70))
    # A crest over the column of buttons.
    c.disc(2 * 147, 2 * 140, 2 * 70, (20, 32, 56))
    c.ring(2 * 147, 2 * 140, 2 * 70, 2 * 3, shade(TRIM, 70))
    c.disc(2 * 147, 2 * 140, 2 * 36, (58, 98, 168))
    c.bevel(40, 250, 214, 9 * 36 + 10, WELL, BODY_DARK, WELL_EDGE)
    c.frame(92, 590, 110, 36, shade(BODY, 60))
    return c


def _frame(c, x, y, w, h):
    c.bevel(x - 2, y - 2, w + 4, h + 4, WELL, BODY_DARK, WELL_EDGE)


def quick_start_window():
    c = plain_window()
    # The list header, the list, and the details well.
    c.bevel(21, 43, 289, 23, TAB, TRIM, BODY_DARK)
    _frame(c, 24, 70, 284, 646)
    c.bevel(321, 246, 451, 474, (18, 28, 46), WELL_EDGE, BODY_DARK)
    _frame(c, 325, 274, 128, 128)
    _frame(c, 461, 332, 92, 68)
    _frame(c, 561, 334, 64, 64)
    _frame(c, 632, 334, 64, 64)
    _frame(c, 703, 334, 64, 64)
    c.fill(461, 306, 306, 1, shade(TRIM, 60))
    # The panel column holds no buttons here: a night sky over a ringed
    # world fills its well.
    c.fill(PANEL_LEFT + 3, 17, 202, 700, SPACE)
    sky = Canvas(202, 700, SPACE)
    make_startup_pictures.starfield(sky, 17)
    for y in range(700):
        for x in range(202):
            colour = sky.get(x, y)
            if colour != SPACE:
                c.put(PANEL_LEFT + 3 + x, 17 + y, colour)
    cx, cy = PANEL_LEFT + 104, 560
    c.disc(2 * cx, 2 * cy, 2 * 70, (36, 64, 122))
    c.disc(2 * (cx - 12), 2 * (cy - 12), 2 * 50, (58, 98, 168))
    c.ring(2 * cx, 2 * cy, 2 * 92, 2 * 3, shade(GOLD, 70))
    return c


def select_game_type_window():
    """The game type window: the list's well, the portrait's frame, the
    description's well and the two button beds."""
    c = make_dialog_pictures._dialog(536, 546, 45, 182)
    make_dialog_pictures._well(c, 22, 43, 492, 239)
    _frame(c, 25, 285, 192, 192)
    make_dialog_pictures._well(c, 221, 285, 290, 192)
    for x in (308, 410):
        make_dialog_pictures._button_bed(c, x, 485)
    return c


def standard_portrait():
    """The standard game: a ringed world over a star field."""
    c = Canvas(192, 192, SPACE)
    make_startup_pictures.starfield(c, 5)
    c.disc(2 * 96, 2 * 100, 2 * 58, (36, 64, 122))
    c.disc(2 * 84, 2 * 88, 2 * 40, (58, 98, 168))
    c.ring(2 * 96, 2 * 100, 2 * 84, 2 * 4, shade(GOLD, 70))
    return c


def skirmish_portrait():
    """The skirmish: two wedges of ships meeting over a star field."""
    c = Canvas(192, 192, SPACE)
    make_startup_pictures.starfield(c, 9)
    for i in range(5):
        row, depth = i - 2, abs(i - 2)
        c.disc(2 * (40 + 14 * depth), 2 * (96 + 24 * row), 2 * 6, (90, 150, 220))
        c.disc(2 * (152 - 14 * depth), 2 * (96 + 24 * row), 2 * 6, (220, 110, 80))
    c.line(70, 96, 122, 96, GOLD, 2)
    return c


def tutorial_window():
    """The tutorial pager (522 x 292): the portrait's frame, the well of the
    lines, the counter's bed and the three button beds."""
    c = make_dialog_pictures._dialog(522, 292, 45, 182)
    _frame(c, 27, 68, 128, 128)
    make_dialog_pictures._well(c, 158, 46, 340, 178)
    c.fill(60, 200, 110, 18, shade(BODY, 70))
    for x in (34, 136, 397):
        make_dialog_pictures._button_bed(c, x, 233)
    return c


def finale_window():
    """The finale (800 x 600): the title tab over the drag strip, the
    picture's frame, the text's well and the two button beds."""
    c = make_dialog_pictures._dialog(800, 600, 249, 302)
    _frame(c, 31, 41, 738, 420)
    c.fill(31, 41, 738, 420, (4, 6, 14))
    make_dialog_pictures._well(c, 22, 470, 756, 86)
    for x in (594, 695):
        make_dialog_pictures._button_bed(c, x, 562)
    return c


def zoom_window():
    """The zoom window (528 x 566): the frame of the enlarged picture and the
    close button's bed."""
    c = make_dialog_pictures._dialog(528, 566, 45, 182)
    c.fill(0, 0, 528, 8, MAGENTA)
    make_dialog_pictures._body(c, 0)
    _frame(c, 8, 8, 512, 512)
    c.fill(8, 8, 512, 512, (4, 6, 14))
    make_dialog_pictures._button_bed(c, 400, 528)
    return c


def tutorial_advisor():
    """The tutorial's advisor (128 x 128): a bust in the interface's blue
    before a star field, a gold collar."""
    c = Canvas(128, 128, SPACE)
    make_startup_pictures.starfield(c, 13)
    c.disc(2 * 64, 2 * 150, 2 * 56, (40, 62, 100))
    c.disc(2 * 64, 2 * 118, 2 * 14, (96, 128, 170))
    c.disc(2 * 64, 2 * 56, 2 * 30, (110, 146, 196))
    c.disc(2 * 53, 2 * 52, 2 * 4, (12, 20, 34))
    c.disc(2 * 75, 2 * 52, 2 * 4, (12, 20, 34))
    c.fill(54, 70, 20, 2, (12, 20, 34))
    c.ring(2 * 64, 2 * 150, 2 * 50, 2 * 2, GOLD)
    return c


def game_type_portraits():
    """(game type folder, file name, picture) of every shipped game type."""
    return [("Standard", "Standard.bmp", standard_portrait()),
            ("Skirmish", "Skirmish.bmp", skirmish_portrait())]


def menu_pictures():
    return {
        "bmp_Publisher.bmp": project_splash(),
        "bmp_Developer.bmp": title_splash(),
        "Dlg_Credits.bmp": credits_background(),
        "Dlg_Intro.bmp": start_menu_background(),
        "Buttons_StartMenu.bmp": start_menu_buttons(),
        "Dlg_Game_Menu.bmp": menu_column(),
        "Dlg_QuickStart.bmp": quick_start_window(),
        "Dlg_Select_GameType.bmp": select_game_type_window(),
        "Dlg_Tutorial.bmp": tutorial_window(),
        "Dlg_Finale.bmp": finale_window(),
        "Dlg_Zoom.bmp": zoom_window(),
    }


FINALE_W, FINALE_H = 738, 420


def finale_victory():
    """An empire's victory: a gold-crowned world with a fleet in formation
    over it, and a banner of light across the stars."""
    c = Canvas(FINALE_W, FINALE_H, SPACE)
    make_startup_pictures.starfield(c, 21)
    c.gradient(0, 150, FINALE_W, 40, SPACE, shade(GOLD, 35))
    c.gradient(0, 190, FINALE_W, 40, shade(GOLD, 35), SPACE)
    c.disc(2 * 369, 2 * 330, 2 * 150, (34, 66, 130))
    c.disc(2 * 345, 2 * 305, 2 * 110, (60, 104, 178))
    c.ring(2 * 369, 2 * 330, 2 * 190, 2 * 5, GOLD)
    for i in range(7):
        depth = abs(i - 3)
        x, y = 369 + 52 * (i - 3), 92 + 18 * depth
        c.polygon([(x, y - 12), (x - 9, y + 10), (x + 9, y + 10)], (190, 210, 240))
        c.put(x, y + 12, GOLD)
    return c


def finale_defeat():
    """An empire's fall: a red dying sun behind a broken world whose pieces
    drift apart."""
    c = Canvas(FINALE_W, FINALE_H, SPACE)
    make_startup_pictures.starfield(c, 23)
    c.disc(2 * 560, 2 * 150, 2 * 120, (120, 30, 20))
    c.disc(2 * 560, 2 * 150, 2 * 90, (170, 50, 30))
    c.disc(2 * 560, 2 * 150, 2 * 60, (210, 90, 40))
    pieces = [(250, 260, 70), (330, 300, 40), (200, 330, 30), (300, 220, 26), (390, 350, 18)]
    for x, y, r in pieces:
        c.disc(2 * x, 2 * y, 2 * r, (70, 58, 54))
        c.disc(2 * (x - r // 4), 2 * (y - r // 4), 2 * (r * 2 // 3), (98, 82, 74))
    c.line(222, 236, 286, 292, (220, 110, 60), 2)
    c.line(262, 300, 318, 246, (220, 110, 60), 2)
    return c


def finale_peace():
    """A galaxy at peace: worlds of many colours circling one calm star,
    each on its own orbit."""
    c = Canvas(FINALE_W, FINALE_H, SPACE)
    make_startup_pictures.starfield(c, 27)
    c.disc(2 * 369, 2 * 210, 2 * 40, (250, 230, 170))
    c.disc(2 * 369, 2 * 210, 2 * 28, (255, 248, 220))
    colours = [(80, 150, 220), (90, 190, 120), (200, 160, 90), (170, 110, 200), (220, 120, 110)]
    for i, colour in enumerate(colours):
        orbit = 70 + 34 * i
        c.ring(2 * 369, 2 * 210, 2 * orbit, 2, shade(BODY_LIGHT, 60))
        angle = math.radians(40 + 77 * i)
        x, y = round(369 + orbit * math.cos(angle)), round(210 + orbit * math.sin(angle))
        c.disc(2 * x, 2 * y, 2 * (9 + i), colour)
    return c


def finale_pictures():
    """The pictures the finale's lists name, by file name."""
    return {"Finale_Victory.bmp": finale_victory(), "Finale_Defeat.bmp": finale_defeat(),
            "Finale_Peace.bmp": finale_peace()}


def scenario_pictures():
    """The pictures of the scenarios folder: the tutorial's advisor."""
    return {"Advisor.bmp": tutorial_advisor()}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_menu_pictures.py PROGRAM_FOLDER")
    for name, canvas in menu_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())
    for name, canvas in scenario_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "scenarios", name), canvas.bmp())
    for name, canvas in finale_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "finale", name), canvas.bmp())


if __name__ == "__main__":
    main()
