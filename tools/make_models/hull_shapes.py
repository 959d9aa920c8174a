"""The shapes of the game's 3-D models: every ship set's sixteen hull sizes in
the set's own style and the stellar bodies, as polygons with their firing,
engine and light points. The model writer (make_models.py) and the model class
writer (tools/make_empire_folders.py) both build their shapes here, so the
points of a class lie on the mesh of its model and its radius is the mesh's.

Model axes: +y is forward, +z is up, +x is to the right; a shape is centred
on the origin and scaled so that its farthest vertex lies at the size's radius.
Everything is fixed arithmetic, so the same call always gives the same shape.
"""
import math

# Hull sizes as the vehicle sizes name them ("Short Name"): kind and radius.
SIZES = [
    ("Scout", "ship", 5.0), ("Escort", "ship", 7.0), ("Frigate", "ship", 9.0),
    ("Destroyer", "ship", 11.0), ("Cruiser", "ship", 14.0), ("Battleship", "ship", 18.0),
    ("Dreadnought", "ship", 24.0), ("Outpost", "base", 16.0), ("Station", "base", 24.0),
    ("Citadel", "base", 34.0), ("Fighter", "unit", 2.0), ("Heavy Fighter", "unit", 3.0),
    ("Troops", "unit", 3.0), ("Mine", "unit", 1.5), ("Satellite", "unit", 3.0),
    ("Drone", "unit", 2.0)]

# A set's style: hull profile, cross-section corners, height / width, tail fin
# count (0-3), engine pods (0 or 2), wing sweep (rearward, -0.3..0.6) and nose
# width (0 = pointed).
STYLE_KEYS = ("profile", "sides", "flat", "fins", "pods", "sweep", "nose")
STYLES = {
    "kessavar": ("dart", 6, 0.5, 2, 2, 0.5, 0.0),
    "tulmeric": ("slab", 8, 0.7, 1, 0, 0.1, 0.5),
    "vorrant": ("hammer", 6, 0.8, 0, 2, 0.0, 0.4),
    "silquen": ("spindle", 8, 0.6, 3, 0, 0.3, 0.0),
    "aurelind": ("spindle", 8, 0.45, 1, 2, 0.2, 0.0),
    "brennoth": ("arrow", 4, 0.35, 2, 0, 0.6, 0.0),
    "caldrise": ("dart", 8, 0.55, 1, 2, 0.35, 0.0),
    "dravek": ("spindle", 6, 0.9, 3, 0, -0.2, 0.2),
    "elunari": ("arrow", 8, 0.4, 1, 0, 0.4, 0.0),
    "fenwarl": ("slab", 6, 0.55, 2, 2, 0.0, 0.6),
    "grivane": ("hammer", 4, 0.7, 0, 2, 0.1, 0.5),
    "hesperel": ("slab", 4, 0.6, 2, 0, 0.2, 0.4),
    "ixtaran": ("spindle", 4, 0.7, 0, 0, 0.3, 0.0),
    "jorvun": ("hammer", 8, 0.6, 1, 0, 0.2, 0.3),
    "kelmire": ("dart", 6, 0.45, 3, 2, 0.1, 0.0),
    "lothmar": ("slab", 8, 0.5, 3, 0, 0.5, 0.3),
    "myrrhen": ("spindle", 8, 0.5, 2, 2, 0.0, 0.15),
    "nacreth": ("arrow", 6, 0.8, 3, 0, -0.3, 0.0),
    "ostravel": ("dart", 4, 0.5, 1, 2, 0.4, 0.0),
    "pyrrhax": ("hammer", 6, 0.5, 2, 2, 0.3, 0.6),
    "quessel": ("arrow", 6, 0.5, 0, 2, 0.2, 0.1),
    "rhovan": ("dart", 8, 0.6, 2, 0, 0.55, 0.1),
    "sarneth": ("slab", 6, 0.45, 1, 0, 0.25, 0.35),
    "veltrain": ("hammer", 4, 0.6, 2, 2, 0.15, 0.45),
}

# Materials of a ship mesh: the hull, its fittings (wings, fins, towers) and
# the glowing engine nozzles.
HULL, FITTING, NOZZLE = 0, 1, 2

