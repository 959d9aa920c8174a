#!/usr/bin/env python3
"""Draws the pictures of the background space box as 24-bit BMP files: the
plain star field "SkyBoxEmptySpace.bmp" and every background tile the system
types data file names ("Background n := file").

Usage: make_stellar_pictures.py DATA_FOLDER OUTPUT_FOLDER

Every quad of the box shows one whole picture, and neighbouring quads meet
turned or mirrored against each other. So every picture's border is the same
on all four sides and symmetric along each side: the faint haze there depends
only on the distance from the nearest two edges in a way that the square's
turns and mirrors keep, stars stay clear of the border, and the nebula band
and a tile's own features fade to nothing before it. A tile is the plain field
with its feature laid over, so it fits among plain tiles. Stars come from a
fixed integer hash, so the same run always gives the same bytes.
"""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pixel_canvas import Canvas, hash32, unit, write_if_changed  # noqa: E402

PLAIN_NAME = "SkyBoxEmptySpace.bmp"
PLAIN_SIDE = 512
TILE_SIDE = 256
BACKGROUND = (3.0, 4.0, 9.0)
STAR_COLOURS = ((1.0, 1.0, 1.0), (0.75, 0.85, 1.0), (1.0, 0.92, 0.7), (1.0, 0.7, 0.55),
                (0.7, 0.8, 1.0))


class StellarDataError(Exception):
    pass


@functools.cache
def grid_step(s, cell):
    """The grid cell holding s, and the smoothed fraction of the way across it."""
    g = s / cell
    i = math.floor(g)
    f = g - i
    return i, f * f * (3 - 2 * f)


@functools.cache
def grid_row(seed, iy, count):
    """The noise values at the first count corners of grid row iy."""
    return tuple(unit(seed, ix, iy) for ix in range(count))


