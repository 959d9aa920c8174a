#!/usr/bin/env python3
"""Tells whether the main screen's five panels show in a 1024 x 768 shot.

Usage: panels_shown.py SHOT.png [--date-differs EARLIER.png] [--prompt-over EARLIER.png]
                        [--verbose]

Each panel's rectangle must be mostly brighter than the dark of space (the
panels' dark blue and their buttons are; space and most of its nebulae are
not), and the middle of the system view must be open space, not a window's
blue-grey: pixels whose blue and green exceed their red (the nebulae are
redder). Exit code 0 when all five show over the system view, 1 when
one does not, 2 for a file it cannot read. With --date-differs the status
bar's date must also differ from the earlier shot's (a turn has passed).
With --prompt-over an order's prompt must show under the button bar: its
band differs from the earlier shot's, taken before the order was chosen.
"""
import struct
import sys
import zlib

# The panels' rectangles (left, top, width, height) on a 1024 x 768 screen:
# status bar, button bar, quadrant map, sector list, orders panel.
PANELS = {
    "status bar": (0, 0, 1024, 28),
    "button bar": (223, 28, 578, 44),
    "quadrant map": (0, 526, 302, 242),
    "sector list": (284, 580, 510, 188),
    "orders panel": (784, 574, 240, 194),
}
SHARE_NEEDED = 0.6
# The middle of the system view, where no panel lies.
SYSTEM_VIEW = (320, 120, 380, 300)
SYSTEM_VIEW_SHARE_MOST = 0.2
# The status bar's game date.
DATE = (520, 4, 100, 18)
# The band of the order prompt, centred 20 pixels under the button bar, and
# how many of its pixels the text changes at least.
PROMPT = (312, 84, 400, 16)
PROMPT_PIXELS_NEEDED = 50


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA without interlace is read")
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    step = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = row[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if kind_of_filter == 1:
                row[x] = (row[x] + a) & 255
            elif kind_of_filter == 2:
                row[x] = (row[x] + b) & 255
            elif kind_of_filter == 3:
                row[x] = (row[x] + (a + b) // 2) & 255
            elif kind_of_filter == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predictor = a if pa <= pb and pa <= pc else b if pb <= pc else c
                row[x] = (row[x] + predictor) & 255
        rows.append(row)
        previous = row
    return width, height, step, rows


def is_lit(r, g, b):
    return r + g + b >= 45


def is_window(r, g, b):
    return b > r + 12 and g > r + 4 and r + g + b > 40


def panel_share(rows, step, rect, rule=is_window):
    left, top, width, height = rect
    hits = total = 0
    for y in range(top, top + height, 2):
        row = rows[y]
        for x in range(left, left + width, 2):
            r, g, b = row[x * step], row[x * step + 1], row[x * step + 2]
            total += 1
            if rule(r, g, b):
                hits += 1
    return hits / total


def differing_pixels(rows, step, other, other_step, rect):
    left, top, width, height = rect
    count = 0
    for y in range(top, top + height):
        for x in range(left, left + width):
            if rows[y][x * step:x * step + 3] != other[y][x * other_step:x * other_step + 3]:
                count += 1
    return count


def read_earlier(option):
    """The shot named after the option, None when the option is not given."""
    if option not in sys.argv:
        return None
    index = sys.argv.index(option) + 1
    if index >= len(sys.argv):
        raise ValueError(f"{option} needs a shot")
    _, _, earlier_step, earlier = read_png(sys.argv[index])
    return earlier_step, earlier


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        width, height, step, rows = read_png(sys.argv[1])
    except (OSError, ValueError, zlib.error) as error:
        print(f"panels_shown: {error}", file=sys.stderr)
        return 2
    if (width, height) != (1024, 768):
        print(f"panels_shown: the shot is {width} x {height}", file=sys.stderr)
        return 2
    missing = []
    for name, rect in PANELS.items():
        share = panel_share(rows, step, rect, is_lit)
        if "--verbose" in sys.argv:
            print(f"{name}: {share:.2f}")
        if share < SHARE_NEEDED:
            missing.append(name)
    view_share = panel_share(rows, step, SYSTEM_VIEW)
    if "--verbose" in sys.argv:
        print(f"system view: {view_share:.2f}")
    if view_share > SYSTEM_VIEW_SHARE_MOST:
        missing.append("system view (a window covers it)")
    try:
        earlier_date = read_earlier("--date-differs")
        earlier_prompt = read_earlier("--prompt-over")
    except (OSError, ValueError, zlib.error) as error:
        print(f"panels_shown: the earlier shot: {error}", file=sys.stderr)
        return 2
    if earlier_date and differing_pixels(rows, step, earlier_date[1], earlier_date[0], DATE) == 0:
        missing.append("a later date")
    if earlier_prompt:
        changed = differing_pixels(rows, step, earlier_prompt[1], earlier_prompt[0], PROMPT)
        if "--verbose" in sys.argv:
            print(f"prompt: {changed} pixels")
        if changed < PROMPT_PIXELS_NEEDED:
            missing.append("the order prompt")
    if missing:
        print("panels_shown: not shown: " + ", ".join(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
