#!/usr/bin/env python3
"""Writes the ship and facility data files of content/data/ from the tables below.

Usage: tools/gen-shipdata.py

Keys and enumeration names are taken from content/data/MainStrings.txt, so the
files always use the string table's wording; run it again after that wording
changes. The output is deterministic: the same tables give the same bytes.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "content", "data")
ROMAN = ["", "I", "II", "III", "IV", "V", "VI"]


def load_strings():
    table = {}
    with open(os.path.join(DATA, "MainStrings.txt"), encoding="cp1252") as f:
        for line in f:
            if ":=" in line:
                key, value = line.split(":=", 1)
                table[key.strip()] = value.strip()
    return table


S = load_strings()


def t(section, n):
    return S[f"{section} {n}"]


def numbered(section, template, placeholder, n):
    return t(section, template).replace(t(section, placeholder), str(n))


# Ability type -> string-table entry of Abilities_Const.
RUNS = [(0, 41, 19), (43, 59, 62), (60, 65, 81), (66, 83, 89), (85, 101, 108), (103, 138, 125),
        (140, 186, 165), (187, 212, 216), (213, 214, 87), (215, 218, 161), (219, 222, 212),
        (223, 224, 79), (225, 227, 242), (228, 239, 251)]


def ability_name(kind):
    for first, last, entry in RUNS:
        if first <= kind <= last:
            return t("Abilities_Const", entry + kind - first)
    raise KeyError(kind)


SCOPE_OWN = t("Abilities_Const", 1)
SCOPE_SECTOR_OWN = t("Abilities_Const", 4)
SCOPE_SYSTEM_OWN = t("Abilities_Const", 12)
SCOPE_GALAXY_OWN = t("Abilities_Const", 16)

# Ability types by number, as the rules read them.
TO_HIT_BONUS, ARMOUR_LEVEL, DAMAGE_THRESHOLD = 15, 16, 19
COST_PERCENT, SIZE_PERCENT, STRUCTURE_PERCENT = 20, 22, 24
WEAPON_ACCURACY, WEAPON_RANGE_BONUS, WEAPON_DAMAGE_PERCENT = 30, 31, 32
SHIP_BRIDGE, CREW_CAPACITY, LIFE_SUPPORT, SCAN_RANGE = 45, 46, 62, 63
ALLOYS_MINING, CRYSTALS_MINING, ENGINE_THRUST = 69, 70, 72
PLAGUE_CURE = 82
COLONISE_ROCK, COLONISE_ICE, COLONISE_GAS, COLONISE_OCEAN, COLONISE_DESERT = 85, 86, 87, 88, 89
POPULATION_CAPACITY, CALMING_PRESENCE, COLONY_GROWTH, COLONY_LOYALTY = 90, 97, 98, 99
ISOTOPES_OUTPUT, RESEARCH_OUTPUT, RESEARCH_EFFICIENCY, SPACEPORT = 108, 109, 112, 114
ANGER_SOOTHING, INTELLIGENCE_OUTPUT, INTELLIGENCE_EFFICIENCY = 119, 128, 131
SENSOR_LEVEL, SENSOR_RANGE, SHIELD_STRENGTH = 142, 143, 145
CONSTRUCTION_RATE, CONSTRUCTION_PERCENT, CARGO_CAPACITY = 156, 157, 167
SUPPLY_GENERATION, SUPPLY_STORAGE, CARGO_REPAIR, COMPONENT_REPAIR = 172, 174, 175, 176
TRADE_AGREEMENT, LAUNCHES_UNIT_TYPE, RECOVERS_UNIT_TYPE = 183, 184, 185
GROUND_MOVEMENT, SUPPLY_DEPOT = 223, 230

# What a report says of an ability: [Amount] stands for amount 1, [Value] for amount 2.
DESCRIBE = {
    TO_HIT_BONUS: "Hits [Amount] percent more often.",
    ARMOUR_LEVEL: "Armour of level [Amount].",
    DAMAGE_THRESHOLD: "Each hit loses [Amount] damage on this armour.",
    SHIP_BRIDGE: "Commands the ship.",
    CREW_CAPACITY: "Quarters for [Amount] crew.",
    LIFE_SUPPORT: "Air and water for [Amount] crew.",
    SCAN_RANGE: "Identifies ships within [Amount] sectors.",
    ALLOYS_MINING: "Mines alloys at [Amount] percent of the planet's richness.",
    CRYSTALS_MINING: "Grows crystals at [Amount] percent of the planet's richness.",
    ENGINE_THRUST: "Thrust [Amount].",
    PLAGUE_CURE: "Cures plagues up to level [Amount].",
    POPULATION_CAPACITY: "Room for [Amount] more population.",
    CALMING_PRESENCE: "Lowers anger by [Amount] each turn.",
    COLONY_GROWTH: "Population growth rises by [Amount].",
    COLONY_LOYALTY: "Loyalty rises by [Amount] more each turn.",
    ISOTOPES_OUTPUT: "Produces [Amount] isotopes each turn.",
    RESEARCH_OUTPUT: "Produces [Amount] research points each turn.",
    RESEARCH_EFFICIENCY: "Research of the planet rises by [Amount] percent.",
    SPACEPORT: "Brings the income of the system's colonies to the empire.",
    ANGER_SOOTHING: "Soothes anger by [Amount] each turn.",
    INTELLIGENCE_OUTPUT: "Produces [Amount] intelligence points each turn.",
    INTELLIGENCE_EFFICIENCY: "Intelligence work of the planet rises by [Amount] percent.",
    SENSOR_LEVEL: "Sensor level [Amount].",
    SENSOR_RANGE: "Sensor range [Amount] sectors.",
    SHIELD_STRENGTH: "[Value] shield points.",
    CONSTRUCTION_RATE: lambda resource: f"Builds with [Value] {t('Global', 92 + resource).lower()} each turn.",
    CONSTRUCTION_PERCENT: "Builds [Amount] percent faster.",
    CARGO_CAPACITY: "[Amount] cargo space.",
    SUPPLY_GENERATION: "Makes [Amount] supplies each turn.",
    SUPPLY_STORAGE: "Stores [Amount] supplies.",
    CARGO_REPAIR: "Repairs [Amount] points of units and facilities in cargo each turn.",
    COMPONENT_REPAIR: "Repairs [Amount] points of ship components each turn.",
    TRADE_AGREEMENT: "Trade treaties yield [Amount] percent more.",
    LAUNCHES_UNIT_TYPE: "Launches [Value] units of its type at a time.",
    RECOVERS_UNIT_TYPE: "Takes units of its type back aboard.",
    GROUND_MOVEMENT: "Ground movement [Amount].",
    SUPPLY_DEPOT: "Hands out up to [Amount] supplies each turn in the system.",
}
COLONISE_TEXT = "Founds colonies on {} worlds."


def described(kind, scope, amount1, amount2=0):
    """An ability entry of the abilities helper with the report text of its type."""
    text = DESCRIBE[kind]
    return kind, text(amount1) if callable(text) else text, scope, amount1, amount2


def abilities(lines, entries, group=None):
    """entries: (type, description, scope, amount 1, amount 2)."""
    def key(entry, n=None):
        if group is not None:
            entry = 15 if entry == 1 else entry + 13
        text = t("Abilities_Inherent", entry)
        if group is not None:
            text = text.replace(t("Abilities_Inherent", 22), str(group))
        if n is not None:
            text = text.replace(t("Abilities_Inherent", 2), str(n))
        return text
    lines.append((key(1), str(len(entries))))
    for n, (kind, description, scope, amount1, amount2) in enumerate(entries, 1):
        lines += [(key(3, n), ability_name(kind)), (key(4, n), description), (key(5, n), scope),
                  (key(6, n), "0"), (key(7, n), str(amount1)), (key(8, n), str(amount2))]


def no_requirements(lines):
    lines.append((t("Datafile_Requirements", 1), "0"))


def cost(lines, r1, r2, r3):
    lines += [(t("Datafile_ResourceCost", 1), r1), (t("Datafile_ResourceCost", 2), r2),
              (t("Datafile_ResourceCost", 3), r3)]


def write(name, comment, records):
    out = [f"// {comment}", "*BEGIN*", "// Keys as the string table words them; one record per block.", ""]
    for record in records:
        out += [f"{key} := {value}" for key, value in record]
        out.append("")
    out += ["*END*", "", ""]
    text = "\r\n".join(out)
    assert "\t" not in text
    with open(os.path.join(DATA, name), "wb") as f:
        f.write(text.encode("cp1252"))


# ---- Shield and armour levels ----
SHIELD_LEVELS = ["Light Shielding", "Standard Shielding", "Heavy Shielding", "Phased Shielding"]
ARMOR_LEVELS = ["Plate Armour", "Composite Armour", "Ablative Armour", "Crystal Armour"]


def shield_and_armor_levels():
    sec = "Datafile_ShieldAndArmorLevels"
    records = []
    for count_key, template, names in ((3, 4, SHIELD_LEVELS), (7, 8, ARMOR_LEVELS)):
        r = [(t(sec, count_key), str(len(names)))]
        r += [(numbered(sec, template, 5, n), name) for n, name in enumerate(names, 1)]
        records.append(r)
    write("ShieldAndArmorLevels.txt", "Orvandel shield and armour levels: record 1 shields, record 2 armour.", records)


# ---- Ship experience ----
EXPERIENCE_BONUS_KEY = 1


def ship_experience():
    sec = "Datafile_ShipExperienceLevels"
    types = [
        ("Standard Training", "Crews learn at the usual pace.", 1.0,
         [("Green", 0), ("Trained", 100), ("Seasoned", 300), ("Veteran", 700), ("Elite", 1500)]),
        ("Academy Drill", "Crews drilled hard before launch learn faster in battle.", 1.25,
         [("Cadet", 0), ("Drilled", 80), ("Hardened", 250), ("Veteran", 600), ("Elite", 1300)]),
    ]
    records = []
    for name, description, factor, ladder in types:
        r = [(t(sec, 2), name), (t(sec, 3), description)]
        for k in range(1, 14):
            r.append((t(sec, 7 + k), f"{factor * (1 + (k % 4) * 0.25):.2f}"))
        r.append((t(sec, 4), str(len(ladder))))
        for i, (level, threshold) in enumerate(ladder, 1):
            r += [(numbered(sec, 6, 5, i), level), (numbered(sec, 7, 5, i), str(threshold))]
            # Amount 2 keys the bonus: of bonuses with one key only the highest counts.
            bonus = [(TO_HIT_BONUS, f"{level} crews hit [Amount] percent more often.", SCOPE_OWN,
                      (i - 1) * 5, EXPERIENCE_BONUS_KEY)] if i > 1 else []
            abilities(r, bonus, group=i)
        records.append(r)
    write("ShipExperience.txt", "Orvandel experience types and crew ladders.", records)


# ---- Vehicle unit types ----
# Vehicle capabilities by number, as the rules use them.
MOVES, LAUNCHES, RETURNS, MINE = 1, 2, 3, 12
LAUNCHES_IN_COMBAT, JOINS_FLEETS, GROUND_FIGHTER = 14, 15, 19
STAYS_IN_PLACE, LANDS_AS_TROOPS, HIDDEN, NO_SUPPLIES, ENTERS_COMBAT = 25, 26, 28, 31, 32


def capability_name(number):
    entry = {29: 409, 30: 411, 31: 442, 32: 443}.get(number, 201 + number)
    return t("Global", entry)


UNIT_TYPES = [  # name, launch limit, capabilities
    ("Fighter", 40, [MOVES, LAUNCHES, RETURNS, LAUNCHES_IN_COMBAT, ENTERS_COMBAT]),
    ("Troop", 20, [MOVES, GROUND_FIGHTER, LANDS_AS_TROOPS, ENTERS_COMBAT]),
    ("Mine", 60, [LAUNCHES, MINE, STAYS_IN_PLACE, HIDDEN, NO_SUPPLIES]),
    ("Satellite", 10, [LAUNCHES, STAYS_IN_PLACE, NO_SUPPLIES, ENTERS_COMBAT]),
    ("Drone", 30, [MOVES, LAUNCHES, RETURNS, LAUNCHES_IN_COMBAT, JOINS_FLEETS, ENTERS_COMBAT]),
]


def vehicle_unit_types():
    sec = "Datafile_VehicleUnitTypes"
    records = []
    for n, (name, limit, capabilities) in enumerate(UNIT_TYPES):
        r = [(t(sec, 2), name)]
        left = n * 0.2
        r += [(t(sec, 3), "0"), (t(sec, 4), f"{left:.1f}"), (t(sec, 5), "0.2"), (t(sec, 6), f"{left + 0.2:.1f}")]
        r += [(t(sec, 7), str(limit)), (t(sec, 8), str(len(capabilities)))]
        r += [(numbered(sec, 10, 9, i), capability_name(c)) for i, c in enumerate(capabilities, 1)]
        records.append(r)
    write("VehicleUnitTypes.txt", "Orvandel unit types: the small craft that ships and planets carry.", records)


# ---- Vehicle sizes ----
SIZES = [  # name, label, vehicle type, capacity, cost scale, description
    ("Scout Hull", "Scout", "Ship", 100, 1, "A light, fast hull for exploring and watching."),
    ("Escort Hull", "Escort", "Ship", 180, 2, "A small warship that guards convoys."),
    ("Frigate Hull", "Frigate", "Ship", 260, 3, "The workhorse of small fleets."),
    ("Destroyer Hull", "Destroyer", "Ship", 360, 4, "A fast hull with room for heavy weapons."),
    ("Cruiser Hull", "Cruiser", "Ship", 500, 6, "A long-range hull that fights alone."),
    ("Battleship Hull", "Battleship", "Ship", 700, 9, "A heavy line ship."),
    ("Dreadnought Hull", "Dreadnought", "Ship", 1000, 13, "The largest hull a shipyard can lay down."),
    ("Outpost Base", "Outpost", "Base", 400, 4, "A small station that holds a position."),
    ("Station Base", "Station", "Base", 900, 8, "A defence station for a colony."),
    ("Citadel Base", "Citadel", "Base", 1800, 14, "A huge fortress in orbit."),
    ("Light Fighter Frame", "Fighter", "Fighter", 20, 0.2, "A one-seat fighter."),
    ("Heavy Fighter Frame", "Heavy Fighter", "Fighter", 35, 0.4, "A fighter with room for heavier guns."),
    ("Troop Pod", "Troops", "Troop", 30, 0.3, "A drop pod that lands troops."),
    ("Mine Casing", "Mine", "Mine", 15, 0.1, "A casing that waits for passing ships."),
    ("Satellite Frame", "Satellite", "Satellite", 50, 0.5, "An orbital platform that guards a planet."),
    ("Drone Frame", "Drone", "Drone", 40, 0.4, "A crewless craft that flies on its own."),
]


# Speed is the summed engine thrust divided by the hull's divisor, a hundredth of its
# capacity: a bigger hull needs more engines for the same speed.
HULL_ABILITIES = {"Troop Pod": [(GROUND_MOVEMENT, "1.5")]}


def vehicle_sizes():
    sec = "Datafile_VehicleSize"
    records = []
    for n, (name, label, vtype, capacity, scale, description) in enumerate(SIZES, 1):
        slug = label.replace(" ", "")
        r = [(t(sec, 4), name), (t(sec, 5), label), (t(sec, 6), description), (t(sec, 7), ""),
             (t(sec, 8), vtype), (t(sec, 9), "10"),
             (t(sec, 10), f"{capacity} / 10"), (t(sec, 11), f"{capacity} + [%Level%] * {max(capacity // 10, 1)}"),
             (t(sec, 12), f"{capacity / 100:g}"), (t(sec, 13), f"{scale}"), (t(sec, 14), str(n - 1))]
        ship_set = t(sec, 35)
        names = [f"{ship_set}_{slug}_Portrait.bmp", f"Default_{slug}_Portrait.bmp", "",
                 f"{ship_set}_{slug}.bmp", f"Default_{slug}.bmp", "",
                 f"{ship_set}_{slug}_Ship_Portrait.bmp", f"Default_{slug}_Ship_Portrait.bmp", "",
                 f"{ship_set} {name}", name, "",
                 f"{ship_set} {label}", label, ""]
        r += [(t(sec, 15 + i), value) for i, value in enumerate(names)]
        column, row = (n - 1) % 8, (n - 1) // 8
        r += [(t(sec, 30), f"{row * 0.125:.3f}"), (t(sec, 31), f"{column * 0.125:.3f}"),
              (t(sec, 32), f"{(row + 1) * 0.125:.3f}"), (t(sec, 33), f"{(column + 1) * 0.125:.3f}")]
        # Bigger hulls turn and accelerate more slowly: steeper losses per kT.
        for base, per_point, first in ((36, 0.001, (0.0008, 0.0002, 0.0004)), (43, 0.002, (0.0022, 0.0002, 0.0004))):
            mins = 50 if base == 36 else 53
            r.append((t(sec, base), f"{per_point}"))
            for i, b in enumerate(first):
                r += [(t(sec, base + 1 + 2 * i), f"{b}"), (t(sec, base + 2 + 2 * i), f"{b / 2000:.2e}"),
                      (t(sec, mins + i), f"{b / 2}")]
        r += [(t(sec, 56), "True"), (t(sec, 57), "True" if vtype != "Base" else "False")]
        cost(r, f"{int(60 * scale)} + [%Level%] * {int(20 * scale) or 1}", f"{int(30 * scale)} + [%Level%] * {int(10 * scale) or 1}", "0")
        no_requirements(r)
        abilities(r, [described(kind, SCOPE_OWN, amount) for kind, amount in HULL_ABILITIES.get(name, [])])
        records.append(r)
    write("VehicleSizes.txt", "Orvandel hulls of ships, bases and units, from small to huge.", records)
    layouts()


def layouts():
    sec = "Datafile_Inventory_Layout"
    records = []
    for name, label, vtype, capacity, *_ in SIZES:
        slots = max(3, min(12, capacity // 80))
        r = [(t(sec, 2), name), (t(sec, 3), str(slots))]
        for i in range(1, slots + 1):
            kind = 1 if i % 3 == 1 else 2 if i % 3 == 2 else 3
            r += [(numbered(sec, 5, 4, i), f"{20 + ((i - 1) % 4) * 64}, {20 + ((i - 1) // 4) * 64}"),
                  (numbered(sec, 6, 4, i), f"{t('Global', 86 + kind)} {i}"),
                  (numbered(sec, 7, 4, i), t("Global", 86 + kind))]
        records.append(r)
    path = os.path.join(ROOT, "content", "empires", "Default")
    os.makedirs(path, exist_ok=True)
    global DATA
    saved, DATA = DATA, path
    write("Default_Inventory_Layouts.txt", "Orvandel inventory layouts of the default ship set.", records)
    DATA = saved


# ---- Damage types ----
EFFECT = {k: t("Datafile_DamageTypes", 23 + k) for k in range(1, 15)}
DAMAGE_TYPES = [
    # name, description, shields stop, armour stops, vehicle percents, shield entries,
    # armour entries, structure, cargo, planet, factor, restricted, effects
    ("Kinetic", "Plain damage that shields and armour absorb.", False, False, [], [], [],
     100, 100, 0.25, 0, False, []),
    ("Shield Piercing", "Part of the hit slips past shields untouched.", False, False, [],
     [(1, 50, 100), (2, 40, 100), (3, 25, 100), (4, 10, 100)], [], 100, 100, 0.25, 0, False, []),
    ("Armour Piercing", "Punches through armour plating.", False, False, [], [],
     [(1, 60, 100), (2, 45, 100), (3, 30, 100), (4, 15, 100)], 100, 100, 0.25, 0, False, []),
    ("Ion", "Overloads shields but leaves hulls whole.", False, True, [],
     [(1, 0, 200), (2, 0, 175), (3, 0, 150), (4, 0, 125)], [], 0, 0, 0, 0, False, []),
    ("Flak", "Bursts that shred small craft and barely scratch large hulls.", False, False,
     [("Ship", 25), ("Base", 10), ("Fighter", 200), ("Drone", 175), ("Mine", 150), ("Satellite", 100),
      ("Torpedo", 200)], [], [],
     100, 50, 0, 0, False, []),
    ("Repulsor", "Pushes the target away from the firing ship.", True, False, [], [], [],
     0, 0, 0, 0, False, [(3, 1)]),
    ("Tractor", "Pulls the target towards the firing ship.", True, False, [], [], [],
     0, 0, 0, 0, False, [(4, 1)]),
    ("Scatter", "Throws the target to a random point nearby.", True, False, [], [], [],
     0, 0, 0, 0, False, [(5, 1)]),
    ("Shield Sapping", "Drains the target's shields into the firing ship's own.", False, False, [],
     [], [], 0, 0, 0, 0, False, [(12, 1)]),
    ("Disruptor", "Jams the target's weapons for a short while.", True, False, [], [], [],
     0, 0, 0, 0, False, [(6, 400), (7, 200)]),
    ("Boarding", "Sends boarding parties to take the target over.", True, False,
     [("Ship", 100), ("Base", 100)], [], [], 0, 0, 0, 0, True, [(8, 1)]),
    ("Shield Stripping", "Tears the shields off in one blow.", False, False, [], [], [],
     0, 0, 0, 0, False, [(11, 100)]),
]


def damage_types():
    sec = "Datafile_DamageTypes"
    records = []
    for n, (name, description, stop_s, stop_a, vts, shields, armours, structure, cargo, planet,
            factor, restricted, effects) in enumerate(DAMAGE_TYPES, 1):
        r = [(t(sec, 2), name), (t(sec, 3), description), (t(sec, 4), str(n)),
             (t(sec, 17), str(stop_s)), (t(sec, 18), str(stop_a)), (t(sec, 5), str(len(vts)))]
        for i, (vt, pct) in enumerate(vts, 1):
            r += [(numbered(sec, 7, 6, i), vt), (numbered(sec, 8, 6, i), str(pct))]
        r.append((t(sec, 9), str(len(shields))))
        for i, (level, bypass, pct) in enumerate(shields, 1):
            r += [(numbered(sec, 10, 6, i), SHIELD_LEVELS[level - 1]), (numbered(sec, 11, 6, i), str(bypass)),
                  (numbered(sec, 38, 6, i), str(pct))]
        r.append((t(sec, 12), str(len(armours))))
        for i, (level, bypass, pct) in enumerate(armours, 1):
            r += [(numbered(sec, 39, 6, i), ARMOR_LEVELS[level - 1]), (numbered(sec, 41, 6, i), str(bypass)),
                  (numbered(sec, 40, 6, i), str(pct))]
        r += [(t(sec, 14), str(structure)), (t(sec, 15), str(cargo)), (t(sec, 16), str(planet)),
              (t(sec, 19), str(factor)), (t(sec, 42), str(restricted)), (t(sec, 20), str(len(effects)))]
        for i, (kind, amount) in enumerate(effects, 1):
            r += [(numbered(sec, 22, 21, i), EFFECT[kind]), (numbered(sec, 23, 21, i), str(amount))]
        no_requirements(r)
        abilities(r, [])
        records.append(r)
    write("DamageTypes.txt", "Orvandel damage types: what a hit does to shields, armour and hull.", records)


# ---- Component enhancements ----
ENHANCEMENTS = [  # name, label, vehicle types, abilities (type, amount)
    ("Reinforced Mount", "R", "Ship, Base", [(STRUCTURE_PERCENT, 25), (COST_PERCENT, 10)], "Structure of the component rises by a quarter."),
    ("Compact Mount", "C", "Ship, Base, Satellite", [(SIZE_PERCENT, -20), (COST_PERCENT, 15)], "The component takes a fifth less space."),
    ("Long Range Mount", "L", "Ship, Base", [(WEAPON_RANGE_BONUS, 20), (COST_PERCENT, 20)], "Weapons reach further."),
    ("Heavy Mount", "H", "Base", [(WEAPON_DAMAGE_PERCENT, 30), (SIZE_PERCENT, 25)], "Weapons hit harder but take more room."),
    ("Targeting Mount", "T", "Ship, Base, Fighter", [(WEAPON_ACCURACY, 10), (COST_PERCENT, 10)], "Weapons aim better."),
    ("Economy Mount", "E", "Ship, Base, Fighter, Drone", [(COST_PERCENT, -25), (STRUCTURE_PERCENT, -10)], "Cheaper, a little weaker."),
]


def component_enhancements():
    sec = "Datafile_ShipCompEnhancement"
    records = []
    for n, (name, label, vtypes, modifiers, summary) in enumerate(ENHANCEMENTS, 1):
        r = [(t(sec, 2), name), (t(sec, 3), summary), (t(sec, 4), ""), (t(sec, 5), str(n)),
             (t(sec, 6), label), (t(sec, 7), "5"), (t(sec, 8), vtypes)]
        abilities(r, [(kind, summary, SCOPE_OWN, f"{amount} * [%Level%]", 0) for kind, amount in modifiers])
        no_requirements(r)
        records.append(r)
    write("ComponentEnhancements.txt", "Orvandel component enhancements (mounts).", records)


# ---- Components ----
SLOT = {k: t("Global", 86 + k) for k in (1, 2, 3)}
KIND = {k: t("Global", 98 + k) for k in range(6)}  # 0 none, 1 weapon, 2 point defence, 4 warhead
WEAPON_TYPE = {0: t("Global", 98), **{k: t("Global", 103 + k) for k in (1, 2, 3, 4)}}  # 0 none,
# 1 bolt, 2 beam, 3 torpedo, 4 guided
SHIPS = "Ship, Base"
ALL_HULLS = "Ship, Base, Satellite, Drone, Fighter"

# Non-weapon families: name, levels, type name, group, slots, hulls, size, structure,
# value formula, cost (alloys), description, abilities (type, amount 1 formula[, amount 2 formula])
def shield_level(level):
    """Amount 1 of a shield: the name of its shield level, the best level for the highest ones."""
    return f'"{SHIELD_LEVELS[min(level, len(SHIELD_LEVELS)) - 1]}"'


EQUIPMENT = [
    ("Plate Armour", 5, "Armour", 1, SLOT[2], ALL_HULLS, "10", "40 + [%Level%] * 20", "0",
     "15 + [%Level%] * 8", "Layers of hardened alloy that soak up damage.",
     [(ARMOUR_LEVEL, f'"{ARMOR_LEVELS[0]}"'), (DAMAGE_THRESHOLD, "[%Level%]")]),
    ("Deflector Shield", 5, "Shield", 2, SLOT[3], SHIPS, "20", "10", "30 + [%Level%] * 15",
     "40 + [%Level%] * 15", "Projects a field that turns aside incoming fire.",
     [(SHIELD_STRENGTH, shield_level, "[%Level%] * 20")]),
    ("Ion Drive", 5, "Engine", 3, SLOT[3], "Ship, Fighter, Drone", "10", "10", "1",
     "25 + [%Level%] * 10", "Pushes the ship through space; more drives mean more speed.",
     [(ENGINE_THRUST, "[%Level%] + 2")]),
    ("Sensor Array", 4, "Sensor", 4, SLOT[1], ALL_HULLS, "10", "10", "0",
     "30 + [%Level%] * 15", "Finds ships and planets at a distance.",
     [(SENSOR_LEVEL, "[%Level%] + 1"), (SENSOR_RANGE, "[%Level%] + 1")]),
    ("Supply Tank", 3, "Supply", 5, SLOT[3], SHIPS, "20", "10", "0",
     "10 + [%Level%] * 5", "Stores the fuel and stores a ship needs far from home.",
     [(SUPPLY_STORAGE, "500 * [%Level%]")]),
    ("Cargo Hold", 3, "Cargo", 6, SLOT[3], SHIPS, "30", "10", "0",
     "15 + [%Level%] * 5", "Carries goods, units and population.", [(CARGO_CAPACITY, "50 * [%Level%]")]),
    ("Crew Quarters", 1, "Crew", 7, SLOT[3], SHIPS, "10", "10", "0",
     "10", "Room and air for the crew.", [(CREW_CAPACITY, "20"), (LIFE_SUPPORT, "20")]),
    ("Command Bridge", 1, "Bridge", 8, SLOT[3], SHIPS, "10", "10", "0",
     "20", "Where the captain commands the ship.", [(SHIP_BRIDGE, "1")]),
    ("Fighter Bay", 3, "Bay", 10, SLOT[3], SHIPS, "50", "20 + [%Level%] * 10", "0",
     "40 + [%Level%] * 20", "Holds fighters, launches them into battle and takes them back aboard.",
     [(CARGO_CAPACITY, "100 * [%Level%]"), (LAUNCHES_UNIT_TYPE, '"Fighter"', "[%Level%] + 1"),
      (RECOVERS_UNIT_TYPE, '"Fighter"', "0")]),
    ("Drone Bay", 2, "Bay", 10, SLOT[3], SHIPS, "50", "20 + [%Level%] * 10", "0",
     "45 + [%Level%] * 20", "Holds drones, sends them out and takes them back aboard.",
     [(CARGO_CAPACITY, "100 * [%Level%]"), (LAUNCHES_UNIT_TYPE, '"Drone"', "[%Level%]"),
      (RECOVERS_UNIT_TYPE, '"Drone"', "0")]),
    ("Troop Bay", 3, "Bay", 11, SLOT[3], SHIPS, "40", "20 + [%Level%] * 10", "0",
     "30 + [%Level%] * 15", "Quarters for troops on their way to land on an enemy world.",
     [(CARGO_CAPACITY, "100 * [%Level%]")]),
    ("Mine Rack", 3, "Bay", 12, SLOT[3], SHIPS, "40", "20 + [%Level%] * 10", "0",
     "30 + [%Level%] * 15", "Holds mines and drops them into space one by one.",
     [(CARGO_CAPACITY, "80 * [%Level%]"), (LAUNCHES_UNIT_TYPE, '"Mine"', "[%Level%] * 2")]),
    ("Satellite Rack", 2, "Bay", 12, SLOT[3], SHIPS, "50", "20 + [%Level%] * 10", "0",
     "35 + [%Level%] * 15", "Holds satellites and sets them in orbit.",
     [(CARGO_CAPACITY, "120 * [%Level%]"), (LAUNCHES_UNIT_TYPE, '"Satellite"', "1")]),
    ("Combat Armour", 3, "Armour", 1, SLOT[2], "Troop", "5", "15 + [%Level%] * 10", "0",
     "5 + [%Level%] * 3", "Plates and padding that keep a soldier alive under fire.",
     [(ARMOUR_LEVEL, f'"{ARMOR_LEVELS[1]}"'), (DAMAGE_THRESHOLD, "[%Level%]")]),
]
COLONY_MODULES = [("Rocky World Colony Module", "Rock", COLONISE_ROCK),
                  ("Ice World Colony Module", "Ice", COLONISE_ICE),
                  ("Gas Giant Colony Module", "Gas", COLONISE_GAS),
                  ("Ocean World Colony Module", "Ocean", COLONISE_OCEAN),
                  ("Desert World Colony Module", "Desert", COLONISE_DESERT)]
DESCRIBE.update({kind: COLONISE_TEXT.format(world.lower()) for _, world, kind in COLONY_MODULES})


class Weapon:
    """One weapon family. space and ground are the maximum-damage formulas of the two combat modes
    (None: the weapon has no such mode); they trade range against damage."""

    def __init__(self, family, levels, wtype, damage, targets, space, ground, reload, description,
                 kind=1, hulls=SHIPS, size=None, cost=None, structure=None):
        self.family, self.levels, self.wtype, self.damage = family, levels, wtype, damage
        self.targets, self.space, self.ground, self.reload = targets, space, ground, reload
        self.description, self.kind, self.hulls, self.structure = description, kind, hulls, structure
        self.size = size or ("20" if wtype in (1, 2) else "30")
        self.cost = cost


WEAPONS = [
    Weapon("Mass Driver", 5, 1, "Kinetic", "Ship, Base, Planet, Satellite",
           "Max(0, 14 + [%Level%] * 4 - [%Range%] * 0.08)", "Max(0, 10 + [%Level%] * 3 - [%Range%] * 0.1)",
           "10", "Fires dense slugs at high speed; good at any range.", hulls="Ship, Base, Satellite"),
    Weapon("Laser Beam", 5, 2, "Kinetic", "Ship, Base, Planet, Satellite",
           "Max(0, 26 + [%Level%] * 6 - [%Range%] * 0.3)", "Max(0, 18 + [%Level%] * 4 - [%Range%] * 0.3)",
           "12", "A short-range beam that hits hard up close.", hulls="Ship, Base, Satellite"),
    Weapon("Plasma Torpedo", 4, 3, "Armour Piercing", "Ship, Base, Planet",
           "Max(0, 40 + [%Level%] * 10 - [%Range%] * 0.1)", None, "30",
           "A slow bolt of plasma that burns through armour."),
    Weapon("Seeker Missile", 4, 4, "Kinetic", "Ship, Base, Planet, Satellite, Drone",
           "Max(0, 20 + [%Level%] * 5 - [%Range%] * 0.02)", None, "20",
           "A guided missile that chases its target over long ranges."),
    Weapon("Ion Cannon", 3, 1, "Ion", "Ship, Base, Planet, Satellite",
           "Max(0, 30 + [%Level%] * 8 - [%Range%] * 0.15)", None, "15",
           "Overloads shields without harming the hull."),
    Weapon("Point Defence Cannon", 3, 1, "Flak", "Fighter, Drone, Mine, Torpedo",
           "Max(0, 12 + [%Level%] * 3 - [%Range%] * 0.2)", None, "5",
           "A rapid-fire gun that clears away small craft and incoming torpedoes.", kind=2),
    Weapon("Tractor Beam", 2, 2, "Tractor", "Ship, Satellite, Drone",
           "Max(0, 10 + [%Level%] * 5 - [%Range%] * 0.05)", None, "20", "Draws the target closer."),
    Weapon("Repulsor Beam", 2, 2, "Repulsor", "Ship, Satellite, Drone",
           "Max(0, 10 + [%Level%] * 5 - [%Range%] * 0.05)", None, "20", "Drives the target away."),
    Weapon("Shield Sapper", 2, 2, "Shield Sapping", "Ship, Base",
           "Max(0, 10 + [%Level%] * 4 - [%Range%] * 0.1)", None, "25",
           "Drains the target's shields into your own."),
    Weapon("Boarding Tube", 1, 1, "Boarding", "Ship, Base", "Max(0, 5 - [%Range%] * 0.2)", None, "40",
           "Sends marines across at point-blank range."),
    # Small craft: fighters, drones and satellites.
    Weapon("Fighter Cannon", 3, 1, "Kinetic", "Ship, Base, Fighter, Drone, Satellite, Mine",
           "Max(0, 8 + [%Level%] * 3 - [%Range%] * 0.25)", None, "8",
           "A light rapid-fire gun for small craft; deadly only up close.",
           hulls="Fighter, Drone, Satellite", size="5", cost="10 + [%Level%] * 5",
           structure="5 + [%Level%] * 2"),
    Weapon("Micro Missile", 2, 4, "Kinetic", "Ship, Base, Fighter, Drone, Satellite",
           "Max(0, 14 + [%Level%] * 5 - [%Range%] * 0.05)", None, "25",
           "A small guided missile that fighters and drones carry under their wings.",
           hulls="Fighter, Drone", size="10", cost="15 + [%Level%] * 6", structure="5 + [%Level%] * 2"),
    # Troops: weapons of the ground battle.
    Weapon("Pulse Rifle", 3, 1, "Kinetic", "Troop, Ground Structure",
           None, "Max(0, 6 + [%Level%] * 3 - [%Range%] * 0.4)", "6",
           "The soldier's own weapon: quick bursts of charged pellets at short range.",
           hulls="Troop", size="5", cost="5 + [%Level%] * 3", structure="5 + [%Level%] * 2"),
    Weapon("Field Cannon", 2, 1, "Armour Piercing", "Troop, Ground Structure",
           None, "Max(0, 16 + [%Level%] * 6 - [%Range%] * 0.2)", "18",
           "A heavy gun carried by a squad; slow to reload, it breaks fortifications.",
           hulls="Troop", size="15", cost="12 + [%Level%] * 6", structure="10 + [%Level%] * 4"),
    # Mines: a warhead fires no shot; it bursts when a ship comes close.
    Weapon("Proximity Warhead", 3, 0, "Kinetic", "Ship, Base",
           "Max(0, 40 + [%Level%] * 20 - [%Range%] * 2)", "Max(0, 40 + [%Level%] * 20 - [%Range%] * 2)",
           "100", "A charge that bursts when an enemy ship passes close by.", kind=4, hulls="Mine",
           size="10", cost="8 + [%Level%] * 4", structure="5 + [%Level%] * 2"),
]


def component_common(r, name, description, picture, levels, size, structure, value, resource1,
                     hulls, slots, tags, type_name, group, ability_list):
    sec = "Datafile_ShipComponent"
    r += [(t(sec, 14), name), (t(sec, 15), description), (t(sec, 16), str(picture)),
          (t(sec, 17), str(levels)), (t(sec, 18), structure), (t(sec, 19), size),
          (t(sec, 20), value), (t(sec, 21), "0")]
    cost(r, resource1, f"Round(({resource1}) / 4)", "0")
    r += [(t(sec, 22), hulls), (t(sec, 23), slots), (t(sec, 24), tags), (t(sec, 25), type_name),
          (t(sec, 26), str(group))]
    no_requirements(r)
    abilities(r, [described(kind, SCOPE_OWN, *amounts) for kind, *amounts in ability_list])


def weapon_keys(r, weapon, n, level):
    """The weapon part of one component record; n is the family's place in WEAPONS."""
    sec = "Datafile_ShipComponent"
    lvl = lambda text: text.replace("[%Level%]", str(level))
    r += [(t(sec, 27), KIND[weapon.kind]), (t(sec, 66), weapon.family), (t(sec, 28), weapon.targets),
          (t(sec, 29), f'"{weapon.damage}"')]
    for first_key, maximum in ((34, weapon.space), (63, weapon.ground)):
        if maximum:
            r += [(t(sec, first_key), f"Round(({lvl(maximum)}) / 2)"), (t(sec, first_key + 1), lvl(maximum)),
                  (t(sec, first_key + 2), f"{level * 5} - [%Range%] * 0.05")]
    family = weapon.family
    r += [(t(sec, 37), f"Max({weapon.reload} - {level}, 2)"), (t(sec, 38), WEAPON_TYPE[weapon.wtype]),
          (t(sec, 39), f"{family} Shot"), (t(sec, 56), f"{family} Ground Shot"),
          (t(sec, 40), f"{t(sec, 67)} {family} Impact"), (t(sec, 41), f"{family}.wav")]
    if weapon.wtype == 1:
        r.append((t(sec, 42), f"{0.05 + level * 0.01:.2f}"))
    elif weapon.wtype == 2:
        r += [(t(sec, 43), f"{200 - n * 10},{60 + n * 20},{255 - n * 15}"),
              (t(sec, 44), "1000"), (t(sec, 45), "0.05")]
    elif weapon.wtype in (3, 4):
        r.append((t(sec, 46), f"0.02 + {level} * 0.004"))
        if weapon.wtype == 4:
            r.append((t(sec, 49), "0.002"))
        r += [(t(sec, 47), f"{5 + level * 3}"), (t(sec, 48), f"{level * 5}")]


