#!/usr/bin/python3
"""Tells whether the main screen's five panels show in a 1024 x 768 shot.

Usage: panels_shown.py SHOT.png [--date-differs EARLIER.png] [--prompt-over EARLIER.png]
                        [--or-event-log] [--verbose]
       panels_shown.py SHOT.png --computer-turn [--verbose]
       panels_shown.py SHOT.png --event-log [--verbose]

Each panel's rectangle must be mostly brighter than the dark of space (the
panels' dark blue and their buttons are; space and most of its nebulae are
not), and the middle of the system view must be open space, not a window's
blue-grey: pixels whose blue and green exceed their red (the nebulae are
redder). Exit code 0 when all five show over the system view, 1 when
one does not, 2 for a file it cannot read. With --date-differs the status
bar's date must also differ from the earlier shot's (a turn has passed).
With --prompt-over an order's prompt must show under the button bar: its
band differs from the earlier shot's, taken before the order was chosen.

With --computer-turn the shot must show the screen of a computer empire's
turn instead: no panel, the line on which empire plays centred a third of
the way down, and under it the movement's green bar from its first column,
each column in its level of the gradient.

With --event-log the shot must show the event log window instead: the grey
band of its list's column headings across the left of the screen. With
--or-event-log a shot of the event log ends the check with exit code 3
before the panels are looked at, so that one reading of a shot tells both.
"""
import operator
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
# A computer empire's turn: at most this share of a panel's rectangle lit.
PANEL_SHARE_MOST = 0.05
# The band of its line, the lit pixels the text has at least, and how far
# the middle of the text may lie from the middle of the screen.
TURN_TEXT = (212, 236, 600, 34)
TURN_TEXT_PIXELS_NEEDED = 100
TURN_TEXT_CENTRE_OFF_MOST = 4
# The movement bar: its first column, its rows and its columns at most;
# column i has the green level round(100 + i * 0.38990825688).
BAR_LEFT, BAR_TOP, BAR_ROWS, BAR_COLUMNS = 185, 283, 5, 654
# The event log: the band of its list's column headings and the share of it
# in their grey at least.
LOG_HEADINGS = (24, 250, 720, 14)
LOG_HEADINGS_SHARE_NEEDED = 0.9


def read_png(path, last_row=None):
    """The shot's width, height, bytes a pixel and rows of bytes; with
    last_row, only the rows up to it are unfiltered (the others are empty)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, height, kind = 8, [], 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA without interlace is read")
        elif tag == b"IDAT":
            idat.append(body)
        pos += 12 + length
    step = 3 if kind == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * step
    unfiltered = height if last_row is None else min(height, last_row + 1)
    rows, previous = [], bytearray(stride)
    for y in range(unfiltered):
        start = y * (stride + 1)
        row = bytearray(raw[start + 1:start + 1 + stride])
        unfilter(raw[start], row, previous, step)
        rows.append(row)
        previous = row
    rows.extend(bytearray() for _ in range(unfiltered, height))
    return width, height, step, rows


def add_bytes(row, other):
    """Adds the bytes of the other row to the row's, each modulo 256, at once:
    the low seven bits of every byte add without reaching the next byte, and
    the top bit is the sum's."""
    size = len(row)
    low = int.from_bytes(b"\x7f" * size, "little")
    a, b = int.from_bytes(row, "little"), int.from_bytes(other, "little")
    total = ((a & low) + (b & low)) ^ ((a ^ b) & ~low)
    row[:] = total.to_bytes(size, "little")


