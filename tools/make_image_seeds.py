#!/usr/bin/env python3
"""Writes the seed pictures of the picture readers' fuzz targets into
tests/fuzz/corpus/bmp, tga and jpeg.

Usage: tools/make_image_seeds.py [CORPUS_FOLDER]   (default: tests/fuzz/corpus)

Bitmaps of every header size, depth, compression and row order; TGA pictures
of both types, depths and origins; baseline JPEG pictures (colour without and
with subsampled colour, with restart markers, and grey) from a small encoder
of our own. Every picture is a fixed pattern, so the same run always writes
the same bytes.
"""
import math
import os
import struct
import sys

# ---- Patterns ----


def colour(x, y):
    """A fixed colour for each place: smooth ramps with a few sharp edges."""
    r = (x * 37 + y * 11) & 0xFF
    g = (y * 53 + 40) & 0xFF
    b = 0xF0 if (x // 3 + y // 2) % 2 else 0x20
    return r, g, b


def index(x, y, bits):
    return (x + 3 * y) % (1 << bits)


# ---- Bitmaps ----

RGB, RLE8, RLE4, BITFIELDS = 0, 1, 2, 3


def bmp(width, height, bits, pixel_data, header_size=40, compression=RGB,
        palette=(), masks=(), colours_used=0):
    """A bitmap file around the stored pixel bytes; `height` negative for rows
    from the top."""
    if header_size == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits,
                           compression, len(pixel_data), 2835, 2835, colours_used, 0)
        info += b"".join(struct.pack("<I", m) for m in masks)
        if header_size > 40:
            info = info.ljust(header_size, b"\0")
    entry = 3 if header_size == 12 else 4
    for r, g, b in palette:
        info += bytes([b, g, r, 0][:entry])
    offset = 14 + len(info)
    return (b"BM" + struct.pack("<IHHI", offset + len(pixel_data), 0, 0, offset) +
            info + pixel_data)


def rows_in_file_order(width, height, top_down, value):
    ys = range(height) if top_down else range(height - 1, -1, -1)
    return [[value(x, y) for x in range(width)] for y in ys]