def noise_row(y, side, cell, seed):
    """Smooth noise 0..1 over a grid of that cell size, along row y from
    x = 0 to side - 1: the row's grid corners are worked out once."""
    iy, fy = grid_step(y, cell)
    columns = [grid_step(x, cell) for x in range(side)]
    count = columns[-1][0] + 2
    top, bottom = grid_row(seed, iy, count), grid_row(seed, iy + 1, count)
    row = []
    for ix, fx in columns:
        a, b, c, d = top[ix], top[ix + 1], bottom[ix], bottom[ix + 1]
        row.append((a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy)
    return row


@functools.cache
def edge_window(s, side):
    """0 at both edges, 1 over the middle, smooth between."""
    t = min(s + 0.5, side - 0.5 - s) / (side * 0.22)
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


class Field:
    """A floating-point RGB picture drawn additively."""

    def __init__(self, side):
        self.side = side
        self.rgb = [[list(BACKGROUND) for _ in range(side)] for _ in range(side)]

    def add(self, x, y, colour, amount):
        if 0 <= x < self.side and 0 <= y < self.side:
            p = self.rgb[y][x]
            p[0] += colour[0] * amount
            p[1] += colour[1] * amount
            p[2] += colour[2] * amount

    def canvas(self):
        c = Canvas(self.side, self.side, (0, 0, 0))
        c.data[:] = bytes(max(0, min(255, int(v + 0.5)))
                          for row in self.rgb for p in row for v in p)
        return c


def draw_haze(field):
    """Faint blue haze that the square's turns and mirrors keep: a sum over
    both axes of one profile symmetric about the middle."""
    side = field.side
    profile = [0.5 + 0.5 * math.cos(2 * math.pi * ((s + 0.5) / side - 0.5)) for s in range(side)]
    for y in range(side):
        for x in range(side):
            field.add(x, y, (0.5, 0.6, 1.0), 3.0 * profile[x] * profile[y])


def draw_band(field, seed, strength, colour, width):
    """A nebula band along the diagonal, patchy, fading out before the border."""
    side = field.side
    for y in range(side):
        wy = edge_window(y, side)
        coarse, fine = noise_row(y, side, side / 8, seed), noise_row(y, side, side / 24, seed + 1)
        for x in range(side):
            w = edge_window(x, side) * wy
            if w <= 0:
                continue
            d = ((x - y) + 0.1 * side * math.sin(math.pi * (x + y) / side)) / (side * width)
            band = math.exp(-d * d)
            n = 0.6 * coarse[x] + 0.4 * fine[x]
            amount = strength * w * band * (0.35 + n)
            field.add(x, y, colour, amount)


def draw_star(field, x, y, radius, colour, brightness):
    r = int(math.ceil(radius * 3))
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            d2 = (dx * dx + dy * dy) / (radius * radius)
            amount = brightness * math.exp(-d2)
            if amount > 0.3:
                field.add(x + dx, y + dy, colour, amount)


def draw_stars(field, seed, count, margin_extra=0, density=None):
    """Stars of three sizes; most are faint points. With a density (a function
    of x and y, 0..1) stars gather where it is high."""
    side = field.side
    placed = 0
    n = 0
    while placed < count:
        n += 1
        size_pick = unit(seed, n, 1)
        if size_pick < 0.82:
            radius, brightness = 0.55, 60 + 140 * unit(seed, n, 2)
        elif size_pick < 0.97:
            radius, brightness = 0.9, 120 + 120 * unit(seed, n, 2)
        else:
            radius, brightness = 1.5, 200 + 55 * unit(seed, n, 2)
        margin = int(math.ceil(radius * 3)) + 2 + margin_extra
        x = margin + int(unit(seed, n, 3) * (side - 2 * margin))
        y = margin + int(unit(seed, n, 4) * (side - 2 * margin))
        if density is not None and unit(seed, n, 5) > density(x, y):
            continue
        colour = STAR_COLOURS[hash32(seed, n, 6) % len(STAR_COLOURS)]
        draw_star(field, x, y, radius, colour, brightness)
        placed += 1


def draw_plain(field, seed=11):
    draw_haze(field)
    draw_band(field, seed, 34.0, (0.55, 0.45, 0.9), 0.2)
    draw_stars(field, seed, field.side * field.side // 420)


def cluster_density(side, cx, cy, spread):
    def density(x, y):
        dx, dy = (x - cx) / (side * spread), (y - cy) / (side * spread)
        return math.exp(-(dx * dx + dy * dy)) * edge_window(x, side) * edge_window(y, side)
    return density


def draw_cloud(field, seed, colour, strength, dark):
    """A round cloud in the middle, patchy; dark dims what lies behind it."""
    side = field.side
    for y in range(side):
        wy = edge_window(y, side)
        coarse, fine = noise_row(y, side, side / 6, seed), noise_row(y, side, side / 18, seed + 1)
        for x in range(side):
            w = edge_window(x, side) * wy
            if w <= 0:
                continue
            dx, dy = (x - side / 2) / (side * 0.3), (y - side / 2) / (side * 0.26)
            shape = math.exp(-(dx * dx + dy * dy))
            n = 0.55 * coarse[x] + 0.45 * fine[x]
            amount = w * shape * max(0.0, n * 1.6 - 0.35)
            p = field.rgb[y][x]
            if dark:
                keep = 1 - min(0.9, amount)
                for i in range(3):
                    p[i] = BACKGROUND[i] + (p[i] - BACKGROUND[i]) * keep
                field.add(x, y, colour, strength * amount)
            else:
                field.add(x, y, colour, strength * amount)


def draw_tile(field, kind, seed):
    draw_plain(field, seed)
    side = field.side
    if kind == "stars":
        cx = side * (0.35 + 0.3 * unit(seed, 1))
        cy = side * (0.35 + 0.3 * unit(seed, 2))
        draw_cloud(field, seed + 5, (0.7, 0.75, 1.0), 10.0, False)
        draw_stars(field, seed + 7, side * side // 90, side // 8,
                   cluster_density(side, cx, cy, 0.18))
    elif kind == "dust":
        draw_cloud(field, seed + 5, (0.6, 0.38, 0.22), 80.0, True)
    else:
        draw_cloud(field, seed + 5, (1.0, 0.45, 0.6), 70.0, False)
        draw_cloud(field, seed + 9, (0.4, 0.6, 1.0), 35.0, False)
        draw_stars(field, seed + 3, 6, side // 4, cluster_density(side, side / 2, side / 2, 0.1))


def tile_kind(name):
    lower = name.lower()
    if "dust" in lower:
        return "dust"
    if "glow" in lower:
        return "glow"
    return "stars"


def background_names(data_folder):
    """The "Background n" pictures of the system types file, in order."""
    path = os.path.join(data_folder, "SystemTypes.txt")
    try:
        with open(path, encoding="cp1252") as f:
            lines = f.read().splitlines()
    except OSError as error:
        raise StellarDataError(f"{path}: {error.strerror}") from error
    names = []
    for line in lines:
        key, sep, value = line.partition(":=")
        key = key.strip()
        if sep and key.startswith("Background ") and key[len("Background "):].isdigit():
            name = value.strip()
            if not name or "\\" in name or "/" in name:
                raise StellarDataError(f"{path}: a background picture needs a plain file name: "
                                       f"{line.strip()}")
            if name not in names:
                names.append(name)
    return names


def main(argv):
    if len(argv) != 3:
        print("usage: make_stellar_pictures.py DATA_FOLDER OUTPUT_FOLDER", file=sys.stderr)
        return 2
    data_folder, output = argv[1], argv[2]
    try:
        names = background_names(data_folder)
    except StellarDataError as error:
        print(f"make_stellar_pictures: {error}", file=sys.stderr)
        return 1
    plain = Field(PLAIN_SIDE)
    draw_plain(plain)
    write_if_changed(os.path.join(output, PLAIN_NAME), plain.canvas().bmp())
    for number, name in enumerate(names, start=1):
        tile = Field(TILE_SIDE)
        draw_tile(tile, tile_kind(name), 100 + 17 * number)
        write_if_changed(os.path.join(output, name), tile.canvas().bmp())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
