#!/usr/bin/python3
"""Looks for an order's line between two points of a shot of the game window
during a space combat, the way a person sees where their ships were sent.

Usage: combat_lines.py SHOT.png target|move X1 Y1 X2 Y2

A target line runs from the firing piece at (X1, Y1) in blue to its target
at (X2, Y2) in red: blue pixels lie near the points a quarter of the way
along, red ones near the points three quarters along. A move line is green
near the points half way along. A point counts when a pixel of its colour
lies within NEAR pixels of it; most points of each end must count. Exit code
1 when the line is not there.
"""
import sys

from panels_shown import read_png

NEAR = 3
SAMPLES = {
    "target": [(0.2, "blue"), (0.25, "blue"), (0.3, "blue"),
               (0.7, "red"), (0.75, "red"), (0.8, "red")],
    "move": [(0.4, "green"), (0.5, "green"), (0.6, "green")],
}


def coloured(colour, r, g, b):
    if colour == "blue":
        return g < 60 and b > 120 and b > 2 * r
    if colour == "red":
        return g < 60 and r > 120 and r > 2 * b
    return g > 120 and r < g // 2 and b < g // 2


def near(rows, step, width, height, x, y, colour):
    for dy in range(-NEAR, NEAR + 1):
        for dx in range(-NEAR, NEAR + 1):
            px, py = int(round(x)) + dx, int(round(y)) + dy
            if 0 <= px < width and 0 <= py < height and \
                    coloured(colour, *rows[py][px * step:px * step + 3]):
                return True
    return False


def main():
    if len(sys.argv) != 7 or sys.argv[2] not in SAMPLES:
        sys.exit(__doc__)
    width, height, step, rows = read_png(sys.argv[1])
    x1, y1, x2, y2 = (int(v) for v in sys.argv[3:7])
    found = {}
    for t, colour in SAMPLES[sys.argv[2]]:
        hit = near(rows, step, width, height, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, colour)
        seen, count = found.get(colour, (0, 0))
        found[colour] = (seen + (1 if hit else 0), count + 1)
    missing = [colour for colour, (seen, count) in found.items() if 2 * seen <= count]
    if missing:
        print("combat_lines: no " + " and ".join(missing) + " along the line", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
