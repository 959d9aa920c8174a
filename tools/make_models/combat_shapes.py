"""The shapes of the combat's own models: the rocks of asteroid fields, the
capture pod, and the pieces of the ground battlefield (mountains, the
colony's decorative buildings and one model for every kind of facility).

Space models follow the axes of hull_shapes.py (+z up). Ground models stand
on the battlefield's plane z = 0 and rise toward -z, which is up on the
ground; each is fitted to the radius its tiles give it (a mountain and a
facility cover 2 x 2 tiles of 10 units, a building one tile). Everything is
fixed arithmetic, so the same call always gives the same shape.
"""
import math

import hull_shapes
from hull_shapes import FITTING, HULL, NOZZLE, Shape, box, loft, prism, sphere, torus


def lifted(shape):
    """Mirrors a shape built with +z up so that it rises toward -z."""
    for part in shape.parts:
        part.polygons = [([(x, y, -z) for x, y, z in points][::-1],
                          uvs[::-1] if uvs else uvs) for points, uvs in part.polygons]
    return shape


def column(part, x, y, radius, height, sides=8, top=None):
    """An upright round column (or a cone when top is smaller) from z 0."""
    top = radius if top is None else top
    sections = [(0.0, radius, radius, 0.0), (height, top, top, 0.0)]
    start = len(part.polygons)
    loft(part, sections, sides)
    hull_shapes.stand_up(part, start, (x, y, 0.0))


def dome(part, x, y, z, radius, segments=12, rings=6):
    """The upper half of a globe standing at height z."""
    start = len(part.polygons)
    sphere(part, radius, segments, rings * 2)
    kept = []
    for points, uvs in part.polygons[start:]:
        if min(p[2] for p in points) >= -1e-6:
            kept.append(([(px + x, py + y, pz + z) for px, py, pz in points], uvs))
    part.polygons[start:] = kept


# ---- Space ----

def rock_bump_of(seed):
    def bump(i, j):
        return (1.0 + 0.16 * math.sin(i * (1.1 + 0.3 * seed) + j * 0.7 * seed)
                + 0.1 * math.cos(i * 0.5 * seed - j * 1.9) + 0.06 * math.sin(i * 2.7 + j * seed))
    return bump


def combat_rock(seed):
    return hull_shapes.globe(2.0, 12, 8, rock_bump_of(seed))


def capture_pod():
    """A squat boarding pod: a rounded body, a clamp ring at its nose and a
    small drive at its tail."""
    shape = Shape()
    body = [(-0.5, 0.2, 0.2, 0.0), (-0.35, 0.32, 0.32, 0.0), (0.2, 0.32, 0.32, 0.0),
            (0.42, 0.22, 0.22, 0.0), (0.5, 0.1, 0.1, 0.0)]
    loft(shape.part(HULL, True), body, 8)
    part = shape.part(FITTING)
    start = len(part.polygons)
    torus(part, (0.0, 0.0, 0.0), 0.28, 0.05, 12, 6)
    part.polygons[start:] = [([(x, z + 0.38, -y) for x, y, z in points], uvs)
                             for points, uvs in part.polygons[start:]]
    hull_shapes.nozzle(shape, -0.5, 0.0, 0.0, 0.12)
    return shape.fit(1.5)


# ---- Ground: mountains and buildings ----

# Half the side of a mountain's 2 x 2 tiles, a little more so that its scree
# hides the tiles' edges: the battlefield leaves those tiles bare.
MOUNTAIN_HALF_SIDE = 10.05


def mountain(peaks):
    """A rocky massif: a square apron of scree over its four tiles, a broad
    base and a few peaks of different heights."""
    shape = Shape()
    part = shape.part(HULL, True)
    box(part, (0.0, 0.0, 0.03), (1.0, 1.0, 0.03))
    column(part, 0.0, 0.0, 0.95, 0.35, 9, 0.7)
    for n, (x, y, r, h) in enumerate(peaks):
        column(part, x, y, r, h, 7 + n % 2, 0.04)
    return lifted(shape.scaled(MOUNTAIN_HALF_SIDE))


