"""The textures of the stellar models as 24-bit BMP files: hot star surfaces
in three colours, a cratered rocky planet, a banded gas giant and a cratered
asteroid. They wrap round a globe (u round the equator, v pole to pole), so
every pattern repeats across the left and right edges. A fixed integer hash
drives every speck, so the same call always gives the same bytes."""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pixel_canvas import Canvas  # noqa: E402


@functools.lru_cache(maxsize=1 << 14)
def hash01(x, y, seed):
    """A fixed value in 0..1 for a lattice point."""
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


@functools.cache
def lattice_step(s, cells):
    """The lattice cell holding s (0..1 across the texture) and the smoothed
    fraction of the way across it; a texture's rows and columns repeat."""
    g = s * cells
    i = math.floor(g)
    f = g - i
    return i, f * f * (3 - 2 * f)


@functools.lru_cache(maxsize=1 << 12)
def cell_corners(x0, y0, seed, wrap):
    """The lattice values at a cell's four corners: top left, top right,
    bottom left, bottom right."""
    left, right = x0 % wrap, (x0 + 1) % wrap
    return (hash01(left, y0, seed), hash01(right, y0, seed), hash01(left, y0 + 1, seed),
            hash01(right, y0 + 1, seed))


def noise(x, y, cells, seed, wrap):
    """Smooth value noise at (x, y) in 0..1 over a lattice of cells, repeating
    every wrap cells across."""
    x0, fx = lattice_step(x, cells)
    y0, fy = lattice_step(y, cells)
    top_left, top_right, bottom_left, bottom_right = cell_corners(x0, y0, seed, wrap)
    top = top_left + (top_right - top_left) * fx
    bottom = bottom_left + (bottom_right - bottom_left) * fx
    return top + (bottom - top) * fy


@functools.lru_cache(maxsize=1 << 15)
def layered(u, v, seed, octaves=4, cells=4):
    """Octaves of noise summed. A ground and its border, and the road pieces,
    come one after another and share points, so the latest points are kept."""
    total, weight, amount = 0.0, 0.0, 1.0
    for o in range(octaves):
        c = cells << o
        total += noise(u, v, c, seed + o, c) * amount
        weight += amount
        amount *= 0.5
    return total / weight


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return (int(round(a[0] + (b[0] - a[0]) * t)), int(round(a[1] + (b[1] - a[1]) * t)),
            int(round(a[2] + (b[2] - a[2]) * t)))


def paint(size, colour_at):
    c = Canvas(size, size)
    c.data[:] = bytes(channel for y in range(size) for x in range(size)
                      for channel in colour_at(x / size, y / size))
    return c


def craters(seed, count):
    """Crater discs (centre, radius) in texture units that wrap across."""
    out = []
    for n in range(count):
        r = 0.03 + 0.08 * hash01(n, 3, seed) ** 2
        out.append((hash01(n, 1, seed), 0.15 + 0.7 * hash01(n, 2, seed), r))
    return out


def crater_shade(u, v, holes):
    """-1..1: dark crater floors, light rims, 0 elsewhere."""
    shade = 0.0
    for cu, cv, r in holes:
        du = min(abs(u - cu), 1 - abs(u - cu)) * 2  # u spans twice the v distance
        d = math.hypot(du, v - cv) / r
        if d < 0.75:
            shade = min(shade, -0.6 + 0.4 * d)
        elif d < 1.0:
            shade = max(shade, 0.5 * (1.0 - d) / 0.25 + 0.2)
    return shade


@functools.cache
def star_pattern(u, v):
    """The mottle of a star's surface, which every star shows in its colours."""
    n = layered(u, v, 11, 5, 8)
    cells = noise(u, v, 32, 5, 32)
    return n * 0.7 + cells * 0.3


def star(hot, mid, dark):
    def colour(u, v):
        t = star_pattern(u, v)
        base = mix(dark, mid, t * 1.4) if t < 0.55 else mix(mid, hot, (t - 0.55) * 2.5)
        return base
    return lambda: paint(128, colour).bmp()


