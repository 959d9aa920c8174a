"""The textures of the combat's own models and of the ground battlefield as
24-bit BMP files: stars of the colours the stellar types name, darker rocks,
the capture pod, the colony's buildings and facilities, mountain rock, the
ground of every kind of planet with its border, the colony ground, the road
pieces and the marks that blasts leave. Ground and road textures tile: their
patterns repeat across every edge. A fixed integer hash drives every speck,
so the same call always gives the same bytes."""
import math

from stellar_textures import layered, mix, paint, star

ROAD_HALF_WIDTH = 0.2
# The colony ground's colours and mottle, which the road pieces share off
# their paving so that a road tile meets the colony ground without a seam.
COLONY_DARK, COLONY_LIGHT, COLONY_SEED, COLONY_CELLS = (100, 100, 94), (136, 134, 126), 165, 8


def colony_ground(u, v):
    return mix(COLONY_DARK, COLONY_LIGHT, layered(u, v, COLONY_SEED, 4, COLONY_CELLS))


def speckled(seed, dark, light, cells=4, size=64):
    """A tiling mottle of two colours."""
    return lambda: paint(size, lambda u, v: mix(dark, light, layered(u, v, seed, 4, cells))).bmp()


def panelled(seed, base, seam, lit=None):
    """Plating in square panels with dark seams and, when lit is given, a
    row of lit windows in every panel."""
    def colour(u, v):
        c = mix(base, (min(base[0] + 40, 255), min(base[1] + 40, 255), min(base[2] + 40, 255)),
                layered(u, v, seed, 3, 4) * 0.6)
        pu, pv = (u * 8) % 1.0, (v * 8) % 1.0
        if pu < 0.08 or pv < 0.08:
            return seam
        if lit and 0.4 < pv < 0.6 and (pu * 3) % 1.0 > 0.35:
            return lit
        return c
    return lambda: paint(64, colour).bmp()


def ground(seed, dark, light, cells=4):
    """Plain ground: mottled soil with a few darker patches."""
    def colour(u, v):
        n = layered(u, v, seed, 5, cells)
        patch = layered(u, v, seed + 17, 2, 2)
        c = mix(dark, light, n)
        return mix(c, dark, (patch - 0.6) * 2.5) if patch > 0.6 else c
    return lambda: paint(64, colour).bmp()


def border(seed, dark, light):
    """The land beyond the battlefield: the ground's colours, dimmer."""
    dim = lambda c: tuple(int(x * 0.62) for x in c)  # noqa: E731
    return ground(seed, dim(dark), dim(light), 2)


def road(openings, worn=False):
    """A road piece on colony ground: paving from the centre toward every open
    side (north is the picture's top), with a kerb line along its edges."""
    def on_road(u, v):
        du, dv = u - 0.5, v - 0.5
        arms = [(abs(du) <= ROAD_HALF_WIDTH and dv <= 0 and openings[0]),
                (abs(dv) <= ROAD_HALF_WIDTH and du >= 0 and openings[1]),
                (abs(du) <= ROAD_HALF_WIDTH and dv >= 0 and openings[2]),
                (abs(dv) <= ROAD_HALF_WIDTH and du <= 0 and openings[3])]
        hub = max(abs(du), abs(dv)) <= ROAD_HALF_WIDTH
        return any(arms) or hub

    def colour(u, v):
        n = layered(u, v, 131, 3, 4)
        if not on_road(u, v):
            return colony_ground(u, v)
        edge = not all(on_road(u + du, v + dv) for du, dv in
                       ((0.04, 0), (-0.04, 0), (0, 0.04), (0, -0.04)))
        if edge:
            return (190, 186, 170)
        c = mix((52, 52, 56), (74, 74, 78), n)
        if worn:
            c = mix(c, (110, 100, 80), max(0.0, layered(u, v, 137, 3, 6) - 0.55) * 3)
        return c
    return lambda: paint(64, colour).bmp()


def blast_mark(seed, scorched):
    """A mark on the ground on black (which the scene keys out): a scorch of
    soot fading toward its rim, or a crater with a light rim."""
    def colour(u, v):
        d = math.hypot(u - 0.5, v - 0.5) * 2
        n = layered(u, v, seed, 3, 4)
        edge = 0.75 + 0.2 * (n - 0.5)
        if d > edge:
            return (0, 0, 0)
        if scorched:
            g = 0.2 + 0.5 * d / edge
            return mix((20, 16, 14), (70, 60, 50), g + 0.2 * (n - 0.5))
        return (150, 138, 120) if d > edge * 0.8 else mix((36, 30, 26), (80, 70, 60), d / edge)
    return lambda: paint(64, colour).bmp()