def pack_row(bits, values):
    out = bytearray()
    if bits <= 8:
        acc, used = 0, 0
        for v in values:
            acc = acc << bits | v
            used += bits
            if used == 8:
                out.append(acc)
                acc, used = 0, 0
        if used:
            out.append(acc << (8 - used))
    else:
        for v in values:
            out += struct.pack("<I", v)[:bits // 8]
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def grey_palette(bits):
    step = 255 // ((1 << bits) - 1)
    return [(i * step, i * step, 255 - i * step) for i in range(1 << bits)]


def packed_pixel(x, y, masks):
    """The stored value of a pixel under colour masks (red, green, blue, alpha)."""
    r, g, b = colour(x, y)
    value = 0
    for channel, mask in zip((r, g, b, (x * 64 + y * 16) & 0xFF), masks):
        if mask:
            shift = (mask & -mask).bit_length() - 1
            top = mask >> shift
            value |= (channel * top // 255) << shift
    return value


def uncompressed_bmp(width, height, bits, top_down, header_size=40,
                     compression=RGB, masks=(), colours_used=0):
    file_height = -height if top_down else height
    if bits <= 8:
        palette = grey_palette(bits)[:colours_used or None]
        rows = rows_in_file_order(width, height, top_down, lambda x, y: index(x, y, bits))
    else:
        palette = ()
        value_masks = masks or {16: (0x7C00, 0x03E0, 0x001F),
                                24: (0xFF0000, 0xFF00, 0xFF),
                                32: (0xFF0000, 0xFF00, 0xFF)}[bits]
        rows = rows_in_file_order(width, height, top_down,
                                  lambda x, y: packed_pixel(x, y, value_masks))
    data = b"".join(pack_row(bits, row) for row in rows)
    return bmp(width, file_height, bits, data, header_size, compression, palette,
               masks if compression == BITFIELDS else (), colours_used)


def rle_bmp(width, height, bits, top_down=False):
    """Run-length pixels with runs, absolute runs (odd and even), a delta,
    a run cut at the edge, end-of-line and end-of-bitmap codes."""
    out = bytearray()
    y = 0
    while y < height:
        if y == 2 and height > 4:
            out += bytes([0, 2, 1, 2])  # delta: one right, two rows on
            y += 2
            out += bytes([3, 0x53 if bits == 4 else 5])
            out += bytes([0, 0])
            y += 1
            continue
        first = index(0, y, bits)
        run = 3 + y % 2
        out += bytes([run, first * 0x11 if bits == 4 else first])
        literal = [index(x, y, bits) for x in range(run, min(width, run + 5))]
        if len(literal) >= 3:
            if bits == 4:
                packed = bytes((a << 4) | b for a, b in
                               zip(literal[::2], literal[1::2] + [0]))
            else:
                packed = bytes(literal)
            out += bytes([0, len(literal)]) + packed + (b"\0" if len(packed) % 2 else b"")
        out += bytes([255, 1])  # a run far past the edge, cut there
        out += bytes([0, 0])
        y += 1
    out += bytes([0, 1])
    return bmp(width, -height if top_down else height, bits, bytes(out),
               compression=RLE8 if bits == 8 else RLE4, palette=grey_palette(bits))


def bmp_seeds():
    seeds = {}
    for bits in (1, 4, 8, 24):
        for top_down in (False, True):
            name = "%d_%s" % (bits, "top" if top_down else "bottom")
            seeds[name] = uncompressed_bmp(9, 5, bits, top_down)
    seeds["8_short_palette"] = uncompressed_bmp(6, 4, 8, False, colours_used=12)
    seeds["16_555"] = uncompressed_bmp(7, 4, 16, False)
    seeds["16_555_top"] = uncompressed_bmp(7, 4, 16, True)
    seeds["16_565_fields"] = uncompressed_bmp(7, 4, 16, False, compression=BITFIELDS,
                                              masks=(0xF800, 0x07E0, 0x001F))
    seeds["16_565_v4"] = uncompressed_bmp(7, 4, 16, True, header_size=108,
                                          compression=BITFIELDS,
                                          masks=(0xF800, 0x07E0, 0x001F, 0))
    seeds["32_rgb"] = uncompressed_bmp(5, 4, 32, False)
    seeds["32_rgb_top"] = uncompressed_bmp(5, 4, 32, True)
    seeds["32_fields_52"] = uncompressed_bmp(5, 4, 32, False, header_size=52,
                                             compression=BITFIELDS,
                                             masks=(0xFF0000, 0xFF00, 0xFF))
    seeds["32_alpha_56"] = uncompressed_bmp(5, 4, 32, True, header_size=56,
                                            compression=BITFIELDS,
                                            masks=(0xFF0000, 0xFF00, 0xFF, 0xFF000000))
    seeds["32_alpha_v5"] = uncompressed_bmp(5, 4, 32, False, header_size=124,
                                            compression=BITFIELDS,
                                            masks=(0xFF00, 0xFF0000, 0xFF000000, 0xFF))
    seeds["core_8"] = uncompressed_bmp(6, 3, 8, False, header_size=12)
    seeds["core_24"] = uncompressed_bmp(6, 3, 24, False, header_size=12)
    seeds["rle8"] = rle_bmp(12, 6, 8)
    seeds["rle8_top"] = rle_bmp(12, 6, 8, top_down=True)
    seeds["rle4"] = rle_bmp(11, 6, 4)
    return seeds


# ---- TGA ----


def tga_pixel(x, y, bits):
    r, g, b = colour(x, y)
    px = bytes([b, g, r])
    return px + bytes([(x * 40 + y * 90) & 0xFF]) if bits == 32 else px


def tga_packets(pixels):
    """Run-length packets over the pixels in order, across row ends."""
    out = bytearray()
    i = 0
    while i < len(pixels):
        run = 1
        while i + run < len(pixels) and run < 128 and pixels[i + run] == pixels[i]:
            run += 1
        if run > 1:
            out += bytes([0x80 | (run - 1)]) + pixels[i]
            i += run
            continue
        start = i
        while (i < len(pixels) and i - start < 128 and
               (i + 1 >= len(pixels) or pixels[i + 1] != pixels[i])):
            i += 1
        out += bytes([i - start - 1]) + b"".join(pixels[start:i])
    return bytes(out)


def tga(width, height, bits, run_length, top_left):
    ident = b"seed"
    header = struct.pack("<BBBHHBHHHHBB", len(ident), 0, 10 if run_length else 2, 0, 0, 0,
                         0, 0, width, height, bits,
                         (0x20 if top_left else 0) | (8 if bits == 32 else 0))
    ys = range(height) if top_left else range(height - 1, -1, -1)
    # Flat stretches give the run-length packets repeats to find.
    pixels = [tga_pixel(x // 3 * 3, y, bits) for y in ys for x in range(width)]
    body = tga_packets(pixels) if run_length else b"".join(pixels)
    return header + ident + body


def tga_seeds():
    seeds = {}
    for run_length in (False, True):
        for bits in (24, 32):
            for top_left in (False, True):
                name = "%s_%d_%s" % ("rle" if run_length else "raw", bits,
                                     "top" if top_left else "bottom")
                seeds[name] = tga(10, 6, bits, run_length, top_left)
    return seeds


# ---- JPEG ----

ZIGZAG = sorted(range(64), key=lambda k: (k // 8 + k % 8,
                                          (k % 8) if (k // 8 + k % 8) % 2 == 0 else k // 8))
# Our own quantisation steps, coarser for the higher frequencies.
QUANT = [4 + 2 * (k // 8 + k % 8) for k in range(64)]
# One Huffman table for all components: every symbol a code of one length.
DC_SYMBOLS = list(range(12))
AC_SYMBOLS = [0x00, 0xF0] + [run << 4 | size for run in range(16) for size in range(1, 11)]


def huffman_codes(symbols, length):
    return {s: (i, length) for i, s in enumerate(symbols)}


DC_CODES = huffman_codes(DC_SYMBOLS, 4)
AC_CODES = huffman_codes(AC_SYMBOLS, 8)


class Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.acc = self.acc << 1 | (value >> i & 1)
            self.count += 1
            if self.count == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc, self.count = 0, 0

    def flush(self):
        if self.count:
            self.put((1 << (8 - self.count)) - 1, 8 - self.count)


def fdct(block):
    out = []
    for v in range(8):
        for u in range(8):
            total = 0.0
            for y in range(8):
                for x in range(8):
                    total += (block[y * 8 + x] * math.cos((2 * x + 1) * u * math.pi / 16) *
                              math.cos((2 * y + 1) * v * math.pi / 16))
            cu = math.sqrt(0.5) if u == 0 else 1.0
            cv = math.sqrt(0.5) if v == 0 else 1.0
            out.append(0.25 * cu * cv * total)
    return out


def magnitude(value):
    size = abs(value).bit_length()
    return size, value if value >= 0 else value + (1 << size) - 1


def encode_block(bits, block, previous_dc):
    coefficients = fdct([s - 128 for s in block])
    q = [int(round(coefficients[k] / QUANT[k])) for k in range(64)]
    size, value = magnitude(q[0] - previous_dc)
    bits.put(*DC_CODES[size])
    bits.put(value, size)
    run = 0
    for k in ZIGZAG[1:]:
        if q[k] == 0:
            run += 1
            continue
        while run > 15:
            bits.put(*AC_CODES[0xF0])
            run -= 16
        size, value = magnitude(q[k])
        bits.put(*AC_CODES[run << 4 | size])
        bits.put(value, size)
        run = 0
    if run:
        bits.put(*AC_CODES[0x00])
    return q[0]


def marker(code, payload):
    return bytes([0xFF, code]) + struct.pack(">H", len(payload) + 2) + payload


def jpeg(width, height, grey, sampling=1, restart=0):
    """A baseline JPEG; colour pictures with `sampling` 2 keep one colour
    sample per 2 x 2 pixels; `restart` MCUs between restart markers."""
    if grey:
        planes = [[[colour(x, y)[1] for x in range(width)] for y in range(height)]]
        factors = [1]
    else:
        planes = [[], [], []]
        for y in range(height):
            rows = [[], [], []]
            for x in range(width):
                r, g, b = colour(x, y)
                rows[0].append(0.299 * r + 0.587 * g + 0.114 * b)
                rows[1].append(-0.1687 * r - 0.3313 * g + 0.5 * b + 128)
                rows[2].append(0.5 * r - 0.4187 * g - 0.0813 * b + 128)
            for plane, row in zip(planes, rows):
                plane.append(row)
        factors = [sampling, 1, 1]
    mcu = 8 * max(factors)
    mcus_x, mcus_y = -(-width // mcu), -(-height // mcu)

    def sample(c, px, py):
        """Component c at its own resolution, edges repeated."""
        step = max(factors) // factors[c]
        values = [planes[c][min(py * step + j, height - 1)][min(px * step + i, width - 1)]
                  for j in range(step) for i in range(step)]
        return sum(values) / len(values)

    bits = Bits()
    scan = bytearray()
    previous = [0] * len(planes)
    for m in range(mcus_x * mcus_y):
        if restart and m and m % restart == 0:
            bits.flush()
            scan += bits.out + bytes([0xFF, 0xD0 + (m // restart - 1) % 8])
            bits = Bits()
            previous = [0] * len(planes)
        mx, my = m % mcus_x, m // mcus_x
        for c, f in enumerate(factors):
            for by in range(f):
                for bx in range(f):
                    x0, y0 = (mx * f + bx) * 8, (my * f + by) * 8
                    block = [sample(c, x0 + i, y0 + j) for j in range(8) for i in range(8)]
                    previous[c] = encode_block(bits, block, previous[c])
    bits.flush()
    scan += bits.out

    out = b"\xFF\xD8"
    out += marker(0xE0, b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0")
    out += marker(0xDB, bytes([0]) + bytes(QUANT[k] for k in ZIGZAG))
    components = b"".join(bytes([c + 1, f << 4 | f, 0]) for c, f in enumerate(factors))
    out += marker(0xC0, struct.pack(">BHHB", 8, height, width, len(factors)) + components)
    counts = [0] * 16
    counts[3] = len(DC_SYMBOLS)
    dc = bytes(counts) + bytes(DC_SYMBOLS)
    counts = [0] * 16
    counts[7] = len(AC_SYMBOLS)
    ac = bytes(counts) + bytes(AC_SYMBOLS)
    out += marker(0xC4, b"\x00" + dc + b"\x10" + ac)
    if restart:
        out += marker(0xDD, struct.pack(">H", restart))
    selectors = b"".join(bytes([c + 1, 0x00]) for c in range(len(factors)))
    out += marker(0xDA, bytes([len(factors)]) + selectors + b"\x00\x3F\x00")
    return out + bytes(scan) + b"\xFF\xD9"


def jpeg_seeds():
    return {
        "colour": jpeg(16, 16, False),
        "colour_odd_size": jpeg(13, 11, False),
        "colour_subsampled": jpeg(24, 16, False, sampling=2),
        "colour_restarts": jpeg(32, 8, False, restart=1),
        "grey": jpeg(16, 8, True),
        "grey_odd_size": jpeg(9, 10, True),
    }


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fuzz", "corpus")
    for kind, seeds, extension in (("bmp", bmp_seeds(), "bmp"), ("tga", tga_seeds(), "tga"),
                                   ("jpeg", jpeg_seeds(), "jpg")):
        folder = os.path.join(root, kind)
        os.makedirs(folder, exist_ok=True)
        for name, data in sorted(seeds.items()):
            assert len(data) < 4096, name
            with open(os.path.join(folder, "%s.%s" % (name, extension)), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