MOUNTAIN_PEAKS = {
    "ground_mountain_1.x": [(0.0, 0.0, 0.6, 1.3), (0.35, 0.25, 0.35, 0.8)],
    "ground_mountain_2.x": [(-0.3, 0.1, 0.5, 1.0), (0.3, -0.2, 0.45, 1.15), (0.1, 0.45, 0.3, 0.6)],
    "ground_mountain_3.x": [(0.0, 0.2, 0.7, 0.75), (-0.4, -0.35, 0.3, 0.55)],
}


def habitat_dome():
    shape = Shape()
    box(shape.part(FITTING), (0.0, 0.0, 0.05), (0.9, 0.9, 0.05))
    dome(shape.part(HULL, True), 0.0, 0.0, 0.1, 0.75)
    box(shape.part(FITTING), (0.0, -0.8, 0.2), (0.18, 0.15, 0.12))
    return lifted(shape.fit(4.5))


def relay_tower():
    shape = Shape()
    box(shape.part(FITTING), (0.0, 0.0, 0.1), (0.45, 0.45, 0.1))
    column(shape.part(HULL), 0.0, 0.0, 0.18, 1.6, 6, 0.1)
    box(shape.part(FITTING), (0.0, 0.0, 1.3), (0.35, 0.06, 0.05))
    box(shape.part(NOZZLE), (0.0, 0.0, 1.65), (0.06, 0.06, 0.06))
    return lifted(shape.fit(4.5))


def vehicle_hangar():
    shape = Shape()
    box(shape.part(HULL), (0.0, 0.0, 0.3), (0.8, 0.55, 0.3))
    part = shape.part(FITTING)
    outline = [(-0.8, -0.55, 0.6), (0.8, -0.55, 0.6), (0.8, 0.0, 0.85), (-0.8, 0.0, 0.85)]
    prism(part, outline, (0.0, 0.0, 0.03))
    outline = [(-0.8, 0.0, 0.85), (0.8, 0.0, 0.85), (0.8, 0.55, 0.6), (-0.8, 0.55, 0.6)]
    prism(part, outline, (0.0, 0.0, 0.03))
    box(shape.part(NOZZLE), (0.0, -0.56, 0.22), (0.45, 0.01, 0.22))
    return lifted(shape.fit(4.5))


# ---- Ground: facilities, one model per kind ----

def plinth(shape):
    box(shape.part(FITTING), (0.0, 0.0, 0.04), (0.95, 0.95, 0.04))


def facility_construction():
    """A yard with an assembly hall and a gantry crane over it."""
    shape = Shape()
    plinth(shape)
    box(shape.part(HULL), (-0.3, 0.0, 0.3), (0.45, 0.6, 0.25))
    for y in (-0.7, 0.7):
        box(shape.part(FITTING), (0.55, y, 0.55), (0.05, 0.05, 0.5))
    box(shape.part(FITTING), (0.1, 0.0, 1.08), (0.55, 0.78, 0.04))
    box(shape.part(NOZZLE), (0.3, 0.2, 0.95), (0.08, 0.08, 0.08))
    return lifted(shape.fit(9.0))


def facility_defence():
    """A low bunker with a gun dome and two barrels."""
    shape = Shape()
    plinth(shape)
    column(shape.part(HULL), 0.0, 0.0, 0.8, 0.35, 8, 0.65)
    dome(shape.part(HULL, True), 0.0, 0.0, 0.35, 0.4)
    for x in (-0.1, 0.1):
        box(shape.part(FITTING), (x, 0.55, 0.55), (0.04, 0.35, 0.04))
    return lifted(shape.fit(9.0))


def facility_happiness():
    """A garden dome under a slim spire."""
    shape = Shape()
    plinth(shape)
    dome(shape.part(HULL, True), 0.0, 0.0, 0.08, 0.7)
    column(shape.part(FITTING), 0.0, 0.0, 0.08, 1.5, 6, 0.01)
    return lifted(shape.fit(9.0))


def facility_intelligence():
    """A listening post: a block under a wide tilted dish."""
    shape = Shape()
    plinth(shape)
    box(shape.part(HULL), (-0.4, -0.3, 0.25), (0.35, 0.45, 0.2))
    column(shape.part(FITTING), 0.35, 0.25, 0.06, 0.6, 6)
    part = shape.part(HULL, True)
    start = len(part.polygons)
    column(part, 0.0, 0.0, 0.55, 0.12, 12, 0.2)
    c, s = math.cos(math.radians(35)), math.sin(math.radians(35))
    part.polygons[start:] = [([(0.35 + x, 0.25 + y * c - z * s, 0.65 + y * s + z * c)
                               for x, y, z in points], uvs)
                              for points, uvs in part.polygons[start:]]
    return lifted(shape.fit(9.0))


