#!/usr/bin/env python3
"""Draws the pictures of the main screen's five panels: the status bar
(1024 x 28) with its four sunken fields and the bed of its minimise button,
the command button bar (578 x 44) with bevelled ends, and the three command
bars at the bottom of the screen, the sector list (510 x 188), the quadrant
mini-map (302 x 242) and the orders panel (240 x 194), each in the system
view's steel blue and in the tints of space combat (a deep red) and ground
combat (an olive brown); and the backgrounds of the seven top report panels
(492 x 140) that the sector list shows for one item: a portrait well at the
left, a name strip under it and four rows of value fields (the ship and
unit group panels one field for each value, as their help regions lie),
each kind with its own accent. Magenta is transparent.

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from pixel_canvas import MAGENTA, Canvas, shade, write_if_changed

TINTS = {
    "Main": {"body": (30, 46, 72), "light": (96, 128, 170), "dark": (8, 14, 26),
             "trim": (214, 182, 96), "well": (12, 20, 34), "edge": (70, 96, 132)},
    "Combat": {"body": (70, 28, 30), "light": (170, 96, 96), "dark": (26, 8, 10),
               "trim": (226, 150, 90), "well": (32, 12, 14), "edge": (132, 70, 72)},
    "GroundCombat": {"body": (60, 56, 30), "light": (150, 140, 90), "dark": (22, 20, 8),
                     "trim": (206, 190, 110), "well": (28, 26, 12), "edge": (120, 112, 70)},
}


def _plate(c, x, y, w, h, t):
    c.bevel(x, y, w, h, t["body"], t["light"], t["dark"])
    c.frame(x + 3, y + 3, w - 6, h - 6, shade(t["trim"], 55))


def _well(c, x, y, w, h, t):
    c.bevel(x, y, w, h, t["well"], t["dark"], t["edge"])


def _cut_corners(c, w, h, size):
    """Magenta triangles at the two upper corners of a bottom panel."""
    for i in range(size):
        c.fill(0, i, size - i, 1, MAGENTA)
        c.fill(w - size + i, i, size - i, 1, MAGENTA)


def status_bar():
    t = TINTS["Main"]
    c = Canvas(1024, 28, t["body"])
    c.bevel(0, 0, 1024, 28, t["body"], t["light"], t["dark"])
    for x, w in ((2, 203), (220, 193), (428, 193), (636, 353)):
        _well(c, x, 2, w, 24, t)
    c.bevel(997, 2, 25, 24, t["well"], t["dark"], t["edge"])
    c.fill(0, 27, 1024, 1, shade(t["trim"], 60))
    return c


def button_bar():
    t = TINTS["Main"]
    c = Canvas(578, 44, MAGENTA)
    c.bevel(10, 0, 558, 44, t["body"], t["light"], t["dark"])
    c.polygon([(0, 0), (10, 0), (10, 44)], t["dark"])
    c.polygon([(568, 0), (578, 0), (568, 44)], t["dark"])
    c.fill(14, 40, 550, 1, shade(t["trim"], 60))
    return c


def ship_list(t):
    c = Canvas(510, 188, t["body"])
    _plate(c, 0, 0, 510, 188, t)
    _cut_corners(c, 510, 188, 8)
    c.bevel(8, 6, 494, 26, t["body"], t["light"], t["dark"])
    _well(c, 8, 36, 494, 144, t)
    return c


def quadrant_map(t):
    c = Canvas(302, 242, t["body"])
    _plate(c, 0, 0, 302, 242, t)
    _cut_corners(c, 302, 242, 6)
    c.bevel(30, 3, 266, 28, t["body"], t["light"], t["dark"])
    _well(c, 6, 33, 276, 204, t)
    return c


def orders_panel(t):
    c = Canvas(240, 194, t["body"])
    _plate(c, 0, 0, 240, 194, t)
    _cut_corners(c, 240, 194, 6)
    c.bevel(6, 4, 228, 30, t["body"], t["light"], t["dark"])
    _well(c, 6, 38, 228, 150, t)
    for row in range(3):
        for column in range(6):
            c.frame(7 + 38 * column, 38 + 50 * row, 36, 50, shade(t["edge"], 70))
    return c


# The top report panels: the kind's file stem, its tint and its accent.
TOP_PANELS = [
    ("Ship", "Main", (110, 170, 230)),
    ("UnitGroup", "Main", (120, 210, 170)),
    ("Planet", "Main", (120, 200, 110)),
    ("Fleet", "Main", (214, 182, 96)),
    ("Generic", "Main", (180, 170, 210)),
    ("Combat_Piece_Space", "Combat", (240, 150, 110)),
    ("Combat_Piece_Ground", "GroundCombat", (220, 200, 120)),
]


def top_panel(t, accent):
    c = Canvas(492, 140, t["body"])
    _plate(c, 0, 0, 492, 140, t)
    _well(c, 5, 5, 130, 130, t)
    c.frame(5, 5, 130, 130, accent)
    for top in (26, 68, 90, 115):
        _well(c, 142, top - 2, 342, 20, t)
    c.fill(142, 8, 342, 2, accent)
    c.fill(142, 50, 342, 1, shade(accent, 60))
    return c


# The value fields of the two combat piece panels, where their help regions
# lie: four in the first row, three in each other row.
COMBAT_PIECE_FIELDS = [(137, 4, 116, 43), (254, 4, 112, 43), (367, 4, 60, 43), (428, 4, 59, 43),
                       (137, 48, 116, 43), (254, 48, 112, 43), (367, 48, 120, 43),
                       (137, 92, 116, 43), (254, 92, 112, 43), (367, 92, 120, 43)]

# The value fields of the ship and unit group panels (left, top, width,
# height), where their help regions lie.
VEHICLE_FIELDS = {
    "Ship": [(137, 4, 116, 41), (254, 4, 112, 41), (367, 4, 120, 41), (137, 46, 48, 42),
             (186, 46, 48, 42), (235, 46, 69, 42), (305, 46, 69, 42), (375, 46, 70, 42),
             (446, 46, 41, 42), (137, 89, 350, 23), (137, 113, 350, 23)],
    "UnitGroup": [(137, 4, 350, 41), (137, 46, 48, 42), (186, 46, 48, 42), (235, 46, 125, 42),
                  (361, 46, 126, 42), (137, 89, 350, 23), (137, 113, 350, 23)],
    "Combat_Piece_Space": COMBAT_PIECE_FIELDS,
    "Combat_Piece_Ground": COMBAT_PIECE_FIELDS,
}


def vehicle_top_panel(t, accent, fields):
    c = Canvas(492, 140, t["body"])
    _plate(c, 0, 0, 492, 140, t)
    _well(c, 5, 5, 130, 130, t)
    c.frame(5, 5, 130, 130, accent)
    for x, y, w, h in fields:
        _well(c, x + 1, y + 1, w - 2, h - 2, t)
        c.fill(x + 3, y + 2, w - 6, 1, shade(accent, 70))
    return c


def panel_pictures():
    pictures = {"Dlg_Main_InfoBar.bmp": status_bar(), "Dlg_Main_ButtonBar.bmp": button_bar()}
    for tint, t in TINTS.items():
        pictures["Dlg_%s_CommandBar_ShipList.bmp" % tint] = ship_list(t)
        pictures["Dlg_%s_CommandBar_QuadMap.bmp" % tint] = quadrant_map(t)
        pictures["Dlg_%s_CommandBar_Orders.bmp" % tint] = orders_panel(t)
    for stem, tint, accent in TOP_PANELS:
        if stem in VEHICLE_FIELDS:
            picture = vehicle_top_panel(TINTS[tint], accent, VEHICLE_FIELDS[stem])
        else:
            picture = top_panel(TINTS[tint], accent)
        pictures["Dlg_Report_%s_Top.bmp" % stem] = picture
    return pictures


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_panel_pictures.py PROGRAM_FOLDER")
    for name, canvas in panel_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
