#!/usr/bin/env python3
"""Writes the inventory layout file of each stock empire folder.

Usage: tools/make_empire_layouts.py

Every empire gets the layouts of the default ship set (the same hulls, slot
counts and slot types, read from content/empires/Default/
Default_Inventory_Layouts.txt) under its ship-set name, "<folder> <hull>", so
that vehicle sizes naming "[%ShipSet%] <hull>" find them. Each race arranges
the slots in its own way. Keys and slot-type names come from the string
table; the output is deterministic.
"""
import math
import os

import empire_table

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
CELL = 64  # component pictures are drawn in cells of this size
MARGIN = 20


def load_strings():
    table = {}
    with open(os.path.join(CONTENT, "data", "MainStrings.txt"), encoding="cp1252") as f:
        for line in f:
            if ":=" in line:
                key, value = line.split(":=", 1)
                table[key.strip()] = value.strip()
    return table


S = load_strings()
SEC = "Datafile_Inventory_Layout"


def t(entry, section=SEC):
    return S[f"{section} {entry}"]


def slot_key(entry, n):
    return t(entry).replace(t(4), str(n))


def default_layouts():
    """(hull name, [slot type name, ...]) in file order."""
    path = os.path.join(CONTENT, "empires", "Default", "Default_Inventory_Layouts.txt")
    with open(path, encoding="cp1252") as f:
        lines = [line.rstrip("\r\n") for line in f]
    body = lines[lines.index("*BEGIN*") + 3:lines.index("*END*")]
    layouts, current, types = [], None, {}
    for line in body + [""]:
        if ":=" in line:
            key, value = (part.strip() for part in line.split(":=", 1))
            if key == t(2):
                current, types = value, {}
            elif key == t(3):
                count = int(value)
            else:
                for n in range(1, 100):
                    if key == slot_key(7, n):
                        types[n] = value
        elif current is not None:
            layouts.append((current, [types[n] for n in range(1, count + 1)]))
            current = None
    return layouts


# Arrangements: slot number (1..count) and count -> (column, row) in cells,
# fractions allowed.

def staggered(n, count):
    """Rows of four, every other row pushed half a cell right."""
    row = (n - 1) // 4
    return (n - 1) % 4 + (0.5 if row % 2 else 0), row


def ring(n, count):
    """Around a centre cell, the first slot at the top."""
    if count == 1:
        return 1.5, 1.5
    radius = 1.0 + count / 8
    angle = 2 * math.pi * (n - 1) / count - math.pi / 2
    return radius + radius * math.cos(angle), radius + radius * math.sin(angle)


def columns(n, count):
    """Two tall columns side by side, filled top to bottom."""
    rows = (count + 1) // 2
    return (0, n - 1) if n <= rows else (1.25, n - 1 - rows)


def arc(n, count):
    """A falling arc from the upper left."""
    return (n - 1) * 0.9, 1.5 * (1 - math.cos(math.pi * (n - 1) / max(count, 2)))


ARRANGEMENTS = {"staggered": staggered, "ring": ring, "columns": columns, "arc": arc}


def records_for(folder, arrange, layouts):
    kinds = [t(n, "Global") for n in (87, 88, 89)]
    records = []
    for hull, types in layouts:
        record = [(t(2), f"{folder} {hull}"), (t(3), str(len(types)))]
        seen = {kind: 0 for kind in kinds}
        for n, kind in enumerate(types, 1):
            seen[kind] += 1
            column, row = arrange(n, len(types))
            x, y = MARGIN + round(column * CELL), MARGIN + round(row * CELL)
            record += [(slot_key(5, n), f"{x}, {y}"), (slot_key(6, n), f"{kind} {seen[kind]}"),
                       (slot_key(7, n), kind)]
        records.append(record)
    return records


def write(path, comment, records):
    lines = [f"// {comment}", "*BEGIN*", "// Keys as the string table words them; one record per block.", ""]
    for record in records:
        lines += [f"{key} := {value}" for key, value in record] + [""]
    lines += ["*END*", "", ""]
    with open(path, "w", encoding="cp1252", newline="\r\n") as f:
        f.write("\n".join(lines))


def main():
    layouts = default_layouts()
    for empire in empire_table.load():
        folder, arrange = empire["folder"], ARRANGEMENTS[empire["layout"]]
        name = folder.capitalize()
        path = os.path.join(CONTENT, "empires", folder, f"{folder}_inventory_layout.txt")
        write(path, f"Inventory layouts of the {name} ship set.", records_for(folder, arrange, layouts))


if __name__ == "__main__":
    main()