# Hull outlines: (position along the length from -0.5 rear to 0.5 front,
# half width as a share of the widest).
OUTLINES = {
    "dart": [(-0.5, 0.75), (-0.3, 1.0), (0.0, 0.8), (0.3, 0.45), (0.5, 0.0)],
    "spindle": [(-0.5, 0.4), (-0.35, 0.8), (0.0, 1.0), (0.3, 0.7), (0.5, 0.0)],
    "slab": [(-0.5, 0.9), (-0.3, 1.0), (0.3, 1.0), (0.45, 0.85), (0.5, 0.0)],
    "hammer": [(-0.5, 0.55), (-0.2, 0.6), (0.2, 0.6), (0.28, 1.0), (0.45, 1.0), (0.5, 0.0)],
    "arrow": [(-0.5, 1.0), (-0.38, 0.6), (0.0, 0.5), (0.5, 0.0)],
}


def style_of(folder):
    return dict(zip(STYLE_KEYS, STYLES[folder]))


def size_names():
    return [name for name, _, _ in SIZES]


def model_file_name(folder, size):
    return f"{folder}_{size.lower().replace(' ', '_')}.x"


# ---- Vectors ----

def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, f):
    return (a[0] * f, a[1] * f, a[2] * f)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def length(a):
    return math.sqrt(dot(a, a))


def newell_normal(points):
    """The polygon's area-weighted normal (not normalised)."""
    n = [0.0, 0.0, 0.0]
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        n[0] += (p[1] - q[1]) * (p[2] + q[2])
        n[1] += (p[2] - q[2]) * (p[0] + q[0])
        n[2] += (p[0] - q[0]) * (p[1] + q[1])
    return tuple(n)


def centroid(points):
    f = 1.0 / len(points)
    return (sum(p[0] for p in points) * f, sum(p[1] for p in points) * f,
            sum(p[2] for p in points) * f)


# ---- Shapes ----

class Part:
    """Polygons of one material; a smooth part shares its normals between
    polygons that meet at a corner, a flat one keeps each polygon's own."""

    def __init__(self, material, smooth):
        self.material, self.smooth = material, smooth
        self.polygons = []  # (points, texture coordinates or None)


class Shape:
    """Parts plus the points a model class gives the model: firing points
    (position, arc start, arc end in degrees), engine points (position, glow
    offset, glow radius) and light points (positions)."""

    def __init__(self):
        self.parts, self.firing, self.engines, self.lights = [], [], [], []

    def part(self, material=HULL, smooth=False):
        p = Part(material, smooth)
        self.parts.append(p)
        return p

    def vertices(self):
        for part in self.parts:
            for points, _ in part.polygons:
                yield from points

    def radius(self):
        return max(length(p) for p in self.vertices())

    def triangles(self):
        return sum(len(points) - 2 for part in self.parts for points, _ in part.polygons)

    def scaled(self, f):
        for part in self.parts:
            part.polygons = [([scale(p, f) for p in points], uvs) for points, uvs in part.polygons]
        self.firing = [(scale(p, f), a, b) for p, a, b in self.firing]
        self.engines = [(scale(p, f), o, r * f) for p, o, r in self.engines]
        self.lights = [scale(p, f) for p in self.lights]
        return self

    def fit(self, radius):
        return self.scaled(radius / self.radius())


def facing_out(part, points, inside, uvs=None):
    """Adds the polygon wound so that its normal points away from inside."""
    if dot(newell_normal(points), sub(centroid(points), inside)) < 0:
        points = points[::-1]
        uvs = uvs[::-1] if uvs else uvs
    part.polygons.append((points, uvs))


def ring_points(y, hw, hh, zc, sides, turn):
    if hw <= 0:
        return [(0.0, y, zc)]
    pts = []
    for k in range(sides):
        a = turn + 2 * math.pi * k / sides
        pts.append((hw * math.cos(a), y, zc + hh * math.sin(a)))
    return pts


def loft(part, sections, sides, x=0.0):
    """A closed hull along y through cross-sections (y, half width, half
    height, centre height); a section of width 0 is a point. A four-sided
    hull is a box whose sides lie at the half width and height. Returns the
    cross-section rings."""
    turn = math.pi / sides if sides == 4 else 0.0
    widen = 1 / math.cos(math.pi / sides) if sides == 4 else 1.0
    rings = [[(px + x, py, pz) for px, py, pz in ring_points(y, hw * widen, hh * widen, zc, sides,
                                                                turn)]
             for y, hw, hh, zc in sections]
    for (ya, _, _, za), (yb, _, _, zb), a, b in zip(sections, sections[1:], rings, rings[1:]):
        inside = (x, (ya + yb) / 2, (za + zb) / 2)
        for k in range(sides):
            k2 = (k + 1) % sides
            quad = [a[k % len(a)], a[k2 % len(a)], b[k2 % len(b)], b[k % len(b)]]
            unique = [p for i, p in enumerate(quad) if p not in quad[:i]]
            if len(unique) >= 3:
                facing_out(part, unique, inside)
    middle = (x, sum(s[0] for s in sections) / len(sections), sections[0][3])
    for ring in (rings[0], rings[-1]):
        if len(ring) > 2:
            facing_out(part, ring, middle)
    return rings


