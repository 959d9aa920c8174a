#!/usr/bin/python3
"""Counts the ships an empire lost in a shot of the combat details dialog
(1024 x 768): the rows of its list whose participant picture is the
empire's colour and whose state column is written in red, as a destroyed
piece's is. Prints the count.

Usage: details_losses.py SHOT.png RRGGBB

The list's rows stand ROW_HIGH pixels apart from FIRST_ROW_TOP; a row's
picture is sampled at PICTURE_X, ROW_TOP + 2; its state column spans
STATE_LEFT to STATE_RIGHT over the row's height.
"""
import sys

from panels_shown import read_png

FIRST_ROW_TOP, ROW_HIGH, LAST_ROW_TOP = 106, 22, 680
PICTURE_X = 286
STATE_LEFT, STATE_RIGHT = 789, 850
# The fewest red pixels of a word in the state column.
RED_NEEDED = 20


def is_red(pixel):
    return pixel[0] >= 200 and pixel[1] < 40 and pixel[2] < 40


def main():
    if len(sys.argv) != 3 or len(sys.argv[2]) != 6:
        sys.exit(__doc__)
    width, height, step, rows = read_png(sys.argv[1])
    colour = tuple(int(sys.argv[2][i:i + 2], 16) for i in (0, 2, 4))
    lost = 0
    for top in range(FIRST_ROW_TOP, min(LAST_ROW_TOP, height - ROW_HIGH), ROW_HIGH):
        picture = tuple(rows[top + 2][PICTURE_X * step:PICTURE_X * step + 3])
        if picture != colour:
            continue
        red = sum(is_red(rows[y][x * step:x * step + 3])
                  for y in range(top, top + ROW_HIGH) for x in range(STATE_LEFT, STATE_RIGHT))
        lost += red >= RED_NEEDED
    print(lost)
    return 0


if __name__ == "__main__":
    sys.exit(main())