def facility_logistics():
    """Two long store sheds and a loading crane."""
    shape = Shape()
    plinth(shape)
    for x in (-0.45, 0.45):
        box(shape.part(HULL), (x, 0.0, 0.25), (0.32, 0.75, 0.22))
    column(shape.part(FITTING), 0.0, -0.6, 0.05, 0.9, 6)
    box(shape.part(FITTING), (0.0, -0.3, 0.9), (0.04, 0.35, 0.03))
    return lifted(shape.fit(9.0))


def facility_population():
    """Three housing towers of different heights."""
    shape = Shape()
    plinth(shape)
    for x, y, h in ((-0.45, -0.4, 1.1), (0.4, -0.3, 1.5), (0.0, 0.45, 0.8)):
        box(shape.part(HULL), (x, y, h / 2 + 0.08), (0.25, 0.25, h / 2))
        box(shape.part(NOZZLE), (x, y - 0.26, h * 0.6), (0.15, 0.01, h * 0.3))
    return lifted(shape.fit(9.0))


def facility_research():
    """A laboratory dome inside a test ring."""
    shape = Shape()
    plinth(shape)
    dome(shape.part(HULL, True), 0.0, 0.0, 0.08, 0.5)
    torus(shape.part(FITTING), (0.0, 0.0, 0.25), 0.75, 0.07, 16, 6)
    column(shape.part(NOZZLE), 0.0, 0.0, 0.05, 0.85, 6)
    return lifted(shape.fit(9.0))


def facility_resource_extraction():
    """A drilling tower beside two storage tanks."""
    shape = Shape()
    plinth(shape)
    column(shape.part(FITTING), -0.3, 0.0, 0.3, 1.5, 4, 0.08)
    for y in (-0.45, 0.45):
        column(shape.part(HULL, True), 0.45, y, 0.28, 0.5, 10)
        dome(shape.part(HULL, True), 0.45, y, 0.5, 0.28, 10, 4)
    return lifted(shape.fit(9.0))


def facility_trade():
    """A market hall with a stepped roof and a landing pad."""
    shape = Shape()
    plinth(shape)
    box(shape.part(HULL), (-0.3, 0.0, 0.25), (0.5, 0.6, 0.2))
    box(shape.part(HULL), (-0.3, 0.0, 0.55), (0.35, 0.45, 0.1))
    column(shape.part(FITTING), 0.55, 0.0, 0.35, 0.06, 12)
    return lifted(shape.fit(9.0))


# Model file -> shape maker, texture the model names.
MODELS = {
    "combat_rock_1.x": (lambda: combat_rock(1), "Asteroid.bmp"),
    "combat_rock_2.x": (lambda: combat_rock(2), "Asteroid_Dark.bmp"),
    "combat_rock_3.x": (lambda: combat_rock(3), "Asteroid_Rust.bmp"),
    "capture_pod.x": (capture_pod, "Capture_Pod.bmp"),
    "ground_habitat_dome.x": (habitat_dome, "Building_Dome.bmp"),
    "ground_relay_tower.x": (relay_tower, "Building_Tower.bmp"),
    "ground_vehicle_hangar.x": (vehicle_hangar, "Building_Hangar.bmp"),
    "facility_construction.x": (facility_construction, "Facility_Plating.bmp"),
    "facility_defence.x": (facility_defence, "Facility_Armour.bmp"),
    "facility_happiness.x": (facility_happiness, "Facility_Garden.bmp"),
    "facility_intelligence.x": (facility_intelligence, "Facility_Plating.bmp"),
    "facility_logistics.x": (facility_logistics, "Facility_Plating.bmp"),
    "facility_population.x": (facility_population, "Facility_Housing.bmp"),
    "facility_research.x": (facility_research, "Facility_Laboratory.bmp"),
    "facility_resource_extraction.x": (facility_resource_extraction, "Facility_Armour.bmp"),
    "facility_trade.x": (facility_trade, "Facility_Housing.bmp"),
}
for _file, _peaks in MOUNTAIN_PEAKS.items():
    MODELS[_file] = ((lambda p: lambda: mountain(p))(_peaks), "Mountain_Rock.bmp")