def stand_up(part, start, offset=(0.0, 0.0, 0.0)):
    """Turns the polygons of the part from start on so that their y axis
    points up (a rotation, so their winding stays outward), then moves them."""
    part.polygons[start:] = [([add((x, -z, y), offset) for x, y, z in points], uvs)
                             for points, uvs in part.polygons[start:]]


def prism(part, outline, depth):
    """A flat plate: the convex outline and its copy moved by depth."""
    top = [add(p, depth) for p in outline]
    inside = centroid(outline + top)
    facing_out(part, list(outline), inside)
    facing_out(part, top, inside)
    n = len(outline)
    for k in range(n):
        k2 = (k + 1) % n
        facing_out(part, [outline[k], outline[k2], top[k2], top[k]], inside)


def box(part, centre, half):
    cx, cy, cz = centre
    hx, hy, hz = half
    outline = [(cx - hx, cy - hy, cz - hz), (cx + hx, cy - hy, cz - hz),
               (cx + hx, cy + hy, cz - hz), (cx - hx, cy + hy, cz - hz)]
    prism(part, outline, (0.0, 0.0, 2 * hz))


def torus(part, centre, big, small, segments, sides):
    """A ring about the z axis through centre."""
    for i in range(segments):
        a0, a1 = (2 * math.pi * j / segments for j in (i, i + 1))
        for k in range(sides):
            b0, b1 = (2 * math.pi * j / sides for j in (k, k + 1))
            pts = []
            for a, b in ((a0, b0), (a1, b0), (a1, b1), (a0, b1)):
                r = big + small * math.cos(b)
                pts.append((centre[0] + r * math.cos(a), centre[1] + r * math.sin(a),
                            centre[2] + small * math.sin(b)))
            am = (a0 + a1) / 2
            inside = (centre[0] + big * math.cos(am), centre[1] + big * math.sin(am), centre[2])
            facing_out(part, pts, inside)


def sphere(part, radius, segments, rings, bump=None):
    """A globe about the z axis; texture u runs round the equator, v from
    the north pole (0) to the south pole (1)."""
    def point(i, j):
        lon, lat = 2 * math.pi * i / segments, math.pi * j / rings
        r = radius * (bump(i % segments, j) if bump else 1.0)
        return (r * math.sin(lat) * math.cos(lon), r * math.sin(lat) * math.sin(lon),
                r * math.cos(lat))

    for j in range(rings):
        for i in range(segments):
            corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
            if j == 0:
                corners = [(i, 0), (i + 1, 1), (i, 1)]
            elif j == rings - 1:
                corners = [(i, j), (i + 1, j), (i, j + 1)]
            pts = [point(a, b) if 0 < b < rings else (0.0, 0.0, radius * (1 if b == 0 else -1)
                                                       * (bump(0, b) if bump else 1.0))
                   for a, b in corners]
            uvs = [(a / segments, b / rings) for a, b in corners]
            facing_out(part, pts, (0.0, 0.0, 0.0), uvs)


# ---- Ship hulls ----

def hull_sections(style, length, width, y0=0.0, z0=0.0):
    """The main hull's cross-sections from the set's outline."""
    flat = style["flat"]
    sections = []
    for t, w in OUTLINES[style["profile"]]:
        if t >= 0.5 and style["nose"] > 0:
            w = style["nose"] * 0.6
        hw = width / 2 * w
        sections.append((y0 + t * length, hw, hw * flat, z0))
    return sections


def arc_towards(p, spread):
    """A firing arc of +-spread degrees about the direction of the point
    from the hull's axis (0 = straight ahead, clockwise seen from above)."""
    if abs(p[0]) < 1e-6:
        centre = 0.0 if p[1] >= 0 else 180.0
    else:
        centre = 90.0 if p[0] > 0 else 270.0
    return ((centre - spread) % 360, (centre + spread) % 360)


