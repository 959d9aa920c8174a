#!/usr/bin/env python3
"""Draws the backgrounds of the diplomacy windows: the empires window (the
list of parties and the selected party's panel and details), the alliance
window (the members' and the open proposals' wells, the alliance's panel
and the details), the communication window
(the plain window of 1024 x 768 with the recipient panel, the answered
message's well, the beds of the message type, parameter, tone and text
headers and the wells of their lists and of the text box), and the three
pick-lists of 818 x 760 that it opens: the package dialog (three header
beds over the item types, the things of a type and the package, and the
beds of the action buttons), the treaty elements dialog (the name row and
the elements list) and the alliance rules dialog (the name row, the logo
row with its preview and grid, and the rules list).

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from make_window_pictures import BODY, BODY_DARK, BODY_LIGHT, PANEL, TAB, TRIM, WELL_EDGE, \
    _well, plain_window
from pixel_canvas import Canvas, shade, write_if_changed


def _bed(c, x, y, w, h):
    """The trimmed bed a header bar or a label sits on."""
    c.frame(x - 2, y - 2, w + 4, h + 4, shade(TRIM, 45))


def _buttons(c, *lefts):
    for left in lefts:
        c.frame(left - 4, 718, 108, 34, shade(BODY, 60))


def communicate_window():
    c = plain_window()
    c.bevel(21, 43, 378, 192, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(26, 130, 368, 1, WELL_EDGE)
    _well(c, 397, 46, 321, 188)
    _bed(c, 21, 246, 375, 23)
    _well(c, 22, 271, 374, 472)
    _bed(c, 396, 245, 377, 25)
    _well(c, 398, 271, 374, 162)
    _bed(c, 397, 435, 375, 23)
    _well(c, 398, 460, 374, 92)
    _bed(c, 397, 554, 375, 23)
    _well(c, 398, 579, 374, 164)
    return c


def empires_window():
    """The empires window: the list's header bed and well on the left; on
    the right the party's panel (portrait, name, pictures and figures), the
    detail header's bed and the detail list's well."""
    c = plain_window()
    _bed(c, 21, 43, 289, 23)
    _well(c, 22, 68, 288, 675)
    c.bevel(321, 246, 451, 235, PANEL, WELL_EDGE, BODY_DARK)
    _well(c, 457, 328, 313, 76)
    _bed(c, 320, 481, 453, 25)
    _well(c, 322, 507, 450, 236)
    return c


def alliance_window():
    """The alliance window: the members' well and the open proposals' well
    on the left; on the right the alliance's panel (logo, name and
    figures), the detail header's bed and the detail lists' well."""
    c = plain_window()
    _well(c, 22, 68, 288, 313)
    _bed(c, 21, 386, 289, 20)
    _well(c, 22, 408, 288, 335)
    c.bevel(321, 246, 451, 145, PANEL, WELL_EDGE, BODY_DARK)
    c.fill(419, 302, 345, 1, WELL_EDGE)
    _bed(c, 320, 393, 453, 25)
    _well(c, 322, 419, 450, 324)
    return c


def pick_list_frame():
    """The body of 818 x 760 with its trim, the drag tab and the beds of the
    two result buttons."""
    c = Canvas(818, 760, BODY)
    c.bevel(0, 0, 818, 760, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, 3, 812, 754, shade(TRIM, 55))
    c.bevel(23, 0, 189, 26, TAB, TRIM, BODY_DARK)
    c.fill(26, 23, 183, 1, shade(TRIM, 70))
    _buttons(c, 573, 675)
    return c


def package_dialog():
    c = pick_list_frame()
    for x, y in ((30, 40), (30, 303), (413, 40)):
        _bed(c, x, y, 377, 25)
    _well(c, 32, 66, 374, 236)
    _well(c, 32, 329, 374, 335)
    _well(c, 415, 66, 374, 598)
    for left in (30, 413, 515):
        c.frame(left - 2, 666, 104, 34, shade(BODY, 60))
    return c


def _name_row(c):
    _bed(c, 30, 40, 760, 25)
    c.bevel(34, 68, 168, 23, PANEL, WELL_EDGE, BODY_DARK)
    _well(c, 203, 68, 276, 23)
    _bed(c, 479, 67, 309, 25)


def elements_dialog():
    c = pick_list_frame()
    _name_row(c)
    _well(c, 32, 93, 757, 606)
    return c


def rules_dialog():
    c = pick_list_frame()
    _name_row(c)
    c.bevel(34, 95, 148, 23, PANEL, WELL_EDGE, BODY_DARK)
    _well(c, 185, 102, 50, 38)
    _well(c, 240, 93, 549, 56)
    _well(c, 32, 152, 757, 547)
    return c


def diplomacy_pictures():
    return {
        "Dlg_Communicate.bmp": communicate_window(),
        "Dlg_Empires.bmp": empires_window(),
        "Dlg_Alliance.bmp": alliance_window(),
        "Dlg_Select_Package.bmp": package_dialog(),
        "Dlg_Select_Elements_Treaty.bmp": elements_dialog(),
        "Dlg_Select_Elements_Alliance.bmp": rules_dialog(),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_diplomacy_pictures.py PROGRAM_FOLDER")
    for name, canvas in diplomacy_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
