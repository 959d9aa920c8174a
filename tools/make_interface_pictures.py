#!/usr/bin/env python3
"""Writes the interface's pictures into a program folder: the basic sheets of
the drawing helper (small pictures and frames, mouse pointers, status icons,
every button sheet in its four state rows), the picture sets (systems,
planets, components, facilities, mounts, damage types, achievements,
technology areas, planet types, atmospheres, tab buttons), the backgrounds
of the generic dialogs and of the main screen's panels, the alliance and simulated-empire flags, the
galactic news picture, every stock empire's flag set, race picture and
ship-set sheet, and each game type's portrait.

Usage: tools/make_interface_pictures.py PROGRAM_FOLDER [CONTENT_FOLDER]

The data files of CONTENT_FOLDER (default: the source tree's content) choose
the symbols of the picture-set cells by name. Everything is drawn by
pixel_canvas and pictograms, so the same run always gives the same bytes.
"""
import os
import sys

import make_dialog_pictures
import make_diplomacy_pictures
import make_menu_pictures
import make_empire_pictures
import make_game_setup_pictures
import make_lobby_pictures
import make_panel_pictures
import make_player_setup_pictures
import make_report_bottom_pictures
import make_report_pictures
import make_window_pictures
import pictograms
from pixel_canvas import BLACK, MAGENTA, Canvas, shade, write_if_changed

# The interface's colours: steel-blue faces with a gold trim and pale text.
FACE = (38, 58, 88)
FACE_LIGHT = (96, 128, 170)
FACE_DARK = (14, 22, 36)
GOLD = (214, 182, 96)
INK = (236, 228, 190)
HOVER_FACE = (58, 92, 136)
HOVER_INK = (255, 248, 210)
PRESSED_FACE = (22, 36, 56)
DISABLED_FACE = (58, 60, 66)
DISABLED_INK = (120, 122, 128)
TILE = (18, 26, 40)
WHITE_INK = (250, 250, 240)


# ---- Button sheets: four state rows of cells, wrapping into bands ----

STATES = ("normal", "hovered", "pressed", "disabled")


def _button_cell(c, x, y, w, h, state, symbol, icon_box):
    """One cell: a bevelled face and its symbol in a box at the left (or centre)."""
    if state == "normal":
        c.bevel(x, y, w, h, FACE, FACE_LIGHT, FACE_DARK)
        ink, dx = INK, 0
    elif state == "hovered":
        c.bevel(x, y, w, h, HOVER_FACE, GOLD, FACE_DARK)
        c.frame(x + 1, y + 1, w - 2, h - 2, shade(GOLD, 70))
        ink, dx = HOVER_INK, 0
    elif state == "pressed":
        c.bevel(x, y, w, h, PRESSED_FACE, FACE_DARK, FACE_LIGHT)
        ink, dx = GOLD, 1
    else:
        c.bevel(x, y, w, h, DISABLED_FACE, shade(DISABLED_FACE, 130), shade(DISABLED_FACE, 60))
        ink, dx = DISABLED_INK, 0
    bx, by, size = icon_box
    if isinstance(symbol, tuple):
        _badged_symbol(c, x + bx + dx, y + by + dx, size, ink, symbol)
    elif callable(symbol):
        symbol(c, x + bx + dx, y + by + dx, size, ink)
    elif symbol:
        pictograms.draw(c, symbol, x + bx + dx, y + by + dx, size, ink)


def _badged_symbol(c, x, y, size, ink, symbol):
    """A main symbol with a small badge symbol on a dark disc at its lower
    right corner, so that related commands share a look and stay apart."""
    main, badge = symbol
    pictograms.draw(c, main, x, y, size - 6, ink)
    b = size // 2 - 1
    bx, by = x + size - b, y + size - b
    c.disc(2 * bx + b, 2 * by + b, b + 1, FACE_DARK)
    pictograms.draw(c, badge, bx + 1, by + 1, b - 2, GOLD if ink != DISABLED_INK else ink)


# ---- The pictures of the list controls on the arrows sheet ----

