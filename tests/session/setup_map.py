#!/usr/bin/python3
"""What the set-up session reads from its shots of the game window.

  setup_map.py systems SHOT        the centre of each star system on the
                                   game set-up's quadrant map, "X Y" a line
  setup_map.py marked SHOT X Y     exit 0 when the system at the point wears
                                   a start-system mark
  setup_map.py red SHOT L T R B    exit 0 when red text shows in the box from
                                   (L, T) to (R, B): the login's refusal, a
                                   missing order file
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panels_shown import read_png  # noqa: E402

# The map's rectangle on the screen (the set-up window fills it), a system's
# plain icon and the bright rim of a start-system mark.
MAP = (293, 57, 770, 408)
SYSTEM = (255, 238, 180)
MARK_RIM = (255, 165, 60)


def pixels(path):
    _, _, step, rows = read_png(path)
    return lambda x, y: tuple(rows[y][x * step:x * step + 3])


def systems(path):
    _, _, step, rows = read_png(path)
    at = lambda x, y: tuple(rows[y][x * step:x * step + 3])  # noqa: E731
    left, top, right, bottom = MAP
    icon = bytes(SYSTEM)
    found = []
    for y in range(top + 1, bottom - 1):
        # Only a pixel of the icon's colour can be the middle of one.
        row = rows[y]
        x = row.find(icon, (left + 1) * step)
        while 0 <= x < (right - 1) * step:
            if x % step == 0:
                cx = x // step
                if all(at(cx + dx, y + dy) == SYSTEM for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    if all(abs(cx - fx) > 4 or abs(y - fy) > 4 for fx, fy in found):
                        found.append((cx, y))
            x = row.find(icon, x + 1)
    return found


def marked(path, x, y):
    at = pixels(path)
    return any(at(x + dx, y + dy) == MARK_RIM for dx in range(-7, 8) for dy in range(-7, 8))


def red(path, left, top, right, bottom):
    at = pixels(path)
    return sum(1 for y in range(top, bottom) for x in range(left, right)
               if at(x, y)[0] > 180 and at(x, y)[1] < 80 and at(x, y)[2] < 80) > 10


def main():
    what, shot = sys.argv[1], sys.argv[2]
    if what == "systems":
        for x, y in systems(shot):
            print(x, y)
        return 0
    if what == "marked":
        return 0 if marked(shot, int(sys.argv[3]), int(sys.argv[4])) else 1
    if what == "red":
        return 0 if red(shot, *map(int, sys.argv[3:7])) else 1
    return 2


if __name__ == "__main__":
    sys.exit(main())
