#!/usr/bin/env python3
"""Draws the five page backgrounds of the game set-up window, 1024 x 768
each: the plain window with a label strip over every list and edit, sunken
wells under them, the quadrant page's dark map field with a faint cell grid
and the side panel left of the lists of pages 2 to 5. The labels' words
are drawn by the window from the string table; the pictures hold none.

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from make_window_pictures import BODY_DARK, PANEL, TAB, TRIM, WELL, WELL_EDGE, plain_window
from pixel_canvas import shade, write_if_changed

MAP = (4, 6, 14)
GRID = (16, 22, 38)


def _strip(c, x, y, w, h=23):
    c.bevel(x, y, w, h, TAB, shade(TRIM, 80), BODY_DARK)


def _well(c, x, y, w, h):
    c.bevel(x - 2, y - 2, w + 4, h + 4, shade(WELL, 45), BODY_DARK, WELL_EDGE)


def _side_panel(c):
    c.bevel(22, 40, 258, 676, PANEL, WELL_EDGE, BODY_DARK)
    c.frame(30, 48, 242, 660, shade(TRIM, 40))


def quadrant_page():
    """The map field (68 x 50 cells of 7 pixels) beside a panel, and the
    two lists under them."""
    c = plain_window()
    c.bevel(22, 40, 258, 370, PANEL, WELL_EDGE, BODY_DARK)
    c.frame(30, 48, 242, 354, shade(TRIM, 40))
    _strip(c, 290, 30, 483)
    c.bevel(291, 55, 481, 355, MAP, BODY_DARK, WELL_EDGE)
    for n in range(1, 68):
        c.fill(293 + 7 * n, 57, 1, 351, GRID)
    for n in range(1, 50):
        c.fill(293, 57 + 7 * n, 477, 1, GRID)
    for x in (21, 405):
        _strip(c, x, 421, 368)
    _well(c, 24, 448, 363, 294)
    _well(c, 408, 448, 363, 294)
    return c


def players_page():
    c = plain_window()
    _side_panel(c)
    _strip(c, 290, 30, 483)
    for x, w in ((290, 65), (356, 147), (504, 148), (653, 120)):
        _strip(c, x, 54, w)
    _well(c, 293, 81, 478, 298)
    _strip(c, 290, 393, 483)
    _well(c, 293, 420, 478, 322)
    return c


def rules_page():
    c = plain_window()
    _side_panel(c)
    _strip(c, 292, 30, 479)
    _well(c, 295, 57, 474, 680)
    return c


def multiplayer_page():
    c = plain_window()
    _side_panel(c)
    for n in range(3):
        _strip(c, 296, 58 + 24 * n, 206)
        _well(c, 506, 60 + 24 * n, 259, 19)
    _strip(c, 292, 145, 479)
    _well(c, 295, 172, 474, 565)
    return c


def victory_page():
    c = plain_window()
    _side_panel(c)
    c.bevel(302, 20, 473, 97, PANEL, WELL_EDGE, BODY_DARK)
    _well(c, 305, 120, 468, 624)
    return c


def game_setup_pictures():
    return {
        "Dlg_GameSetup_1.bmp": quadrant_page(),
        "Dlg_GameSetup_2.bmp": players_page(),
        "Dlg_GameSetup_3.bmp": rules_page(),
        "Dlg_GameSetup_4.bmp": multiplayer_page(),
        "Dlg_GameSetup_5.bmp": victory_page(),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_game_setup_pictures.py PROGRAM_FOLDER")
    for name, canvas in game_setup_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