def components():
    sec = "Datafile_ShipComponent"
    records = []
    picture = 0
    for (family, levels, type_name, group, slots, hulls, size, structure, value, resource1,
         description, ability_list) in EQUIPMENT:
        for level in range(1, levels + 1):
            picture += 1
            name = family if levels == 1 else f"{family} {ROMAN[level]}"
            lvl = lambda text: text(level) if callable(text) else text.replace("[%Level%]", str(level))
            r = []
            component_common(r, name, description, picture, 0, size, lvl(structure), lvl(value),
                             lvl(resource1), hulls, slots, type_name, type_name, group,
                             [(k, *map(lvl, amounts)) for k, *amounts in ability_list])
            r.append((t(sec, 27), KIND[0]))
            records.append(r)
    for name, kind, colonise in COLONY_MODULES:
        picture += 1
        r = []
        component_common(r, name, f"Carries settlers to found a colony on a {kind.lower()} world.",
                         picture, 1, "100", "20", "0", "200", "Ship", SLOT[3], f"Colony, {kind}",
                         "Colony Module", 9, [(colonise, "1")])
        r.append((t(sec, 27), KIND[0]))
        records.append(r)
    for n, weapon in enumerate(WEAPONS):
        for level in range(1, weapon.levels + 1):
            picture += 1
            name = weapon.family if weapon.levels == 1 else f"{weapon.family} {ROMAN[level]}"
            lvl = lambda text: text.replace("[%Level%]", str(level))
            resource1 = lvl(weapon.cost) if weapon.cost else f"{30 + level * 15 + n * 5}"
            structure = lvl(weapon.structure) if weapon.structure else f"{20 + level * 5}"
            r = []
            component_common(r, name, weapon.description, picture, 0, weapon.size, structure,
                             "0", resource1, weapon.hulls, f"{SLOT[1]}, {SLOT[3]}", "Weapon", weapon.family,
                             20 + n, [])
            weapon_keys(r, weapon, n, level)
            records.append(r)
    write("Components.txt", "Orvandel ship components: armour, shields, engines, sensors, supply, cargo, bays, colony modules and weapons.", records)


