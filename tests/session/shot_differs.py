#!/usr/bin/python3
"""Tells whether a rectangle of a shot differs from the same of an earlier one.

Usage: shot_differs.py EARLIER.png LATER.png X Y WIDTH HEIGHT

Exit code 0 when at least a twentieth of the rectangle's pixels differ (far
more than the pointer the program draws, so that a moved pointer alone
does not count), 1 when fewer do, 2 for a file it cannot read.
"""
import sys
import zlib

from panels_shown import differing_pixels, read_png

SHARE_NEEDED = 0.05


def main():
    if len(sys.argv) != 7:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        _, _, earlier_step, earlier = read_png(sys.argv[1])
        _, _, step, rows = read_png(sys.argv[2])
    except (OSError, ValueError, zlib.error) as error:
        print(f"shot_differs: {error}", file=sys.stderr)
        return 2
    rect = tuple(int(v) for v in sys.argv[3:7])
    changed = differing_pixels(rows, step, earlier, earlier_step, rect)
    return 0 if changed >= SHARE_NEEDED * rect[2] * rect[3] else 1


if __name__ == "__main__":
    sys.exit(main())
