#!/usr/bin/env python3
"""Draws the pictures of the bitmap effects (explosions, glows, flares, lights,
warp flashes and the markers) as 24-bit BMP files on black.

Usage: make_effect_pictures.py DATA_FOLDER OUTPUT_FOLDER

Every "BitmapEffects_*.txt" of DATA_FOLDER is read; each picture an effect
names gets, inside every frame rectangle the effect gives, the frame of that
picture's drawing at the effect's progress (frame 1 at the start, the last
frame at the end), so an explosion grows and fades from frame to frame. Black
is transparent for effects; a one-pixel black border keeps neighbouring frames
apart when the texture is filtered. Everything is computed from fixed
formulas and a fixed integer hash, so the same run always gives the same bytes.
"""
import functools
import glob
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pixel_canvas import Canvas, write_if_changed  # noqa: E402

FRAME_KEYS = ("Texture Start X", "Texture Start Y", "Texture End X", "Texture End Y")

# Picture file -> (width, height, drawing, colour of the drawing or None).
# Sides are powers of two.
RED, BLUE, GREEN = (1.0, 0.35, 0.25), (0.4, 0.7, 1.0), (0.45, 1.0, 0.5)
YELLOW, VIOLET, GREY = (1.0, 0.85, 0.4), (0.8, 0.5, 1.0), (0.8, 0.8, 0.8)
PICTURES = {
    "Effect_Blast.bmp": (512, 64, "blast"),
    "Effect_Glow.bmp": (256, 64, "engine_glow"),
    "Effect_Star_Glow.bmp": (128, 128, "star_glow"),
    "Effect_Nebula_Wisp.bmp": (128, 128, "nebula_wisp", VIOLET),
    "Effect_Nebula_Haze.bmp": (128, 128, "nebula_wisp", BLUE),
    "Effect_Light.bmp": (64, 32, "running_light"),
    "Effect_Flare.bmp": (256, 64, "flare"),
    "Effect_Warp_Flash.bmp": (512, 64, "warp_flash"),
    "Effect_Sector_Marker.bmp": (128, 128, "sector_marker"),
    "Effect_Selection_Marker.bmp": (128, 128, "selection_marker"),
    "Effect_Target_Marker.bmp": (128, 128, "target_marker"),
    "Effect_Destination_Marker.bmp": (128, 128, "destination_marker"),
    "Effect_Beam_Red.bmp": (256, 64, "beam", RED),
    "Effect_Beam_Blue.bmp": (256, 64, "beam", BLUE),
    "Effect_Beam_Green.bmp": (256, 64, "beam", GREEN),
    "Effect_Bolt_Yellow.bmp": (128, 32, "bolt", YELLOW),
    "Effect_Bolt_Blue.bmp": (128, 32, "bolt", BLUE),
    "Effect_Bolt_Violet.bmp": (128, 32, "bolt", VIOLET),
    "Effect_Bolt_Grey.bmp": (128, 32, "bolt", GREY),
    "Effect_Missile.bmp": (256, 64, "missile", YELLOW),
    "Effect_Torpedo.bmp": (256, 64, "torpedo", GREEN),
    "Effect_Shield_Hit.bmp": (512, 64, "shield_hit", BLUE),
    "Effect_Appearance_Flash.bmp": (64, 64, "appearance_flash"),
    "Effect_Breathable_Marker.bmp": (32, 32, "habitability_marker", GREEN),
    "Effect_Habitable_Marker.bmp": (32, 32, "habitability_marker", YELLOW),
    "Effect_Waypoint_Marker.bmp": (128, 128, "waypoint_marker"),
    "Effect_Avoided_Marker.bmp": (128, 128, "avoided_marker"),
    # The stellar manipulations.
    "Effect_Manip_Core.bmp": (512, 64, "blast"),
    "Effect_Manip_Burning.bmp": (512, 64, "blast"),
    "Effect_Manip_Planet_Blast.bmp": (512, 64, "blast"),
    "Effect_Manip_Ring.bmp": (128, 128, "shock_ring", (1.0, 0.9, 0.75)),
    "Effect_Manip_Nebula_Ring.bmp": (128, 128, "shock_ring", GREEN),
    "Effect_Manip_Glow.bmp": (128, 128, "star_glow"),
    "Effect_Manip_Burst.bmp": (64, 64, "appearance_flash"),
    "Effect_Manip_Portal.bmp": (128, 128, "portal_swirl", BLUE),
    "Effect_Manip_Spark_1.bmp": (32, 32, "nebula_wisp", BLUE),
    "Effect_Manip_Spark_2.bmp": (32, 32, "nebula_wisp", VIOLET),
    "Effect_Manip_Spark_3.bmp": (32, 32, "nebula_wisp", YELLOW),
    "Effect_Manip_Spark_4.bmp": (32, 32, "nebula_wisp", GREY),
    "Effect_Manip_Vortex_1.bmp": (64, 64, "nebula_wisp", RED),
    "Effect_Manip_Vortex_2.bmp": (64, 64, "nebula_wisp", VIOLET),
    "Effect_Manip_Vortex_3.bmp": (64, 64, "nebula_wisp", BLUE),
    "Effect_Manip_Vortex_4.bmp": (64, 64, "nebula_wisp", YELLOW),
    # The combat's impacts, explosions, fires and markers, and the storm clouds.
    "Effect_Fireball.bmp": (512, 64, "fireball"),
    "Effect_Fire.bmp": (512, 64, "flames"),
    "Effect_Smoke.bmp": (512, 64, "smoke"),
    "Effect_Dust.bmp": (512, 64, "dust", (0.75, 0.62, 0.45)),
    "Effect_Storm_Ion.bmp": (128, 128, "nebula_wisp", BLUE),
    "Effect_Storm_Radiation.bmp": (128, 128, "nebula_wisp", (0.7, 1.0, 0.35)),
    "Effect_Storm_Core.bmp": (128, 128, "star_glow"),
}
for _colour_name, _colour in (("Yellow", YELLOW), ("Blue", BLUE), ("Violet", VIOLET),
                              ("Grey", GREY), ("Red", RED), ("Green", GREEN),
                              ("Fire", (1.0, 0.6, 0.2))):
    PICTURES[f"Effect_Impact_{_colour_name}.bmp"] = (512, 64, "impact", _colour)
