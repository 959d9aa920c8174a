"""A small RGB drawing surface for the picture generators: rectangles, discs,
rings, lines, polygons, a 5 x 7 pixel font and a 24-bit BMP writer. Every
drawing is integer arithmetic, so the same calls always give the same bytes."""
import math
import os
import struct

MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)

# 5 x 7 letters: each row is five characters, "#" set.
FONT = {
    "A": ".###.#...##...#######...##...##...#",
    "B": "####.#...##...#####.#...##...#####.",
    "C": ".###.#...##....#....#....#...#.###.",
    "D": "####.#...##...##...##...##...#####.",
    "E": "######....#....####.#....#....#####",
    "F": "######....#....####.#....#....#....",
    "G": ".###.#...##....#.####...##...#.####",
    "H": "#...##...##...#######...##...##...#",
    "I": ".###...#....#....#....#....#...###.",
    "J": "..###...#....#....#....##..#..##...",
    "K": "#...##..#.#.#..##...#.#..#..#.#...#",
    "L": "#....#....#....#....#....#....#####",
    "M": "#...###.###.#.##...##...##...##...#",
    "N": "#...##...###..##.#.##..###...##...#",
    "O": ".###.#...##...##...##...##...#.###.",
    "P": "####.#...##...#####.#....#....#....",
    "Q": ".###.#...##...##...##.#.##..#..##.#",
    "R": "####.#...##...#####.#.#..#..#.#...#",
    "S": ".#####....#.....###.....#....#####.",
    "T": "#####..#....#....#....#....#....#..",
    "U": "#...##...##...##...##...##...#.###.",
    "V": "#...##...##...##...##...#.#.#...#..",
    "W": "#...##...##...##.#.##.#.##.#..#.#..",
    "X": "#...##...#.#.#...#...#.#.#...##...#",
    "Y": "#...##...#.#.#...#....#....#....#..",
    "Z": "#####....#...#...#...#...#....#####",
    "0": ".###.#...##..###.#.###..##...#.###.",
    "1": "..#...##....#....#....#....#...###.",
    "2": ".###.#...#....#...#...#...#...#####",
    "3": "#####...#...#.....#....##...#.###.",
    "4": "...#...##..#.#.#..#.#####...#....#.",
    "5": "######....####.....#....##...#.###.",
    "6": "..##..#...#....####.#...##...#.###.",
    "7": "#####....#...#...#...#....#....#...",
    "8": ".###.#...##...#.###.#...##...#.###.",
    "9": ".###.#...##...#.####....#...#..##..",
    "?": ".###.#...#....#...#...#.........#..",
    "!": "..#....#....#....#....#.........#..",
    "+": ".......#....#..#####..#....#.......",
    "-": "...............#####...............",
    "/": "....#....#...#...#...#...#....#....",
    ".": "..............................##...",
    " ": "...................................",
}