def gun(shape, p, spread=45.0):
    a, b = arc_towards(p, spread)
    shape.firing.append((p, a, b))


def turret_gun(shape, p):
    shape.firing.append((p, 0.0, 360.0))


def engine(shape, p, glow):
    shape.engines.append((p, (0.0, -1.0, 0.0), glow))


def nozzle(shape, y, x, z, r):
    """An engine bell behind a hull end at y; the engine point is its rear face."""
    loft(shape.part(NOZZLE), [(y, r * 0.8, r * 0.8, z), (y - r * 0.6, r, r, z)], 6, x=x)
    engine(shape, (x, y - r * 0.6, z), r * 1.5)


def main_hull(shape, style, length, width, smooth=None):
    sections = hull_sections(style, length, width)
    smooth = style["sides"] >= 6 if smooth is None else smooth
    loft(shape.part(HULL, smooth), sections, style["sides"])
    return sections


def wings(shape, style, y, span, chord, z=0.0, thick=0.04, root=0.0, guns=False):
    """A pair of flat wings from the hull side at root; lights on the tips,
    and with guns a gun on each tip facing its side."""
    sweep = style["sweep"] * chord * 1.5
    for side in (1, -1):
        outline = [(side * root, y + chord / 2, z), (side * root, y - chord / 2, z),
                   (side * span, y - chord / 2 - sweep, z),
                   (side * span, y - chord * 0.1 - sweep, z)]
        outline = [(px, py, pz - thick / 2) for px, py, pz in outline]
        prism(shape.part(FITTING), outline, (0.0, 0.0, thick))
        shape.lights.append((side * span, y - chord * 0.1 - sweep, z + thick / 2))
        if guns:
            gun(shape, (side * span, y - chord * 0.3 - sweep, z), 60.0)


def tail_fins(shape, style, y, height, chord, z, thick=0.03):
    """Vertical tail fins: one on top, two canted, or a top one and two below."""
    count = style["fins"]
    if count == 0:
        return
    if count == 2:
        tilts = [(-0.45, 1), (0.45, 1)]
    else:
        tilts = [(0.0, 1)] + ([(-0.6, -1), (0.6, -1)] if count == 3 else [])
    for tilt, up in tilts:
        fin(shape, (0.0, y, z * up), (math.sin(tilt) * height, 0.0, math.cos(tilt) * height * up),
            chord, thick)


def fin(shape, base, d, chord, thick):
    """A fin plate from base out along d, its light on the trailing tip."""
    outline = [add(base, (0, chord / 2, 0)), add(base, (0, -chord / 2, 0)),
               add(add(base, d), (0, -chord / 2 - chord * 0.2, 0)),
               add(add(base, d), (0, -chord * 0.1, 0))]
    across = scale((-d[2], 0.0, d[0]), thick / length(d))
    prism(shape.part(FITTING), [sub(p, scale(across, 0.5)) for p in outline], across)
    shape.lights.append(add(add(base, d), (0.0, -chord * 0.1, 0.0)))


def pods(shape, y, x, z, length, r):
    """Two engine nacelles beside the hull on pylons."""
    for side in (1, -1):
        sections = [(y - length / 2, r * 0.7, r * 0.7, z), (y - length * 0.3, r, r, z),
                    (y + length * 0.3, r, r, z), (y + length / 2, r * 0.3, r * 0.3, z)]
        loft(shape.part(HULL, True), sections, 6, x=side * x)
        prism(shape.part(FITTING), [(0.0, y + length * 0.2, z - r * 0.15),
                                    (0.0, y - length * 0.2, z - r * 0.15),
                                    (side * x, y - length * 0.2, z - r * 0.15),
                                    (side * x, y + length * 0.2, z - r * 0.15)],
              (0.0, 0.0, r * 0.3))
        nozzle(shape, y - length / 2, side * x, z, r * 0.6)


def hull_top(sections, y, sides):
    """Height of the top and half width of a lofted hull at y: the top of a
    six-sided hull is a face at cos 30 degrees of its half height."""
    top = math.cos(math.pi / 6) if sides == 6 else 1.0
    for (ya, wa, ha, za), (yb, wb, hb, zb) in zip(sections, sections[1:]):
        if ya <= y <= yb:
            t = (y - ya) / (yb - ya) if yb > ya else 0.0
            return za + (ha + (hb - ha) * t) * top, wa + (wb - wa) * t
    return sections[-1][3], 0.0


