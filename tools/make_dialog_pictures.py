#!/usr/bin/env python3
"""Draws the backgrounds of the generic dialogs: the message box (plain and
with its edit slot), the list dialog, the list-edit dialog (which the queue
type name dialog shares), the file dialog, the prioritization dialog, the
report frame, the progress window and the login dialog. Each is a bevelled
steel-blue body with a title tab at its drag strip, sunken areas where the
dialog draws its text, list, edit box, report or bars, and magenta
(transparent) outside the frame.

make_interface_pictures.py writes them with the other interface pictures;
run alone, this writes them into PROGRAM_FOLDER/pictures/ui.
"""
import os
import sys

from pixel_canvas import MAGENTA, Canvas, shade, write_if_changed

BODY = (34, 52, 80)
BODY_LIGHT = (104, 136, 178)
BODY_DARK = (10, 16, 28)
TAB = (52, 78, 116)
TRIM = (214, 182, 96)
WELL = (12, 20, 34)
WELL_EDGE = (70, 96, 132)
SLOT = (226, 230, 236)
TRACK = (6, 8, 14)


def _body(c, top):
    """The dialog's body from `top` to the bottom, its corners cut."""
    c.bevel(0, top, c.width, c.height - top, BODY, BODY_LIGHT, BODY_DARK)
    c.frame(3, top + 3, c.width - 6, c.height - top - 6, shade(TRIM, 60))
    right, bottom = c.width - 1, c.height - 1
    for d in range(3):
        for e in range(3 - d):
            for x, y in ((d, top + e), (right - d, top + e), (d, bottom - e),
                         (right - d, bottom - e)):
                c.put(x, y, MAGENTA)


def _tab(c, x, w, h):
    """The title tab over the drag strip."""
    c.bevel(x, 0, w, h, TAB, TRIM, BODY_DARK)
    c.fill(x + 3, h - 3, w - 6, 1, shade(TRIM, 70))


def _well(c, x, y, w, h, face=WELL):
    """A sunken area: dark top-left edge, light bottom-right."""
    c.bevel(x, y, w, h, face, BODY_DARK, WELL_EDGE)


def _button_bed(c, x, y, w=96, h=30):
    """The darker bed a caption button stands on."""
    c.frame(x - 2, y - 2, w + 4, h + 4, shade(BODY, 60))


def _dialog(width, height, tab_x, tab_w):
    c = Canvas(width, height, MAGENTA)
    _body(c, 8)
    _tab(c, tab_x, tab_w, 26)
    return c


def message_box(with_edit):
    c = _dialog(522, 292, 45, 182)
    _well(c, 22, 40, 478, 188 if not with_edit else 156)
    if with_edit:
        _well(c, 22, 200, 478, 26, shade(WELL, 80))
        _well(c, 195, 201, 302, 23, SLOT)
    for x in (295, 397):
        _button_bed(c, x, 233)
    return c


def list_dialog():
    c = _dialog(492, 410, 45, 182)
    _well(c, 20, 41, 452, 306)
    for x in (264, 366):
        _button_bed(c, x, 351)
    return c


def list_edit_dialog():
    c = _dialog(536, 546, 45, 182)
    c.fill(23, 42, 490, 24, shade(BODY, 80))
    _well(c, 21, 68, 495, 384)
    _well(c, 195, 454, 316, 23, SLOT)
    for x in (308, 410):
        _button_bed(c, x, 485)
    return c


def select_colony_type_dialog():
    """The colony type dialog: a bed for the planet's top panel, the header
    strip over the name list, the name slot and the button beds."""
    c = _dialog(536, 546, 45, 182)
    _well(c, 19, 40, 497, 136)
    c.fill(23, 181, 490, 24, shade(BODY, 80))
    _well(c, 21, 207, 495, 245)
    _well(c, 195, 454, 316, 23, SLOT)
    for x in (308, 410):
        _button_bed(c, x, 485)
    return c


def load_save_generic_dialog():
    """The file dialog: a header strip over the file list with a rule
    before the date column, the name slot beside its label and the button
    beds."""
    c = _dialog(536, 546, 45, 182)
    c.fill(23, 43, 490, 22, shade(BODY, 80))
    _well(c, 21, 68, 495, 384)
    c.fill(300, 70, 1, 380, shade(WELL, 160))
    c.fill(25, 454, 168, 23, shade(BODY, 80))
    _well(c, 195, 454, 316, 23, SLOT)
    for x in (308, 410):
        _button_bed(c, x, 485)
    return c


def login_dialog():
    """The login dialog: the players' well, the label strip and the slot of
    the password box, the band its notes are written on and the button
    beds."""
    c = _dialog(462, 566, 23, 189)
    _well(c, 28, 38, 407, 385)
    c.fill(30, 425, 168, 23, shade(BODY, 80))
    _well(c, 200, 425, 232, 23, SLOT)
    c.fill(30, 451, 403, 70, shade(BODY, 85))
    for x in (244, 346):
        _button_bed(c, x, 528)
    return c


def change_order_dialog():
    """The prioritization dialog: the entries' well, the beds of the six
    move buttons under it and of the two closing buttons."""
    c = _dialog(462, 566, 23, 189)
    _well(c, 28, 38, 407, 385)
    for x in (32, 167, 302):
        for y in (427, 461):
            _button_bed(c, x, y, 128, 30)
    for x in (248, 350):
        _button_bed(c, x, 526)
    return c


def controls_dialog():
    """The controls dialog: a bar and a well for the categories, a bar and
    a well for the commands, and the two button beds."""
    c = _dialog(462, 566, 23, 189)
    for top in (37, 220):
        c.bevel(27, top, 408, 23, TAB, TRIM, BODY_DARK)
    _well(c, 28, 62, 407, 156)
    _well(c, 28, 245, 407, 267)
    for x in (250, 352):
        _button_bed(c, x, 528)
    return c


def game_options_dialog():
    """The game options dialog: the options' well and the button bed."""
    c = _dialog(462, 566, 23, 189)
    _well(c, 28, 38, 407, 474)
    _button_bed(c, 322, 528)
    return c


def report_frame():
    c = _dialog(512, 710, 23, 189)
    _well(c, 8, 31, 496, 642)
    _button_bed(c, 386, 675)
    return c


def progress_bar():
    c = _dialog(704, 70, 20, 183)
    _well(c, 22, 32, 660, 28, TRACK)
    c.fill(25, 35, 654, 22, TRACK)
    return c


def dialog_pictures():
    """Every dialog background by its file name."""
    return {
        "Dlg_MessageBox.bmp": message_box(False),
        "Dlg_MessageEditBox.bmp": message_box(True),
        "Dlg_List.bmp": list_dialog(),
        "Dlg_List_Edit.bmp": list_edit_dialog(),
        "Dlg_Select_List.bmp": list_edit_dialog(),
        "Dlg_Select_Colony_Type.bmp": select_colony_type_dialog(),
        "Dlg_LoadSave_Generic.bmp": load_save_generic_dialog(),
        "Dlg_Change_Order.bmp": change_order_dialog(),
        "Dlg_Login.bmp": login_dialog(),
        "Dlg_Controls.bmp": controls_dialog(),
        "Dlg_Game_Options.bmp": game_options_dialog(),
        "Dlg_Report_Frame.bmp": report_frame(),
        "Dlg_ProgressBar.bmp": progress_bar(),
    }


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_dialog_pictures.py PROGRAM_FOLDER")
    for name, canvas in dialog_pictures().items():
        write_if_changed(os.path.join(sys.argv[1], "pictures", "ui", name), canvas.bmp())


if __name__ == "__main__":
    main()
