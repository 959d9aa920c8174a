#!/usr/bin/env python3
"""Draws the picture of every stellar object type as a 128 x 128 24-bit BMP
on black: the "Picture := ..." of each type, and the "Second Picture := ..."
of the types that are not planets (a star's glow). A planet's second picture
is its surface picture, drawn by the surface picture program.

Usage: make_planet_pictures.py DATA_FOLDER OUTPUT_FOLDER

A planet is a sphere lit from the upper left whose surface follows its
physical type (rock, ice, gas giant, desert, ocean, ringworld), whose disc
grows with its planet size and whose atmosphere shows as a coloured rim; the
background stays black, so a reader that keys black leaves only the world.
Every value comes from a fixed integer hash of the type's picture name, so
the same run always gives the same bytes.
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pixel_canvas import BLACK, Canvas, hash32, unit, write_if_changed  # noqa: E402

SIDE = 128
CENTRE = SIDE / 2
LIGHT = (-0.55, -0.6, 0.58)

# Planet size -> disc radius in pixels.
RADII = {"tiny": 26, "small": 34, "medium": 42, "large": 50, "huge": 56, "gas giant": 60,
         "ringworld": 40}

# Physical type -> (low colour, high colour) of its surface.
SURFACES = {
    "rock": ((92, 80, 70), (168, 150, 128)),
    "ice": ((150, 178, 205), (240, 248, 255)),
    "gas giant": ((170, 120, 80), (235, 205, 160)),
    "desert": ((170, 120, 60), (236, 196, 120)),
    "ocean": ((20, 60, 140), (60, 130, 200)),
}

# Atmosphere -> rim colour (none: no rim).
ATMOSPHERES = {
    "oxygen": (120, 180, 255),
    "carbon dioxide": (235, 190, 120),
    "methane": (150, 220, 140),
    "hydrogen": (255, 190, 210),
}

STAR_COLOURS = {
    "white": (245, 245, 255), "yellow": (255, 225, 120), "orange": (255, 165, 70),
    "red": (240, 80, 50), "blue": (120, 160, 255), "green": (120, 240, 140),
    "violet": (190, 120, 255), "whitedwarf": (230, 235, 255),
    "neutronstar": (170, 210, 255), "redremnant": (200, 70, 60),
}


class PlanetDataError(Exception):
    pass


def name_seed(name):
    return hash32(*name.encode("ascii"))


@functools.cache
def grid_value(seed, ix, iy):
    """The noise value at one grid corner; every corner is shared by four cells."""
    return unit(seed, ix, iy)


def noise(x, y, cell, seed):
    """Smooth value noise 0..1 over a grid of that cell size."""
    gx, gy = x / cell, y / cell
    ix, iy = math.floor(gx), math.floor(gy)
    fx, fy = gx - ix, gy - iy
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b = grid_value(seed, ix, iy), grid_value(seed, ix + 1, iy)
    c, d = grid_value(seed, ix, iy + 1), grid_value(seed, ix + 1, iy + 1)
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


def layered(x, y, seed):
    return (noise(x, y, 24, seed) * 0.55 + noise(x, y, 10, seed + 1) * 0.3 +
            noise(x, y, 4, seed + 2) * 0.15)


def mix(low, high, t):
    t = min(max(t, 0.0), 1.0)
    return (low[0] + (high[0] - low[0]) * t, low[1] + (high[1] - low[1]) * t,
            low[2] + (high[2] - low[2]) * t)


def clamp_channel(c):
    return min(max(int(round(c)), 0), 255)


def clamp(colour):
    r, g, b = colour
    return clamp_channel(r), clamp_channel(g), clamp_channel(b)


def surface_colour(kind, u, v, seed):
    """The world's own colour at sphere coordinates (u, v) in -1..1."""
    low, high = SURFACES.get(kind, SURFACES["rock"])
    x, y = (u + 1) * 48, (v + 1) * 48
    n = layered(x, y, seed)
    if kind == "gas giant":
        band = 0.5 + 0.5 * math.sin(v * 9.0 + (noise(x, y, 16, seed) - 0.5) * 3.0)
        return mix(low, high, band * 0.8 + n * 0.2)
    if kind == "ocean":
        if n > 0.6:
            return mix((60, 120, 50), (140, 150, 90), (n - 0.6) * 2.5)
        return mix(low, high, n)
    if kind == "ice":
        crack = abs(noise(x, y, 7, seed + 5) - 0.5) < 0.03
        return mix(low, high, n * 0.6 + 0.4) if not crack else low
    if kind == "desert":
        dune = 0.5 + 0.5 * math.sin((x + n * 30) * 0.35)
        return mix(low, high, n * 0.7 + dune * 0.3)
    crater = noise(x, y, 6, seed + 7)
    return mix(low, high, n) if crater < 0.8 else mix(low, high, n * 0.4)


