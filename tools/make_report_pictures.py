#!/usr/bin/env python3
"""Draws the backgrounds of the item report panels (492 x 638): the
component report in its three forms (plain, one weapon table, two weapon
tables), the facility, mount, vehicle size and vehicle design reports. Each
has a portrait well at the top left, sunken fields where its values stand
(the places of its help regions), a description well, and under the values
its lists with their header bands; a weapon's page has its four weapon
fields and, per table, a slider track between the arrow buttons' beds and
the wells of the range, damage and to-hit rows. The design's page has its
value grid, the strategy field, the component grid's well and the strip at
the foot where the chosen component is named.

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from pixel_canvas import Canvas, shade, write_if_changed

WIDTH, HEIGHT = 492, 638
BODY = (26, 40, 64)
LIGHT = (96, 128, 170)
DARK = (8, 14, 26)
WELL = (12, 20, 34)
EDGE = (70, 96, 132)
TRIM = (214, 182, 96)
BAND = (40, 62, 96)
INK = (226, 214, 168)
RESOURCES = ((190, 190, 200), (110, 200, 120), (220, 200, 90))


def _page():
    c = Canvas(WIDTH, HEIGHT, BODY)
    c.bevel(0, 0, WIDTH, HEIGHT, BODY, LIGHT, DARK)
    c.frame(2, 2, WIDTH - 4, HEIGHT - 4, shade(TRIM, 45))
    return c


def _well(c, x, y, w, h):
    c.bevel(x, y, w, h, WELL, DARK, EDGE)


def _fields(c, boxes):
    for x, y, w, h in boxes:
        _well(c, x, y, w, h)


def _portrait(c):
    _well(c, 4, 4, 132, 132)


def _costs(c, y):
    """A resource row: its field with a small mark of each resource's colour."""
    _well(c, 137, y, 350, 23)
    for n, colour in enumerate(RESOURCES):
        c.fill(266 + n * 74, y + 9, 6, 6, colour)


def _header(c, y, words):
    c.bevel(1, y, 489, 23, BAND, LIGHT, DARK)
    c.fill(4, y + 21, 483, 1, shade(TRIM, 60))
    c.text(10, y + 8, words, INK)


def _list(c, y, h):
    _well(c, 3, y - 1, 486, h + 2)


def _standard_lists(c, abilities=(140, 167, 131), requirements=(302, 329, 131)):
    for (band, top, height), words in ((abilities, "ABILITIES"), (requirements, "REQUIREMENTS")):
        _header(c, band, words)
        _list(c, top, height)


def _weapon_table(c, top, height):
    """The arrow buttons' beds, the slider track and the three rows."""
    _well(c, 4, top, 483, height)
    c.bevel(4, top, 34, 23, BAND, LIGHT, DARK)
    c.bevel(455, top, 34, 23, BAND, LIGHT, DARK)
    _well(c, 39, top + 2, 414, 19)
    for n, y in enumerate((top + 25, top + 46, top + 67)):
        if y + 19 <= top + height:
            c.fill(8, y + 18, 475, 1, shade(EDGE, 60 + 20 * n))


def _component_head(c, weapon):
    _portrait(c)
    _fields(c, [(137, 4, 350, 23), (137, 28, 90, 23), (228, 28, 129, 23), (358, 28, 129, 23),
                (137, 52, 174, 23), (312, 52, 175, 23)])
    _costs(c, 76)
    _well(c, 137, 100, 350, 36)
    if weapon:
        _fields(c, [(4, 143, 241, 23), (246, 143, 241, 23), (4, 167, 241, 23),
                    (246, 167, 241, 23), (4, 191, 483, 23)])


def component():
    c = _page()
    _component_head(c, False)
    _standard_lists(c)
    return c


def component_weapon():
    c = _page()
    _component_head(c, True)
    _weapon_table(c, 218, 89)
    _standard_lists(c, (311, 338, 132), (474, 501, 132))
    return c


def component_weapon_dual():
    c = _page()
    _component_head(c, True)
    _weapon_table(c, 218, 89)
    _weapon_table(c, 311, 89)
    _standard_lists(c, (404, 431, 86), (521, 548, 85))
    return c


def facility():
    c = _page()
    _portrait(c)
    _fields(c, [(137, 4, 259, 23), (397, 4, 90, 23), (137, 28, 202, 23), (340, 28, 147, 23)])
    _costs(c, 52)
    _costs(c, 76)
    _well(c, 137, 100, 350, 36)
    _standard_lists(c)
    return c


def vehicle_size():
    c = _page()
    _portrait(c)
    _fields(c, [(137, 4, 350, 23), (137, 28, 175, 23), (313, 28, 174, 23)])
    _costs(c, 52)
    _costs(c, 76)
    _well(c, 137, 100, 350, 36)
    _standard_lists(c)
    return c


def mount():
    c = _page()
    _portrait(c)
    _fields(c, [(137, 4, 259, 23), (397, 4, 90, 23), (137, 28, 350, 108)])
    _standard_lists(c)
    return c


def design():
    c = _page()
    _portrait(c)
    _fields(c, [(137, 4, 350, 23), (137, 28, 243, 23), (381, 28, 106, 23), (137, 52, 243, 23),
                (381, 52, 106, 23)])
    _costs(c, 89)
    _costs(c, 113)
    for x, w in ((4, 160), (165, 160), (326, 161)):
        for y in (143, 167, 191, 215):
            _well(c, x, y, w, 23)
    _well(c, 4, 239, 483, 23)
    _well(c, 22, 262, 447, 326)
    _well(c, 3, 589, 486, 46)
    _well(c, 4, 590, 42, 42)
    return c


def report_pictures():
    return {
        "Dlg_Report_Component.bmp": component(),
        "Dlg_Report_Component_Weapon.bmp": component_weapon(),
        "Dlg_Report_Component_Weapon_Dual.bmp": component_weapon_dual(),
        "Dlg_Report_Facility.bmp": facility(),
        "Dlg_Report_Mount.bmp": mount(),
        "Dlg_Report_Vehicle_Size.bmp": vehicle_size(),
        "Dlg_Report_Design.bmp": design(),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_report_pictures.py PROGRAM_FOLDER")
    for name, canvas in report_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
