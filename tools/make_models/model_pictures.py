"""Pictures of a model as 24-bit BMP files: the shape seen from above at a
slant, lit from the viewer's side, on a dark ground. The colony's buildings
show in the reports with them. A plain depth-buffered fill of each polygon,
so the same shape always gives the same bytes."""
import math
import os
import sys

import hull_shapes

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pixel_canvas import Canvas  # noqa: E402

# Material colours: hull, fittings, lit parts.
COLOURS = {hull_shapes.HULL: (196, 200, 208), hull_shapes.FITTING: (142, 150, 132),
           hull_shapes.NOZZLE: (130, 170, 250)}
BACKGROUND = (24, 28, 34)


def unit(v):
    n = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / n for c in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def picture(shape, size, view=(0.55, -0.75, -0.6), up=(0.0, 0.0, -1.0)):
    """The shape seen along -view (a ground model, rising toward -z, from
    above), filling 90 % of a square picture of that side."""
    v = unit(view)
    right = unit(cross(up, v))
    top = cross(v, right)
    reach = max(hull_shapes.length(p) for p in shape.vertices()) / 0.9
    half = size / 2
    depth = [[-1e30] * size for _ in range(size)]
    canvas = Canvas(size, size, BACKGROUND)
    for part in shape.parts:
        colour = COLOURS[part.material]
        for points, _ in part.polygons:
            normal = unit(hull_shapes.newell_normal(points))
            light = max(0.2, hull_shapes.dot(normal, v))
            shade = tuple(int(c * light) for c in colour)
            screen = [(half + hull_shapes.dot(p, right) / reach * half,
                       half - hull_shapes.dot(p, top) / reach * half, hull_shapes.dot(p, v))
                      for p in points]
            for k in range(1, len(screen) - 1):
                fill_triangle(canvas, depth, (screen[0], screen[k], screen[k + 1]), shade)
    return canvas.bmp()


def fill_triangle(canvas, depth, corners, colour):
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = corners
    area = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy)
    if abs(area) < 1e-9:
        return
    size = len(depth)
    for py in range(max(0, int(min(ay, by, cy))), min(size - 1, int(max(ay, by, cy)) + 1) + 1):
        for px in range(max(0, int(min(ax, bx, cx))), min(size - 1, int(max(ax, bx, cx)) + 1) + 1):
            x, y = px + 0.5, py + 0.5
            wa = ((by - cy) * (x - cx) + (cx - bx) * (y - cy)) / area
            wb = ((cy - ay) * (x - cx) + (ax - cx) * (y - cy)) / area
            wc = 1 - wa - wb
            if wa < 0 or wb < 0 or wc < 0:
                continue
            z = wa * az + wb * bz + wc * cz
            if z > depth[py][px]:
                depth[py][px] = z
                canvas.put(px, py, colour)
