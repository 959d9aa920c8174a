#!/usr/bin/python3
"""Reads the combat clock of the status bar in a shot of the game window
(1024 x 768) during a combat: prints its time in milliseconds.

Usage: combat_clock.py SHOT.png [--cells]

The status bar's middle field reads the game date, two spaces and the clock
"HH:MM:SS:mmm" in small yellow digits of one width. The clock begins at the
first lit column after the widest gap of the field; its nine digits stand in
cells DIGIT_WIDE pixels wide at CELLS from there, each matched against the
digits' pictures in DIGITS (the nearest wins, when near enough). With
--cells it prints each cell's picture instead. Exit code 1 when the field
shows no clock that reads.
"""
import sys

from panels_shown import read_png

FIELD_LEFT, FIELD_RIGHT, TEXT_TOP, TEXT_HIGH = 430, 625, 7, 7
DIGIT_WIDE = 6
CELLS = (0, 7, 18, 25, 36, 43, 54, 61, 68)
WIDEST_GAP_NEEDED = 5
# A cell's picture: each row's pixels as light levels 0-3, from the yellow's
# red and green.
DIGITS = {
    "0": "012210/120021/220022/220022/220022/120021/012210",
    "1": "222200/002200/002200/002200/002200/002200/222222",
    "2": "222210/000022/000022/000220/002210/122100/222222",
    "3": "222210/000022/000021/022220/000022/000022/222210",
    "4": "001220/002220/020220/200220/222222/000220/000220",
    "5": "222220/220000/222210/000121/000022/000121/222210",
    "6": "001222/021000/222210/220022/220022/120021/012210",
    "7": "222222/000021/000120/000210/002200/012100/022000",
    "8": "012210/220022/120021/022220/220022/220022/012210",
    "9": "012210/120021/220022/220022/012222/000120/222100",
}
# The most a cell may differ from its digit's picture, in levels.
NEAREST_NEEDED = 6


def level(r, g, b):
    light = (r + g) // 2 - b
    return 0 if light < 40 else 1 if light < 90 else 2 if light < 140 else 3


def field(rows, step):
    return [[level(*rows[y][x * step:x * step + 3]) for x in range(FIELD_LEFT, FIELD_RIGHT)]
            for y in range(TEXT_TOP, TEXT_TOP + TEXT_HIGH)]


def clock_left(levels):
    lit = [any(row[x] >= 2 for row in levels) for x in range(len(levels[0]))]
    best, start, gap = None, None, 0
    for x, on in enumerate(lit):
        if not on:
            gap += 1
            continue
        if start is not None and gap >= WIDEST_GAP_NEEDED and (best is None or gap >= best[0]):
            best = (gap, x)
        start, gap = x, 0
    return None if best is None else best[1]


def cell(levels, left):
    return "/".join("".join(str(v) for v in row[left:left + DIGIT_WIDE]) for row in levels)


def digit(picture):
    best, best_distance = None, None
    for value, known in DIGITS.items():
        distance = sum(abs(int(a) - int(b)) for a, b in zip(picture, known) if a != "/")
        if best_distance is None or distance < best_distance:
            best, best_distance = value, distance
    return best if best_distance is not None and best_distance <= NEAREST_NEEDED else None


def main():
    cells = sys.argv[2:] == ["--cells"]
    if len(sys.argv) != (3 if cells else 2):
        sys.exit(__doc__)
    width, height, step, rows = read_png(sys.argv[1])
    levels = field(rows, step)
    left = clock_left(levels)
    if left is None or left + CELLS[-1] + DIGIT_WIDE > len(levels[0]):
        print("combat_clock: no clock in the status bar", file=sys.stderr)
        return 1
    pictures = [cell(levels, left + at) for at in CELLS]
    if cells:
        print("\n".join(pictures))
        return 0
    digits = [digit(picture) for picture in pictures]
    if None in digits:
        print("combat_clock: an unread digit: " + " ".join(pictures), file=sys.stderr)
        return 1
    h, m, s, ms = (int("".join(digits[a:b])) for a, b in ((0, 2), (2, 4), (4, 6), (6, 9)))
    print(((h * 60 + m) * 60 + s) * 1000 + ms)
    return 0


if __name__ == "__main__":
    sys.exit(main())
