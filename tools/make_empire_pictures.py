#!/usr/bin/env python3
"""Writes the pictures of the stock empire folders (tools/empire_folders.tsv)
as 24-bit BMP files.

Usage: tools/make_empire_pictures.py [CONTENT_FOLDER]

The textures are simple patterns in the empire's two colours; the flag set
(the emblem in three sizes and two insignia at their fixed places), the race
picture (two sizes), the ship-set sheet (42 x 42 cells), the ship-style
box's cruiser and every hull's ship portrait are drawn with pixel_canvas.
The same run always gives the same bytes.
"""
import os
import struct
import sys

import empire_table
import pictograms
from pixel_canvas import MAGENTA, Canvas, shade

ROOT = empire_table.ROOT

# Suffix -> (width, height, pattern)
PICTURES = {
    "_race_portrait.bmp": (64, 64, "disc"),
    "_shipset_texture.bmp": (128, 128, "grid"),
    "_unit_texture.bmp": (64, 64, "grid"),
}


def pixel(pattern, x, y, width, height, main, second):
    if pattern == "stripes":
        return main if (y * 4 // height) % 2 == 0 else second
    if pattern == "grid":
        return second if x % 16 == 0 or y % 16 == 0 else main
    cell = height
    cx, cy = x % cell - cell // 2, y - height // 2
    return second if cx * cx + cy * cy < (cell // 3) ** 2 else main


def bmp_bytes(width, height, pattern, main, second):
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(pattern, x, y, width, height, main, second)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


# ---- The flag set: one emblem at the fixed places of the main-bitmap layout ----

# (left, top, width, height) of size 1, size 2, size 3 and the two insignia.
FLAG_SIZES = [(1, 1, 92, 68), (94, 1, 46, 34), (94, 36, 29, 22)]
INSIGNIA_SIZES = [(141, 1, 68, 68), (210, 1, 34, 35)]
FLAG_SET_SIZE = (245, 70)
EMPIRE_SYMBOLS = ["star", "shield", "planet", "orbit", "bolt", "flag", "eye", "heart", "gear",
                  "target", "drop", "home", "skull", "crate", "person", "flask", "coin", "ship",
                  "grid", "factory", "wrench", "bars", "plus", "check"]


def _contrast(main, second):
    """The lighter of the two colours, or white when both are dark."""
    light = max((main, second), key=sum)
    return light if sum(light) > 300 else (250, 250, 250)


def draw_flag(c, x, y, w, h, main, second, design, symbol):
    c.fill(x, y, w, h, main)
    if design == "staggered":
        c.polygon([(x, y + h), (x + w * 2 // 5, y), (x + w * 3 // 5, y), (x + w // 5, y + h)],
                  second)
    elif design == "ring":
        c.ring(2 * x + w, 2 * y + h, min(w, h) - 2, max(min(w, h) // 6, 2), second)
    elif design == "columns":
        c.fill(x + w // 3, y, w - 2 * (w // 3), h, second)
    else:
        c.polygon([(x, y + h), (x + w // 2, y + h // 2), (x + w, y + h)], second)
    size = min(w, h) * 3 // 5
    ink = _contrast(main, second) if design not in ("columns",) else main
    left, top = x + (w - size) // 2, y + (h - size) // 2
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        pictograms.draw(c, symbol, left + dx, top + dy, size, shade(main, 40))
    pictograms.draw(c, symbol, left, top, size, ink)
    c.frame(x, y, w, h, shade(main, 45))


# The quadrant map's icons in the empire's colours: 10 x 10 cells at
# x 94 + 10 x kind, y 59, kind 2 for the one empire seen in a system and
# kind 3 for several with this empire first.
MAP_ICON_LEFT, MAP_ICON_TOP, MAP_ICON_SIZE = 94, 59, 10


def draw_map_icon(c, x, y, main, second, kind):
    d = MAP_ICON_SIZE
    c.fill(x, y, d, d, MAGENTA)
    light = _contrast(main, second)
    c.disc(2 * x + d, 2 * y + d, d - 1, shade(main, 45))
    c.disc(2 * x + d, 2 * y + d, d - 3, main)
    if kind == 3:
        c.ring(2 * x + d, 2 * y + d, d - 3, 2, light)
    c.disc(2 * x + d, 2 * y + d, 2, light)


def draw_insignia(c, x, y, w, h, main, second, symbol):
    d = min(w, h)
    c.fill(x, y, w, h, MAGENTA)
    c.disc(2 * x + w, 2 * y + h, d - 1, shade(main, 50))
    c.disc(2 * x + w, 2 * y + h, d - 4, main)
    c.ring(2 * x + w, 2 * y + h, d - 4, max(d // 8, 2), second)
    size = d // 2
    pictograms.draw(c, symbol, x + (w - size) // 2, y + (h - size) // 2, size,
                    _contrast(main, second))


def main_bitmap(main, second, design, symbol):
    c = Canvas(*FLAG_SET_SIZE, colour=main)
    for x, y, w, h in FLAG_SIZES:
        draw_flag(c, x, y, w, h, main, second, design, symbol)
    for x, y, w, h in INSIGNIA_SIZES:
        draw_insignia(c, x, y, w, h, main, second, symbol)
    for kind in (2, 3):
        draw_map_icon(c, MAP_ICON_LEFT + MAP_ICON_SIZE * kind, MAP_ICON_TOP, main, second, kind)
    return c


# ---- The owner-marker textures: a small emblem on black ----
#
# The system view draws these over the whole marker square with black left
# out, and writes the sector's counts (and a planet's population bar) over
# the lower quarter of the same square; so the emblem stays small, above the
# middle, and the lower part is left black.

MARKER_TEXTURE_SIZE = 64
# Suffix -> the marker's form: every other object, other vehicles, vehicles
# in the viewer's own fleets.
MARKER_TEXTURES = {"_flag_texture.bmp": "object", "_flag_texture_ship.bmp": "ship",
                   "_flag_texture_fleet.bmp": "fleet"}
ALLIANCE_MARKER_TEXTURES = {"_allianceflag_texture.bmp": "object",
                            "_allianceflag_texture_ship.bmp": "ship",
                            "_allianceflag_texture_fleet.bmp": "fleet"}


def _never_black(colour):
    """Pure black is the texture's transparent colour: lift it a little."""
    return colour if any(colour) else (8, 8, 8)


def _lift_black(c, x, y, w, h):
    for q in range(y, y + h):
        for p in range(x, x + w):
            if not any(c.get(p, q)):
                c.put(p, q, (8, 8, 8))


def marker_texture(main, second, symbol, form, design="ring"):
    """The owner marker of form "object" (a small flag on a pole), "ship" (a
    pennant) or "fleet" (the pennant in a ring)."""
    main, second = _never_black(main), _never_black(second)
    edge = _never_black(shade(main, 45))
    c = Canvas(MARKER_TEXTURE_SIZE, MARKER_TEXTURE_SIZE, (0, 0, 0))
    c.fill(17, 9, 2, 26, edge)
    if form == "object":
        draw_flag(c, 19, 10, 28, 20, main, second, design, symbol)
        _lift_black(c, 19, 10, 28, 20)
    else:
        c.polygon([(19, 11), (47, 21), (19, 31)], edge)
        c.polygon([(20, 13), (44, 21), (20, 29)], main)
        c.polygon([(20, 18), (30, 21), (20, 24)], second)
        if form == "fleet":
            c.ring(66, 42, 38, 4, _never_black(_contrast(main, second)))
    return c


# ---- The race picture: a face in two sizes ----

RACE_SIZES = [(1, 1, 36, 36), (38, 1, 42, 42)]


def draw_face(c, x, y, s, skin, trim, shape):
    c.fill(x, y, s, s, shade(trim, 30))
    c.frame(x, y, s, s, shade(trim, 70))
    cx2 = 2 * x + s
    if shape == "Crest":
        c.polygon([(x + s // 2, y + 2), (x + s * 2 // 3, y + s // 3), (x + s // 3, y + s // 3)],
                  trim)
    elif shape == "Horns":
        c.polygon([(x + s // 5, y + 3), (x + s * 2 // 5, y + s // 3), (x + s // 4, y + s // 3)],
                  trim)
        c.polygon([(x + s * 4 // 5, y + 3), (x + s * 3 // 5, y + s // 3),
                   (x + s * 3 // 4, y + s // 3)], trim)
    elif shape == "Antennae":
        c.line(x + s * 2 // 5, y + s // 3, x + s // 4, y + 3, trim)
        c.line(x + s * 3 // 5, y + s // 3, x + s * 3 // 4, y + 3, trim)
        c.disc(2 * (x + s // 4), 2 * y + 6, 4, trim)
        c.disc(2 * (x + s * 3 // 4), 2 * y + 6, 4, trim)
    head = s * 7 // 10 if shape != "Dome" else s * 4 // 5
    c.disc(cx2, 2 * y + s * 11 // 10, head, skin)
    c.fill(x + s // 4, y + s - s // 6, s // 2 + 1, s // 6 - 1, shade(skin, 80))
    eye = max(s // 12, 1)
    for ex in (s * 2 // 5, s * 3 // 5):
        c.disc(2 * (x + ex), 2 * y + s, eye * 2 + 1, (12, 12, 16))
    c.fill(x + s * 2 // 5, y + s * 7 // 10, s // 5 + 1, 1, shade(skin, 50))


def race_pictures(main, second, shape):
    c = Canvas(81, 44)
    skin = tuple((v + 220) // 2 for v in main)
    for x, y, w, h in RACE_SIZES:
        draw_face(c, x, y, w, skin, second, shape)
    return c


# ---- The ship-set sheet: 42 x 42 cells, 10 a row, on black ----

def draw_ship(c, x, y, n, main, second):
    """Cell n: hulls growing with n up to 7, then bases, small craft and pods."""
    glow = (255, 190, 90)
    cx, cy = x + 21, y + 21
    if n <= 7 or n >= 17:
        length = 14 + min(n, 7) * 3
        half = 3 + min(n, 7)
        left = cx - length // 2
        c.polygon([(left + length, cy), (left + 4, cy - half), (left, cy - half + 2),
                   (left, cy + half - 2), (left + 4, cy + half)], main)
        c.fill(left + 4, cy - 1, length - 8, 2, second)
        c.fill(left - 2, cy - half // 2, 2, half, glow)
    elif n <= 10:
        r = 10 + (n - 8) * 4
        c.ring(2 * cx, 2 * cy, 2 * r, 5, main)
        c.disc(2 * cx, 2 * cy, r - 2, second)
        c.fill(cx - r, cy - 1, 2 * r, 2, main)
    elif n <= 12:
        c.polygon([(cx + 9, cy), (cx - 7, cy - 8 - (n - 11) * 2), (cx - 3, cy),
                   (cx - 7, cy + 8 + (n - 11) * 2)], main)
        c.fill(cx - 3, cy - 1, 8, 2, second)
    elif n == 13:
        c.disc(2 * cx, 2 * cy, 16, main)
        c.fill(cx - 3, cy - 3, 6, 6, second)
    elif n == 14:
        c.disc(2 * cx, 2 * cy, 12, main)
        for dx, dy in ((-9, 0), (9, 0), (0, -9), (0, 9)):
            c.fill(cx + dx - 1, cy + dy - 1, 3, 3, second)
    elif n == 15:
        c.fill(cx - 3, cy - 3, 6, 6, main)
        c.fill(cx - 14, cy - 5, 9, 10, second)
        c.fill(cx + 5, cy - 5, 9, 10, second)
    else:
        c.polygon([(cx + 8, cy), (cx, cy - 7), (cx - 8, cy), (cx, cy + 7)], main)
        c.disc(2 * cx, 2 * cy, 4, second)


def shipset_sheet(main, second):
    c = Canvas(420, 84, (0, 0, 0))
    body = main if sum(main) > 150 else shade(main, 180)
    for n in range(1, 21):
        draw_ship(c, ((n - 1) % 10) * 42, ((n - 1) // 10) * 42, n, body, second)
    return c


def cruiser_picture(main, second, length=46, half=10):
    """The ship-style box's cruiser: 64 x 64, bow to the right, on black; a
    shorter, slimmer hull gives the destroyer."""
    c = Canvas(64, 64, (0, 0, 0))
    body = main if sum(main) > 150 else shade(main, 180)
    glow = (255, 190, 90)
    cx, cy = 33, 32
    left = cx - length // 2
    # The fins sit as far from the stern on a shorter hull.
    fin = left - (46 - length)
    c.polygon([(fin + 14, cy - half), (fin + 26, cy - half - 8), (fin + 30, cy - half),
               (fin + 30, cy + half), (fin + 26, cy + half + 8), (fin + 14, cy + half)],
              shade(body, 150))
    c.polygon([(left + length, cy), (left + 8, cy - half), (left, cy - half + 3),
               (left, cy + half - 3), (left + 8, cy + half)], body)
    c.fill(left + 8, cy - 1, length - 16, 3, second)
    c.fill(left + 16, cy - half - 2, 10, 4, second)
    c.fill(left - 3, cy - half // 2, 3, half, glow)
    return c


# Hull word of "[%ShipSet%]_<word>_Ship_Portrait.bmp" -> how its portrait is
# drawn: a ship's plan scaled across and along, or a drawing of its own kind.
SHIP_PLANS = {"Scout": (50, 62, 1), "Escort": (60, 72, 1), "Frigate": (74, 86, 1),
              "Destroyer": (100, 100, 1), "Cruiser": (108, 100, 2),
              "Battleship": (116, 100, 3), "Dreadnought": (122, 100, 4)}
BASE_RADII = {"Outpost": 70, "Station": 100, "Citadel": 128}
ENGINE_GLOW = (255, 190, 90)


def hull_body(main):
    return main if sum(main) > 150 else shade(main, 180)


def scaled(points, across, along):
    """The points scaled about the picture's middle, in percent."""
    return [(140 + round((x - 140) * across / 100), 140 + round((y - 140) * along / 100))
            for x, y in points]


def ship_plan(c, body, second, across, along, decks):
    """A warship seen from above, bow up: the destroyer's plan at 100 / 100,
    narrower and shorter for the light hulls, broader with more decks for the
    heavy ones."""
    wings = min(across, 112)
    c.polygon(scaled([(140, 6), (196, 92), (206, 236), (172, 274), (108, 274), (74, 236),
                      (84, 92)], across, along), shade(body, 70))
    c.polygon(scaled([(140, 18), (186, 96), (194, 230), (166, 262), (114, 262), (86, 230),
                      (94, 96)], across, along), body)
    c.polygon(scaled([(84, 150), (20, 214), (24, 250), (86, 222)], wings, along),
              shade(body, 120))
    c.polygon(scaled([(196, 150), (260, 214), (256, 250), (194, 222)], wings, along),
              shade(body, 120))
    (x0, y0), (x1, y1) = scaled([(134, 40), (146, 240)], across, along)
    c.fill(x0, y0, x1 - x0, y1 - y0, second)
    for deck in range(2, decks + 1):
        (dx, dy), = scaled([(140 - 30 * (deck % 2 * 2 - 1) * (deck // 2), 110 + 24 * deck)],
                           across, along)
        c.fill(dx - 8, dy - 8, 16, 16, second)
    (ex0, ey0), (ex1, ey1) = scaled([(110, 262), (170, 270)], across, along)
    c.fill(ex0, ey0, ex1 - ex0, max(ey1 - ey0, 4), ENGINE_GLOW)


def base_plan(c, body, second, radius):
    """A station seen from above: a ring on spokes round a hub, larger with
    the base's size."""
    c.disc(280, 280, 2 * radius, shade(body, 70))
    c.disc(280, 280, 2 * radius - 16, body)
    c.disc(280, 280, 2 * radius - 48, shade(body, 55))
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        c.line(140, 140, 140 + dx * (radius - 12), 140 + dy * (radius - 12), body, 12)
    c.disc(280, 280, radius // 2 + 16, shade(body, 120))
    c.disc(280, 280, radius // 4 + 8, second)


def fighter_plan(c, body, second, span, twin):
    """A delta wing, bow up; the heavy frame with two tails."""
    c.polygon([(140, 140 - span), (140 + span, 140 + span // 2), (140, 140 + span // 4),
               (140 - span, 140 + span // 2)], body)
    c.fill(134, 140 - span // 2, 12, span, second)
    for side in ((-1, 1) if twin else (0,)):
        x = 140 + side * span // 2
        c.polygon([(x, 140), (x + 8, 140 + span // 2 + 14), (x - 8, 140 + span // 2 + 14)],
                  shade(body, 120))
    c.fill(128, 140 + span // 4, 24, 6, ENGINE_GLOW)


def small_craft_plan(c, body, second, word):
    """The pods and frames that are no warships."""
    if word == "Troops":
        c.fill(96, 56, 88, 168, shade(body, 70))
        c.disc(280, 2 * 56, 88, shade(body, 70))
        c.fill(104, 64, 72, 152, body)
        for row in range(4):
            c.fill(118, 86 + 34 * row, 44, 14, second)
        c.fill(110, 224, 60, 8, ENGINE_GLOW)
    elif word == "Mine":
        for n in range(8):
            dx, dy = ((1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1))[n]
            c.line(140, 140, 140 + dx * 70, 140 + dy * 70, shade(body, 120), 6)
        c.disc(280, 280, 100, body)
        c.disc(280, 280, 36, second)
    elif word == "Satellite":
        c.fill(20, 122, 240, 36, shade(second, 60))
        for x in range(26, 258, 26):
            c.fill(x, 126, 20, 28, second)
        c.fill(100, 100, 80, 80, body)
        c.ring(280, 280, 40, 6, shade(body, 60))
    else:
        c.polygon([(140, 40), (200, 220), (140, 190), (80, 220)], body)
        c.disc(280, 230, 40, second)
        c.fill(120, 196, 40, 8, ENGINE_GLOW)


def ship_portrait(word, main, second):
    """The design editor's portrait of one hull: 280 x 280 on the colour key,
    drawn after its hull word."""
    c = Canvas(280, 280, MAGENTA)
    body = hull_body(main)
    if word in SHIP_PLANS:
        ship_plan(c, body, second, *SHIP_PLANS[word])
    elif word in BASE_RADII:
        base_plan(c, body, second, BASE_RADII[word])
    elif word in ("Fighter", "HeavyFighter"):
        fighter_plan(c, body, second, 60 if word == "Fighter" else 84, word == "HeavyFighter")
    else:
        small_craft_plan(c, body, second, word)
    return c


def ship_portrait_words():
    """The hull word of every "Ship Portrait 1" of the vehicle sizes file."""
    path = os.path.join(ROOT, "content", "data", "VehicleSizes.txt")
    prefix, suffix = "[%ShipSet%]_", "_Ship_Portrait.bmp"
    words = []
    with open(path, encoding="cp1252") as f:
        for line in f:
            key, _, value = line.partition(":=")
            value = value.strip()
            if key.strip() == "Ship Portrait 1" and value.startswith(prefix) and \
                    value.endswith(suffix):
                words.append(value[len(prefix):-len(suffix)])
    return words


def layout_pictures():
    """(folder, file name, canvas) of every empire's flag set, race picture and
    ship-set sheet."""
    for n, empire in enumerate(empire_table.load()):
        folder, main_colour, second = empire["folder"], empire["main"], empire["second_colour"]
        shape = empire["portrait"].split(",")[-1]
        symbol = EMPIRE_SYMBOLS[n % len(EMPIRE_SYMBOLS)]
        yield folder, folder + "_flag_set.bmp", main_bitmap(main_colour, second, empire["layout"],
                                                           symbol)
        yield folder, folder + "_race_smallportraits.bmp", race_pictures(main_colour, second,
                                                                         shape)
        yield folder, folder + "_shipset_pictures.bmp", shipset_sheet(main_colour, second)
        yield folder, folder + "_portrait_cruiser.bmp", cruiser_picture(main_colour, second)
        # The portrait of vehicle size 4, which the player set-up's ship styles show.
        yield folder, folder + "_Destroyer_Portrait.bmp", cruiser_picture(main_colour, second,
                                                                          40, 8)
        for word in ship_portrait_words():
            yield folder, f"{folder}_{word}_Ship_Portrait.bmp", ship_portrait(word, main_colour,
                                                                              second)
        for suffix, form in MARKER_TEXTURES.items():
            yield folder, folder + suffix, marker_texture(main_colour, second, symbol, form,
                                                          empire["layout"])


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(empire_table.ROOT, "content")
    for empire in empire_table.load():
        folder, main_colour, second_colour = empire["folder"], empire["main"], empire["second_colour"]
        target = os.path.join(content, "empires", folder)
        os.makedirs(target, exist_ok=True)
        for suffix, (width, height, pattern) in PICTURES.items():
            with open(os.path.join(target, folder + suffix), "wb") as f:
                f.write(bmp_bytes(width, height, pattern, main_colour, second_colour))
    for folder, name, canvas in layout_pictures():
        with open(os.path.join(content, "empires", folder, name), "wb") as f:
            f.write(canvas.bmp())


if __name__ == "__main__":
    main()