def tower(shape, y, z, w, d, h):
    """A bridge tower standing on the hull at height z; a gun on its top."""
    loft(shape.part(FITTING), [(y - d / 2, w, h / 2, z + h / 2), (y + d / 2, w * 0.7, h / 2,
                                                                    z + h / 2)], 4)
    box(shape.part(FITTING), (0.0, y, z + h + h * 0.15), (w * 0.5, d * 0.3, h * 0.15))
    turret_gun(shape, (0.0, y, z + h + h * 0.3))


def turret(shape, sections, sides, y, r):
    z, _ = hull_top(sections, y, sides)
    loft(shape.part(FITTING), [(y - r, r, r * 0.4, z + r * 0.3), (y + r, r * 0.8, r * 0.3,
                                                                  z + r * 0.3)], 6)
    box(shape.part(FITTING), (0.0, y + r * 1.4, z + r * 0.4), (r * 0.12, r * 0.9, r * 0.12))
    turret_gun(shape, (0.0, y + r * 2.3, z + r * 0.4))


# Per ship size: hull width (the length is 1), wing span, wing position and
# chord (span 0: none), forward canards, bridge tower, turrets, engine pods
# ("always", "style": when the set has pods, "never"), engines, side hulls,
# sensor booms.
SHIP_LINE = {
    "Scout": (0.16, 0.0, 0.0, 0.0, False, False, 0, "never", 1, False, True),
    "Escort": (0.22, 0.32, -0.1, 0.22, False, False, 0, "never", 1, False, False),
    "Frigate": (0.26, 0.26, 0.08, 0.18, False, False, 1, "never", 2, False, False),
    "Destroyer": (0.17, 0.24, -0.3, 0.14, True, True, 1, "always", 1, False, False),
    "Cruiser": (0.28, 0.42, -0.12, 0.2, False, True, 2, "style", 3, False, False),
    "Battleship": (0.36, 0.28, -0.2, 0.3, False, True, 3, "always", 4, False, False),
    "Dreadnought": (0.3, 0.0, 0.0, 0.0, False, True, 4, "never", 3, True, False),
}


def side_hulls(shape, style, width):
    """Two lesser hulls on cross beams, each with its own gun and engine."""
    for side in (1, -1):
        x = width * 1.3
        sections = hull_sections(dict(style, profile="spindle"), 0.7, width * 0.5, -0.1, 0.0)
        loft(shape.part(HULL, style["sides"] >= 6), sections, style["sides"], x=side * x)
        for py in (0.05, -0.25):
            box(shape.part(FITTING), (side * x / 2, py, 0.0), (x / 2, 0.04, 0.02))
        gun(shape, (side * x, sections[-1][0], 0.0))
        nozzle(shape, sections[0][0], side * x, 0.0, width * 0.1)


def ship(style, size):
    (width, span, wing_y, chord, canards, has_tower, turrets, pod_rule, engines, has_side_hulls,
     booms) = SHIP_LINE[size]
    shape = Shape()
    sections = main_hull(shape, style, 1.0, width)
    nose = sections[-1]
    gun(shape, (0.0, nose[0], nose[3]))
    rear_y, rear_w = sections[0][0], sections[0][1]
    for n in range(engines):
        x = (n - (engines - 1) / 2) * rear_w * 1.4 / engines
        nozzle(shape, rear_y, x, 0.0, rear_w * min(0.45, 0.7 / engines))
    if span > 0:
        _, root = hull_top(sections, wing_y, style["sides"])
        wings(shape, style, wing_y, span, chord, root=root * 0.8, guns=True)
    if canards:
        _, root = hull_top(sections, 0.25, style["sides"])
        wings(shape, dict(style, sweep=0.3), 0.25, root + 0.09, 0.08, root=root * 0.8)
    if booms:
        for side in (1, -1):
            box(shape.part(FITTING), (side * width * 0.6, 0.05, 0.0), (width * 0.3, 0.015, 0.015))
            box(shape.part(FITTING), (side * width * 0.9, 0.12, 0.0), (0.02, 0.09, 0.02))
            shape.lights.append((side * (width * 0.9 + 0.02), 0.12, 0.0))
    top_z, _ = hull_top(sections, -0.35, style["sides"])
    tail_fins(shape, style, -0.35, 0.12 + width * 0.3, 0.18, top_z * 0.9)
    for n in range(turrets):
        turret(shape, sections, style["sides"], 0.3 - n * (0.5 / turrets), width * 0.16)
    if has_tower:
        z, _ = hull_top(sections, -0.15, style["sides"])
        tower(shape, -0.15, z * 0.9, width * 0.22, 0.16, width * 0.35)
    if pod_rule == "always" or (pod_rule == "style" and style["pods"]):
        pods(shape, -0.22, width * 0.9 + 0.06, -width * 0.1, 0.42, width * 0.17)
    if has_side_hulls:
        side_hulls(shape, style, width)
    return shape