# The combat markers: one shape each, its number after the colour.
for _n, (_marker, _colour) in enumerate((
        ("Range_Circle", (0.5, 0.8, 1.0)), ("Own_Marker", GREEN), ("Target_Marker", RED),
        ("Destination_Marker", YELLOW), ("Boarding_Marker", (1.0, 0.6, 0.2)),
        ("Ground_Combat_Marker", RED), ("Invasion_Marker", YELLOW))):
    PICTURES[f"Effect_Combat_{_marker}.bmp" if _n < 4 else f"Effect_{_marker}.bmp"] = (
        128, 128, "combat_marker", _colour + (_n,))
# The planet status icons: four shapes in four colours, one picture each;
# the shape's number rides after the colour.
STATUS_COLOURS = (GREEN, YELLOW, RED, BLUE)
for _n in range(16):
    PICTURES[f"Effect_Status_Icon_{_n + 1:02d}.bmp"] = (
        32, 32, "status_icon", STATUS_COLOURS[_n // 4] + (_n % 4,))

# Below this a channel is written as 0, so faint edges do not show as a dark
# fringe once black is keyed out.
BLACK_CUT = 6


class EffectFileError(Exception):
    pass


def read_effect_records(path):
    """The records of one bitmap-effect file as dictionaries of key -> value."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    try:
        begin = lines.index("*BEGIN*")
        end = lines.index("*END*")
    except ValueError:
        raise EffectFileError(f"{path}: no *BEGIN* or *END* line")
    records, record = [], {}
    for line in lines[begin + 3:end]:
        if not line.strip():
            if record:
                records.append(record)
            record = {}
            continue
        key, sep, value = line.partition(":=")
        if not sep:
            raise EffectFileError(f"{path}: line without ':=': {line!r}")
        record[key.strip()] = value.strip()
    if record:
        records.append(record)
    return records


def effect_frames(path, record):
    """The picture file and the frame rectangles (u0, v0, u1, v1) of an effect."""
    name = record.get("Effect Name", "?")
    try:
        count = int(record["Number Of Frames"])
        frames = [tuple(float(record[f"Frame {n} {key}"]) for key in FRAME_KEYS)
                  for n in range(1, count + 1)]
        return record["Bitmap Filename"], frames
    except (KeyError, ValueError) as error:
        raise EffectFileError(f"{path}: effect {name!r}: bad or missing {error}")


def collect_pictures(data_folder):
    """Picture file -> {pixel rectangle: progress 0..1 of the frame drawn there}."""
    pictures = {}
    for path in sorted(glob.glob(os.path.join(data_folder, "BitmapEffects_*.txt"))):
        for record in read_effect_records(path):
            picture, frames = effect_frames(path, record)
            if picture not in PICTURES:
                raise EffectFileError(f"{path}: no drawing for picture {picture!r}")
            width, height = PICTURES[picture][:2]
            cells = pictures.setdefault(picture, {})
            for n, frame in enumerate(frames):
                rect = pixel_rect(frame, width, height)
                progress = n / (len(frames) - 1) if len(frames) > 1 else 0.0
                if cells.get(rect, progress) != progress:
                    raise EffectFileError(f"{path}: {picture}: frame {n + 1} of "
                                          f"{record.get('Effect Name')!r} differs from "
                                          "another effect's frame in the same place")
                cells[rect] = progress
            check_no_overlap(path, picture, cells)
    return pictures


def pixel_rect(frame, width, height):
    u0, v0, u1, v1 = frame
    return (round(min(u0, u1) * width), round(min(v0, v1) * height),
            round(max(u0, u1) * width), round(max(v0, v1) * height))


def check_no_overlap(path, picture, cells):
    rects = sorted(cells)
    for i, a in enumerate(rects):
        if a[2] - a[0] < 4 or a[3] - a[1] < 4:
            raise EffectFileError(f"{path}: {picture}: frame {a} is too small")
        for b in rects[i + 1:]:
            if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
                raise EffectFileError(f"{path}: {picture}: frames {a} and {b} overlap")


# ---- Noise ---------------------------------------------------------------

@functools.cache
def hash01(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, seed):
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    top, bottom = hash01(ix, iy, seed), hash01(ix, iy + 1, seed)
    a = top + (hash01(ix + 1, iy, seed) - top) * sx
    b = bottom + (hash01(ix + 1, iy + 1, seed) - bottom) * sx
    return a + (b - a) * sy


def fractal_noise(x, y, seed):
    return (value_noise(x, y, seed) * 0.6 + value_noise(x * 2.1, y * 2.1, seed + 1) * 0.3
            + value_noise(x * 4.3, y * 4.3, seed + 2) * 0.1)


# ---- Drawings: (x, y) in -1..1 across the frame, progress 0..1 ---------------

def clamp(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def window(d):
    """1 at the centre falling smoothly to 0 at the frame's edge."""
    return (1 - d * d) ** 2 if d < 1 else 0.0


def fire_colour(h):
    return (clamp(h * 2.2), clamp(h * 1.8 - 0.45), clamp(h * 2.5 - 1.6))


def blast(x, y, t, _colour):
    """A fireball that swells, burns out from the centre and fades to embers."""
    d = math.hypot(x, y)
    radius = 0.3 + 0.62 * t ** 0.7
    n = fractal_noise(x * 3 + 11, y * 3 + 5, 7)
    edge = radius * (0.78 + 0.32 * n)
    if d >= edge:
        return (0.0, 0.0, 0.0)
    s = d / edge
    heat = (1 - s * s) * (1 - 0.75 * t * (1 - s)) + 0.3 * (n - 0.5)
    fade = 0.12 + 0.88 * (1 - t) ** 1.3
    return fire_colour(clamp(heat * fade * 1.15))


def engine_glow(x, y, t, _colour):
    """A soft white-blue glow that swells and dims in a cycle."""
    phase = 2 * math.pi * t * 0.75
    width = 0.5 + 0.1 * math.sin(phase)
    g = math.exp(-(x * x + y * y) / (width * width) * 2.2) * (0.85 + 0.15 * math.cos(phase))
    return (g * 0.85, g * 0.92, g)


def star_glow(x, y, _t, _colour):
    """A white corona with four soft rays, fading to black at the frame's edge."""
    d = math.hypot(x, y)
    angle = math.atan2(y, x)
    rays = abs(math.cos(2 * angle)) ** 24 * math.exp(-d * 2.4) * 0.7
    g = (1.2 * math.exp(-d * 5) + rays) * window(d)
    return (clamp(g), clamp(g * 0.97), clamp(g * 0.9))


def nebula_wisp(x, y, _t, colour):
    """A soft, lopsided puff of coloured gas, thinning towards its edge."""
    d = math.hypot(x * 0.8 + 0.1 * y, y * 1.25)
    swirl = 0.75 + 0.25 * math.sin(math.atan2(y, x) * 3 + d * 9)
    g = math.exp(-d * d * 6) * swirl * window(d) * 0.8
    return (clamp(g * colour[0]), clamp(g * colour[1]), clamp(g * colour[2]))


def running_light(x, y, t, _colour):
    """A small lamp: lit in the first frame, dimmed in the second."""
    d = math.hypot(x, y)
    g = (1.0 if d < 0.22 else math.exp(-(d - 0.22) * 7)) * window(d)
    g *= 1.0 - 0.7 * t
    return (g, g, g)


def flare(x, y, t, _colour):
    """A muzzle flash of eight spikes that turns and flickers."""
    d = math.hypot(x, y)
    angle = math.atan2(y, x) + t * 0.35
    spikes = abs(math.cos(2 * angle)) ** 30 + 0.5 * abs(math.cos(2 * angle + math.pi / 2)) ** 30
    flicker = 0.8 + 0.2 * math.cos(t * 5.0)
    g = (math.exp(-d * 5) + spikes * math.exp(-d * 2.2)) * flicker * window(d)
    return (clamp(g), clamp(g * 0.88), clamp(g * 0.6))


def warp_flash(x, y, t, _colour):
    """A blue-white flash whose ring spreads out while the core fades."""
    d = math.hypot(x, y)
    ring_radius = 0.12 + 0.78 * t
    ring = math.exp(-((d - ring_radius) / 0.08) ** 2) * (0.25 + 0.75 * (1 - t))
    core = math.exp(-d * d * 14) * (1 - t) ** 2
    g = (ring + core) * clamp((1 - d) * 6)
    return (clamp(g * 0.7 + core * 0.3), clamp(g * 0.85 + core * 0.15), clamp(g))


def shock_ring(x, y, _t, colour):
    """A thin bright ring with a faint haze inside, tinted by the colour."""
    d = math.hypot(x, y)
    ring = math.exp(-((d - 0.8) / 0.07) ** 2)
    haze = 0.15 * math.exp(-((d - 0.55) / 0.3) ** 2)
    g = (ring + haze) * clamp((1 - d) * 8)
    return (clamp(g * colour[0]), clamp(g * colour[1]), clamp(g * colour[2]))


def portal_swirl(x, y, _t, colour):
    """Three arms of light winding into a bright eye."""
    d = math.hypot(x, y)
    arms = 0.5 + 0.5 * math.cos(3 * math.atan2(y, x) + d * 10)
    g = (arms ** 3 * math.exp(-d * 1.8) + math.exp(-d * d * 30)) * window(d)
    return (clamp(g * colour[0] + 0.2 * g), clamp(g * colour[1] + 0.2 * g), clamp(g * colour[2]))


def line_strength(distance, width):
    return clamp(1.0 - abs(distance) / width)


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    k = clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(x - ax - k * dx, y - ay - k * dy)


def grey(g):
    g = clamp(g)
    return (g, g, g)


def sector_marker(x, y, _t, _colour):
    """The outline of a sector, a flat-topped hexagon, with a soft inner edge."""
    radius = 0.88
    h = max(abs(y) * 2 / math.sqrt(3), abs(x) + abs(y) / math.sqrt(3))
    g = line_strength(h - radius, 0.045)
    if h < radius:
        g = max(g, 0.45 * math.exp(-(radius - h) / 0.07))
    return grey(g)


def selection_marker(x, y, _t, _colour):
    """A ring with four ticks pointing outwards."""
    d = math.hypot(x, y)
    g = line_strength(d - 0.72, 0.05)
    for ax, ay in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        g = max(g, line_strength(segment_distance(x, y, ax * 0.72, ay * 0.72,
                                                  ax * 0.94, ay * 0.94), 0.05))
    return grey(g)


def target_marker(x, y, _t, _colour):
    """Four corner brackets round a small centre dot."""
    corner, arm = 0.82, 0.36
    g = line_strength(math.hypot(x, y), 0.08)
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = sx * corner, sy * corner
            g = max(g, line_strength(segment_distance(x, y, cx, cy, cx - sx * arm, cy), 0.05),
                    line_strength(segment_distance(x, y, cx, cy, cx, cy - sy * arm), 0.05))
    return grey(g)


def destination_marker(x, y, _t, _colour):
    """A small ring with four chevrons pointing in at it."""
    g = line_strength(math.hypot(x, y) - 0.3, 0.05)
    for ax, ay in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        # Coordinates turned so that this chevron points along -x.
        u, v = x * ax + y * ay, -x * ay + y * ax
        g = max(g, line_strength(segment_distance(u, v, 0.55, 0, 0.85, 0.26), 0.05),
                line_strength(segment_distance(u, v, 0.55, 0, 0.85, -0.26), 0.05))
    return grey(g)


def appearance_flash(x, y, _t, _colour):
    """A white burst with four soft rays."""
    d = math.hypot(x, y)
    rays = max(line_strength(x, 0.06) * window(abs(y)), line_strength(y, 0.06) * window(abs(x)))
    return grey(max(math.exp(-d * d / 0.08), 0.8 * rays))


def habitability_marker(x, y, _t, colour):
    """A disc in the colour with a bright rim."""
    d = math.hypot(x, y)
    g = line_strength(d - 0.8, 0.12)
    inner = 0.55 if d < 0.8 else 0.0
    return tinted(max(g, inner), colour)


def waypoint_marker(x, y, t, colour):
    """A sector outline with a cross at its centre."""
    outline = sector_marker(x, y, t, colour)[0]
    cross = max(line_strength(segment_distance(x, y, -0.3, 0, 0.3, 0), 0.05),
                line_strength(segment_distance(x, y, 0, -0.3, 0, 0.3), 0.05))
    return grey(max(outline, cross))


def avoided_marker(x, y, t, colour):
    """A sector outline struck through from corner to corner."""
    outline = sector_marker(x, y, t, colour)[0]
    bar = line_strength(segment_distance(x, y, -0.6, -0.6, 0.6, 0.6), 0.07)
    return grey(max(outline, bar))


def status_icon(x, y, _t, colour):
    """One of four shapes (disc, square, triangle, diamond) in the colour."""
    shape = colour[3]
    if shape == 0:
        inside = math.hypot(x, y) < 0.75
    elif shape == 1:
        inside = max(abs(x), abs(y)) < 0.65
    elif shape == 2:
        inside = -0.6 < y < 0.7 and abs(x) < (0.7 - y) * 0.6
    else:
        inside = abs(x) + abs(y) < 0.8
    return tinted(1.0 if inside else 0.0, colour[:3])


def tinted(g, colour, core=0.0):
    """Colour times g, whitened towards the centre by core."""
    red, green, blue = colour
    return clamp(g * red + core), clamp(g * green + core), clamp(g * blue + core)


def beam(x, y, t, colour):
    """A beam along the frame: a white core in a coloured sheath that shimmers."""
    ends = clamp((1 - abs(x)) * 8)
    n = value_noise(x * 6 + t * 17, t * 3, 3)
    width = 0.35 + 0.15 * n
    g = math.exp(-(y / width) ** 2 * 3) * ends * (0.75 + 0.25 * n)
    core = math.exp(-(y / 0.12) ** 2) * ends * 0.8
    return tinted(g, colour, core)


def bolt(x, y, t, colour):
    """A glowing slug stretched along its flight, flickering."""
    d = math.hypot(x / 0.9, y / 0.45)
    flicker = 0.8 + 0.2 * math.cos(t * 6.0)
    g = math.exp(-d * d * 3) * flicker * window(min(d, 1.0))
    return tinted(g, colour, math.exp(-d * d * 14) * 0.7)


def missile(x, y, t, colour):
    """A bright head at the front with a flickering flame trailing behind."""
    head = math.exp(-((x - 0.55) ** 2 + y * y) * 40)
    behind = clamp((0.55 - x) / 1.4)
    n = value_noise(x * 5 + t * 9, y * 5, 11)
    width = 0.08 + 0.22 * behind
    flame = math.exp(-(y / width) ** 2) * (1 - behind) * (0.6 + 0.4 * n) if x < 0.55 else 0.0
    g = (flame + head) * window(math.hypot(x, y * 1.5))
    return tinted(g, colour, head * 0.8)


def torpedo(x, y, t, colour):
    """A pulsing ball of plasma with a ragged halo."""
    d = math.hypot(x, y)
    pulse = 0.3 + 0.08 * math.sin(2 * math.pi * t * 0.75)
    n = fractal_noise(x * 4 + t * 5, y * 4, 19)
    g = (math.exp(-((d / pulse) ** 2)) + 0.5 * n * math.exp(-d * 3)) * window(d)
    return tinted(g, colour, math.exp(-(d / (pulse * 0.5)) ** 2) * 0.6)


def shield_hit(x, y, t, colour):
    """A flash on the shield that spreads as ripples and fades."""
    d = math.hypot(x, y)
    front = 0.1 + 0.8 * t
    ripples = 0.0
    for k in range(3):
        r = front - k * 0.16
        if r > 0:
            ripples += math.exp(-((d - r) / 0.06) ** 2) * (1 - k * 0.3)
    fade = 0.25 + 0.75 * (1 - t)
    flash = math.exp(-d * d * 20) * (1 - t) ** 2
    g = (ripples * fade + flash) * window(d)
    return tinted(g, colour, flash * 0.6)


# The impact's sparks: the angle each flies at and how far it gets of its reach.
SPARKS = [(2 * math.pi * hash01(k, 1, 31), 0.6 + 0.4 * hash01(k, 2, 31)) for k in range(9)]


def impact(x, y, t, colour):
    """A hit: a hot flash that bursts into sparks flying outward and fading."""
    g, core = impact_light(x, y, t)
    return tinted(g, colour, core)


@functools.cache
def impact_light(x, y, t):
    """The impact's brightness and white core at one point: every colour's
    impact has the same frames, so each point is worked out once."""
    d = math.hypot(x, y)
    angle = math.atan2(y, x)
    fade = 1 - 0.85 * t
    flash = math.exp(-d * d / (0.04 + 0.3 * t)) * fade ** 1.5
    sparks = 0.0
    for a, share in SPARKS:
        reach = 0.25 + 0.7 * t * share
        da = math.atan2(math.sin(angle - a), math.cos(angle - a))
        sparks += math.exp(-(da / 0.08) ** 2) * math.exp(-((d - reach) / 0.07) ** 2)
    g = (flash * 1.3 + sparks * fade * 0.9) * window(d)
    return g, flash * 0.7


def fireball(x, y, t, _colour):
    """A ship's burst: a lumpy fireball with a bright rim that tears apart."""
    d = math.hypot(x, y)
    n = fractal_noise(x * 2.4 + 3, y * 2.4 + 9, 13)
    radius = 0.25 + 0.7 * t ** 0.6
    edge = radius * (0.7 + 0.45 * n)
    if d >= edge:
        return (0.0, 0.0, 0.0)
    s = d / edge
    heat = (0.35 + 0.65 * s ** 2) * (1 - t) ** 0.8 + 0.25 * (n - 0.5) + 0.35 * (1 - t) ** 3
    return fire_colour(clamp(heat * 1.1))


def flames(x, y, t, _colour):
    """Flickering tongues of fire, licking upward (toward the frame's top)."""
    rise = (y + 1) / 2
    n = fractal_noise(x * 3 + t * 2.5, y * 2 - t * 6, 17)
    width = 0.55 * rise + 0.1
    body = clamp(1 - abs(x) / width) * clamp(rise * 1.6)
    g = body * (0.55 + 0.6 * n) * clamp((1 - abs(x) * 1.05)) * clamp(rise * 3 - 0.3 * n)
    return fire_colour(clamp(g * 1.2))


def smoke(x, y, t, _colour):
    """A grey puff that swells and thins out."""
    d = math.hypot(x, y)
    n = fractal_noise(x * 2.5 + 7, y * 2.5 + t * 2, 19)
    radius = 0.35 + 0.55 * t
    g = clamp(1 - d / (radius * (0.8 + 0.4 * n))) * (0.7 - 0.5 * t) * window(d)
    return grey(g * (0.6 + 0.4 * n))


def dust(x, y, t, colour):
    """A cloud of dust thrown up from the ground, spreading and settling."""
    d = math.hypot(x * (1 - 0.3 * t), y)
    n = fractal_noise(x * 3 + 5, y * 3 - t * 3, 23)
    radius = 0.3 + 0.65 * t ** 0.7
    g = clamp(1 - d / (radius * (0.75 + 0.4 * n))) * (0.8 - 0.6 * t) * window(d)
    return tinted(g * (0.7 + 0.3 * n), colour)


def combat_marker(x, y, _t, colour):
    """The combat's markers, by the number after the colour: 0 a thin range
    circle, 1 corner brackets round the own piece, 2 a target's cross hairs,
    3 a destination diamond, 4 grapples closing in, 5 crossed blades in a ring,
    6 chevrons pointing down to a planet."""
    shape = colour[3]
    d = math.hypot(x, y)
    ring = line_strength(d - 0.85, 0.06)
    if shape == 0:
        g = line_strength(d - 0.92, 0.04)
    elif shape == 1:
        ax, ay = abs(x), abs(y)
        g = max(line_strength(ax - 0.8, 0.06) * (ay > 0.5) * (ay < 0.86),
                line_strength(ay - 0.8, 0.06) * (ax > 0.5) * (ax < 0.86))
    elif shape == 2:
        cross = max(line_strength(x, 0.05) * (0.3 < abs(y) < 0.95),
                    line_strength(y, 0.05) * (0.3 < abs(x) < 0.95))
        g = max(cross, line_strength(d - 0.6, 0.05))
    elif shape == 3:
        g = line_strength(abs(x) + abs(y) - 0.75, 0.07)
    elif shape == 4:
        hooks = max(line_strength(x, 0.06) * (0.35 < abs(y) < 0.7),
                    line_strength(y, 0.06) * (0.35 < abs(x) < 0.7))
        g = max(ring, hooks)
    elif shape == 5:
        blades = max(line_strength(x - y, 0.08), line_strength(x + y, 0.08)) * (d < 0.7)
        g = max(ring, blades)
    else:
        g = max(line_strength(abs(x) * 0.8 + 0.2 + (y - 0.45), 0.08) * (abs(x) < 0.6),
                line_strength(abs(x) * 0.8 + 0.2 + (y + 0.05), 0.08) * (abs(x) < 0.6))
    return tinted(g, colour[:3])


DRAWINGS = {f.__name__: f for f in (impact, fireball, flames, smoke, dust, combat_marker,
                                    blast, engine_glow, star_glow, nebula_wisp, running_light,
                                    flare,
                                    warp_flash, sector_marker, selection_marker,
                                    target_marker, destination_marker, beam, bolt, missile,
                                    torpedo, shield_hit, appearance_flash,
                                    habitability_marker, waypoint_marker, avoided_marker,
                                    status_icon, shock_ring, portal_swirl)}


# ---- Pictures ------------------------------------------------------------

def to_byte(v):
    b = int((0.0 if v < 0 else 1.0 if v > 1 else v) * 255 + 0.5)
    return 0 if b < BLACK_CUT else b


def draw_picture(width, height, drawing, colour, cells):
    """Rows from the top of (r, g, b) byte triples."""
    rows = [[(0, 0, 0)] * width for _ in range(height)]
    draw = DRAWINGS[drawing]
    for (x0, y0, x1, y1), progress in sorted(cells.items()):
        # The inner area, one pixel in from each side of the frame.
        half_w, half_h = (x1 - x0) / 2 - 1, (y1 - y0) / 2 - 1
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        for py in range(y0 + 1, y1 - 1):
            fy = (py + 0.5 - cy) / half_h
            row = rows[py]
            for px in range(x0 + 1, x1 - 1):
                r, g, b = draw((px + 0.5 - cx) / half_w, fy, progress, colour)
                row[px] = (to_byte(r), to_byte(g), to_byte(b))
    return rows


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    data_folder, output_folder = argv[1], argv[2]
    try:
        pictures = collect_pictures(data_folder)
    except (OSError, EffectFileError) as error:
        sys.stderr.write(f"make_effect_pictures: {error}\n")
        return 1
    os.makedirs(output_folder, exist_ok=True)
    for picture, cells in sorted(pictures.items()):
        width, height, drawing, *colour = PICTURES[picture]
        rows = draw_picture(width, height, drawing, colour[0] if colour else None, cells)
        canvas = Canvas(width, height, (0, 0, 0))
        canvas.data[:] = bytes(v for row in rows for rgb in row for v in rgb)
        write_if_changed(os.path.join(output_folder, picture), canvas.bmp())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