def lit(colour, nx, ny, nz):
    light = max(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2], 0.0)
    scale = 0.12 + 0.88 * light
    return colour[0] * scale, colour[1] * scale, colour[2] * scale


def draw_planet(record):
    kind = record.get("Physical Type", "").lower()
    air = ATMOSPHERES.get(record.get("Atmosphere", "").lower())
    size = record.get("Planet Size", "").lower()
    radius = RADII.get(size, 42)
    seed = name_seed(record["Picture"])
    canvas = Canvas(SIDE, SIDE, BLACK)
    rim = radius + (5 if air else 0)
    for py in range(SIDE):
        for px in range(SIDE):
            dx, dy = (px + 0.5 - CENTRE) / radius, (py + 0.5 - CENTRE) / radius
            d2 = dx * dx + dy * dy
            if d2 <= 1.0:
                nz = math.sqrt(1.0 - d2)
                colour = lit(surface_colour(kind, dx / (nz + 1), dy / (nz + 1), seed), dx, dy, nz)
                if air:
                    colour = mix(colour, lit(air, dx, dy, max(nz, 0.3)), (1 - nz) ** 2 * 0.7)
                canvas.put(px, py, clamp(colour))
            elif air and d2 <= (rim / radius) ** 2:
                fade = 1 - (math.sqrt(d2) - 1) * radius / (rim - radius)
                glow = max(-(dx * LIGHT[0] + dy * LIGHT[1]) / math.sqrt(d2), 0.0) * 0.7 + 0.15
                canvas.put(px, py, clamp(tuple(c * fade * fade * glow for c in air)))
    if size == "ringworld":
        draw_band_ring(canvas, radius)
    return canvas


def draw_band_ring(canvas, radius):
    """The ringworld's band, seen tilted: an ellipse crossing in front."""
    for py in range(SIDE):
        for px in range(SIDE):
            dx, dy = (px + 0.5 - CENTRE) / (radius * 1.5), (py + 0.5 - CENTRE) / (radius * 0.45)
            d = dx * dx + dy * dy
            behind = py + 0.5 < CENTRE and (px + 0.5 - CENTRE) ** 2 + (py + 0.5 - CENTRE) ** 2 < \
                radius * radius
            if 0.72 <= d <= 1.0 and not behind:
                shade = 0.5 + 0.5 * (1 - (px / SIDE))
                canvas.put(px, py, clamp((200 * shade, 205 * shade, 215 * shade)))


def glow(canvas, colour, core, reach):
    """A bright core with a halo falling off to black at reach pixels."""
    for py in range(SIDE):
        for px in range(SIDE):
            d = math.hypot(px + 0.5 - CENTRE, py + 0.5 - CENTRE)
            if d <= core:
                t = 1 - d / core * 0.3
                canvas.put(px, py, clamp(mix(colour, (255, 255, 255), t * 0.6)))
            elif d <= reach:
                f = (1 - (d - core) / (reach - core)) ** 2
                old = canvas.get(px, py)
                canvas.put(px, py, clamp(tuple(max(old[c], colour[c] * f) for c in range(3))))


def star_key(name):
    return name.split("_", 1)[1].rsplit(".", 1)[0].replace("_Glow", "").lower()


def draw_rocks(canvas, seed, count, spread, size):
    for n in range(count):
        a, r = unit(seed, n, 1) * 2 * math.pi, unit(seed, n, 2) ** 0.6 * spread
        x, y = CENTRE + math.cos(a) * r, CENTRE + math.sin(a) * r * 0.55
        s = 1 + int(unit(seed, n, 3) * size)
        grey = 90 + int(unit(seed, n, 4) * 90)
        canvas.disc(int(2 * x), int(2 * y), 2 * s, (grey, grey - 10, grey - 25))
        canvas.disc(int(2 * x) - s // 2, int(2 * y) - s // 2, max(s, 1), (grey + 50, grey + 40,
                                                                         grey + 20))