def unfilter(kind_of_filter, row, previous, step):
    """Undoes a row's PNG filter in place, from the row above it."""
    stride = len(row)
    if kind_of_filter == 1:
        for x in range(step, stride):
            row[x] = (row[x] + row[x - step]) & 255
    elif kind_of_filter == 2:
        add_bytes(row, previous)
    elif kind_of_filter == 3:
        for x in range(stride):
            a = row[x - step] if x >= step else 0
            row[x] = (row[x] + (a + previous[x]) // 2) & 255
    elif kind_of_filter == 4:
        for x in range(step):
            row[x] = (row[x] + previous[x]) & 255
        for x in range(step, stride):
            a, b, c = row[x - step], previous[x], previous[x - step]
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
            row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255


def is_lit(r, g, b):
    return r + g + b >= 45


def is_window(r, g, b):
    return b > r + 12 and g > r + 4 and r + g + b > 40


def channels(rows, step, rect, every=1):
    """The red, green and blue bytes of the rectangle's pixels, row by row:
    every pixel, or each every'th of every every'th row from the first."""
    left, top, width, height = rect
    parts = (bytearray(), bytearray(), bytearray())
    for y in range(top, top + height, every):
        row = rows[y][left * step:(left + width) * step]
        for c in range(3):
            parts[c].extend(row[c::step * every])
    return parts


def far_pixels(mine, theirs, tolerance):
    """For each pixel of two rectangles' channels (see channels), whether a
    channel lies further than the tolerance from the other's."""
    far = [map(lambda p, q: abs(p - q) > tolerance, a, b) for a, b in zip(mine, theirs)]
    return list(map(any, zip(*far)))


def panel_share(rows, step, rect, rule=is_window):
    red, green, blue = channels(rows, step, rect, 2)
    return sum(map(rule, red, green, blue)) / len(red)


def differing_pixels(rows, step, other, other_step, rect):
    mine = channels(rows, step, rect)
    theirs = channels(other, other_step, rect)
    if mine == theirs:
        return 0
    differs = [map(operator.ne, a, b) for a, b in zip(mine, theirs)]
    return sum(map(any, zip(*differs)))


def is_heading_grey(r, g, b):
    return 60 <= r <= 110 and abs(r - g) <= 8 and abs(g - b) <= 12


def bar_level(column):
    return min(255, int(100 + column * 0.38990825688 + 0.5))


def computer_turn_missing(rows, step, verbose):
    """What of a computer empire's turn screen the shot lacks."""
    if "--event-log" in sys.argv:
        share = panel_share(rows, step, LOG_HEADINGS, is_heading_grey)
        if "--verbose" in sys.argv:
            print(f"log headings: {share:.2f}")
        if share < LOG_HEADINGS_SHARE_NEEDED:
            print("panels_shown: not shown: the event log", file=sys.stderr)
            return 1
        return 0
    missing = []
    for name, rect in PANELS.items():
        if panel_share(rows, step, rect, is_lit) > PANEL_SHARE_MOST:
            missing.append(f"the {name} hidden")
    left, top, width, height = TURN_TEXT
    lit = [x for y in range(top, top + height) for x in range(left, left + width)
           if is_lit(*rows[y][x * step:x * step + 3])]
    centre_off = abs((min(lit) + max(lit)) / 2 - 512) if lit else 512
    if verbose:
        print(f"turn text: {len(lit)} pixels, {centre_off:.1f} off the middle")
    if len(lit) < TURN_TEXT_PIXELS_NEEDED or centre_off > TURN_TEXT_CENTRE_OFF_MOST:
        missing.append("the line on which empire plays")
    columns = 0
    while columns < BAR_COLUMNS:
        x = BAR_LEFT + columns
        shown = [tuple(rows[y][x * step:x * step + 3]) for y in range(BAR_TOP, BAR_TOP + BAR_ROWS)]
        if shown != [(0, bar_level(columns), 0)] * BAR_ROWS:
            break
        columns += 1
    after = tuple(rows[BAR_TOP][(BAR_LEFT + columns) * step:(BAR_LEFT + columns) * step + 3])
    if verbose:
        print(f"movement bar: {columns} columns, then {after}")
    if columns == 0 or (columns < BAR_COLUMNS and is_lit(*after)):
        missing.append("the movement bar")
    return missing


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
    if "--computer-turn" in sys.argv:
        missing = computer_turn_missing(rows, step, "--verbose" in sys.argv)
        if missing:
            print("panels_shown: not shown: " + ", ".join(missing), file=sys.stderr)
            return 1
        return 0
    if "--event-log" in sys.argv:
        share = panel_share(rows, step, LOG_HEADINGS, is_heading_grey)
        if "--verbose" in sys.argv:
            print(f"log headings: {share:.2f}")
        if share < LOG_HEADINGS_SHARE_NEEDED:
            print("panels_shown: not shown: the event log", file=sys.stderr)
            return 1
        return 0
    if ("--or-event-log" in sys.argv and
            panel_share(rows, step, LOG_HEADINGS, is_heading_grey) >= LOG_HEADINGS_SHARE_NEEDED):
        return 3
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