class Canvas:
    """Rows from the top, three bytes (red, green, blue) a pixel."""

    def __init__(self, width, height, colour=MAGENTA):
        self.width, self.height = width, height
        self.data = bytearray(bytes(colour) * (width * height))

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 3
            self.data[i:i + 3] = bytes(colour)

    def get(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def fill(self, x, y, w, h, colour):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        if x1 <= x0:
            return
        run = bytes(colour) * (x1 - x0)
        size, stride = len(run), self.width * 3
        for i in range((y0 * self.width + x0) * 3, y1 * stride, stride):
            self.data[i:i + size] = run

    def frame(self, x, y, w, h, colour, thickness=1):
        for t in range(thickness):
            self.fill(x + t, y + t, w - 2 * t, 1, colour)
            self.fill(x + t, y + h - 1 - t, w - 2 * t, 1, colour)
            self.fill(x + t, y + t, 1, h - 2 * t, colour)
            self.fill(x + w - 1 - t, y + t, 1, h - 2 * t, colour)

    def bevel(self, x, y, w, h, face, light, dark):
        """A raised panel: face colour, light top-left edge, dark bottom-right."""
        self.fill(x, y, w, h, face)
        self.fill(x, y, w, 1, light)
        self.fill(x, y, 1, h, light)
        self.fill(x, y + h - 1, w, 1, dark)
        self.fill(x + w - 1, y, 1, h, dark)

    def gradient(self, x, y, w, h, top, bottom):
        for row in range(h):
            mix = tuple(top[c] + (bottom[c] - top[c]) * row // max(h - 1, 1) for c in range(3))
            self.fill(x, y + row, w, 1, mix)

    def span(self, y, first, last, colour):
        """Colours row y from column first to column last, both included."""
        first, last = max(first, 0), min(last, self.width - 1)
        if first <= last and 0 <= y < self.height:
            i = (y * self.width + first) * 3
            self.data[i:i + (last + 1 - first) * 3] = bytes(colour) * (last + 1 - first)

    def disc(self, cx2, cy2, r2, colour):
        """A filled disc; centre and radius are given doubled (half pixels).
        A pixel is in when its centre is: each row is one span."""
        left, right = (cx2 - r2) // 2 - 1, (cx2 + r2) // 2 + 1
        for y in range((cy2 - r2) // 2 - 1, (cy2 + r2) // 2 + 2):
            dy = 2 * y + 1 - cy2
            room = r2 * r2 - dy * dy
            if room >= 0:
                first, last = centres_within(cx2, math.isqrt(room))
                self.span(y, max(first, left), min(last, right), colour)

    def ring(self, cx2, cy2, r2, width2, colour):
        """The pixels whose centres lie farther than r2 - width2 and at most
        r2 from the centre (all doubled): a row's span with a gap cut out."""
        inner = max(r2 - width2, 0)
        left, right = (cx2 - r2) // 2 - 1, (cx2 + r2) // 2 + 1
        for y in range((cy2 - r2) // 2 - 1, (cy2 + r2) // 2 + 2):
            dy = 2 * y + 1 - cy2
            room = r2 * r2 - dy * dy
            if room < 0:
                continue
            first, last = centres_within(cx2, math.isqrt(room))
            first, last = max(first, left), min(last, right)
            hole = inner * inner - dy * dy
            if hole < 0:
                self.span(y, first, last, colour)
                continue
            gap_first, gap_last = centres_within(cx2, math.isqrt(hole))
            self.span(y, first, min(last, gap_first - 1), colour)
            self.span(y, max(first, gap_last + 1), last, colour)

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.fill(x0 - thickness // 2, y0 - thickness // 2, thickness, thickness, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points, colour):
        """Fills a polygon by the even-odd rule, sampling pixel centres."""
        # The edges that are not level, in half pixels: the y of both ends,
        # the x of the first and how far x goes from it to the second.
        edges = [(2 * ay, 2 * by, 2 * ax, 2 * bx - 2 * ax)
                 for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]) if ay != by]
        ys = [p[1] for p in points]
        for y in range(max(min(ys), 0), min(max(ys), self.height - 1) + 1):
            cy = 2 * y + 1
            xs = sorted(ax2 + (cy - ay2) * dx2 // (by2 - ay2) for ay2, by2, ax2, dx2 in edges
                        if (ay2 <= cy < by2) or (by2 <= cy < ay2))
            for a, b in zip(xs[::2], xs[1::2]):
                self.span(y, (a + 1) // 2, (b + 1) // 2 - 1, colour)

    def text(self, x, y, words, colour, scale=1):
        """Writes upper-case words in the 5 x 7 font; 6 pixels a letter per scale."""
        for n, letter in enumerate(words.upper()):
            glyph = FONT.get(letter, FONT["?"])
            for i, bit in enumerate(glyph):
                if bit == "#":
                    self.fill(x + (n * 6 + i % 5) * scale, y + (i // 5) * scale, scale, scale,
                              colour)

    @staticmethod
    def text_width(words, scale=1):
        return (len(words) * 6 - 1) * scale

    def bmp(self):
        """The picture as a 24-bit bottom-up Windows bitmap."""
        row_size = (self.width * 3 + 3) // 4 * 4
        pad = bytes(row_size - self.width * 3)
        bgr = bytearray(self.data)
        bgr[0::3], bgr[2::3] = self.data[2::3], self.data[0::3]
        stride = self.width * 3
        body = b"".join(bgr[y * stride:(y + 1) * stride] + pad
                        for y in range(self.height - 1, -1, -1))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(body), 2835,
                           2835, 0, 0)
        return header + info + body


def centres_within(c2, reach2):
    """The first and last column whose pixel centre lies at most reach2 from
    c2 (both doubled, half pixels): |2x + 1 - c2| <= reach2."""
    return (c2 - reach2) // 2, (c2 + reach2 - 1) // 2


def hash32(*values):
    """A fixed 32-bit mixing of the integers: the pictures' own noise."""
    h = 0x811C9DC5
    for v in values:
        h ^= v & 0xFFFFFFFF
        h = (h * 0x01000193) & 0xFFFFFFFF
        h ^= h >> 15
        h = (h * 0x2C1B3C6D) & 0xFFFFFFFF
        h ^= h >> 12
    return h


def unit(*values):
    """The mixing of the integers as a fraction in [0, 1)."""
    return hash32(*values) / 4294967296.0


def shade(colour, percent):
    """The colour scaled by percent (above 100 brightens toward white)."""
    if percent <= 100:
        return tuple(c * percent // 100 for c in colour)
    return tuple(c + (255 - c) * (percent - 100) // 100 for c in colour)


def write_if_changed(path, data):
    """Writes the bytes unless the file already holds them (keeps its time)."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)