def draw_storm(canvas, seed, colour):
    for py in range(SIDE):
        for px in range(SIDE):
            dx, dy = px + 0.5 - CENTRE, py + 0.5 - CENTRE
            d, a = math.hypot(dx, dy), math.atan2(dy, dx)
            if d > 60:
                continue
            swirl = 0.5 + 0.5 * math.sin(a * 3 + d * 0.15 + noise(px, py, 12, seed) * 4)
            f = (1 - d / 60) * swirl
            canvas.put(px, py, clamp(tuple(c * f for c in colour)))


def draw_warp(canvas, size):
    outer = {"small": 30, "medium": 42, "large": 56}.get(size, 42)
    for py in range(SIDE):
        for px in range(SIDE):
            d = math.hypot(px + 0.5 - CENTRE, py + 0.5 - CENTRE)
            if d <= outer:
                t = d / outer
                swirl = 0.5 + 0.5 * math.sin(math.atan2(py - CENTRE, px - CENTRE) * 4 + t * 12)
                f = t ** 3 * (0.6 + 0.4 * swirl)
                canvas.put(px, py, clamp((60 + 120 * f, 40 + 160 * f, 120 + 135 * f)))


def draw_comet(canvas, size):
    head = 6 if size == "small" else 9
    for n in range(90):
        t = n / 90
        x, y = 40 + t * 70, 40 + t * 50
        r = int(head * (1 - t) + 2 + t * 10)
        f = (1 - t) ** 1.5
        colour = clamp((140 * f, 190 * f, 230 * f))
        for k in range(0, 3):
            canvas.disc(int(2 * x) + k, int(2 * y) - k, 2 * r * (3 - k) // 3, colour)
    glow(canvas, (220, 240, 255), head, head * 2.5)


def draw_other(kind, name):
    """The picture of a type that is not a planet, from its kind and file name."""
    canvas = Canvas(SIDE, SIDE, BLACK)
    seed = name_seed(name)
    word = name.rsplit(".", 1)[0].split("_")[-1].lower()
    if kind == "star":
        colour = STAR_COLOURS.get(star_key(name), (255, 255, 255))
        if name.lower().endswith("_glow.bmp"):
            glow(canvas, colour, 20, 63)
        else:
            glow(canvas, colour, 34, 56)
    elif kind == "remnant star":
        glow(canvas, STAR_COLOURS.get(star_key(name), (230, 230, 255)), 9, 40)
    elif kind == "asteroid field":
        count = {"small": 18, "medium": 32, "large": 50}.get(word, 30)
        draw_rocks(canvas, seed, count, 58, 4)
    elif kind == "storm":
        draw_storm(canvas, seed, (120, 170, 255) if word == "ion" else (240, 200, 80))
    elif kind == "warp point":
        draw_warp(canvas, word)
    elif kind == "comet":
        draw_comet(canvas, word)
    else:
        glow(canvas, (200, 200, 200), 10, 30)
    return canvas


def read_types(data_folder):
    path = os.path.join(data_folder, "StellarObjectTypes.txt")
    try:
        with open(path, encoding="cp1252") as f:
            text = f.read()
    except OSError as error:
        raise PlanetDataError(f"cannot read {path}: {error.strerror}") from error
    records, record = [], {}
    for line in text.splitlines() + [""]:
        if ":=" in line:
            key, value = (part.strip() for part in line.split(":=", 1))
            record[key] = value
        elif not line.strip() and record:
            if "Name" in record and "Kind" in record:
                records.append(record)
            record = {}
    return records


def safe_name(name):
    """Only a plain file name of this folder is written."""
    base = os.path.basename(name.replace("\\", "/"))
    if base != name or not base or base.startswith("."):
        raise PlanetDataError(f"picture name is not a plain file name: {name!r}")
    return base


def pictures(records):
    """(file name, canvas) of every picture the types name, once each."""
    done = set()
    for record in records:
        kind = record["Kind"].lower()
        names = [record.get("Picture", "")]
        if kind != "planet":
            names.append(record.get("Second Picture", ""))
        for name in names:
            if not name or name.lower() == "none" or name.lower() in done:
                continue
            done.add(name.lower())
            if kind == "planet":
                yield safe_name(name), draw_planet(record)
            else:
                yield safe_name(name), draw_other(kind, name)


def main(argv):
    if len(argv) != 3:
        print("usage: make_planet_pictures.py DATA_FOLDER OUTPUT_FOLDER", file=sys.stderr)
        return 2
    try:
        for name, canvas in pictures(read_types(argv[1])):
            write_if_changed(os.path.join(argv[2], name), canvas.bmp())
    except PlanetDataError as error:
        print(f"make_planet_pictures: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
