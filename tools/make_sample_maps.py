#!/usr/bin/env python3
"""Writes the sample text maps of content/maps/ for the map compiler.

Usage: tools/make_sample_maps.py [OUTPUT_FOLDER]   (default: content/maps)

Sample_Small.txt: three linked systems to read and learn the format from.
Sample_Galaxy.txt: 255 systems with every object kind, backgrounds, nebulae
with their special values, system and object abilities and warp links.
The output is the same on every run (no randomness, fixed order).
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

FIRST = ["Ar", "Bel", "Cor", "Dun", "Esk", "Fal", "Gor", "Hal", "Ith", "Jor", "Kel", "Lor",
         "Mir", "Nor", "Orv", "Pel", "Quor", "Ril", "Sar", "Tal"]
SECOND = ["a", "en", "is", "on", "um", "eth", "ar", "ix", "os", "ane", "ir", "ul", "ova"]

STARS = ["Yellow Star", "White Star", "Orange Star", "Red Star", "Blue Giant", "White Dwarf"]
PLANETS = ["Medium Oxygen Rock", "Small Barren Rock", "Large Carbon Dioxide Rock",
           "Hydrogen Gas Giant", "Medium Ocean World", "Small Desert World", "Medium Barren Ice"]
FIELDS = ["Sparse Asteroid Field", "Asteroid Belt", "Dense Asteroid Cluster"]
STORMS = ["Ion Storm", "Radiation Storm"]
KINDS = ["Star System", "Deep Space", "Nebula"]
PICTURES = {"Star System": "System_Yellow.bmp", "Deep Space": "System_Deep.bmp",
            "Nebula": "System_Nebula.bmp"}

# Sectors of a system for its objects, all well inside the system's area.
PLANET_SECTORS = ["1,0", "-1,1", "2,-1", "-2,-1", "0,2", "3,1"]
WARP_SECTORS = ["4,0", "-4,0", "0,-3", "0,3", "3,-2", "-3,2"]


def system_name(n):
    return FIRST[n % len(FIRST)] + SECOND[(n // len(FIRST)) % len(SECOND)]


def ability(prefix, number, description):
    return [
        (prefix + "Number Of Abilities", "1"),
        (prefix + "Ability 1 Type", "Sector Concealment"),
        (prefix + "Ability 1 Description", description),
        (prefix + "Ability 1 Scope", "Own Object"),
        (prefix + "Ability 1 Range Formula", "0"),
        (prefix + "Ability 1 Amount 1 Formula", str(number)),
        (prefix + "Ability 1 Amount 2 Formula", "0"),
    ]


def no_abilities(prefix):
    return [(prefix + "Number Of Abilities", "0")]


def obj(n, kind, location, name, type_name, extra=(), concealing=False):
    p = f"Object {n} "
    lines = [(p + "Kind", kind), (p + "Location", location), (p + "Name", name)]
    lines += list(extra)
    lines.append((p + "Type", type_name))
    prefix = f"Object {n} "
    lines += ability(prefix, 2, "Dust hides what stands here.") if concealing \
        else no_abilities(prefix)
    return lines


def planet_extra(n, seed):
    p = f"Object {n} "
    return [(p + "Resource 1", str(40 + seed * 7 % 60)), (p + "Resource 2", str(30 + seed * 11 % 70)),
            (p + "Resource 3", str(20 + seed * 13 % 80)), (p + "Conditions", str(seed * 9 % 100)),
            (p + "Physical Value 1", str(1 + seed % 5) + ".5"),
            (p + "Physical Value 2", str(10 + seed % 40)), (p + "Physical Value 3", str(seed % 30))]


def field_extra(n, seed):
    p = f"Object {n} "
    return [(p + "Field Resource 1", str(50 + seed % 50)), (p + "Field Resource 2", str(seed % 90)),
            (p + "Field Resource 3", str(10 + seed % 70))]


def warp_extra(n, destination, location):
    p = f"Object {n} "
    return [(p + "Destination", destination), (p + "Destination Location", location)]


def system(name, kind, x, y, seed, objects, backgrounds=0, start=False, nebula=False,
           concealing=False):
    lines = [("Name", name), ("Description", f"The {name} system."), ("Map X", str(x)),
             ("Map Y", str(y)), ("System Kind", kind), ("Picture", PICTURES[kind]),
             ("Type Value", str(seed % 7 + 1)), ("Number Of Backgrounds", str(backgrounds))]
    for b in range(1, backgrounds + 1):
        lines += [(f"Background {b} Position", str(b)), (f"Background {b} Value 1", str(1 + (seed + b) % 4)),
                  (f"Background {b} Value 2", str(1 + (seed * b) % 4)),
                  (f"Background {b} Picture", f"Background_Stars_0{1 + (seed + b) % 4}.bmp")]
    lines += [("Homeworld Allowed", "True" if kind == "Star System" else "False"),
              ("Start System", "True" if start else "False"),
              ("Warp Point Inner Distance", "110"), ("Warp Point Outer Distance", "140")]
    if nebula:
        lines += [("Number Of Nebula Names", "2"), ("Nebula Name 1", f"{name} Veil"),
                  ("Nebula Name 2", f"{name} Shroud"), ("Nebula Value 1", str(seed % 5)),
                  ("Nebula Value 2", str(seed % 3 + 1)), ("Nebula Real 1", "0.25"),
                  ("Nebula Real 2", "1.5"), ("Nebula Real 3", "2"), ("Nebula Real 4", "0.75"),
                  ("Nebula Text", "Nebula_Glow.bmp")]
    else:
        lines.append(("Number Of Nebula Names", "0"))
    lines += ability("", 1, "The system's dust hides its ships.") if concealing \
        else no_abilities("")
    lines.append(("Number Of Objects", str(len(objects))))
    for o in objects:
        lines += o
    return lines


def galaxy_links(count):
    """Warp links: a ring plus a chord every fifth system, each link both ways."""
    links = {n: [] for n in range(count)}
    def link(a, b):
        if b not in links[a]:
            links[a].append(b)
            links[b].append(a)
    for n in range(count):
        link(n, (n + 1) % count)
    for n in range(0, count, 5):
        link(n, (n + 17) % count)
    return links


def galaxy():
    count = 255
    links = galaxy_links(count)
    # 255 distinct places on the 67 x 49 quadrant map: a 17 x 15 lattice.
    places = [(2 + 4 * (n % 17), 2 + 3 * (n // 17)) for n in range(count)]
    records = []
    for n in range(count):
        name = system_name(n)
        kind = KINDS[0] if n % 6 < 4 else KINDS[1 + n % 2]
        objects = []
        number = 1
        if kind == "Star System":
            objects.append(obj(number, "Star", "0,0", f"{name}", STARS[n % len(STARS)]))
            number += 1
            for p in range(n % 3 + 1):
                objects.append(obj(number, "Planet", PLANET_SECTORS[p], f"{name} {'I' * (p + 1)}",
                                   PLANETS[(n + p) % len(PLANETS)], planet_extra(number, n + p),
                                   concealing=(n + p) % 9 == 0))
                number += 1
        if n % 4 == 1:
            objects.append(obj(number, "Asteroid Field", PLANET_SECTORS[4], f"{name} Belt",
                               FIELDS[n % len(FIELDS)], field_extra(number, n)))
            number += 1
        if n % 5 == 2 or kind == "Nebula":
            objects.append(obj(number, "Storm", PLANET_SECTORS[5], "", STORMS[n % len(STORMS)],
                               concealing=True))
            number += 1
        for w, d in enumerate(links[n]):
            back = links[d].index(n)
            objects.append(obj(number, "Warp Point", WARP_SECTORS[w], "",
                               "Warp Point" if (n + d) % 11 else "Unstable Warp Point",
                               warp_extra(number, system_name(d), WARP_SECTORS[back])))
            number += 1
        x, y = places[n]
        records.append(system(name, kind, x, y, n, objects, backgrounds=n % 4,
                              start=kind == "Star System" and n % 16 == 0,
                              nebula=kind == "Nebula", concealing=n % 7 == 3))
    return records


def small():
    sol = system("Orvane", "Star System", 20, 20, 1, [
        obj(1, "Star", "0,0", "Orvane", "Yellow Star"),
        obj(2, "Planet", "1,0", "Orvane Prime", "Medium Oxygen Rock", planet_extra(2, 3)),
        obj(3, "Warp Point", "4,0", "", "Warp Point", warp_extra(3, "Belmira", "-4,0")),
    ], backgrounds=1, start=True)
    bel = system("Belmira", "Nebula", 30, 24, 2, [
        obj(1, "Storm", "2,-1", "", "Ion Storm", concealing=True),
        obj(2, "Warp Point", "-4,0", "", "Warp Point", warp_extra(2, "Orvane", "4,0")),
        obj(3, "Warp Point", "0,3", "", "Warp Point", warp_extra(3, "Kelth", "0,-3")),
    ], nebula=True, concealing=True)
    kel = system("Kelth", "Deep Space", 26, 32, 3, [
        obj(1, "Asteroid Field", "-1,1", "Kelth Belt", "Asteroid Belt", field_extra(1, 4)),
        obj(2, "Warp Point", "0,-3", "", "Warp Point", warp_extra(2, "Belmira", "0,3")),
    ])
    return [sol, bel, kel]


def write(path, title, records):
    out = [f"// {title}", "*BEGIN*", "", ""]
    for i, record in enumerate(records):
        if i:
            out.append("")
        out += [f"{key} := {value}" for key, value in record]
    out += ["", "*END*", ""]
    with open(path, "wb") as f:
        f.write("\r\n".join(out).encode("cp1252"))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content", "maps")
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "Sample_Small.txt"),
          "A small text map: three systems joined by warp points.", small())
    write(os.path.join(folder, "Sample_Galaxy.txt"),
          "A text map of 255 systems with every kind of object.", galaxy())


if __name__ == "__main__":
    main()
