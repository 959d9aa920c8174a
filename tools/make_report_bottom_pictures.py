#!/usr/bin/env python3
"""Draws the backgrounds of the object reports' bottom panels (492 x 500),
one for each tab: the planet's six (surface, races, construction,
facilities, cargo, abilities), the ship's six (damage, orders,
construction, components, cargo, abilities), the fleet's five (ships,
task forces, two formations, transit order), the unit group's three
(units, orders, abilities), the unit's three (damage, components,
abilities), the combat piece's five (damage, targeting, cargo, abilities,
status) and the generic report's two pages without tabs (a space object;
a star system with its notes box). Each tabbed page has the tab bar along
its top with the tab's own head raised, dark and joined to the page (its
caption is drawn white), the other heads light (their captions black), and on the
page the wells where that tab's lists, pictures and values stand (the
places of its help regions); the formation pages a grid of 36 x 19 cells.

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from pixel_canvas import Canvas, shade, write_if_changed

WIDTH, HEIGHT = 492, 500
BODY = (26, 40, 64)
LIGHT = (96, 128, 170)
DARK = (8, 14, 26)
WELL = (12, 20, 34)
EDGE = (70, 96, 132)
TRIM = (214, 182, 96)
HEAD = (34, 52, 82)
HEAD_DOWN = (132, 150, 178)
HEAD_DOWN_LIGHT = (188, 200, 220)
TAB_WIDTH, TAB_HEIGHT = 81, 25


def _page(tabs, selected):
    c = Canvas(WIDTH, HEIGHT, BODY)
    c.bevel(0, TAB_HEIGHT - 1, WIDTH, HEIGHT - TAB_HEIGHT + 1, BODY, LIGHT, DARK)
    c.fill(0, 0, WIDTH, TAB_HEIGHT - 1, DARK)
    for tab in range(1, tabs + 1):
        x = (tab - 1) * TAB_WIDTH + 2
        if tab == selected:
            c.bevel(x, 0, TAB_WIDTH - 2, TAB_HEIGHT, HEAD, LIGHT, DARK)
            c.fill(x + 1, TAB_HEIGHT - 2, TAB_WIDTH - 4, 3, BODY)
            c.fill(x + 6, 2, TAB_WIDTH - 14, 1, shade(TRIM, 70))
        else:
            c.bevel(x, 2, TAB_WIDTH - 2, TAB_HEIGHT - 3, HEAD_DOWN, HEAD_DOWN_LIGHT, DARK)
    c.frame(2, TAB_HEIGHT + 1, WIDTH - 4, HEIGHT - TAB_HEIGHT - 3, shade(TRIM, 45))
    return c


def _well(c, x, y, w, h):
    c.bevel(x, y, w, h, WELL, DARK, EDGE)


def _wells(c, boxes):
    for box in boxes:
        _well(c, *box)


# The planet's pages.
def planet_surface():
    c = _page(6, 1)
    _wells(c, [(4, 28, 484, 192), (4, 222, 160, 23), (165, 222, 161, 23), (327, 222, 160, 23),
               (4, 249, 483, 23), (3, 275, 486, 58), (4, 336, 483, 23), (34, 362, 423, 130)])
    return c


def planet_races():
    c = _page(6, 2)
    for row in range(3):
        y = 28 + row * 133
        _wells(c, [(4, y, 130, 130), (137, y + 2, 307, 40), (137, y + 45, 150, 40),
                   (290, y + 45, 154, 40), (137, y + 88, 150, 40), (290, y + 88, 154, 40)])
    _well(c, 4, 440, 483, 41)
    return c


def _queue_page(tabs, selected):
    c = _page(tabs, selected)
    _wells(c, [(4, 28, 483, 23), (3, 54, 486, 441)])
    return c


def planet_construction():
    return _queue_page(6, 3)


def planet_facilities():
    c = _page(6, 4)
    _wells(c, [(6, 30, 480, 366), (4, 399, 483, 95)])
    return c


def planet_cargo():
    c = _page(6, 5)
    _wells(c, [(25, 30, 441, 366), (4, 399, 483, 95)])
    return c


def planet_abilities():
    c = _page(6, 6)
    _well(c, 3, 27, 486, 468)
    return c


# The ship's pages.
def ship_damage():
    c = _page(6, 1)
    _wells(c, [(4, 28, 324, 466), (332, 28, 155, 343), (331, 383, 157, 111)])
    return c


def ship_orders():
    c = _page(6, 2)
    _wells(c, [(4, 28, 483, 23), (3, 54, 486, 181), (6, 264, 128, 128)])
    for x in (137, 311):
        _wells(c, [(x, 265, 173, 42), (x, 308, 173, 41), (x, 351, 173, 41)])
    _wells(c, [(4, 398, 241, 41), (246, 398, 241, 41), (4, 440, 483, 41)])
    return c


def ship_construction():
    return _queue_page(6, 3)


def ship_components():
    c = _page(6, 4)
    _wells(c, [(25, 30, 441, 366), (4, 399, 483, 95)])
    return c


def ship_cargo():
    c = _page(6, 5)
    _wells(c, [(25, 30, 441, 366), (4, 399, 483, 95)])
    return c


def ship_abilities():
    c = _page(6, 6)
    _well(c, 3, 27, 486, 468)
    return c


# The fleet's pages.
def fleet_ships():
    c = _page(5, 1)
    _wells(c, [(4, 28, 483, 23), (3, 54, 486, 401)])
    return c


def fleet_task_forces():
    c = _page(5, 2)
    for row in range(3):
        y = 28 + row * 133
        _wells(c, [(4, y, 130, 130), (137, y + 2, 307, 40), (137, y + 45, 150, 40),
                   (290, y + 45, 154, 40), (137, y + 88, 150, 40), (290, y + 88, 154, 40)])
    return c


def fleet_formation(selected):
    c = _page(5, selected)
    _well(c, 4, 28, 483, 23)
    _well(c, 10, 53, 470, 441)
    for column in range(13):
        for row in range(23):
            x, y = 12 + column * 36, 55 + row * 19
            c.frame(x, y, 36, 19, shade(EDGE, 60))
    return c


def fleet_transit():
    return _queue_page(5, 5)


# The unit group's pages.
def group_units():
    c = _page(3, 1)
    _wells(c, [(25, 30, 441, 366), (4, 399, 483, 95)])
    return c


def group_orders():
    c = _page(3, 2)
    _wells(c, [(4, 28, 483, 23), (3, 54, 486, 181), (6, 264, 128, 128)])
    for x in (137, 311):
        _wells(c, [(x, 265, 173, 42), (x, 308, 173, 41)])
    _wells(c, [(4, 398, 241, 41), (246, 398, 241, 41)])
    return c


def group_abilities():
    c = _page(3, 3)
    _well(c, 3, 27, 486, 468)
    return c


# The unit's pages.
def unit_damage():
    c = _page(3, 1)
    _wells(c, [(4, 28, 324, 466), (332, 28, 155, 343), (331, 383, 157, 111)])
    return c


def unit_components():
    c = _page(3, 2)
    _wells(c, [(25, 30, 441, 366), (4, 399, 483, 95)])
    return c


def unit_abilities():
    c = _page(3, 3)
    _well(c, 3, 27, 486, 468)
    return c


# The generic report's pages: no tabs, a title bar over the abilities and,
# for a star system, one over the notes box.
def _plain_page(bars):
    c = Canvas(WIDTH, HEIGHT, BODY)
    c.bevel(0, 0, WIDTH, HEIGHT, BODY, LIGHT, DARK)
    for y in bars:
        c.bevel(1, y, 489, 23, HEAD, LIGHT, DARK)
        c.fill(7, y + 2, 477, 1, shade(TRIM, 70))
    c.frame(2, 2, WIDTH - 4, HEIGHT - 4, shade(TRIM, 45))
    return c


def generic_bottom():
    c = _plain_page([0])
    _well(c, 4, 27, 484, 131)
    return c


def system_bottom():
    c = _plain_page([0, 162])
    _wells(c, [(4, 27, 484, 131), (4, 189, 484, 306)])
    return c


# The combat piece's pages.
def piece_damage():
    c = _page(5, 1)
    _wells(c, [(3, 27, 326, 468), (331, 27, 157, 350), (331, 380, 157, 114)])
    return c


def piece_targeting():
    return _queue_page(5, 2)


def piece_cargo():
    c = _page(5, 3)
    _wells(c, [(25, 30, 441, 366), (4, 399, 483, 95)])
    return c


def piece_abilities():
    c = _page(5, 4)
    _well(c, 3, 27, 486, 468)
    return c


def piece_status():
    return _queue_page(5, 5)


def report_bottom_pictures():
    return {
        "Dlg_Report_Planet_Surface.bmp": planet_surface(),
        "Dlg_Report_Planet_Races.bmp": planet_races(),
        "Dlg_Report_Planet_Construction.bmp": planet_construction(),
        "Dlg_Report_Planet_Facilities.bmp": planet_facilities(),
        "Dlg_Report_Planet_Cargo.bmp": planet_cargo(),
        "Dlg_Report_Planet_Abilities.bmp": planet_abilities(),
        "Dlg_Report_Ship_Damage.bmp": ship_damage(),
        "Dlg_Report_Ship_Orders.bmp": ship_orders(),
        "Dlg_Report_Ship_Construction.bmp": ship_construction(),
        "Dlg_Report_Ship_Components.bmp": ship_components(),
        "Dlg_Report_Ship_Cargo.bmp": ship_cargo(),
        "Dlg_Report_Ship_Abilities.bmp": ship_abilities(),
        "Dlg_Report_Fleet_Ships.bmp": fleet_ships(),
        "Dlg_Report_Fleet_TF.bmp": fleet_task_forces(),
        "Dlg_Report_Fleet_FormationA.bmp": fleet_formation(3),
        "Dlg_Report_Fleet_FormationD.bmp": fleet_formation(4),
        "Dlg_Report_Fleet_Transit.bmp": fleet_transit(),
        "Dlg_Report_UnitGroup_Units.bmp": group_units(),
        "Dlg_Report_UnitGroup_Orders.bmp": group_orders(),
        "Dlg_Report_UnitGroup_Abilities.bmp": group_abilities(),
        "Dlg_Report_Unit_Damage.bmp": unit_damage(),
        "Dlg_Report_Unit_Components.bmp": unit_components(),
        "Dlg_Report_Unit_Abilities.bmp": unit_abilities(),
        "Dlg_Report_Generic_Bottom.bmp": generic_bottom(),
        "Dlg_Report_System_Bottom.bmp": system_bottom(),
        "Dlg_Report_Combat_Piece_Damage.bmp": piece_damage(),
        "Dlg_Report_Combat_Piece_Targeting.bmp": piece_targeting(),
        "Dlg_Report_Combat_Piece_Cargo.bmp": piece_cargo(),
        "Dlg_Report_Combat_Piece_Abilities.bmp": piece_abilities(),
        "Dlg_Report_Combat_Piece_Status.bmp": piece_status(),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_report_bottom_pictures.py PROGRAM_FOLDER")
    for name, canvas in report_bottom_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
