#!/usr/bin/python3
"""Tells whether the sector list's top panel in a 1024 x 768 shot of the game
shows what the panel viewer draws from the saved game, and whether values
are drawn over the panel's background picture.

Usage: top_panel_shown.py SHOT.png SAMPLE.png BACKGROUND.bmp [X Y W H ...]
       top_panel_shown.py --help-box BEFORE.png AFTER.png X Y

The panel stands at (293, 613) in the shot, and at (10, 10) in the viewer's
shot SAMPLE.png (media_view --top ... --screenshot). The panel's 492 x 140
pixels, but for the edges the sector list's frame covers, must match the
sample's but for a few (the two shots come through different windows). Each rectangle (X Y W H, from the panel's top left) must
hold pixels that differ from the background picture: a value drawn there.

With --help-box, AFTER (the pointer over the point X, Y) must show the
pop-up help that BEFORE (the pointer parked) does not: a box above the
point whose pixels changed, with the light pixels of its title and text.

Exit code 0 when all holds, 1 naming what does not, 2 for a file it cannot
read.
"""
import struct
import sys

from panels_shown import channels, far_pixels, read_png

PANEL_LEFT, PANEL_TOP = 293, 613
SAMPLE_LEFT, SAMPLE_TOP = 10, 10
WIDTH, HEIGHT = 492, 140
# The columns compared: the sector list's frame covers the panel's first
# nine and its last.
FIRST_COLUMN, LAST_COLUMN = 9, 490
# How far a channel may differ in a matching pixel, and the share of the
# panel's pixels that may differ further.
CHANNEL_TOLERANCE = 24
MISMATCH_SHARE_MOST = 0.01
# A value: at least this many pixels unlike the background's.
VALUE_PIXELS_NEEDED = 8
VALUE_TOLERANCE = 40
# The help box: above the point, within these columns either side; at
# least this many changed pixels, and this many light ones among them.
HELP_REACH = 260
HELP_CHANGED_NEEDED = 400
HELP_LIGHT_NEEDED = 30


def read_bmp(path):
    data = open(path, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    step = struct.unpack_from("<H", data, 28)[0] // 8
    stride = (width * step + 3) & ~3

    def pixel(x, y):
        row = (abs(height) - 1 - y) if height > 0 else y
        p = offset + row * stride + x * step
        return data[p + 2], data[p + 1], data[p]

    return width, abs(height), pixel


def pixel_of(rows, step, x, y):
    return tuple(rows[y][x * step:x * step + 3])


def close(a, b, tolerance):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def check_panel(shot, sample, background, boxes):
    _, _, step, rows = read_png(shot)
    _, _, sample_step, sample_rows = read_png(sample)
    wide = LAST_COLUMN + 1 - FIRST_COLUMN
    mismatched = sum(far_pixels(
        channels(rows, step, (PANEL_LEFT + FIRST_COLUMN, PANEL_TOP, wide, HEIGHT)),
        channels(sample_rows, sample_step, (SAMPLE_LEFT + FIRST_COLUMN, SAMPLE_TOP, wide, HEIGHT)),
        CHANNEL_TOLERANCE))
    if mismatched > MISMATCH_SHARE_MOST * WIDTH * HEIGHT:
        return "%d of the panel's pixels differ from the viewer's panel" % mismatched
    bg_width, bg_height, bg_pixel = read_bmp(background)
    for i in range(0, len(boxes), 4):
        bx, by, bw, bh = boxes[i:i + 4]
        drawn = sum(1 for y in range(by, min(by + bh, bg_height))
                    for x in range(bx, min(bx + bw, bg_width))
                    if not close(pixel_of(rows, step, PANEL_LEFT + x, PANEL_TOP + y),
                                 bg_pixel(x, y), VALUE_TOLERANCE))
        if drawn < VALUE_PIXELS_NEEDED:
            return "no value in (%d, %d, %d x %d) of the panel" % (bx, by, bw, bh)
    return None


def check_help_box(before, after, px, py):
    _, _, step, before_rows = read_png(before)
    _, _, after_step, after_rows = read_png(after)
    left = max(0, px - HELP_REACH)
    box = (left, 0, min(1024, px + HELP_REACH) - left, py)
    after_channels = channels(after_rows, after_step, box)
    far = far_pixels(channels(before_rows, step, box), after_channels, 8)
    changed = sum(far)
    light = sum(f and max(pixel) > 180 for f, pixel in zip(far, zip(*after_channels)))
    if changed < HELP_CHANGED_NEEDED or light < HELP_LIGHT_NEEDED:
        return "no help box above (%d, %d): %d pixels changed, %d light" % (px, py, changed,
                                                                          light)
    return None


def main():
    try:
        if len(sys.argv) == 6 and sys.argv[1] == "--help-box":
            problem = check_help_box(sys.argv[2], sys.argv[3], int(sys.argv[4]),
                                     int(sys.argv[5]))
        elif len(sys.argv) >= 4 and (len(sys.argv) - 4) % 4 == 0:
            problem = check_panel(sys.argv[1], sys.argv[2], sys.argv[3],
                                  list(map(int, sys.argv[4:])))
        else:
            sys.exit(__doc__)
    except (OSError, ValueError, struct.error, IndexError) as error:
        print("top_panel_shown.py: %s" % error, file=sys.stderr)
        sys.exit(2)
    if problem:
        sys.exit(problem)


if __name__ == "__main__":
    main()