# ---- Bases ----

# (hub radius, hub half height, rings as (radius, tube radius, height), spokes
# per ring as a share of the ring segments, docking arms, corner towers)
BASE_LINE = {
    "Outpost": (0.22, 0.35, [(0.75, 0.06, 0.0)], 4, 0, 0),
    "Station": (0.2, 0.5, [(0.8, 0.08, 0.0)], 2, 2, 0),
    "Citadel": (0.16, 0.7, [(0.85, 0.07, 0.18), (0.5, 0.05, -0.25)], 4, 0, 4),
}


def spoke(shape, a, inner, outer, z, half_width=0.03):
    c, s = math.cos(a), math.sin(a)
    w = (-s * half_width, c * half_width, 0.0)
    ends = [(c * inner, s * inner, z - 0.02), (c * outer, s * outer, z - 0.02)]
    prism(shape.part(FITTING), [add(ends[1], w), add(ends[0], w), sub(ends[0], w), sub(ends[1], w)],
          (0.0, 0.0, 0.04))


def base(style, size):
    """A station: an upright hub, rings on spokes, guns on the outer rim."""
    shape = Shape()
    hub_r, height, rings, spoke_share, arms, towers = BASE_LINE[size]
    segments = {4: 8, 6: 12, 8: 16}[style["sides"]]
    hub = shape.part(HULL, True)
    loft(hub, [(-height, hub_r * 0.5, hub_r * 0.5, 0.0), (-height * 0.6, hub_r, hub_r, 0.0),
               (height * 0.6, hub_r, hub_r, 0.0), (height, hub_r * 0.4, hub_r * 0.4, 0.0)],
         style["sides"] + 4)
    stand_up(hub, 0)
    turret_gun(shape, (0.0, 0.0, height))
    shape.lights.append((0.0, 0.0, -height))
    for n, (big, small, z) in enumerate(rings):
        ring_segments = segments if n == 0 else segments * 3 // 4
        torus(shape.part(FITTING if n else HULL, True), (0.0, 0.0, z), big, small, ring_segments,
              4 if style["sides"] == 4 or n else 6)
        spokes = ring_segments // spoke_share if n == 0 else ring_segments // 3
        for k in range(spokes):
            # Inner spokes sit one ring segment on, so that every point is a ring vertex.
            a = 2 * math.pi * (k * ring_segments // spokes + n) / ring_segments
            spoke(shape, a, hub_r * 0.9, big, z)
            c, s = math.cos(a), math.sin(a)
            if n == 0:
                shape.firing.append(((c * (big + small), s * (big + small), z),
                                     *degrees_about(a, 60.0)))
            else:
                shape.lights.append((c * (big - small), s * (big - small), z))
    for side in range(arms):
        y = (hub_r + 0.12) * (1 if side == 0 else -1)
        box(shape.part(FITTING), (0.0, y, -0.1), (0.05, 0.12, 0.05))
        shape.lights.append((0.0, y * (hub_r + 0.24) / (hub_r + 0.12), -0.1))
    big, small, z = rings[0]
    for k in range(towers):
        a = 2 * math.pi * (k + 0.5) / towers
        centre = (math.cos(a) * big, math.sin(a) * big, z + small + 0.08)
        box(shape.part(FITTING), centre, (0.06, 0.06, 0.08))
        turret_gun(shape, add(centre, (0.0, 0.0, 0.08)))
    for k in range(style["fins"] + 1 if style["fins"] else 0):
        a = 2 * math.pi * k / (style["fins"] + 1)
        c, s = math.cos(a), math.sin(a)
        r0, r1 = hub_r * 0.9, hub_r + 0.18
        across = (-s * 0.015, c * 0.015, 0.0)
        outline = [(c * r0, s * r0, -height * 0.5), (c * r1, s * r1, -height * 0.7),
                   (c * r1, s * r1, -height * 0.9), (c * r0, s * r0, -height * 0.9)]
        prism(shape.part(FITTING), [add(p, across) for p in outline], scale(across, -2.0))
    return shape


def degrees_about(a, spread):
    """The arc of +-spread degrees about the model-plane direction angle a
    (radians from +x counter-clockwise), clockwise from ahead."""
    centre = (90.0 - math.degrees(a)) % 360
    return ((centre - spread) % 360, (centre + spread) % 360)


# ---- Small craft ----

def fighter(style, heavy):
    shape = Shape()
    width = 0.3 if heavy else 0.22
    sections = main_hull(shape, dict(style, nose=0.0), 1.0, width, smooth=False)
    gun(shape, (0.0, sections[-1][0], 0.0))
    nozzle(shape, sections[0][0], 0.0, 0.0, sections[0][1] * 0.5)
    span = 0.55 if heavy else 0.45
    wings(shape, dict(style, sweep=max(style["sweep"], 0.3)), -0.1, span, 0.4, thick=0.05,
          root=width * 0.3)
    if heavy:
        for side in (1, -1):
            x = span * 0.6
            loft(shape.part(FITTING, True), [(-0.3, 0.06, 0.06, -0.05), (0.2, 0.06, 0.06, -0.05),
                                             (0.3, 0.0, 0.0, -0.05)], 6, x=side * x)
            gun(shape, (side * x, 0.3, -0.05))
        tail_fins(shape, dict(style, fins=2), -0.3, 0.2, 0.25, width * 0.2)
    else:
        tail_fins(shape, dict(style, fins=1), -0.3, 0.18, 0.25, width * 0.2)
    return shape


def troops(style):
    """A blunt landing pod on four legs, in the set's cross-section; with
    pods two cargo blisters at its sides, else one on its back."""
    shape = Shape()
    sides, flat = style["sides"], 0.55 + style["flat"] * 0.5
    body = [(-0.5, 0.3, 0.3 * flat, 0.0), (-0.35, 0.36, 0.36 * flat, 0.0),
            (0.25, 0.36, 0.36 * flat, 0.0), (0.45, 0.26, 0.26 * flat, 0.0),
            (0.5, 0.12, 0.12 * flat, 0.0)]
    loft(shape.part(HULL, sides >= 6), body, sides)
    gun(shape, (0.0, 0.5, 0.0))
    nozzle(shape, -0.5, 0.0, 0.0, 0.16)
    top, width = hull_top(body, 0.05, sides)
    for sx in (1, -1):
        for sy in (0.25, -0.3):
            box(shape.part(FITTING), (sx * 0.36, sy, -0.34), (0.03, 0.03, 0.12))
            box(shape.part(FITTING), (sx * 0.36, sy, -0.47), (0.08, 0.08, 0.02))
    if style["pods"]:
        for sx in (1, -1):
            box(shape.part(FITTING), (sx * (width + 0.05), 0.0, 0.0), (0.06, 0.18, 0.08))
            shape.lights.append((sx * (width + 0.11), 0.0, 0.0))
    else:
        box(shape.part(FITTING), (0.0, 0.05, top + 0.05), (0.12, 0.2, 0.06))
        shape.lights.append((0.0, 0.05, top + 0.11))
    return shape


def spike(shape, d, sides):
    """A cone from the core out along the unit direction d; a gun on its tip."""
    tip = scale(d, 1.0)
    u = (0, 0, 1) if abs(d[2]) < 0.5 else (1, 0, 0)
    v = (d[1] * u[2] - d[2] * u[1], d[2] * u[0] - d[0] * u[2], d[0] * u[1] - d[1] * u[0])
    u = (v[1] * d[2] - v[2] * d[1], v[2] * d[0] - v[0] * d[2], v[0] * d[1] - v[1] * d[0])
    ring = [add(scale(d, 0.42), add(scale(u, 0.12 * math.cos(a)), scale(v, 0.12 * math.sin(a))))
            for a in (2 * math.pi * k / sides for k in range(sides))]
    part = shape.part(FITTING)
    for k in range(sides):
        facing_out(part, [ring[k], ring[(k + 1) % sides], tip], scale(d, 0.5))
    turret_gun(shape, tip)


def mine(style):
    """A core with spikes on its three axes, and with finned sets four more
    between them in its own plane."""
    shape = Shape()
    sphere(shape.part(HULL, True), 0.5, 8, 6)
    sides = 4 if style["sides"] == 4 else 5
    directions = [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)]
    if style["fins"] >= 2:
        r = math.sqrt(0.5)
        directions += [(r, r, 0), (-r, r, 0), (-r, -r, 0), (r, -r, 0)]
    for d in directions:
        spike(shape, d, sides)
    shape.lights.append((0.0, 0.0, 1.0))
    return shape


