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
the foot where the chosen component is named. The rule-object pages (tech
areas, achievements, damage types, governments, societies and experience
types) have an icon well or none; the empire, race and alliance pages a
banner or portrait well and their title rows; the formation page its grid
of cells, the strategy page one long well, and the message page the
party's pictures, its standing, the parameter list and the message text.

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


def _icon(c):
    _well(c, 4, 4, 40, 40)


def _lists(c, rows):
    """Header bands and their list wells: (band, top, height, words)."""
    for band, top, height, words in rows:
        _header(c, band, words)
        _list(c, top, height)


def tech_area():
    c = _page()
    _icon(c)
    _fields(c, [(47, 4, 440, 23), (47, 28, 440, 23), (47, 52, 221, 23), (269, 52, 218, 23),
                (4, 76, 483, 60)])
    _lists(c, [(140, 167, 131, "EXPECTED BENEFITS"), (302, 329, 131, "REQUIREMENTS")])
    return c


def achievement():
    c = _page()
    _icon(c)
    _fields(c, [(52, 4, 344, 23), (397, 4, 90, 23), (4, 55, 483, 81)])
    _standard_lists(c)
    return c


def damage_type():
    c = _page()
    _icon(c)
    _fields(c, [(52, 4, 435, 23), (4, 55, 483, 83)])
    _lists(c, [(140, 167, 134, "DAMAGE"), (306, 333, 134, "ABILITIES"),
               (472, 499, 134, "REQUIREMENTS")])
    return c


def rule_type(list_top, list_height, words=("ABILITIES", "REQUIREMENTS")):
    c = _page()
    _fields(c, [(4, 4, 483, 23), (4, 28, 483, 108)])
    _lists(c, [(140, 167, 134, words[0]), (305, list_top, list_height, words[1])])
    return c


def _title_rows(c, count):
    _portrait(c)
    _fields(c, [(137, 4 + 24 * i, 350, 23) for i in range(count)])


def empire():
    c = _page()
    _title_rows(c, 4)
    _well(c, 138, 101, 348, 40)
    _lists(c, [(146, 173, 125, "ABILITIES"), (302, 329, 131, "TECHNOLOGIES"),
               (464, 491, 142, "HISTORY")])
    return c


def race():
    c = _page()
    _title_rows(c, 5)
    _lists(c, [(140, 167, 131, "ABILITIES"), (302, 329, 131, "BIOLOGY"),
               (464, 491, 142, "SOCIETY")])
    return c


def alliance():
    c = _page()
    _title_rows(c, 3)
    _lists(c, [(140, 167, 465, "MEMBERS")])
    return c


def formation():
    c = _page()
    _fields(c, [(4, 4, 483, 23), (4, 28, 483, 108), (4, 143, 483, 466)])
    for column in range(13):
        for row in range(23):
            c.frame(13 + column * 36, 168 + row * 19, 34, 17, shade(EDGE, 45))
    return c


def strategy():
    c = _page()
    _fields(c, [(4, 4, 483, 23)])
    _lists(c, [(31, 58, 575, "SETTINGS")])
    return c


def message():
    c = _page()
    _well(c, 4, 4, 136, 136)
    _fields(c, [(142, 14, 345, 40), (140, 62, 347, 78), (140, 142, 347, 72)])
    for x in (249, 331):
        _well(c, x - 2, 66, 68, 68)
    _well(c, 411, 66, 68, 68)
    _list(c, 246, 214)
    _lists(c, [(464, 491, 142, "MESSAGE")])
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
        "Dlg_Report_TechArea.bmp": tech_area(),
        "Dlg_Report_CulturalAchievement.bmp": achievement(),
        "Dlg_Report_DamageType.bmp": damage_type(),
        "Dlg_Report_GovernmentType.bmp": rule_type(332, 134),
        "Dlg_Report_SocietyType.bmp": rule_type(329, 131),
        "Dlg_Report_ExperienceType.bmp": rule_type(332, 134, ("EXPERIENCE GAINS", "CREW LEVELS")),
        "Dlg_Report_Empire.bmp": empire(),
        "Dlg_Report_Race.bmp": race(),
        "Dlg_Report_Alliance.bmp": alliance(),
        "Dlg_Report_Formation.bmp": formation(),
        "Dlg_Report_Strategy.bmp": strategy(),
        "Dlg_Report_Message.bmp": message(),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_report_pictures.py PROGRAM_FOLDER")
    for name, canvas in report_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
