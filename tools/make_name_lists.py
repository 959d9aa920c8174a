#!/usr/bin/env python3
"""Writes the name lists the computer-empire set-up draws from.

RaceNames.txt, EmperorNames.txt and EmpireNames.txt are built from our own
syllables with a fixed seed, so a run always gives the same files;
EmpireTypes.txt, EmperorTitles.txt, TreatyNames.txt, AllianceNames.txt and
RacePhysicalTypes.txt are short lists written by hand, as are the general
design-name files of data/designnames (names the game gives new designs).
Run from the repository root: tools/make_name_lists.py
"""
import random
from pathlib import Path

DATA = Path("content/data")

ONSETS = ["b", "br", "d", "dr", "f", "g", "gr", "h", "k", "kr", "l", "m", "n", "p", "qu",
          "r", "s", "sh", "sk", "t", "th", "tr", "v", "vr", "z", "zh", "c", "ph", "y", "x"]
VOWELS = ["a", "e", "i", "o", "u", "ae", "ai", "ei", "ou", "y", "ia", "eo"]
CODAS = ["", "", "", "n", "r", "l", "s", "th", "k", "x", "m", "sh", "v", "nd", "rn", "sk"]
ENDINGS = ["", "", "ar", "en", "ir", "on", "ul", "ith", "ani", "ese", "ari", "oth", "ui"]

EMPIRE_TYPES = [
    "Ascendancy", "Assembly", "Authority", "Cabal", "Coalition", "Collective", "Combine",
    "Commonwealth", "Compact", "Concord", "Confederacy", "Conclave", "Consortium",
    "Directorate", "Dominion", "Dynasty", "Enclave", "Federation", "Guild", "Hegemony",
    "Hierarchy", "Imperium", "League", "Mandate", "Matriarchy", "Monarchy", "Order",
    "Pact", "Protectorate", "Realm", "Regency", "Republic", "Sovereignty", "Syndicate",
    "Theocracy", "Triumvirate", "Union", "Unity",
]
EMPEROR_TITLES = [
    "Archon", "Autarch", "Chancellor", "Consul", "Director", "Doge", "Elder", "Exarch",
    "First Speaker", "Grand Marshal", "Hierarch", "High Admiral", "Keeper", "Magister",
    "Matriarch", "Overseer", "Patriarch", "Premier", "President", "Prime", "Provost",
    "Regent", "Sovereign", "Steward", "Supreme Voice", "Tribune", "Warden", "Voice of Many",
]

TREATY_NAMES = [
    "Accord of Open Lanes", "Amber Compact", "Ashfall Understanding", "Beacon Agreement",
    "Bright Harbour Pact", "Charter of Quiet Borders", "Cinder Truce", "Clearwater Protocol",
    "Covenant of Shared Stars", "Deep Orbit Accord", "Drifting Line Treaty", "Ember Concord",
    "Far Reach Agreement", "First Light Pact", "Frostgate Understanding", "Glass Moon Accord",
    "Harvest Ring Treaty", "High Tide Compact", "Iron Lantern Truce", "Long Night Accord",
    "Meridian Charter", "Mirror Gate Pact", "Nine Lights Agreement", "Open Hand Treaty",
    "Pale Horizon Accord", "Quiet Sun Compact", "Red Dust Truce", "Silver Wake Treaty",
    "Slow River Pact", "Starfall Protocol", "Stillwater Accord", "Twin Beacon Charter",
    "Warm Current Agreement", "White Arc Covenant",
]
ALLIANCE_NAMES = [
    "Alliance of the Outer Ring", "Ashen Circle", "Azure Compact", "Banner of Dawn",
    "Blue Lantern League", "Brightwater Union", "Circle of Nine Suns", "Coalition of the Veil",
    "Concord of Free Worlds", "Crimson Accord", "Deepwell Fellowship", "Emerald Assembly",
    "Fellowship of the Long Road", "Gilded Chain", "Grey Harbour League", "Hearthlight Union",
    "Iron Circle", "Lantern Bearers", "League of the Silent Gate", "Morning Star Pact",
    "Northern Reach Union", "Pale Crown League", "Quiet Orbit Fellowship", "Silver Circle",
    "Stellar Brotherhood", "Sunward Compact", "Tidecallers", "United Frontier",
    "Wardens of the Rim", "Wayfarers' League",
]
RACE_PHYSICAL_TYPES = [
    "Amphibious", "Avian", "Crystalline", "Feathered", "Fungoid", "Furred", "Gaseous",
    "Insectoid", "Lithic", "Mammalian", "Many-limbed", "Molluscoid", "Photosynthetic",
    "Reptilian", "Scaled", "Serpentine", "Shelled", "Silicate", "Six-legged", "Soft-bodied",
    "Spined", "Tentacled", "Two-legged", "Vegetal", "Winged",
]

# The general design-name files: file name -> names.
DESIGN_NAME_FILES = {
    "Stellar_Names.txt": [
        "Aldebrin", "Bright Vega", "Canopus Star", "Corona", "Dawnstar", "Eventide", "Farlight",
        "Firmament", "Halo", "Lodestar", "Meridian", "Morning Light", "Nadir", "Nightfall",
        "Polaris Gate", "Quasar", "Radiance", "Solstice", "Starwake", "Zenith",
    ],
    "Virtue_Names.txt": [
        "Constancy", "Courage", "Diligence", "Endurance", "Fidelity", "Fortitude", "Honour",
        "Justice", "Mercy", "Patience", "Prudence", "Resolve", "Steadfast", "Temperance",
        "Valour", "Vigilance",
    ],
    "Wild_Names.txt": [
        "Blue Heron", "Grey Wolf", "Hawkwind", "Ironback", "Lynx", "Nightjar", "Osprey",
        "Red Fox", "Sable", "Stag", "Stormcrow", "Swift", "Thornback", "Wildcat", "Wolverine",
        "Wyvern",
    ],
}


def word(rng, syllables):
    """Open syllables with a closing consonant only at the end."""
    text = "".join(rng.choice(ONSETS) + rng.choice(VOWELS) for _ in range(syllables))
    return text + rng.choice(CODAS)


def invented_names(rng, count, syllables, ending=True):
    names = set()
    while len(names) < count:
        name = word(rng, rng.choice(syllables))
        if ending and not name[-1] in "aeiouy":
            name += rng.choice(ENDINGS)
        if 4 <= len(name) <= 9 and not any(c * 2 in name for c in "aeiouy"):
            names.add(name.capitalize())
    return sorted(names)


def write_list(name, lines):
    text = "\r\n".join(lines) + "\r\n"
    (DATA / name).write_bytes(text.encode("cp1252"))


def main():
    rng = random.Random(20261216)
    write_list("RaceNames.txt", invented_names(rng, 640, [2, 2, 3]))
    write_list("EmperorNames.txt", invented_names(rng, 120, [2, 3], ending=False))
    write_list("EmpireNames.txt", invented_names(rng, 120, [2, 3]))
    write_list("EmpireTypes.txt", sorted(EMPIRE_TYPES))
    write_list("EmperorTitles.txt", sorted(EMPEROR_TITLES))
    write_list("TreatyNames.txt", sorted(TREATY_NAMES))
    write_list("AllianceNames.txt", sorted(ALLIANCE_NAMES))
    write_list("RacePhysicalTypes.txt", sorted(RACE_PHYSICAL_TYPES))
    (DATA / "designnames").mkdir(exist_ok=True)
    for name, names in DESIGN_NAME_FILES.items():
        write_list("designnames/" + name, sorted(names))


if __name__ == "__main__":
    main()