def satellite(style):
    """A body between solar panels (two, or four with pods) and a dish on
    top, or with no fins an antenna mast."""
    shape = Shape()
    body = [(-0.3, 0.18, 0.18, 0.0), (0.3, 0.18, 0.18, 0.0), (0.4, 0.1, 0.1, 0.0)]
    loft(shape.part(HULL, style["sides"] >= 6), body, style["sides"])
    turret_gun(shape, (0.0, 0.4, 0.0))
    rows = [(0.0, 0.2)] if not style["pods"] else [(0.14, 0.12), (-0.14, 0.12)]
    for side in (1, -1):
        for y, half in rows:
            outline = [(side * 0.22, y + half, -0.01), (side * 0.22, y - half, -0.01),
                       (side * 0.95, y - half, -0.01), (side * 0.95, y + half, -0.01)]
            prism(shape.part(FITTING), outline, (0.0, 0.0, 0.02))
            shape.lights.append((side * 0.95, y, 0.01))
        box(shape.part(FITTING), (side * 0.2, 0.0, 0.0), (0.02, 0.03, 0.03))
    if style["fins"]:
        dish = shape.part(FITTING, True)
        loft(dish, [(0.0, 0.05, 0.05, 0.0), (0.12, 0.3, 0.3, 0.0), (0.15, 0.32, 0.32, 0.0)], 8)
        stand_up(dish, 0, (0.0, 0.0, 0.18))
        shape.lights.append((0.0, 0.0, 0.33))
    else:
        box(shape.part(FITTING), (0.0, -0.1, 0.4), (0.02, 0.02, 0.25))
        shape.lights.append((0.0, -0.1, 0.65))
    return shape