# ---- Facilities ----
BASIC, ADVANCED = "Facility Cost Basic", "Facility Cost Advanced"
DEFENCE_BONUS_KEY = 2
RATE = "150 * [%Level%]"
FACILITIES = [  # name, group, description, cost base, abilities (type, amount 1[, amount 2])
    ("Mineral Extractor I", "Resource Extraction", "Digs alloy ores from the planet's crust.", BASIC,
     [(ALLOYS_MINING, "10 * [%Level%]")]),
    ("Crystal Farm I", "Resource Extraction", "Grows crystals in the planet's mineral springs.", BASIC,
     [(CRYSTALS_MINING, "10 * [%Level%]")]),
    ("Isotope Refinery", "Resource Extraction", "Refines isotopes from the planet's rocks.", BASIC,
     [(ISOTOPES_OUTPUT, "10 * [%Level%]")]),
    ("Deep Core Mine", "Resource Extraction", "Reaches the riches far below the surface.", ADVANCED,
     [(ALLOYS_MINING, "20 * [%Level%]")]),
    ("Orbital Skimmer", "Resource Extraction", "Skims isotopes from the gases of the upper atmosphere.",
     ADVANCED, [(ISOTOPES_OUTPUT, "20 * [%Level%]")]),
    ("Research Centre I", "Research", "Scientists at work on new technologies.", BASIC,
     [(RESEARCH_OUTPUT, "10 * [%Level%]")]),
    ("Research Institute", "Research", "A great centre of learning.", ADVANCED,
     [(RESEARCH_EFFICIENCY, "10 * [%Level%]")]),
    ("Observatory", "Research", "Studies the stars and what lies between them.", BASIC,
     [(RESEARCH_OUTPUT, "5 * [%Level%]"), (SENSOR_RANGE, "[%Level%] + 1")]),
    ("Intelligence Bureau", "Intelligence", "Trains agents and gathers secrets.", BASIC,
     [(INTELLIGENCE_OUTPUT, "10 * [%Level%]")]),
    ("Counter Intelligence Office", "Intelligence", "Hunts foreign agents and sharpens the planet's own.",
     BASIC, [(INTELLIGENCE_EFFICIENCY, "10 * [%Level%]")]),
    ("Listening Post", "Intelligence", "Overhears the ships that pass through the system.", BASIC,
     [(SCAN_RANGE, "[%Level%] + 2")]),
    ("Shipyard I", "Construction", "Builds ships and bases.", ADVANCED,
     [(CONSTRUCTION_RATE, resource, RATE) for resource in (1, 2, 3)]),
    ("Orbital Shipyard", "Construction", "Builds the largest hulls in orbit.", ADVANCED,
     [(CONSTRUCTION_RATE, resource, f"2 * {RATE}") for resource in (1, 2, 3)]),
    ("Unit Factory", "Construction", "Speeds the building of fighters, troops, mines and drones.", BASIC,
     [(CONSTRUCTION_PERCENT, "10 * [%Level%]")]),
    ("Space Port", "Trade", "Moves the goods of the system's colonies to the rest of the empire.", BASIC,
     [(SPACEPORT, "1")]),
    ("Trade Exchange", "Trade", "Where merchants meet and deals are made.", BASIC,
     [(TRADE_AGREEMENT, "5 * [%Level%]")]),
    ("Planetary Shield I", "Defence", "Shields the planet from bombardment.", ADVANCED,
     [(SHIELD_STRENGTH, f'"{SHIELD_LEVELS[1]}"', "200 * [%Level%]")]),
    ("Weapon Battery", "Defence", "Fire control that helps the planet's guns hit ships in orbit.", BASIC,
     [(TO_HIT_BONUS, "5 * [%Level%]", DEFENCE_BONUS_KEY)]),
    ("Fighter Base", "Defence", "Hangars for the fighters that defend the planet.", BASIC,
     [(CARGO_CAPACITY, "100 * [%Level%]")]),
    ("Barracks", "Defence", "Houses the planet's garrison.", BASIC,
     [(CARGO_CAPACITY, "50 * [%Level%]")]),
    ("Colony Hub I", "Population", "The heart of a new colony: its stores and its watch on the sky.",
     BASIC, [(SUPPLY_GENERATION, "100 * [%Level%]"), (SUPPLY_STORAGE, "500 * [%Level%]"),
             (SENSOR_LEVEL, "[%Level%] + 1")]),
    ("Habitat Dome", "Population", "Room for more people to live.", BASIC,
     [(POPULATION_CAPACITY, "2 * [%Level%]")]),
    ("Arcology", "Population", "A city in one building.", ADVANCED,
     [(POPULATION_CAPACITY, "4 * [%Level%]")]),
    ("Medical Centre", "Population", "Keeps the population healthy and growing.", BASIC,
     [(COLONY_GROWTH, "2 * [%Level%]"), (PLAGUE_CURE, "[%Level%]")]),
    ("Amphitheatre", "Happiness", "Entertains the people.", BASIC,
     [(CALMING_PRESENCE, "[%Level%]")]),
    ("Public Gardens", "Happiness", "A calm place for the people to rest.", BASIC,
     [(ANGER_SOOTHING, "[%Level%]")]),
    ("Monument", "Happiness", "Reminds the people of the empire's greatness.", BASIC,
     [(COLONY_LOYALTY, "2 * [%Level%]")]),
    ("Supply Depot", "Logistics", "Makes supplies and hands them to the empire's ships in the system.",
     BASIC, [(SUPPLY_DEPOT, "200 * [%Level%]"), (SUPPLY_GENERATION, "200 * [%Level%]"),
             (SUPPLY_STORAGE, "1000 * [%Level%]")]),
    ("Repair Dock", "Logistics", "Repairs damaged ships and the units and facilities they carry.",
     ADVANCED, [(COMPONENT_REPAIR, "100 * [%Level%]"), (CARGO_REPAIR, "50 * [%Level%]")]),
]
# Abilities that the rules ask at a place wider than their own planet: the income link of a
# system, the empire's trade and the repair of what stands in the planet's sector.
FACILITY_SCOPES = {SPACEPORT: SCOPE_SYSTEM_OWN, TRADE_AGREEMENT: SCOPE_GALAXY_OWN,
                   COMPONENT_REPAIR: SCOPE_SECTOR_OWN, CARGO_REPAIR: SCOPE_SECTOR_OWN}


def facilities():
    sec = "Datafile_Facility"
    records = []
    for n, (name, group, description, cost_formula, ability_list) in enumerate(FACILITIES, 1):
        r = [(t(sec, 4), name), (t(sec, 5), description), (t(sec, 6), group),
             (t(sec, 7), f"Facility {group}"), (t(sec, 8), str(n)), (t(sec, 9), "0"),
             (t(sec, 10), "500 + [%Level%] * 250"), (t(sec, 11), "10")]
        second = "[%Level%] * 50 + 80" if cost_formula == BASIC else "[%Level%] * 130 + 200"
        cost(r, cost_formula, second, "0")
        no_requirements(r)
        abilities(r, [described(kind, FACILITY_SCOPES.get(kind, SCOPE_OWN), *amounts)
                      for kind, *amounts in ability_list])
        records.append(r)
    write("Facilities.txt", "Orvandel facilities that colonies build.", records)


if __name__ == "__main__":
    shield_and_armor_levels()
    ship_experience()
    vehicle_unit_types()
    vehicle_sizes()
    damage_types()
    component_enhancements()
    components()
    facilities()
