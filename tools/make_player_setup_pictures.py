#!/usr/bin/env python3
"""Draws the seven page backgrounds of the player set-up window, 1024 x 768
each: the plain window with, for every page, a label strip beside each field
and sunken wells under its edits, picture lists and lists, placed where the
window puts its controls. The labels' words are drawn by the window from the
string table; the pictures hold none.

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from make_window_pictures import BODY_DARK, PANEL, TAB, TRIM, WELL, WELL_EDGE, plain_window
from pixel_canvas import shade, write_if_changed


def _strip(c, x, y, w, h=23):
    c.bevel(x, y, w, h, TAB, shade(TRIM, 80), BODY_DARK)


def _well(c, x, y, w, h):
    c.bevel(x - 2, y - 2, w + 4, h + 4, shade(WELL, 45), BODY_DARK, WELL_EDGE)


def _panel(c, x, y, w, h):
    c.bevel(x, y, w, h, PANEL, WELL_EDGE, BODY_DARK)


def _banner(c):
    """The panel above the fields of pages 1 and 2: a frame with a ring of
    stars."""
    _panel(c, 22, 42, 752, 150)
    c.frame(30, 50, 736, 134, shade(TRIM, 40))
    for n in range(24):
        x = 40 + n * 30
        c.fill(x, 112 + (n % 3) * 6, 3, 3, shade(TRIM, 60 + (n % 4) * 10))


def _side_panel(c):
    """The column left of the lists of pages 3 to 7."""
    _panel(c, 22, 40, 258, 676)
    c.frame(30, 48, 242, 660, shade(TRIM, 40))


def empire_page():
    c = plain_window()
    _banner(c)
    for n in range(8):
        _strip(c, 26, 212 + 24 * n, 168)
        _well(c, 198, 214 + 24 * n, 259, 19)
    _strip(c, 26, 405, 285)
    _strip(c, 22, 439, 293)
    _well(c, 27, 489, 92, 68)
    _well(c, 125, 466, 230, 114)
    _strip(c, 366, 422, 364)
    _well(c, 420, 480, 68, 68)
    _well(c, 525, 449, 227, 131)
    return c


def race_page():
    c = plain_window()
    _banner(c)
    for n in range(3):
        _strip(c, 25, 209 + 24 * n, 168)
        _well(c, 197, 211 + 24 * n, 259, 19)
    _strip(c, 21, 321, 529)
    _well(c, 57, 379, 68, 68)
    _well(c, 162, 348, 428, 131)
    _strip(c, 606, 321, 123)
    _well(c, 609, 348, 160, 131)
    _strip(c, 21, 496, 708)
    _well(c, 49, 523, 696, 64)
    return c


def list_page(strips, list_box):
    c = plain_window()
    _side_panel(c)
    for x, y, w in strips:
        _strip(c, x, y, w)
    _well(c, *list_box)
    return c


def technology_page():
    c = list_page([(530, 20, 245), (302, 20, 227), (305, 99, 467)], (305, 126, 468, 594))
    _panel(c, 305, 47, 467, 48)
    return c


def history_page():
    c = plain_window()
    _side_panel(c)
    for n in range(3):
        _strip(c, 292, 30 + 238 * n, 479)
        _well(c, 295, 57 + 238 * n, 474, 200)
    return c


def player_setup_pictures():
    return {
        "Dlg_PlayerSetup_Empire.bmp": empire_page(),
        "Dlg_PlayerSetup_Race.bmp": race_page(),
        "Dlg_PlayerSetup_Government.bmp": list_page([(292, 30, 479)], (295, 57, 474, 660)),
        "Dlg_PlayerSetup_Society.bmp": list_page([(292, 30, 479)], (295, 57, 474, 660)),
        "Dlg_PlayerSetup_Traits.bmp": list_page([(492, 30, 279), (292, 54, 479)],
                                                (295, 80, 474, 637)),
        "Dlg_PlayerSetup_Technology.bmp": technology_page(),
        "Dlg_PlayerSetup_History.bmp": history_page(),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_player_setup_pictures.py PROGRAM_FOLDER")
    for name, canvas in player_setup_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
