#!/usr/bin/env python3
"""Writes the text files of the stock empire folders from tools/empire_folders.tsv.

Usage: tools/make_empire_folders.py [CONTENT_FOLDER]

Per folder: the empire definition (<folder>_ai_main.txt), the computer
empire's settings (_ai_general.txt), its diplomatic speech (_ai_speech.txt, from make_speech_files.py),
its design names (_design_names.txt), the three descriptions the player
set-up's description page loads (_descriptions.txt: biology, society and
history, one a line, with the race's and the empire's name placeholders)
and the model classes of its ship set
(_model_classes.txt), whose radii and points come from the hull shapes of
make_models/hull_shapes.py that the models are made of. Pictures and
inventory layouts come from make_empire_pictures.py, make_empire_layouts.py
and portrait_jpeg; the models from make_models. The output is deterministic
(CRLF, Windows-1252).
"""
import os
import sys

import empire_table
import make_speech_files

sys.path.insert(0, os.path.join(empire_table.ROOT, "tools", "make_models"))
import hull_shapes  # noqa: E402

DEFAULT = "Default\\Default_"
DESIGN_WORDS = ["Resolve", "Vigil", "Harbinger", "Warden", "Lancer", "Beacon", "Bastion", "Spear"]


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
    """The folder's speech file, as make_speech_files.py writes it."""
    return make_speech_files.folder_speech(e, make_speech_files.read_strings())


def point_number(v):
    text = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def point_keys(prefix, n, position):
    return [f"{prefix} {n} {axis} := {point_number(v)}" for axis, v in zip("XYZ", position)]


def model_class(f, size):
    """One hull size's class: its own model, the model's radius and the
    firing, engine and light points of the same shape the model is made of."""
    shape = hull_shapes.hull_shape(f, size)
    radius = shape.radius()
    large = radius >= 14
    lines = [f"Name := {f} {size}", f"XFile := {hull_shapes.model_file_name(f, size)}",
             f"Override Texture Filename := {f}_shipset_texture.bmp",
             f"Base Model Radius := {point_number(radius)}",
             "Firing Flash Color := 255,220,160",
             f"Explosion Effect := {'Large Blast' if large else 'Small Blast'}",
             f"Explosion Radius := {point_number(radius * 1.5)}",
             "Light Point Effect := Running Light", "Engine Glow Effect := Engine Glow",
             "Firing Flare Effect := Firing Flare",
             f"Number Of Firing Points := {len(shape.firing)}"]
    for n, (p, start, end) in enumerate(shape.firing, 1):
        lines += point_keys("Firing Point", n, p)
        lines += [f"Firing Point {n} Arc Start := {point_number(start)}",
                  f"Firing Point {n} Arc End := {point_number(end)}"]
    lines.append(f"Number Of Engine Points := {len(shape.engines)}")
    for n, (p, offset, glow) in enumerate(shape.engines, 1):
        lines += point_keys("Engine Point", n, p)
        lines += [f"Engine Point {n} Glow Offset {axis} := {point_number(v)}"
                  for axis, v in zip("XYZ", offset)]
        lines += [f"Engine Point {n} Glow Color := 120,160,255",
                  f"Engine Point {n} Glow Radius := {point_number(glow)}"]
    lines.append(f"Number Of Lights := {len(shape.lights)}")
    for n, p in enumerate(shape.lights, 1):
        lines += point_keys("Light Point", n, p)
    return lines + [""]


def model_file(e):
    f = e["folder"]
    lines = [f"// Model classes of the {f} ship set: one for every hull size.", "*BEGIN*", "", ""]
    for size in hull_shapes.size_names():
        lines += model_class(f, size)
    return lines + ["*END*", ""]


def full_name(e):
    return f"{e['empire']} {e['type']}"


def descriptions_file(e):
    """Biology, society and history; [Name] stands for the race's name and
    [Empire] for the empire's full name, filled in when the entry is kept."""
    return [
        f"The [Name] thrive on {e['planet_desc'][0].lower() + e['planet_desc'][1:]}"
        f" and breathe {e['atmosphere'].lower()}.",
        f"{e['description']} Their people live as the {e['society']}.",
        f"Under the {e['government']}, the [Empire] grew from the homeworld of the"
        f" {e['plural']} to a power among the stars.",
    ]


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
        write(name("descriptions.txt"), descriptions_file(e))
        write(name("model_classes.txt"), model_file(e))


if __name__ == "__main__":
    main()
