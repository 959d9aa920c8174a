#!/usr/bin/python3
"""Finds the first link button of the event log's list in a shot of the
game window (1024 x 768): prints the middle of the button, "X Y".

Usage: log_link.py SHOT.png

The list's rows keep their links at the left edge of their text, 136 pixels
into the list (after the room of a large picture); a link is a button's blue face
at least BUTTON_WIDE pixels wide on a row, apart from the dark well and the
grey of an unread row around it. Exit code 1 when the list shows no link.
"""
import sys

from panels_shown import read_png

LIST_LEFT, LIST_TOP, LIST_BOTTOM = 24, 273, 741
LINK_LEFT = LIST_LEFT + 136
BUTTON_WIDE, BUTTON_WIDTH, BUTTON_HIGH = 80, 96, 8


def is_face(rows, step, x, y):
    row = rows[y]
    r, b = row[x * step], row[x * step + 2]
    return b >= 70 and b - r >= 40


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    width, height, step, rows = read_png(sys.argv[1])
    run_start, run = None, 0
    for y in range(LIST_TOP, min(LIST_BOTTOM, height)):
        wide = sum(is_face(rows, step, x, y) for x in range(LINK_LEFT, LINK_LEFT + BUTTON_WIDTH))
        if wide >= BUTTON_WIDE:
            run_start = y if run == 0 else run_start
            run += 1
            continue
        if run >= BUTTON_HIGH:
            break
        run = 0
    if run < BUTTON_HIGH:
        print("log_link: no link in the list", file=sys.stderr)
        return 1
    print(LINK_LEFT + BUTTON_WIDTH // 4, run_start + run // 2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
