#!/usr/bin/env python3
"""Draws the pictures of the main screen's five panels: the status bar
(1024 x 28) with its four sunken fields and the bed of its minimise button,
the command button bar (578 x 44) with bevelled ends, and the three command
bars at the bottom of the screen, the sector list (510 x 188), the quadrant
mini-map (302 x 242) and the orders panel (240 x 194), each in the system
view's steel blue and in the tints of space combat (a deep red) and ground
combat (an olive brown); the backgrounds of the top report panels
(492 x 140): a portrait well at the left and one sunken field for each
value where the panel's help regions lie, each kind with its own accent
(the two combat-piece panels a name strip and four rows of fields); and
one 128 x 128 picture of each star-system picture that the system types
name, for the star-system form of the generic panel. Magenta is
transparent.

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui and, with the
content folder, the system pictures into PROGRAM_FOLDER/pictures/systems.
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
    ("Star", "Main", (250, 210, 110)),
    ("WarpPoint", "Main", (150, 130, 240)),
    ("Storm", "Main", (110, 200, 220)),
    ("Asteroids", "Main", (190, 160, 120)),
    ("Monster", "Main", (220, 110, 150)),
    ("Unit", "Main", (130, 190, 230)),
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

# The value fields of the top panels (left, top, width, height), where their
# help regions lie.
TOP_FIELDS = {
    "Ship": [(137, 4, 116, 41), (254, 4, 112, 41), (367, 4, 120, 41), (137, 46, 48, 42),
             (186, 46, 48, 42), (235, 46, 69, 42), (305, 46, 69, 42), (375, 46, 70, 42),
             (446, 46, 41, 42), (137, 89, 350, 23), (137, 113, 350, 23)],
    "UnitGroup": [(137, 4, 350, 41), (137, 46, 48, 42), (186, 46, 48, 42), (235, 46, 125, 42),
                  (361, 46, 126, 42), (137, 89, 350, 23), (137, 113, 350, 23)],
    "Combat_Piece_Space": COMBAT_PIECE_FIELDS,
    "Combat_Piece_Ground": COMBAT_PIECE_FIELDS,
    "Planet": [(137, 4, 61, 41), (199, 4, 61, 41), (261, 4, 126, 41), (388, 4, 99, 41),
               (137, 46, 123, 42), (261, 46, 94, 42), (356, 46, 64, 42), (421, 46, 66, 42),
               (137, 89, 350, 23), (137, 113, 350, 23)],
    "Fleet": [(137, 4, 350, 23), (137, 28, 350, 23), (137, 52, 116, 42), (254, 52, 116, 42),
              (371, 52, 116, 42), (137, 95, 116, 42), (254, 95, 116, 42), (371, 95, 116, 42)],
    "Generic": [(137, 4, 350, 23), (137, 28, 350, 108)],
    "Star": [(137, 4, 350, 23), (137, 28, 116, 23), (254, 28, 116, 23), (371, 28, 116, 23),
             (137, 52, 174, 23), (312, 52, 175, 23), (137, 76, 350, 60)],
    "WarpPoint": [(137, 4, 350, 23), (137, 28, 350, 23), (137, 52, 350, 23), (137, 76, 350, 23),
                  (137, 100, 350, 36)],
    "Storm": [(137, 4, 350, 23), (137, 28, 150, 23), (288, 28, 199, 23), (137, 52, 350, 84)],
    "Asteroids": [(137, 4, 350, 23), (137, 28, 106, 23), (244, 28, 106, 23), (351, 28, 136, 23),
                  (137, 52, 350, 23), (137, 76, 350, 60)],
    "Monster": [(137, 4, 350, 23), (137, 28, 174, 23), (312, 28, 175, 23), (137, 52, 174, 23),
                (312, 52, 175, 23), (137, 76, 350, 60)],
    "Unit": [(137, 4, 174, 41), (312, 4, 175, 41), (137, 46, 48, 42), (186, 46, 125, 42),
             (312, 46, 175, 42), (137, 89, 350, 23), (137, 113, 350, 23)],
}


def field_top_panel(t, accent, fields):
    c = Canvas(492, 140, t["body"])
    _plate(c, 0, 0, 492, 140, t)
    _well(c, 5, 5, 130, 130, t)
    c.frame(5, 5, 130, 130, accent)
    for x, y, w, h in fields:
        _well(c, x + 1, y + 1, w - 2, h - 2, t)
        c.fill(x + 3, y + 2, w - 6, 1, shade(accent, 70))
    return c


# ---- The star-system pictures ----

# The hue of a system picture by a word of its file name: the star's colour
# and its glow, or a cloud's colour.
SYSTEM_HUES = [("yellow", (255, 230, 110)), ("orange", (255, 170, 80)), ("red", (255, 100, 70)),
               ("blue", (140, 180, 255)), ("white", (245, 245, 255)), ("binary", (255, 220, 140)),
               ("remnant", (170, 170, 200)), ("nebula", (200, 120, 230)), ("empty", (90, 90, 110))]


def system_picture_names(content):
    """The picture files the system types name, in file order, once each."""
    names = []
    with open(os.path.join(content, "data", "SystemTypes.txt"), encoding="cp1252") as f:
        for line in f:
            key, _, value = line.partition(":=")
            if key.strip() == "Picture" and value.strip() and value.strip() not in names:
                names.append(value.strip())
    return names


def _star_field(c, seed):
    """Faint stars scattered by a small generator of the name's own, so the
    same name always gives the same sky."""
    state = seed
    for _ in range(70):
        state = (state * 1103515245 + 12345) % 2147483648
        x, y = state % 128, (state // 128) % 128
        level = 70 + (state // 16384) % 120
        c.put(x, y, (level, level, min(255, level + 30)))


def _glowing_star(c, cx, cy, radius, hue):
    for step, strength in ((radius + 18, 18), (radius + 10, 40), (radius + 4, 80)):
        c.disc(2 * cx, 2 * cy, 2 * step, shade(hue, strength))
    c.disc(2 * cx, 2 * cy, 2 * radius, hue)
    c.disc(2 * cx - radius // 2, 2 * cy - radius // 2, radius, shade(hue, 130))


def system_picture(name):
    c = Canvas(128, 128, (2, 3, 10))
    _star_field(c, sum(ord(ch) * (n + 1) for n, ch in enumerate(name)))
    word = name.lower()
    hue = next((h for key, h in SYSTEM_HUES if key in word), (255, 220, 140))
    if "nebula" in word:
        for cx, cy, r in ((50, 56, 40), (82, 70, 34), (64, 40, 26)):
            c.disc(2 * cx, 2 * cy, 2 * r, shade(hue, 22))
        _glowing_star(c, 64, 64, 7, (250, 240, 255))
    elif "empty" in word:
        c.ring(128, 128, 80, 2, hue)
    elif "remnant" in word:
        c.ring(128, 128, 60, 6, shade(hue, 60))
        _glowing_star(c, 64, 64, 5, hue)
    elif "binary" in word:
        _glowing_star(c, 50, 58, 14, hue)
        _glowing_star(c, 86, 76, 9, (255, 150, 100))
    else:
        _glowing_star(c, 64, 64, 16, hue)
    return c


def system_pictures(content):
    return {name: system_picture(name) for name in system_picture_names(content)}


def panel_pictures():
    pictures = {"Dlg_Main_InfoBar.bmp": status_bar(), "Dlg_Main_ButtonBar.bmp": button_bar()}
    for tint, t in TINTS.items():
        pictures["Dlg_%s_CommandBar_ShipList.bmp" % tint] = ship_list(t)
        pictures["Dlg_%s_CommandBar_QuadMap.bmp" % tint] = quadrant_map(t)
        pictures["Dlg_%s_CommandBar_Orders.bmp" % tint] = orders_panel(t)
    for stem, tint, accent in TOP_PANELS:
        if stem in TOP_FIELDS:
            picture = field_top_panel(TINTS[tint], accent, TOP_FIELDS[stem])
        else:
            picture = top_panel(TINTS[tint], accent)
        pictures["Dlg_Report_%s_Top.bmp" % stem] = picture
    return pictures


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: make_panel_pictures.py PROGRAM_FOLDER [CONTENT_FOLDER]")
    for name, canvas in panel_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())
    if len(sys.argv) == 3:
        for name, canvas in system_pictures(sys.argv[2]).items():
            write_if_changed(os.path.join(sys.argv[1], "pictures", "systems", name), canvas.bmp())


if __name__ == "__main__":
    main()
