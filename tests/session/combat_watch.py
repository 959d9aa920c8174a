#!/usr/bin/python3
"""Watches a combat on the game window and tells when the enemy's ships
leave it, by the status bar's clock.

Usage: combat_watch.py watch WINDOW_ID SECONDS OUT.txt
       combat_watch.py losses WATCH.txt
       combat_watch.py same FOUGHT.txt REPLAY.txt WITHIN_MS
       combat_watch.py step WATCH.txt

watch reads the window (its X id, as x_screenshot prints it) back from the
X server as fast as it answers, for at most SECONDS or until it is ended
(SIGTERM): the status bar's clock (as combat_clock.py reads it) and the
number of the enemy's marks in the combat's overview (as combat_marker.py
finds them) or, while the sector list lists two of them, selected, under
the enemy's emblem, two; it writes a line "CLOCK MARKS" to OUT.txt each time
either changes. Shots whose clock does not read are left out.

losses prints one line "AFTER BY" for each enemy mark that went: the last
clock at which the overview still showed it and the first from which it
never showed again, in ms, earliest first. Marks that touch for a while
show as one, the same way in a combat and its replay; only the marks that
never come back count.

same compares the losses of a combat and of its replay: the same number, and
each one's times within WITHIN_MS and a frame of the other's (the times each
lies between, widened by WITHIN_MS and the longer of the two runs' usual
frame step before the loss, meet): the sector list may show a loss a frame
after the scene. Exit code 1, with both lists, when they differ.

step prints the longest step of the clock, in ms, among the last LAST_STEPS
readings: what a frame of the display moved it by as the watch ended.
"""
import ctypes
import signal
import sys
import time

from combat_clock import CELLS, DIGIT_WIDE, FIELD_LEFT, FIELD_RIGHT, TEXT_HIGH, TEXT_TOP
from combat_clock import cell, clock_left, digit, level
from combat_marker import MIN_PATCH, NEAR, SIDES, patches, side_points

# The combat's overview on the quadrant map's place; the row of the sector
# list's first two entries' emblems and their left edges in it.
OVERVIEW = (20, 565, 250, 195)
EMBLEM_ROW, EMBLEMS = (302, 618, 115, 1), (0, 114)
# The ms before a loss over which same finds the usual frame step.
FRAME_LOOK = 2000
# The readings step looks at.
LAST_STEPS = 10
# The seconds between reads.
READ_PAUSE = 0.005
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def open_x():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.restype = ctypes.c_void_p
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("combat_watch: no X display")
    return x, display


# A window that goes away answers with an error: the read fails, nothing more.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)