# Physical type and atmosphere of a surface: ground colours (dark, light).
SURFACE_COLOURS = {
    "Rock_None": ((84, 78, 72), (150, 140, 128)),
    "Rock_Oxygen": ((52, 92, 44), (110, 150, 80)),
    "Rock_CarbonDioxide": ((96, 82, 66), (160, 138, 104)),
    "Ice_None": ((150, 160, 176), (226, 232, 240)),
    "Ice_Oxygen": ((140, 170, 190), (220, 236, 246)),
    "Ice_Methane": ((120, 150, 140), (200, 226, 214)),
    "Ice_Hydrogen": ((150, 150, 190), (220, 220, 246)),
    "GasGiant_Hydrogen": ((150, 120, 80), (220, 190, 140)),
    "GasGiant_Methane": ((70, 110, 130), (140, 190, 200)),
    "Ocean_Oxygen": ((120, 130, 90), (196, 186, 130)),
    "Ocean_CarbonDioxide": ((96, 106, 100), (170, 170, 150)),
    "Desert_Oxygen": ((160, 120, 70), (226, 190, 130)),
    "Desert_CarbonDioxide": ((150, 90, 60), (220, 150, 100)),
    "Desert_None": ((120, 86, 66), (190, 150, 110)),
}

TEXTURES = {
    "White_Star.bmp": star((255, 255, 255), (230, 236, 250), (150, 160, 190)),
    "Orange_Star.bmp": star((255, 230, 170), (250, 150, 50), (160, 70, 20)),
    "Green_Star.bmp": star((230, 255, 220), (120, 230, 110), (30, 110, 40)),
    "Violet_Star.bmp": star((250, 230, 255), (190, 120, 250), (80, 30, 150)),
    "Asteroid_Dark.bmp": speckled(141, (30, 28, 28), (86, 80, 76)),
    "Asteroid_Rust.bmp": speckled(143, (70, 40, 26), (150, 96, 62)),
    "Capture_Pod.bmp": panelled(145, (120, 110, 96), (40, 36, 30)),
    "Building_Dome.bmp": panelled(147, (170, 190, 200), (90, 100, 110)),
    "Building_Tower.bmp": panelled(149, (150, 150, 160), (60, 60, 70), (240, 220, 140)),
    "Building_Hangar.bmp": panelled(151, (120, 124, 110), (50, 52, 46)),
    "Facility_Plating.bmp": panelled(153, (140, 146, 152), (56, 60, 66)),
    "Facility_Armour.bmp": panelled(155, (100, 104, 96), (40, 42, 38)),
    "Facility_Garden.bmp": speckled(157, (40, 110, 50), (150, 210, 120)),
    "Facility_Housing.bmp": panelled(159, (176, 168, 150), (80, 74, 64), (250, 230, 150)),
    "Facility_Laboratory.bmp": panelled(161, (200, 210, 220), (90, 100, 120), (150, 220, 255)),
    "Mountain_Rock.bmp": speckled(163, (70, 64, 58), (150, 140, 126), 6),
    "Ground_Colony.bmp": lambda: paint(64, colony_ground).bmp(),
    "Road_Straight.bmp": road((1, 0, 1, 0)),
    "Road_Straight_Worn.bmp": road((1, 0, 1, 0), True),
    "Road_Corner.bmp": road((1, 1, 0, 0)),
    "Road_Junction.bmp": road((1, 1, 0, 1)),
    "Road_Crossing.bmp": road((1, 1, 1, 1)),
    "Road_End.bmp": road((1, 0, 0, 0)),
    "Ground_Mark_Scorch_1.bmp": blast_mark(171, True),
    "Ground_Mark_Scorch_2.bmp": blast_mark(173, True),
    "Ground_Mark_Crater.bmp": blast_mark(175, False),
}
for _n, (_key, (_dark, _light)) in enumerate(sorted(SURFACE_COLOURS.items())):
    TEXTURES[f"Ground_{_key}.bmp"] = ground(181 + 2 * _n, _dark, _light)
    TEXTURES[f"Ground_{_key}_Border.bmp"] = border(181 + 2 * _n, _dark, _light)