def _tick_box(c, x, y, s, col, ticked):
    """A square box, ticked or empty."""
    c.fill(x + 2, y + 2, s - 4, s - 4, TILE)
    c.frame(x + 2, y + 2, s - 4, s - 4, col, 2)
    if ticked:
        c.line(x + 6, y + s // 2, x + s // 2 - 1, y + s - 7, col, 2)
        c.line(x + s // 2 - 1, y + s - 7, x + s - 6, y + 5, col, 2)


def _radio(c, x, y, s, col, set_):
    """A round button, set (a filled centre) or clear."""
    c.disc(x * 2 + s, y * 2 + s, s - 3, TILE)
    c.ring(x * 2 + s, y * 2 + s, s - 3, 3, col)
    if set_:
        c.disc(x * 2 + s, y * 2 + s, s // 2 - 1, col)


def _thumb(c, x, y, s, col):
    """The scroll thumb: three grip lines across its middle."""
    for i in (-4, 0, 4):
        c.fill(x + 3, y + s // 2 + i - 1, s - 6, 2, col)


LIST_CELLS = [
    lambda c, x, y, s, col: _tick_box(c, x, y, s, col, True),
    lambda c, x, y, s, col: _tick_box(c, x, y, s, col, False),
    lambda c, x, y, s, col: _radio(c, x, y, s, col, True),
    lambda c, x, y, s, col: _radio(c, x, y, s, col, False),
    _thumb,
]


def button_sheet(cell_w, cell_h, symbols, per_band=None, icon_box=None):
    """A sheet of len(symbols) cells in four state rows; with per_band the
    cells wrap into bands of four rows each."""
    count = len(symbols)
    per_band = per_band or count
    bands = (count + per_band - 1) // per_band
    c = Canvas(per_band * cell_w, bands * 4 * cell_h)
    if icon_box is None:
        size = min(cell_w, cell_h) - 6
        icon_box = ((cell_w - size) // 2, (cell_h - size) // 2, size)
    for n, symbol in enumerate(symbols):
        band, column = divmod(n, per_band)
        for row, state in enumerate(STATES):
            _button_cell(c, column * cell_w, (band * 4 + row) * cell_h, cell_w, cell_h, state,
                         symbol, icon_box)
    return c


def text_button_sheet(cell_w, cell_h, margin, symbols):
    """Caption buttons: the symbol sits in the left margin, the rest is left
    plain for the caption the game writes over it."""
    size = min(margin - 8, cell_h - 10)
    return button_sheet(cell_w, cell_h, symbols,
                        icon_box=((margin - size) // 2, (cell_h - size) // 2, size))


def jewel_sheet():
    colours = [(220, 60, 60), (60, 200, 90), (70, 120, 230), (230, 200, 60), (180, 90, 220),
               (60, 200, 210), (230, 130, 50), (200, 200, 210)]
    c = Canvas(len(colours) * 30, 4 * 30)
    for n, gem in enumerate(colours):
        for row, state in enumerate(STATES):
            x, y = n * 30, row * 30
            body = {"normal": gem, "hovered": shade(gem, 140), "pressed": shade(gem, 60),
                    "disabled": (96, 98, 104)}[state]
            rim = GOLD if state != "disabled" else DISABLED_INK
            c.disc(2 * x + 30, 2 * y + 30, 26, rim)
            c.disc(2 * x + 30, 2 * y + 30, 22, body)
            c.disc(2 * x + 24, 2 * y + 22, 6, shade(body, 170))
    return c


def sidebar_frames():
    c = Canvas(196, 30 * 8)
    trims = [GOLD, FACE_LIGHT, (200, 80, 70), (90, 190, 110), (110, 150, 230), (200, 200, 210),
             (220, 150, 60), (170, 110, 210)]
    for n, trim in enumerate(trims):
        c.frame(0, n * 30, 196, 30, trim, 2)
        c.frame(3, n * 30 + 3, 190, 24, shade(trim, 50))
    return c


# The column header icons by number. A number means the same kind of
# column in every window that uses it (picture, name, place, resource
# values, output, cargo, construction, status and so on); numbers no window
# uses are plain marks.
HEADER_ICON_USES = {
    1: "eye", 2: "name", 3: "planet", 4: "plus", 5: "drop", 6: "target", 7: "gear", 8: "heart",
    9: "bolt", 10: "ship", 11: "right", 12: "play", 13: "warn", 14: "down", 15: "star",
    16: "orbit", 17: "flag", 18: "home", 19: "person", 20: "plus", 21: "gear", 22: "heart",
    23: "bolt", 24: "flask", 25: "eye", 26: "factory", 27: "factory", 28: "grid", 29: "crate",
    30: "shield", 31: "grid", 32: "wrench", 33: "right", 34: "info", 35: "person", 36: "person",
    37: "heart", 38: "up", 39: "right", 40: "crate", 41: "info", 42: "star", 46: "star",
    47: "star", 48: "crate", 49: "target", 50: "gear", 51: "heart", 52: "bolt", 53: "flag",
    54: "target", 55: "wrench", 56: "bars", 57: "ship", 58: "right", 59: "shield", 60: "crate",
    61: "bolt", 62: "star", 63: "person", 64: "flag", 65: "grid", 66: "orbit", 67: "coin",
    68: "coin", 69: "coin", 70: "gear", 74: "help", 75: "bars", 76: "cross", 77: "check",
    85: "bars", 89: "target", 91: "info", 94: "plus", 100: "factory", 101: "left", 102: "orbit",
    103: "right", 111: "pause", 114: "bars", 118: "shield", 119: "crate", 120: "grid"}
HEADER_ICON_COUNT = 126
HEADER_ICONS = [HEADER_ICON_USES.get(n, "minus") for n in range(1, HEADER_ICON_COUNT + 1)]


def column_header_icons(symbols):
    c = Canvas(14 * 31, ((len(symbols) + 13) // 14) * 38)
    for n, symbol in enumerate(symbols):
        band, column = divmod(n, 14)
        for hover in (0, 1):
            x, y = column * 31, band * 38 + hover * 19
            pictograms.draw(c, symbol, x + 7, y + 1, 17, HOVER_INK if hover else INK)
    return c


def column_header_bars():
    width = 640
    c = Canvas(width, 4 * 26)
    faces = [(FACE, FACE_LIGHT), (HOVER_FACE, GOLD), (PRESSED_FACE, FACE_DARK),
             (DISABLED_FACE, shade(DISABLED_FACE, 130))]
    for row, (face, light) in enumerate(faces):
        y = row * 26
        c.gradient(0, y, width, 26, shade(face, 130), shade(face, 80))
        c.fill(0, y, width, 1, light)
        c.fill(0, y + 25, width, 1, FACE_DARK)
        c.fill(0, y, 2, 26, light)
        c.fill(2, y, 2, 26, FACE_DARK)
        c.fill(width - 6, y, 2, 26, FACE_DARK)
        c.fill(width - 4, y, 4, 26, shade(light, 80))
    return c


def tab_buttons():
    c = Canvas(82, 75)
    for row, (face, trim) in enumerate([(FACE, FACE_LIGHT), (HOVER_FACE, GOLD),
                                        (PRESSED_FACE, shade(GOLD, 70))]):
        y = row * 25
        c.polygon([(0, y + 25), (6, y + 1), (76, y + 1), (82, y + 25)], trim)
        c.polygon([(2, y + 25), (7, y + 3), (75, y + 3), (80, y + 25)], face)
    return c


# ---- The misc backgrounds sheet: small pictures at fixed places ----

def _slot_frame(c, x, y, size, kind, first_row):
    colours = {1: (150, 160, 180), 2: (90, 200, 120), 3: (220, 120, 80), 4: (120, 150, 240)}
    col = colours[kind] if first_row else shade(colours[kind], 55)
    c.fill(x + 2, y + 2, size - 4, size - 4, shade(col, 18))
    c.frame(x, y, size, size, col, 2)
    c.frame(x + 3, y + 3, size - 6, size - 6, shade(col, 60))


# The quadrant map's icons, each a d x d cell (13 small, 19 large) on the
# colour key: 1 a known system, 2 and 3 one or several empires seen there
# (the coloured forms come from each empire's flag set), 4 the frame of the
# current system and 5 the ring of the hovered one (both open in the middle,
# drawn over another icon), 6 a marked or avoided system, 7 a friend's
# colony, 8 a foe's, 9 a spare grey dot.
STAR = (255, 238, 180)


def _star(c, cx2, cy2, d):
    c.disc(cx2, cy2, max(d // 4, 2), STAR)


def _system_marker(c, x, y, d, kind):
    cx2, cy2 = 2 * x + d, 2 * y + d
    outer = d - 2
    thick = 2 if d > 13 else 1
    if kind == 1:
        c.disc(cx2, cy2, max(d // 3, 3), shade(STAR, 45))
        _star(c, cx2, cy2, d)
    elif kind in (2, 3):
        c.ring(cx2, cy2, outer, 2 * thick, (200, 200, 215))
        if kind == 3:
            c.ring(cx2, cy2, outer - 3 * thick, 2 * thick, (200, 200, 215))
        _star(c, cx2, cy2, d)
    elif kind == 4:
        arm = d // 3
        gold = (255, 215, 90)
        for bx, by, sx, sy in ((x, y, 1, 1), (x + d - 1, y, -1, 1), (x, y + d - 1, 1, -1),
                               (x + d - 1, y + d - 1, -1, -1)):
            for t in range(thick):
                c.line(bx, by + sy * t, bx + sx * (arm - 1), by + sy * t, gold)
                c.line(bx + sx * t, by, bx + sx * t, by + sy * (arm - 1), gold)
    elif kind == 5:
        c.ring(cx2, cy2, d, 2 * thick, (120, 235, 255))
    elif kind == 6:
        orange = (255, 165, 60)
        h = d // 2
        c.polygon([(x + h, y + 1), (x + d - 2, y + h), (x + h, y + d - 2), (x + 1, y + h)],
                  shade(orange, 45))
        c.line(x + h, y + 1, x + d - 2, y + h, orange)
        c.line(x + d - 2, y + h, x + h, y + d - 2, orange)
        c.line(x + h, y + d - 2, x + 1, y + h, orange)
        c.line(x + 1, y + h, x + h, y + 1, orange)
        _star(c, cx2, cy2, d)
    elif kind in (7, 8):
        col = (90, 230, 110) if kind == 7 else (245, 75, 60)
        c.disc(cx2, cy2, outer, shade(col, 35))
        c.ring(cx2, cy2, outer, 2 * thick, col)
        _star(c, cx2, cy2, d)
    else:
        c.disc(cx2, cy2, max(d // 3, 3), (150, 150, 160))


def tactical_grid():
    """The grid under the combat overview of the mini-map: black (the colour
    key of the ground combats) with lines every 23 pixels out from a brighter
    cross through the middle."""
    w, h, pitch = 276, 204, 23
    c = Canvas(w, h, (0, 0, 0))
    line = (24, 58, 84)
    for x in range(w // 2 % pitch, w, pitch):
        c.fill(x, 0, 1, h, line)
    for y in range(h // 2 % pitch, h, pitch):
        c.fill(0, y, w, 1, line)
    c.fill(w // 2, 0, 1, h, (50, 100, 130))
    c.fill(0, h // 2, w, 1, (50, 100, 130))
    c.frame(0, 0, 276, 204, (60, 110, 140))
    return c


# ---- The main screen's command buttons: one picture per command ----

# Cell n is command n + 1 of the orders panel (80 commands; 80 is the empty
# place, drawn blank).
ORDER_ICONS = [
    "right", ("right", "star"), ("target", "right"), ("planet", "plus"), ("eye", "right"),
    ("factory", "grid"), ("wrench", "home"), ("drop", "home"), ("gear", "bolt"), "2", "3", "4",
    "5", ("orbit", "right"), "6", "7", ("bars", "play"), ("bars", "cross"), ("bars", "gear"),
    ("flag", "check"), ("shield", "bars"), ("right", "grid"), ("eye", "pause"), ("skull", "eye"),
    ("ship", "stop"), ("person", "cross"), ("ship", "wrench"), ("ship", "pause"), ("ship", "play"),
    ("ship", "cross"), ("ship", "minus"), ("coin", "crate"), ("info", "flag"), ("coin", "person"),
    ("coin", "factory"), ("bolt", "pause"), ("bolt", "play"), ("flask", "star"), ("crate", "cross"),
    ("planet", "minus"), ("flag", "gear"), "", ("crate", "up"), ("crate", "down"),
    ("flag", "plus"), ("ship", "ship"), ("grid", "flag"), ("crate", "right"), ("crate", "plus"),
    ("crate", "minus"), ("crate", "drop"), ("person", "up"), ("person", "down"),
    ("planet", "bolt"), ("planet", "cross"), ("bolt", "plus"), ("bolt", "minus"), ("star", "plus"),
    ("star", "cross"), ("orbit", "plus"), ("orbit", "cross"), ("star", "right"), ("drop", "minus"),
    ("star", "bolt"), ("drop", "plus"), ("star", "planet"), "play", "pause", "stop", "",
    "1", ("person", "right"), ("orbit", "star"), "", ("stop", "grid"), ("stop", "orbit"),
    ("orbit", "gear"), ("home", "gear"), "", "",
]
# Combat commands 1 to 25 (25 the empty place); ground combat 1 to 17.
COMBAT_ORDER_ICONS = [
    "play", "pause", ("play", "plus"), ("play", "minus"), ("play", "bars"), "right", "stop",
    "target", ("grid", "cross"), ("flag", "minus"), ("target", "gear"), "gear",
    ("flag", "cross"), ("right", "target"), ("person", "right"), "skull", "", ("person", "down"),
    ("person", "up"), "", ("orbit", "right"), "2", "1", "", "",
]
GROUND_ORDER_ICONS = [
    "play", "pause", ("play", "plus"), ("play", "minus"), ("play", "bars"), "right", "stop",
    "target", ("target", "gear"), "gear", ("right", "target"), "skull", "", "", "1", "", "",
]
# The control buttons: the system view's sheet (cells 0 to 34) and the
# combat sheets (cells 0 to 13).
CONTROL_PANEL_ICONS = [
    "play", "pause", "stop", "right", "left", "up", "down", "plus", "eye", ("eye", "stop"),
    "warn", "minus", ("eye", "gear"), ("grid", "target"), ("info", "plus"), ("orbit", "info"),
    ("check", "plus"), ("check", "cross"), ("left", "bars"), "grid", "target", "planet", "ship",
    "flag", "star", "gear", "help", "info", "home", "orbit", "heart", "bars", ("eye", "home"),
    "shield", ("grid", "left"),
]
COMBAT_CONTROL_ICONS = [
    ("eye", "gear"), "play", "pause", "stop", "plus", "minus", "target", "eye", "grid",
    ("info", "plus"), ("orbit", "info"), "gear", "shield", "cross",
]
GROUND_CONTROL_ICONS = COMBAT_CONTROL_ICONS


def misc_backgrounds():
    c = Canvas(256, 256)
    for kind in range(1, 5):
        for first in (True, False):
            _slot_frame(c, 29 * (kind - 1), 0 if first else 29, 29, kind, first)
            _slot_frame(c, 44 * (kind - 1), 58 if first else 102, 44, kind, first)
    # Bar pieces: a 47 x 5 bar and a 1 x 5 piece for six colour types.
    # Bar styles 1 to 6: structure, cargo, ordnance, the empty segment,
    # shields and armour.
    bars = [(90, 220, 90), (230, 210, 70), (230, 80, 60), (52, 56, 66), (80, 150, 240),
            (190, 110, 230)]
    # Each bar is 24 one-pixel segments with dark gaps between them.
    for n, col in enumerate(bars):
        c.gradient(145, 7 + 6 * n, 47, 5, shade(col, 140), shade(col, 70))
        for gap in range(1, 47, 2):
            c.fill(145 + gap, 7 + 6 * n, 1, 5, (16, 20, 28))
        c.gradient(145 + n, 1, 1, 5, shade(col, 140), shade(col, 70))
    # The frame of framed main bitmaps: a gold edge along the top and the left,
    # a bottom edge in the lower piece; the rest lets the emblem through. The
    # size-2 frame (46 x 34, the top panels' emblem) is whole: its right edge
    # is the second piece's four left columns and its bottom rows 91 and 92.
    c.fill(133, 59, 42, 68, MAGENTA)
    c.fill(133, 59, 42, 2, GOLD)
    c.fill(133, 59, 2, 68, GOLD)
    c.fill(135, 59, 2, 34, GOLD)
    c.fill(133, 61, 42, 1, shade(GOLD, 50))
    c.fill(133, 91, 42, 2, GOLD)
    c.fill(133, 125, 42, 2, GOLD)
    c.frame(176, 58, 42, 42, GOLD, 2)
    c.frame(179, 61, 36, 36, shade(GOLD, 50))
    # Formation markers: the leader, then numbered positions.
    for n in range(1, 5):
        x, y = 221, 12 * (n - 1)
        c.bevel(x, y, 27, 12, (30, 40, 60), FACE_LIGHT, FACE_DARK)
        if n == 1:
            pictograms.draw(c, "star", x + 9, y + 1, 10, GOLD)
        else:
            c.text(x + 11, y + 3, str(n - 1), INK)
    # Marker icon, transfer icon.
    c.polygon([(185, 103), (192, 110), (185, 122), (178, 110)], (240, 200, 80))
    c.disc(2 * 185, 2 * 110, 5, (90, 60, 10))
    c.fill(176, 124, 36, 19, TILE)
    pictograms.draw(c, "right", 194, 124, 19, (120, 230, 140))
    pictograms.draw(c, "left", 176, 124, 19, (240, 180, 90))
    # Portrait frames (64 x 64) and small frames (48 x 36), highlighted first.
    for left, col in ((1, GOLD), (115, FACE_LIGHT)):
        c.frame(left, 147, 64, 64, col, 2)
        c.frame(left + 3, 150, 58, 58, shade(col, 50))
    for left, col in ((66, GOLD), (180, FACE_LIGHT)):
        c.frame(left, 147, 48, 36, col, 2)
    # Comparison icon, bullets, check mark, login picture.
    c.fill(66, 184, 19, 19, TILE)
    c.fill(70, 190, 11, 2, INK)
    c.fill(70, 195, 11, 2, INK)
    bullet_colours = [GOLD, (120, 200, 255), (120, 230, 140), (240, 120, 100), (200, 200, 210)]
    for n, col in enumerate(bullet_colours):
        c.disc(2 * (181 + 13 * n) + 13, 2 * 185 + 13, 9, col)
        c.disc(2 * (181 + 13 * n) + 11, 2 * 185 + 10, 3, shade(col, 170))
    c.fill(192, 213, 9, 9, MAGENTA)
    c.line(193, 217, 195, 220, (120, 240, 140), 2)
    c.line(195, 220, 199, 214, (120, 240, 140), 2)
    c.bevel(203, 213, 46, 34, FACE, FACE_LIGHT, FACE_DARK)
    pictograms.draw(c, "person", 207, 216, 28, INK)
    c.fill(235, 225, 10, 8, GOLD)
    c.ring(2 * 240, 2 * 224, 6, 2, GOLD)
    # System markers: kinds 1 to 9, large (19) at top 213 and small (13) at 233.
    for kind in range(1, 10):
        _system_marker(c, 1 + 19 * kind, 213, 19, kind)
        _system_marker(c, 1 + 13 * kind, 233, 13, kind)
    # Resource icons 1 to 5 (left 93, 112, 131, 169, 150): minerals, organics,
    # radioactives, research, intelligence.
    icons = [(93, "crate", (200, 170, 120)), (112, "drop", (110, 220, 110)),
             (131, "bolt", (240, 230, 80)), (169, "flask", (120, 190, 255)),
             (150, "eye", (230, 130, 230))]
    for left, symbol, col in icons:
        c.fill(left, 233, 19, 19, TILE)
        pictograms.draw(c, symbol, left + 1, 234, 17, col)
    return c


# ---- Status icons and the mouse pointers ----

# The status icons 1..24 in their order (space yard, repeating orders,
# sentry, low and no supplies, mothballed, marked ship and fleet, supply
# source, building, sector hazard, contested sector, repairs, unsuited
# people, fighters, drones, satellites, mines, people, troops and ships
# aboard, no supply cover, damaged), then spare cells.
STATUS_SYMBOLS = ["factory", "orbit", "eye", "drop", "warn", "pause", "flag", "star", "crate",
                  "gear", "skull", "target", "wrench", "person", "bolt", "up", "planet", "stop",
                  "home", "shield", "ship", "minus", "heart", "info", "help", "check", "cross",
                  "plus", "play", "down", "left", "right", "grid", "bars", "coin", "flask"]
STATUS_RIMS = [(90, 200, 110), (230, 200, 70), (230, 90, 70), (100, 150, 240)]


def status_icons():
    rows = (len(STATUS_SYMBOLS) + 11) // 12
    c = Canvas(240, rows * 20)
    for n, symbol in enumerate(STATUS_SYMBOLS):
        x, y = 20 * (n % 12), 20 * (n // 12)
        rim = STATUS_RIMS[n % 4]
        c.disc(2 * x + 20, 2 * y + 20, 19, rim)
        c.disc(2 * x + 20, 2 * y + 20, 15, (20, 24, 34))
        pictograms.draw(c, symbol, x + 3, y + 3, 14, WHITE_INK)
    return c


def _pointer_arrow(c, x, y):
    outline = [(x + 1, y + 1), (x + 1, y + 31), (x + 9, y + 24), (x + 15, y + 37),
               (x + 20, y + 35), (x + 14, y + 22), (x + 24, y + 22)]
    c.polygon(outline, BLACK)
    inner = [(x + 3, y + 5), (x + 3, y + 27), (x + 9, y + 21), (x + 15, y + 34),
             (x + 18, y + 33), (x + 12, y + 20), (x + 20, y + 20)]
    c.polygon(inner, WHITE_INK)


def mouse_pointers():
    c = Canvas(156, 52)
    _pointer_arrow(c, 0, 0)
    _pointer_arrow(c, 52, 0)
    c.disc(2 * (52 + 36), 2 * 34, 28, (40, 70, 150))
    c.text(52 + 31, 27, "?", WHITE_INK, 2)
    x = 104
    c.ring(2 * (x + 26), 2 * 26, 36, 5, BLACK)
    c.ring(2 * (x + 26), 2 * 26, 34, 2, (240, 80, 60))
    for a, b, w, h in ((x + 25, 2, 2, 16), (x + 25, 34, 2, 16), (x + 2, 25, 16, 2),
                       (x + 34, 25, 16, 2)):
        c.fill(a - 1, b - 1, w + 2, h + 2, BLACK)
        c.fill(a, b, w, h, (240, 80, 60))
    return c


# ---- Label lettering (textures keyed on black) ----

def label_text(width, height, per_row):
    c = Canvas(width, height, BLACK)
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-/.!?"
    cell = width // per_row
    for n, letter in enumerate(letters):
        x, y = (n % per_row) * cell, (n // per_row) * cell
        if y + cell > height:
            break
        scale = max(1, (cell - 2) // 8)
        c.text(x + (cell - 5 * scale) // 2, y + (cell - 7 * scale) // 2, letter, WHITE_INK, scale)
    return c


# ---- Picture sets: square cells named by the data files ----

def read_records(content, name):
    """The records of a data file as dictionaries of key and value texts."""
    path = os.path.join(content, "data", name)
    records, current = [], {}
    with open(path, encoding="cp1252") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if ":=" in line and not line.startswith("//"):
                key, value = line.split(":=", 1)
                current[key.strip()] = value.strip()
            elif not line.strip() and current:
                records.append(current)
                current = {}
    if current:
        records.append(current)
    return records


def numbered_names(content, file_name, key):
    names = {}
    for record in read_records(content, file_name):
        number = record.get(key, "")
        if number.isdigit() and "Name" in record:
            names.setdefault(int(number), record["Name"])
    return names


# Word beginnings of a name that choose a symbol and a colour, first match winning.
KEYWORDS = [
    ("armour", "shield", (180, 180, 190)), ("shield", "shield", (110, 170, 255)),
    ("driver", "target", (220, 200, 160)), ("drive", "right", (255, 160, 70)),
    ("propulsion", "right", (255, 160, 70)), ("mineral", "crate", (200, 170, 120)),
    ("sensor", "eye", (120, 230, 220)), ("observ", "eye", (120, 230, 220)),
    ("intellig", "eye", (230, 130, 230)), ("listening", "eye", (230, 130, 230)),
    ("cover", "eye", (230, 130, 230)), ("supply", "drop", (110, 220, 110)),
    ("supplies", "crate", (110, 220, 110)), ("cargo", "crate", (200, 170, 120)),
    ("crew", "person", (230, 200, 160)), ("troop", "person", (230, 200, 160)),
    ("barracks", "person", (230, 200, 160)), ("ground", "person", (230, 200, 160)),
    ("bridge", "star", (240, 220, 120)), ("fighter", "ship", (200, 200, 220)),
    ("drone", "ship", (160, 200, 220)), ("mine", "target", (240, 120, 90)),
    ("satellite", "orbit", (180, 200, 240)),
    ("habitat", "home", (110, 210, 130)), ("arcology", "home", (150, 220, 170)),
    ("laser", "bolt", (255, 90, 90)), ("beam", "bolt", (255, 200, 90)),
    ("torpedo", "target", (255, 120, 220)), ("missile", "up", (240, 240, 120)),
    ("warhead", "target", (255, 150, 60)), ("cannon", "target", (255, 140, 90)),
    ("rifle", "target", (220, 200, 160)),
    ("sapper", "minus", (140, 160, 255)), ("boarding", "person", (240, 160, 120)),
    ("research", "flask", (120, 190, 255)), ("physics", "flask", (120, 190, 255)),
    ("computer", "grid", (120, 230, 220)), ("construction", "factory", (220, 190, 120)),
    ("mining", "crate", (200, 170, 120)),
    ("crystal", "star", (170, 230, 255)), ("isotope", "bolt", (240, 230, 80)),
    ("skimmer", "orbit", (200, 180, 240)), ("engineering", "planet", (150, 200, 120)),
    ("stellar", "star", (255, 220, 120)), ("weapon", "target", (255, 110, 90)),
    ("ice", "planet", (200, 230, 255)), ("gas", "planet", (230, 190, 130)),
    ("ocean", "planet", (80, 150, 240)), ("desert", "planet", (230, 180, 100)),
    ("rock", "planet", (170, 140, 110)), ("xeno", "heart", (130, 230, 130)),
    ("diplomacy", "flag", (240, 240, 240)), ("shipyard", "ship", (200, 200, 220)),
    ("factory", "factory", (220, 190, 120)), ("port", "ship", (200, 220, 240)),
    ("trade", "coin", (240, 210, 90)), ("battery", "target", (255, 110, 90)),
    ("base", "ship", (200, 200, 220)), ("medical", "heart", (240, 110, 120)),
    ("learning", "flask", (120, 190, 255)), ("golden", "star", (255, 210, 80)),
    ("exploration", "orbit", (150, 220, 255)), ("kinetic", "right", (220, 200, 160)),
    ("piercing", "up", (255, 160, 90)), ("ion", "bolt", (140, 200, 255)),
    ("flak", "star", (255, 190, 90)), ("repulsor", "right", (200, 160, 255)),
    ("tractor", "left", (160, 255, 200)), ("scatter", "grid", (255, 220, 140)),
    ("disruptor", "stop", (255, 110, 110)), ("stripping", "minus", (140, 160, 255)),
    ("colon", "planet", (110, 210, 130)),
]
FALLBACK = ["gear", "star", "bars", "grid", "orbit", "plus"]


def symbol_for(name, number):
    words = (name or "").lower().split()
    for word, symbol, colour in KEYWORDS:
        if any(w.startswith(word) for w in words):
            return symbol, colour
    return FALLBACK[number % len(FALLBACK)], (190, 200, 220)


def set_sheet(cell, per_row, count, names, background, rim=None):
    """A sheet of `count` cells numbered from 1 row by row; each named cell
    shows its name's symbol, each unnamed one a plain numbered tile."""
    rows = (count + per_row - 1) // per_row
    c = Canvas(cell * per_row, cell * rows, background)
    for n in range(1, count + 1):
        x, y = ((n - 1) % per_row) * cell, ((n - 1) // per_row) * cell
        symbol, colour = symbol_for(names.get(n), n)
        if rim is not None:
            c.fill(x + 1, y + 1, cell - 2, cell - 2, rim)
            c.frame(x + 1, y + 1, cell - 2, cell - 2, shade(colour, 60))
        if n in names:
            pictograms.draw(c, symbol, x + cell // 6, y + cell // 6, cell - cell // 3, colour)
        else:
            c.text(x + 3, y + 3, str(n), shade(colour, 60))
    return c


def _planet_disc(c, x, y, cell, body, bands, r2=None):
    cx2, cy2, r2 = 2 * x + cell, 2 * y + cell, r2 or cell - 8
    c.disc(cx2, cy2, r2, shade(body, 55))
    c.disc(cx2 - 3, cy2 - 3, r2 - 4, body)
    if bands:
        for k in range(1, 4):
            c.fill(x + 8, y + k * cell // 4, cell - 16, 1, shade(body, 80))
    c.disc(cx2 - r2 // 2, cy2 - r2 // 2, r2 // 4, shade(body, 150))


PLANET_COLOURS = {"rock": (150, 120, 90), "ice": (190, 220, 240), "gas": (220, 170, 110),
                  "ocean": (60, 120, 210), "desert": (220, 170, 90)}


PLANET_RADII = [("tiny", 18), ("small", 24), ("medium", 29), ("large", 34), ("huge", 38)]


def planets_sheet(content):
    """Planets on black (so a black-keyed draw leaves only the planet)."""
    types = {}
    for record in read_records(content, "StellarObjectTypes.txt"):
        number = record.get("Picture Number", "")
        if number.isdigit():
            types.setdefault(int(number), (record.get("Physical Type", ""), record.get("Name", "")))
    c = Canvas(420, 42 * 5, BLACK)
    for n in range(1, 51):
        x, y = ((n - 1) % 10) * 42, ((n - 1) // 10) * 42
        kind, name = types.get(n, ("", ""))
        body = PLANET_COLOURS.get(kind.split(" ")[0].lower(), (140, 140, 150))
        if "oxygen" in name.lower():
            body = ((body[0] + 60) // 2, (body[1] + 200) // 2, (body[2] + 110) // 2)
        radius = next((r for word, r in PLANET_RADII if word in name.lower()), 34)
        _planet_disc(c, x, y, 42, body, kind.lower().startswith("gas"), radius)
    return c


def systems_sheet(content):
    names = [r.get("Name", "") for r in read_records(content, "SystemTypes.txt") if "Name" in r]
    c = Canvas(420, 84)
    hues = [("yellow", (255, 230, 110)), ("amber", (255, 190, 90)), ("red", (255, 110, 80)),
            ("blue", (130, 170, 255)), ("white", (250, 250, 255)), ("garden", (255, 245, 200)),
            ("remnant", (170, 170, 200)), ("nebula", (190, 120, 220)), ("cloud", (150, 130, 200))]
    for n in range(1, 21):
        x, y = ((n - 1) % 10) * 42, ((n - 1) // 10) * 42
        name = names[n - 1].lower() if n <= len(names) else ""
        colour = next((h for word, h in hues if word in name), (255, 220, 140))
        if "empty" in name:
            c.ring(2 * x + 42, 2 * y + 42, 20, 2, (120, 120, 140))
            continue
        c.disc(2 * x + 42, 2 * y + 42, 30, shade(colour, 40))
        c.disc(2 * x + 42, 2 * y + 42, 22, shade(colour, 75))
        c.disc(2 * x + 42, 2 * y + 42, 15, colour)
        if "binary" in name or "twin" in name:
            c.disc(2 * x + 66, 2 * y + 22, 9, (255, 150, 100))
        if "belt" in name or "comet" in name or "fringe" in name:
            c.ring(2 * x + 42, 2 * y + 42, 38, 2, (180, 170, 150))
    return c


def planet_types_sheet(content, file_name):
    names = numbered_names(content, file_name, "Icon Number")
    c = Canvas(320, 128)
    for n in range(1, 11):
        x, y = ((n - 1) % 5) * 64, ((n - 1) // 5) * 64
        name = names.get(n, "").lower()
        if file_name.startswith("Planet"):
            body = PLANET_COLOURS.get(name.split(" ")[0], (140, 140, 150))
            _planet_disc(c, x, y, 64, body, name.startswith("gas"))
        else:
            gases = {"none": (60, 60, 70), "oxygen": (120, 200, 255), "hydrogen": (255, 200, 220),
                     "methane": (200, 230, 120), "carbon dioxide": (230, 190, 130)}
            gas = gases.get(name, (150, 150, 160))
            c.disc(2 * x + 64, 2 * y + 64, 56, shade(gas, 60))
            c.disc(2 * x + 64, 2 * y + 64, 44, gas)
            for k in range(3):
                c.disc(2 * x + 40 + 24 * k, 2 * y + 56 + 8 * (k % 2), 8, shade(gas, 150))
    return c


# ---- Flag pictures of alliances, simulated empires and the galactic news ----

ALLIANCES = [("aegis", (40, 80, 160), (230, 220, 150)),
             ("beacon", (170, 110, 30), (250, 240, 210)),
             ("circlet", (90, 40, 120), (220, 200, 250)),
             ("dawnring", (190, 70, 50), (250, 210, 120)),
             ("ember", (120, 30, 30), (250, 150, 60)),
             ("fathom", (20, 70, 90), (120, 220, 230)),
             ("gyre", (40, 110, 60), (220, 240, 160)),
             ("halo", (80, 80, 100), (250, 250, 250)),
             ("iris", (60, 50, 140), (250, 180, 230)),
             ("jade", (30, 100, 80), (200, 250, 220))]
ALLIANCE_SYMBOLS = ["shield", "star", "orbit", "heart", "bolt", "drop", "gear", "target",
                    "eye", "home"]


def write(path, canvas):
    write_if_changed(path, canvas.bmp())


def write_flag_folder(run):
    flags = os.path.join(run, "pictures", "flags")
    for n, (name, main, second) in enumerate(ALLIANCES):
        symbol = ALLIANCE_SYMBOLS[n]
        write(os.path.join(flags, name + "_allianceflag_set.bmp"),
              make_empire_pictures.main_bitmap(main, second, "ring", symbol))
        for suffix, form in make_empire_pictures.ALLIANCE_MARKER_TEXTURES.items():
            write(os.path.join(flags, name + suffix),
                  make_empire_pictures.marker_texture(main, second, symbol, form))
    for n in range(1, 25):
        main = ((n * 67) % 200 + 30, (n * 131) % 200 + 30, (n * 29) % 200 + 30)
        second = tuple(255 - v // 2 for v in main)
        write(os.path.join(flags, "Simulated_Empire%d_Set.bmp" % n),
              make_empire_pictures.main_bitmap(main, second, "columns", str(n)))


def _stepping(symbol, direction):
    """A symbol with a small arrow at its lower right: step to the next or
    previous such item."""
    def draw(c, x, y, size, ink):
        pictograms.draw(c, symbol, x - 2, y, size - 3, ink)
        pictograms.draw(c, direction, x + size - 6, y + size - 7, 8, GOLD)
    return draw


# ---- The whole set ----

def ui_sheets(content):
    # The button bar's fourteen buttons in their order: game menu, designs,
    # systems, planets, colonies, ships, construction queues, research,
    # intelligence, empires, empire options, event log, help, end of turn.
    main_symbols = ["bars", "wrench", "star", "planet", "home", "ship", "factory", "flask", "eye",
                    "flag", "gear", "info", "help", "play"]
    # Cells 0 to 7 are the mini-map's: name labels, the next and previous
    # idle ship, colony and fleet, and the big map.
    mini_map = ["info", _stepping("ship", "right"), _stepping("ship", "left"),
                _stepping("home", "right"), _stepping("home", "left"),
                _stepping("flag", "right"), _stepping("flag", "left"), "grid"]
    orders = ORDER_ICONS
    combat_orders = COMBAT_ORDER_ICONS * 2
    ground_orders = GROUND_ORDER_ICONS * 2
    panel = mini_map + CONTROL_PANEL_ICONS[8:]
    combat_panel = COMBAT_CONTROL_ICONS * 2
    ground_panel = GROUND_CONTROL_ICONS * 2
    return {
        "bmp_MiscBackgrounds.bmp": misc_backgrounds(),
        "bmp_TacticalGrid.bmp": tactical_grid(),
        "bmp_Mousepointers.bmp": mouse_pointers(),
        "bmp_StatusIcons.bmp": status_icons(),
        "Buttons_Close.bmp": text_button_sheet(96, 30, 28, ["cross", "check", "left", "right",
                                                            "help", "plus", "minus", "gear"]),
        "Buttons_TinyTopDialog.bmp": button_sheet(22, 11, ["cross", "minus", "up", "down"]),
        "Buttons_Sidebar_Frames.bmp": sidebar_frames(),
        "Buttons_Sidebar_Panel.bmp": text_button_sheet(196, 30, 38, ["right", "planet", "ship",
                                                                     "flask", "coin", "person"]),
        "Buttons_Sidebar_Jewels.bmp": jewel_sheet(),
        # Cells 0 and 1 step values, 2 and 3 scroll lists, 4 and 5 step
        # amounts, 6 to 9 are tick boxes and radio buttons, 10 the thumb.
        "Buttons_Arrows.bmp": button_sheet(26, 26, ["up", "down", "up", "down", "plus",
                                                    "minus"] + LIST_CELLS),
        "bmp_ColumnHeader_Icons.bmp": column_header_icons(HEADER_ICONS),
        "bmp_ColumnHeader_Bars.bmp": column_header_bars(),
        "Buttons_ControlPanel.bmp": button_sheet(27, 21, panel, 18),
        "Buttons_Combat_ControlPanel.bmp": button_sheet(27, 21, combat_panel, 14),
        "Buttons_GroundCombat_ControlPanel.bmp": button_sheet(27, 21, ground_panel, 14),
        "Buttons_Minimize.bmp": button_sheet(22, 22, ["minus", "plus"]),
        "Buttons_Main.bmp": button_sheet(38, 38, main_symbols),
        "Buttons_Orders.bmp": button_sheet(34, 48, orders, 20, (3, 10, 28)),
        "Buttons_Combat_Orders.bmp": button_sheet(34, 48, combat_orders, 25, (3, 10, 28)),
        "Buttons_GroundCombat_Orders.bmp": button_sheet(34, 48, ground_orders, 17, (3, 10, 28)),
        "Buttons_LongBlue.bmp": text_button_sheet(128, 30, 22, ["", "check", "cross", "right"]),
        "Buttons_LongBlue2.bmp": text_button_sheet(160, 30, 22, ["", "check", "cross", "right"]),
        "Buttons_Tabs.bmp": tab_buttons(),
        "bmp_LabelText.bmp": label_text(256, 64, 16),
        "bmp_LabelText_Square.bmp": label_text(128, 128, 8),
        "bmp_damagetypes.bmp": set_sheet(36, 10, 20, numbered_names(content, "DamageTypes.txt",
                                                                    "Icon Number"), MAGENTA, TILE),
        "bmp_culturalachievements.bmp": set_sheet(36, 10, 10, numbered_names(
            content, "CulturalAchievements.txt", "Picture Number"), MAGENTA, TILE),
        "bmp_intelligenceachievements.bmp": set_sheet(36, 10, 10, numbered_names(
            content, "IntelligenceAchievements.txt", "Picture Number"), MAGENTA, TILE),
        "bmp_techicons.bmp": set_sheet(36, 10, 30, numbered_names(content, "TechAreas.txt",
                                                                  "Picture Number"), MAGENTA, TILE),
        "bmp_PlanetTypes.bmp": planet_types_sheet(content, "PlanetPhysicalTypes.txt"),
        "bmp_AtmosphereTypes.bmp": planet_types_sheet(content, "AtmosphereTypes.txt"),
        "flag_GalacticNews.bmp": make_empire_pictures.main_bitmap((20, 30, 60), (240, 220, 140),
                                                                  "arc", "star"),
    }


def set_folders(content):
    components = numbered_names(content, "Components.txt", "Picture Number")
    components.setdefault(198, "Supplies")
    components.setdefault(199, "Ordnance Warhead")
    mounts = {n: name for n, name in enumerate(
        ["", "Heavy Mount", "Light Mount", "Spinal Mount", "Turret Mount", "Point Mount",
         "Armour Mount", "Shield Mount", "Drive Mount", "Sensor Mount", "Cargo Mount"]) if n}
    return {
        os.path.join("systems", "bmp_SystemTypes.bmp"): systems_sheet(content),
        os.path.join("planets", "planets.bmp"): planets_sheet(content),
        os.path.join("components", "components.bmp"): set_sheet(42, 10, 200, components, TILE),
        os.path.join("facilities", "facilities.bmp"): set_sheet(
            42, 10, 60, numbered_names(content, "Facilities.txt", "Picture Number"), TILE),
        os.path.join("mounts", "mounts.bmp"): set_sheet(42, 10, 20, mounts, TILE),
    }


def set_portraits(content):
    """The 128 x 128 portrait of every named component, facility and mount
    that its report shows: its symbol large on a framed tile."""
    portraits = {}
    for folder, prefix, names in (
            ("components", "Comp_", numbered_names(content, "Components.txt", "Picture Number")),
            ("facilities", "Facil_", numbered_names(content, "Facilities.txt", "Picture Number")),
            ("mounts", "Mount_",
             numbered_names(content, "ComponentEnhancements.txt", "Picture Number"))):
        for n, name in names.items():
            symbol, colour = symbol_for(name, n)
            c = Canvas(128, 128, TILE)
            c.frame(1, 1, 126, 126, shade(colour, 60))
            pictograms.draw(c, symbol, 16, 16, 96, colour)
            portraits[os.path.join(folder, "%s%03d.bmp" % (prefix, n))] = c
    return portraits


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: make_interface_pictures.py PROGRAM_FOLDER [CONTENT_FOLDER]")
    run = sys.argv[1]
    content = sys.argv[2] if len(sys.argv) > 2 else os.path.join(make_empire_pictures.ROOT,
                                                                  "content")
    try:
        write_all(run, content)
    except (OSError, ValueError, KeyError) as error:
        sys.exit("make_interface_pictures: %s" % error)


def write_all(run, content):
    pictures = os.path.join(run, "pictures")
    for name, canvas in ui_sheets(content).items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_dialog_pictures.dialog_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_window_pictures.window_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_diplomacy_pictures.diplomacy_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_menu_pictures.menu_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_lobby_pictures.lobby_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for folder, name, canvas in make_menu_pictures.game_type_portraits():
        write(os.path.join(run, "gametypes", folder, name), canvas)
    for name, canvas in make_menu_pictures.scenario_pictures().items():
        write(os.path.join(run, "scenarios", name), canvas)
    for name, canvas in make_menu_pictures.finale_pictures().items():
        write(os.path.join(pictures, "finale", name), canvas)
    for name, canvas in make_panel_pictures.panel_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_panel_pictures.system_pictures(content).items():
        write(os.path.join(pictures, "systems", name), canvas)
    for name, canvas in make_report_pictures.report_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_report_bottom_pictures.report_bottom_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_player_setup_pictures.player_setup_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in make_game_setup_pictures.game_setup_pictures().items():
        write(os.path.join(pictures, "ui", name), canvas)
    for name, canvas in set_folders(content).items():
        write(os.path.join(pictures, name), canvas)
    for name, canvas in set_portraits(content).items():
        write(os.path.join(pictures, name), canvas)
    write_flag_folder(run)
    for folder, name, canvas in make_empire_pictures.layout_pictures():
        write(os.path.join(run, "empires", folder, name), canvas)


if __name__ == "__main__":
    main()
