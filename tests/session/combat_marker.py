#!/usr/bin/python3
"""Finds a side's marks in a shot of the game window during a combat:
prints the middle "X Y" of the largest patch of the side's colour inside the
box, the way a person looks for their own or the enemy's pieces, or for the
green line of a piece sent to a point.

Usage: combat_marker.py SHOT.png own|enemy|line LEFT TOP WIDTH HEIGHT [--all]

With --all it prints the middle of every patch of at least MIN_PATCH pixels,
one a line, the largest first.

The person's empire marks its pieces in its red (961E28), the computer
empire in its blue (1E5AA0); both are told apart from the blue sector grid,
the grey planet and the white stars by their green and red. A piece's way
to its point is drawn in pure green (00FF00). A patch is a run of touching
pixels (eight ways). Exit code 1 when the box holds none.
"""
import sys

from panels_shown import read_png

SIDES = {"own": (0x96, 0x1E, 0x28), "enemy": (0x1E, 0x5A, 0xA0), "line": (0x00, 0xFF, 0x00)}
# How far each part of a pixel may lie from the side's colour: the marks are
# drawn smoothed and blended into space at their edges.
NEAR = (40, 18, 22)
# The fewest pixels of a patch --all lists: smaller ones are the edges of
# other things.
MIN_PATCH = 4


def near_table(centre, reach):
    """A byte's 1 when it lies within the reach of the centre, else 0."""
    return bytes(1 if abs(v - centre) <= reach else 0 for v in range(256))


def side_points(rows, step, box, colour):
    """The points (X, Y) of the box (LEFT TOP WIDE HIGH, within the rows) in
    the colour, as near as NEAR."""
    left, top, wide, high = box
    data = b"".join(row[left * step:(left + wide) * step] for row in rows[top:top + high])
    near = [data[c::step].translate(near_table(colour[c], NEAR[c])) for c in range(3)]
    both = (int.from_bytes(near[0], "big") & int.from_bytes(near[1], "big")
            & int.from_bytes(near[2], "big")).to_bytes(len(near[0]), "big")
    points, at = set(), both.find(1)
    while at >= 0:
        points.add((left + at % wide, top + at // wide))
        at = both.find(1, at + 1)
    return points


def patches(points):
    found = []
    while points:
        stack, patch = [points.pop()], []
        while stack:
            x, y = stack.pop()
            patch.append((x, y))
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if (x + dx, y + dy) in points:
                        points.remove((x + dx, y + dy))
                        stack.append((x + dx, y + dy))
        found.append(patch)
    return sorted(found, key=len, reverse=True)


def middle(patch):
    return sum(p[0] for p in patch) // len(patch), sum(p[1] for p in patch) // len(patch)


def main():
    every = sys.argv[7:] == ["--all"]
    if len(sys.argv) != (8 if every else 7) or sys.argv[2] not in SIDES:
        sys.exit(__doc__)
    width, height, step, rows = read_png(sys.argv[1])
    left, top, wide, high = (int(v) for v in sys.argv[3:7])
    left, right = max(left, 0), min(left + wide, width)
    top, bottom = max(top, 0), min(top + high, height)
    points = side_points(rows, step, (left, top, right - left, bottom - top), SIDES[sys.argv[2]])
    found = patches(points)
    if every:
        found = [patch for patch in found if len(patch) >= MIN_PATCH]
    if not found:
        print("combat_marker: no mark of that side in the box", file=sys.stderr)
        return 1
    for patch in found if every else found[:1]:
        print(*middle(patch))
    return 0


if __name__ == "__main__":
    sys.exit(main())
