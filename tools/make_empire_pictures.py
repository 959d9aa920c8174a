#!/usr/bin/env python3
"""Writes the pictures of the stock empire folders (tools/empire_folders.tsv)
as 24-bit BMP files.

Usage: tools/make_empire_pictures.py [CONTENT_FOLDER]

Every picture is a simple pattern in the empire's two colours, so the same run
always gives the same bytes.
"""
import os
import struct
import sys

import empire_table

# Suffix -> (width, height, pattern)
PICTURES = {
    "_flag_set.bmp": (128, 32, "stripes"),
    "_flag_texture.bmp": (64, 64, "stripes"),
    "_flag_texture_ship.bmp": (64, 64, "stripes"),
    "_flag_texture_fleet.bmp": (64, 64, "stripes"),
    "_race_portrait.bmp": (64, 64, "disc"),
    "_race_smallportraits.bmp": (128, 32, "disc"),
    "_shipset_texture.bmp": (128, 128, "grid"),
    "_unit_texture.bmp": (64, 64, "grid"),
    "_shipset_pictures.bmp": (42 * 8, 42, "disc"),
}


def pixel(pattern, x, y, width, height, main, second):
    if pattern == "stripes":
        return main if (y * 4 // height) % 2 == 0 else second
    if pattern == "grid":
        return second if x % 16 == 0 or y % 16 == 0 else main
    cell = height
    cx, cy = x % cell - cell // 2, y - height // 2
    return second if cx * cx + cy * cy < (cell // 3) ** 2 else main


def bmp_bytes(width, height, pattern, main, second):
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(pattern, x, y, width, height, main, second)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(empire_table.ROOT, "content")
    for empire in empire_table.load():
        folder, main_colour, second_colour = empire["folder"], empire["main"], empire["second_colour"]
        target = os.path.join(content, "empires", folder)
        os.makedirs(target, exist_ok=True)
        for suffix, (width, height, pattern) in PICTURES.items():
            with open(os.path.join(target, folder + suffix), "wb") as f:
                f.write(bmp_bytes(width, height, pattern, main_colour, second_colour))


if __name__ == "__main__":
    main()
