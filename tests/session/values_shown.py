#!/usr/bin/python3
"""Tells whether each rectangle of a shot of the game window holds a value:
at least 8 light pixels (a channel above 150), as a text drawn there has.

Usage: values_shown.py SHOT.png X Y WIDTH HEIGHT [X Y WIDTH HEIGHT ...]

Exit code 1, naming the first empty rectangle, when one holds none.
"""
import sys

from panels_shown import read_png


def main():
    _, _, step, rows = read_png(sys.argv[1])
    boxes = list(map(int, sys.argv[2:]))
    for i in range(0, len(boxes), 4):
        x, y, w, h = boxes[i:i + 4]
        lit = sum(1 for yy in range(y, y + h) for xx in range(x, x + w)
                  if max(rows[yy][xx * step:xx * step + 3]) > 150)
        if lit < 8:
            sys.exit("no value in (%d, %d, %d x %d)" % (x, y, w, h))


if __name__ == "__main__":
    main()
