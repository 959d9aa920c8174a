#!/usr/bin/env python3
"""Writes the text files of the stock empire folders from tools/empire_folders.tsv.

Usage: tools/make_empire_folders.py [CONTENT_FOLDER]

Per folder: the empire definition (<folder>_ai_main.txt), the computer
empire's settings (_ai_general.txt), its diplomatic speech (_ai_speech.txt),
its design names (_design_names.txt) and the model classes of its ship set
(_model_classes.txt). Pictures and inventory layouts come from
make_empire_pictures.py, make_empire_layouts.py and portrait_jpeg. The output
is deterministic (CRLF, Windows-1252).
"""
import os
import sys

import empire_table

DEFAULT = "Default\\Default_"
DESIGN_WORDS = ["Resolve", "Vigil", "Harbinger", "Warden", "Lancer", "Beacon", "Bastion", "Spear"]
HULLS = [("Escort", 8), ("Cruiser", 14), ("Carrier", 20), ("Station", 30)]


def data_file(comment, pairs):
    lines = [f"// {comment}", "*BEGIN*", "", ""] + [f"{k} := {v}".rstrip() + ("" if v else " ")
                                                     for k, v in pairs]
    return lines + ["", "*END*", ""]


def main_file(e):
    f = e["folder"]
    own = lambda suffix: f"{f}\\{f}_{suffix}"
    pairs = [("Computer Choice", "True"), ("Ship Style Choice", "True"),
             ("Second Computer Choice", e["second"]), ("Empire Name", f),
             ("Flag Set Picture", own("flag_set.bmp")), ("Flag Texture", own("flag_texture.bmp")),
             ("Ship Flag Texture", own("flag_texture_ship.bmp")),
             ("Fleet Flag Texture", own("flag_texture_fleet.bmp")),
             ("Race Small Portraits", own("race_smallportraits.bmp")),
             ("Race Portrait", own("race_portrait.bmp")),
             ("Race Large Portrait", own("race_largeportrait.jpg")),
             ("Ship Set Texture", own("shipset_texture.bmp")), ("Ship Set Extra File", ""),
             ("Unit Texture", own("unit_texture.bmp")),
             ("Ship Set Pictures", own("shipset_pictures.bmp")), ("Main Script", ""),
             ("Setup Script", ""), ("AI General File", own("ai_general.txt")),
             ("AI Ministers File", DEFAULT + "AI_Ministers.txt"),
             ("AI Speech File", own("ai_speech.txt")),
             ("AI Strategies File", DEFAULT + "AI_Strategies.txt"),
             ("AI Warp Transit Types File", DEFAULT + "AI_WarpTransitTypes.txt"),
             ("Inventory Layout File", own("inventory_layout.txt")),
             ("Model Class File", own("model_classes.txt")),
             ("Design Names File", own("design_names.txt"))]
    return data_file(f"Empire definition of the {full_name(e)}.", pairs)


def general_file(e):
    pairs = [("Name", full_name(e)), ("Description", e["description"]),
             ("Empire Name", e["empire"]), ("Empire Type", e["type"]),
             ("Leader Name", e["leader"]), ("Leader Title", e["title"]),
             ("Planet Type", e["planet"]), ("Atmosphere", e["atmosphere"]),
             ("Race Name", e["empire"]), ("Race Plural Name", e["plural"]),
             ("Race Planet Type Description", e["planet_desc"]),
             ("Government", e["government"]), ("Society", e["society"]),
             ("Society Description", "The [Race] live by the ways of their society."),
             ("History Description", "The [Race] rose from a single world to reach the stars."),
             ("Empire Description", "The [Empire] looks outward to the galaxy."),
             ("Empire Kind", e["kind"])]
    return data_file(f"Computer empire settings of the {full_name(e)}.", pairs)


def speech_file(e):
    keys = [("Greeting", "greeting"), ("Farewell", "farewell"), ("Treaty Accepted", "accepted"),
            ("Treaty Refused", "refused"), ("War Declared", "war"), ("Peace Offered", "peace")]
    return data_file(f"What the {full_name(e)} says in diplomacy.",
                     [(key, e[column]) for key, column in keys])


def model_class(f, hull, radius):
    z = (radius + 1) // 2
    return [f"Name := {f} {hull}", f"XFile := {f}_{hull.lower()}.x",
            f"Override Texture Filename := {f}_shipset_texture.bmp",
            f"Base Model Radius := {radius}", "Number Of Firing Points := 1",
            "Firing Point 1 X := 0", "Firing Point 1 Y := 0", f"Firing Point 1 Z := {z}",
            "Firing Point 1 Arc Start := 315", "Firing Point 1 Arc End := 45",
            "Number Of Engine Points := 1", "Engine Point 1 X := 0", "Engine Point 1 Y := 0",
            f"Engine Point 1 Z := -{z}", "Engine Point 1 Glow Offset X := 0",
            "Engine Point 1 Glow Offset Y := 0", "Engine Point 1 Glow Offset Z := -1",
            "Engine Point 1 Glow Color := 120,160,255", "Engine Point 1 Glow Radius := 2",
            "Explosion Effect := Small Blast", "Engine Glow Effect := Engine Glow", ""]


def model_file(e):
    f = e["folder"]
    lines = [f"// Model classes of the {f} ship set.", "*BEGIN*", "", ""]
    for hull, radius in HULLS:
        lines += model_class(f, hull, radius)
    return lines + ["*END*", ""]


def full_name(e):
    return f"{e['empire']} {e['type']}"


def write(path, lines):
    with open(path, "w", encoding="cp1252", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(empire_table.ROOT, "content")
    for e in empire_table.load():
        target = os.path.join(content, "empires", e["folder"])
        os.makedirs(target, exist_ok=True)
        name = lambda suffix: os.path.join(target, f"{e['folder']}_{suffix}")
        write(name("ai_main.txt"), main_file(e))
        write(name("ai_general.txt"), general_file(e))
        write(name("ai_speech.txt"), speech_file(e))
        write(name("design_names.txt"), [f"{e['empire']} {word}" for word in DESIGN_WORDS])
        write(name("model_classes.txt"), model_file(e))


if __name__ == "__main__":
    main()