def rgb_rows(data, line, wide, high):
    """Rows of RGB bytes from an image's 32-bit pixels, LINE bytes a row."""
    if line != wide * 4:
        data = b"".join(data[y * line:y * line + wide * 4] for y in range(high))
    rgb = bytearray(wide * high * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
    return [bytes(rgb[y * wide * 3:(y + 1) * wide * 3]) for y in range(high)]


class Watched_Box:
    """A box of the window (LEFT TOP WIDE HIGH), read back again and again,
    and what the reading makes of its rows of RGB bytes: made again only when
    its pixels differ from the last read's, since most reads find the frame
    the read before found. The pixels are copied into the same two buffers
    each time."""

    def __init__(self, box, reading):
        self.box, self.reading = box, reading
        self.last, self.spare, self.value = None, bytearray(), None

    def read(self, x, display, window):
        """False when the window is gone or its pixels are not 32-bit."""
        image = x.XGetImage(display, window, *self.box, ALL_PLANES, Z_PIXMAP)
        if not image:
            return False
        i = image.contents
        try:
            if i.bits_per_pixel != 32:
                return False
            line = i.bytes_per_line
            size = line * self.box[3]
            if self.spare is None or len(self.spare) != size:
                self.spare = bytearray(size)
            ctypes.memmove((ctypes.c_char * size).from_buffer(self.spare), i.data, size)
        finally:
            x.XFree(i.data)
            x.XFree(image)
        if self.spare != self.last:
            self.last, self.spare = self.spare, self.last
            self.value = self.reading(rgb_rows(bytes(self.last), line, *self.box[2:]))
        return True


def read_clock(rows):
    levels = [[level(*row[x * 3:x * 3 + 3]) for x in range(len(row) // 3)] for row in rows]
    left = clock_left(levels)
    if left is None or left + CELLS[-1] + DIGIT_WIDE > len(levels[0]):
        return None
    digits = [digit(cell(levels, left + at)) for at in CELLS]
    if None in digits:
        return None
    h, m, s, ms = (int("".join(digits[a:b])) for a, b in ((0, 2), (2, 4), (4, 6), (6, 9)))
    return ((h * 60 + m) * 60 + s) * 1000 + ms


def count_marks(rows):
    points = side_points(rows, 3, (0, 0, len(rows[0]) // 3, len(rows)), SIDES["enemy"])
    return sum(1 for patch in patches(points) if len(patch) >= MIN_PATCH)


def is_enemy(pixel):
    return all(abs(pixel[c] - SIDES["enemy"][c]) <= NEAR[c] for c in range(3))


def listed(rows):
    return 2 if all(is_enemy(rows[0][x * 3:x * 3 + 3]) for x in EMBLEMS) else 0


def watch(window, seconds, out_path):
    x, display = open_x()
    x.XSetErrorHandler(ERROR_HANDLER)
    ended = []
    signal.signal(signal.SIGTERM, lambda *_: ended.append(1))
    last = None
    clock = Watched_Box((FIELD_LEFT, TEXT_TOP, FIELD_RIGHT - FIELD_LEFT, TEXT_HIGH), read_clock)
    overview = Watched_Box(OVERVIEW, count_marks)
    emblems = Watched_Box(EMBLEM_ROW, listed)
    until = time.monotonic() + seconds
    with open(out_path, "w") as out:
        while not ended and time.monotonic() < until:
            if not all(box.read(x, display, window) for box in (clock, overview, emblems)):
                time.sleep(0.05)
                continue
            # A frame of the display lasts longer than a read: the watch
            # leaves the machine some room, whether the clock read or not.
            time.sleep(READ_PAUSE)
            if clock.value is None:
                continue
            now = (clock.value, max(emblems.value, overview.value))
            if now != last:
                out.write("%d %d\n" % now)
                out.flush()
                last = now
    return 0


def read_watch(path):
    with open(path) as f:
        return [tuple(int(v) for v in line.split()) for line in f if line.strip()]


def losses(seen):
    """(after, by) for each mark that never came back, earliest first."""
    found = []
    most = max((marks for _, marks in seen), default=0)
    for k in range(most, 0, -1):
        # The last reading that still showed k marks; the one after it.
        last = max((n for n, (_, marks) in enumerate(seen) if marks >= k), default=None)
        if last is not None and last + 1 < len(seen):
            found.append((seen[last][0], seen[last + 1][0]))
    return sorted(found)


def frame_step(seen, until):
    """The middle step of the clock over the FRAME_LOOK ms before the time."""
    clocks = sorted({clock for clock, _ in seen if until - FRAME_LOOK <= clock <= until})
    steps = sorted(b - a for a, b in zip(clocks, clocks[1:]))
    return steps[len(steps) // 2] if steps else 0


def same(fought_seen, replay_seen, within):
    fought, replay = losses(fought_seen), losses(replay_seen)
    if len(fought) != len(replay):
        return False
    for (a1, b1), (a2, b2) in zip(fought, replay):
        reach = within + max(frame_step(fought_seen, b1), frame_step(replay_seen, b2))
        if a2 - reach > b1 or a1 - reach > b2:
            return False
    return True


def last_step(seen):
    clocks = [clock for clock, _ in seen[-LAST_STEPS - 1:]]
    return max((b - a for a, b in zip(clocks, clocks[1:])), default=0)


def main():
    args = sys.argv[1:]
    if len(args) == 4 and args[0] == "watch":
        return watch(int(args[1], 0), float(args[2]), args[3])
    if len(args) == 2 and args[0] == "losses":
        for after, by in losses(read_watch(args[1])):
            print(after, by)
        return 0
    if len(args) == 4 and args[0] == "same":
        fought_seen, replay_seen = read_watch(args[1]), read_watch(args[2])
        if same(fought_seen, replay_seen, int(args[3])):
            return 0
        fought, replay = losses(fought_seen), losses(replay_seen)
        print("combat_watch: the combat lost ships at %s, the replay at %s" % (fought, replay),
              file=sys.stderr)
        return 1
    if len(args) == 2 and args[0] == "step":
        print(last_step(read_watch(args[1])))
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