def drone(style):
    """A flat disc in the set's cross-section with a ring of fins behind."""
    shape = Shape()
    disc = [(-0.5, 0.25, 0.1, 0.0), (-0.3, 0.5, 0.16, 0.0), (0.2, 0.5, 0.16, 0.0),
            (0.5, 0.15, 0.06, 0.0)]
    loft(shape.part(HULL, style["sides"] >= 6), disc, style["sides"])
    gun(shape, (0.0, 0.5, 0.0))
    nozzle(shape, -0.5, 0.0, 0.0, 0.12)
    count = max(style["fins"], 2)
    for k in range(count):
        tilt = 2 * math.pi * k / count + (0.0 if count % 2 else math.pi / 2)
        fin(shape, (0.0, -0.2, 0.0), (math.sin(tilt) * 0.45, 0.0, math.cos(tilt) * 0.45), 0.4,
            0.03)
    return shape


UNITS = {"Fighter": lambda s: fighter(s, False), "Heavy Fighter": lambda s: fighter(s, True),
         "Troops": troops, "Mine": mine, "Satellite": satellite, "Drone": drone}


def hull_shape(folder, size):
    """The shape of one hull size of a ship set, fitted to the size's radius."""
    style = style_of(folder)
    kind, radius = next((k, r) for n, k, r in SIZES if n == size)
    if kind == "ship":
        shape = ship(style, size)
    elif kind == "base":
        shape = base(style, size)
    else:
        shape = UNITS[size](style)
    return shape.fit(radius)


# ---- Stellar bodies ----

def globe(radius, segments, rings, bump=None):
    shape = Shape()
    sphere(shape.part(HULL, True), 1.0, segments, rings, bump)
    return shape.fit(radius)


def rock_bump(i, j):
    """Fixed lumps of the asteroid: a sum of a few waves over the grid."""
    return 1.0 + 0.12 * math.sin(i * 1.7 + j * 0.9) + 0.08 * math.cos(i * 0.6 - j * 2.3) \
        + 0.05 * math.sin(i * 3.1 + j * 1.3)


STELLAR_MODELS = {
    "star_sphere.x": lambda: globe(40.0, 20, 12),
    "planet_sphere.x": lambda: globe(8.0, 20, 12),
    "asteroid.x": lambda: globe(2.0, 14, 9, rock_bump),
}