def rocky_planet():
    holes = craters(21, 34)

    def colour(u, v):
        n = layered(u, v, 31)
        base = mix((92, 80, 68), (170, 150, 126), n)
        s = crater_shade(u, v, holes)
        return mix(base, (230, 220, 200), s) if s > 0 else mix(base, (40, 34, 30), -s)
    return paint(128, colour).bmp()


def gas_giant():
    light, mid, dark = (238, 224, 192), (206, 166, 116), (150, 96, 62)

    def colour(u, v):
        wave = 0.008 * math.sin(u * 2 * math.pi * 4 + v * 13) + 0.02 * (layered(u, v, 41, 3) - 0.5)
        w = v + wave
        t = 0.5 + 0.3 * math.sin(w * 31) + 0.2 * math.sin(w * 67 + 1.3)
        c = mix(dark, mid, t * 2) if t < 0.5 else mix(mid, light, (t - 0.5) * 2)
        du, dv = (min(abs(u - 0.3), 1 - abs(u - 0.3)) * 2) / 0.16, (v - 0.62) / 0.06
        d = du * du + dv * dv
        if d < 1.0:
            c = mix((196, 92, 58), c, d * d)
        return c
    return paint(128, colour).bmp()


def asteroid():
    holes = craters(51, 14)

    def colour(u, v):
        n = layered(u, v, 61, 4, 4)
        base = mix((54, 50, 46), (120, 112, 100), n)
        s = crater_shade(u, v, holes)
        return mix(base, (150, 142, 130), s) if s > 0 else mix(base, (28, 26, 24), -s)
    return paint(64, colour).bmp()


def banded_world(seed, low, high, ice_caps):
    """A world of two mottled colours, with white caps when asked."""
    def colour(u, v):
        c = mix(low, high, layered(u, v, seed))
        if ice_caps and abs(v - 0.5) > 0.4:
            c = mix(c, (236, 240, 246), (abs(v - 0.5) - 0.4) * 12)
        return c
    return lambda: paint(128, colour).bmp()


def warp_swirl():
    """A dark whirl of blue light winding into a bright eye."""
    def colour(u, v):
        t = 0.5 + 0.5 * math.sin(u * 2 * math.pi * 3 + v * 24 + 3 * layered(u, v, 71, 3))
        return mix((10, 18, 60), (150, 200, 255), t * (0.4 + 0.6 * v))
    return paint(64, colour).bmp()


def nebula_heart():
    """The glowing core of a nebula: rose and violet gas in slow billows."""
    def colour(u, v):
        n = layered(u, v, 83, 5, 3)
        return mix((70, 20, 80), (255, 150, 190), n * n * 1.6)
    return paint(128, colour).bmp()


def black_hole():
    """The dark heart of a collapsed star: near black, with faint violet
    streaks of infalling gas."""
    def colour(u, v):
        n = layered(u, v, 89, 5, 3)
        return mix((2, 0, 6), (70, 30, 110), n ** 4 * 2.2)
    return paint(128, colour).bmp()


TEXTURES = {
    "Yellow_Star.bmp": star((255, 250, 210), (255, 200, 70), (200, 110, 20)),
    "Red_Star.bmp": star((255, 200, 150), (230, 90, 40), (130, 30, 15)),
    "Blue_Star.bmp": star((240, 248, 255), (140, 180, 255), (50, 80, 200)),
    "Rocky_Planet.bmp": rocky_planet,
    "Gas_Giant.bmp": gas_giant,
    "Asteroid.bmp": asteroid,
    "Desert_Planet.bmp": banded_world(91, (150, 96, 52), (226, 186, 120), False),
    "Ice_Planet.bmp": banded_world(93, (150, 180, 206), (232, 240, 250), True),
    "Ocean_Planet.bmp": banded_world(95, (18, 52, 120), (60, 140, 110), True),
    "Warp_Point.bmp": warp_swirl,
    "Nebula_Heart.bmp": nebula_heart,
    "Black_Hole.bmp": black_hole,
}
