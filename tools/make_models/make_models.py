#!/usr/bin/env python3
"""Writes every 3-D model that a model class file of the content tree names,
as a text .x file, and the textures of the stellar models.

Usage: make_models.py CONTENT_FOLDER RUN_FOLDER

The stellar classes (data/XFileClasses_*.txt) and the combat's classes
(data/Combat_*XFileClasses.txt) get their models and textures in
RUN_FOLDER/pictures/models/, and so does every picture the ground surface
details (data/Combat_Ground_Surface_Details.txt) name, but for the two
pictures of each building, which show its model in RUN_FOLDER/pictures/
facilities/; each ship set's classes
(empires/<set>/<set>_model_classes.txt) get their models in
RUN_FOLDER/empires/<set>/, textured with the set's own texture. The shapes
come from hull_shapes.py; a model a class file names that no shape makes is
an error. Files whose bytes would not change are left alone, so the same run
always gives the same files with the same times.
"""
import functools
import glob
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import combat_shapes  # noqa: E402
import combat_textures  # noqa: E402
import hull_shapes  # noqa: E402
import model_pictures  # noqa: E402
import stellar_textures  # noqa: E402
from pixel_canvas import write_if_changed  # noqa: E402

# Material: name, diffuse grey, specular grey, power, emissive colour.
SHIP_MATERIALS = [("Hull", 1.0, 0.35, 16.0, (0.0, 0.0, 0.0)),
                  ("Fitting", 0.75, 0.2, 8.0, (0.0, 0.0, 0.0)),
                  ("Nozzle", 0.6, 0.1, 4.0, (0.45, 0.55, 0.9))]
STELLAR_MATERIALS = {"star_sphere.x": [("Surface", 1.0, 0.0, 1.0, (1.0, 1.0, 1.0))],
                     "planet_sphere.x": [("Surface", 1.0, 0.1, 8.0, (0.0, 0.0, 0.0))],
                     "asteroid.x": [("Surface", 0.9, 0.05, 4.0, (0.0, 0.0, 0.0))]}
STELLAR_TEXTURES = {"star_sphere.x": "Yellow_Star.bmp", "planet_sphere.x": "Rocky_Planet.bmp",
                    "asteroid.x": "Asteroid.bmp"}


def fail(text):
    sys.exit(f"make_models: {text}")


# ---- Reading the model class files ----

def class_values(path, key):
    """The values of one key in every record of a data file."""
    values = []
    with open(path, encoding="cp1252") as f:
        for line in f:
            name, sep, value = line.partition(":=")
            if sep and name.strip() == key and value.strip():
                values.append(value.strip())
    return values


# ---- Meshes ----

@functools.lru_cache(maxsize=1 << 14)
def number(v):
    text = f"{v:.4f}"
    return "0.0000" if text == "-0.0000" else text


def normalised(v):
    n = hull_shapes.length(v)
    return (0.0, 0.0, 1.0) if n < 1e-12 else hull_shapes.scale(v, 1.0 / n)


@functools.lru_cache(maxsize=1 << 14)
def key_of(p):
    """The point rounded, so that corners a hair apart count as one; a mesh
    asks for its points many times over, so the latest are kept."""
    return tuple(map(round, p, (5, 5, 5)))


def planar_uv(p, radius):
    """Texture coordinates of a hull point: the texture laid over the hull
    seen from above, tilted a little by height so that the sides vary."""
    return (0.5 + (p[0] + 0.3 * p[2]) / (2 * radius), 0.5 - (p[1] + 0.3 * p[2]) / (2 * radius))


# Polygons of a smooth part whose faces meet at a sharper angle than this
# keep apart normals at their common corners (a crease).
CREASE_COS = math.cos(math.radians(50))


def corner_normals(part):
    """Per polygon corner, the normal shared with the neighbouring polygons
    of the part that meet it at a gentle angle (the polygon's own for a flat
    part)."""
    faces = [hull_shapes.newell_normal(points) for points, _ in part.polygons]
    units = [normalised(n) for n in faces]
    if not part.smooth:
        return [[u] * len(points) for u, (points, _) in zip(units, part.polygons)]
    around = {}
    for n, (points, _) in enumerate(part.polygons):
        for p in points:
            around.setdefault(key_of(p), []).append(n)
    corners = []
    for n, (points, _) in enumerate(part.polygons):
        row = []
        for p in points:
            total = (0.0, 0.0, 0.0)
            for m in around[key_of(p)]:
                if hull_shapes.dot(units[m], units[n]) >= CREASE_COS:
                    total = hull_shapes.add(total, faces[m])
            row.append(normalised(total))
        corners.append(row)
    return corners


def mesh_of(shape):
    """Vertices (position, normal, uv) and faces (vertex numbers, material);
    corners of one part with the same position, normal and uv share a vertex."""
    radius = shape.radius()
    vertices, faces = [], []
    for part in shape.parts:
        shared = {}
        for (points, uvs), normals in zip(part.polygons, corner_normals(part)):
            uvs = uvs or [planar_uv(p, radius) for p in points]
            indices = []
            for p, n, uv in zip(points, normals, uvs):
                k = key_of(p) + key_of(n) + key_of(uv)
                if k not in shared:
                    vertices.append((p, n, uv))
                    shared[k] = len(vertices) - 1
                indices.append(shared[k])
            faces.append((indices, part.material))
    if len(vertices) > 65536:
        fail("a mesh has more vertices than 16-bit numbers reach")
    return vertices, faces


def vector_list(rows, width):
    return [";".join(map(number, row[:width])) + ";" + ("," if i + 1 < len(rows) else ";")
            for i, row in enumerate(rows)]


def face_list(faces):
    last = len(faces) - 1
    return [f"{len(ix)};" + ",".join(str(i) for i in ix) + (";," if n < last else ";;")
            for n, (ix, _) in enumerate(faces)]


def material_block(material, texture):
    name, diffuse, specular, power, emissive = material
    grey = lambda v, count: ";".join(number(v) for _ in range(count))  # noqa: E731
    return [f"Material {name} {{", f" {grey(diffuse, 3)};{number(1.0)};;", f" {number(power)};",
            f" {grey(specular, 3)};;", " " + ";".join(number(c) for c in emissive) + ";;",
            " TextureFilename {", f'  "{texture}";', " }", "}"]


def x_file(name, shape, materials, texture):
    """The text .x file of one model: a frame holding one mesh."""
    vertices, faces = mesh_of(shape)
    lines = ["xof 0303txt 0032", f"// {name}: made by tools/make_models.", "",
             f"Frame {name} {{", " FrameTransformMatrix {",
             "  " + ",".join(number(1.0 if r == c else 0.0) for r in range(4) for c in range(4))
             + ";;", " }", f" Mesh {name}_Mesh {{", f"  {len(vertices)};"]
    lines += ["  " + row for row in vector_list([v[0] for v in vertices], 3)]
    lines += [f"  {len(faces)};"] + ["  " + row for row in face_list(faces)]
    lines += ["  MeshNormals {", f"   {len(vertices)};"]
    lines += ["   " + row for row in vector_list([v[1] for v in vertices], 3)]
    lines += [f"   {len(faces)};"] + ["   " + row for row in face_list(faces)] + ["  }"]
    lines += ["  MeshTextureCoords {", f"   {len(vertices)};"]
    lines += ["   " + row for row in vector_list([v[2] for v in vertices], 2)] + ["  }"]
    lines += ["  MeshMaterialList {", f"   {len(materials)};", f"   {len(faces)};"]
    lines += [f"   {m}" + ("," if n + 1 < len(faces) else ";") for n, (_, m) in enumerate(faces)]
    for material in materials:
        lines += ["   " + row for row in material_block(material, texture)]
    lines += ["  }", " }", "}", ""]
    return "\r\n".join(lines).encode("ascii")


# ---- The two kinds of model ----

@functools.cache
def drawn(drawing):
    """The bytes of a texture drawing; the stellar and the combat models share
    some textures, which are drawn once."""
    return drawing()


def write_stellar(content, run):
    folder = os.path.join(run, "pictures", "models")
    models, textures = set(), set()
    for path in sorted(glob.glob(os.path.join(content, "data", "XFileClasses_*.txt"))):
        models.update(class_values(path, "XFile"))
        for key in ("Override Texture Filename", "Transparent Texture Filename"):
            textures.update(class_values(path, key))
    for model in sorted(models):
        if model not in hull_shapes.STELLAR_MODELS:
            fail(f"no shape makes the stellar model {model}")
        name = os.path.splitext(model)[0]
        data = x_file(name, hull_shapes.STELLAR_MODELS[model](), STELLAR_MATERIALS[model],
                      STELLAR_TEXTURES[model])
        write_if_changed(os.path.join(folder, model), data)
        textures.add(STELLAR_TEXTURES[model])
    for texture in sorted(textures):
        if texture not in stellar_textures.TEXTURES:
            fail(f"no drawing makes the stellar texture {texture}")
        write_if_changed(os.path.join(folder, texture), drawn(stellar_textures.TEXTURES[texture]))


def picture_values(path):
    """Every picture file the ground surface details name as a value, but for
    the buildings' pictures, which are facility pictures."""
    pictures = set()
    with open(path, encoding="cp1252") as f:
        for line in f:
            key, sep, value = line.partition(":=")
            if key.startswith("Building "):
                continue
            if sep and value.strip().lower().endswith(".bmp"):
                pictures.add(value.strip())
    return pictures


def write_combat(content, run):
    folder = os.path.join(run, "pictures", "models")
    textures = set()
    for path in sorted(glob.glob(os.path.join(content, "data", "Combat_*XFileClasses.txt"))):
        for model in class_values(path, "XFile"):
            if model in hull_shapes.STELLAR_MODELS:
                continue  # written with the stellar models
            if model not in combat_shapes.MODELS:
                fail(f"no shape makes the combat model {model}")
            make, texture = combat_shapes.MODELS[model]
            data = x_file(os.path.splitext(model)[0], make(), SHIP_MATERIALS, texture)
            write_if_changed(os.path.join(folder, model), data)
            textures.add(texture)
        for key in ("Override Texture Filename", "Transparent Texture Filename"):
            textures.update(class_values(path, key))
    details = os.path.join(content, "data", "Combat_Ground_Surface_Details.txt")
    if os.path.exists(details):
        textures.update(picture_values(details))
    drawings = dict(stellar_textures.TEXTURES)
    drawings.update(combat_textures.TEXTURES)
    for texture in sorted(textures):
        if texture not in drawings:
            fail(f"no drawing makes the combat texture {texture}")
        write_if_changed(os.path.join(folder, texture), drawn(drawings[texture]))


def write_building_pictures(content, run):
    """Both pictures of every building type: its model, small and large."""
    details = os.path.join(content, "data", "Combat_Ground_Surface_Details.txt")
    classes = os.path.join(content, "data", "Combat_Ground_Surface_XFileClasses.txt")
    if not os.path.exists(details):
        return
    models = dict(zip(class_values(classes, "Name"), class_values(classes, "XFile")))
    buildings = {}
    with open(details, encoding="cp1252") as f:
        for line in f:
            key, sep, value = line.partition(":=")
            words = key.split()
            if sep and len(words) == 3 and words[0] == "Building" and words[1].isdigit():
                buildings.setdefault(int(words[1]), {})[words[2]] = value.strip()
    for n, building in sorted(buildings.items()):
        model = models.get(building.get("Model", ""))
        if model not in combat_shapes.MODELS:
            fail(f"building {n} names no model class with a shape")
        shape = combat_shapes.MODELS[model][0]()
        for key, size in (("Texture", 64), ("Name", 128)):
            write_if_changed(os.path.join(run, "pictures", "facilities", building[key]),
                             model_pictures.picture(shape, size))


def write_ship_sets(content, run):
    for path in sorted(glob.glob(os.path.join(content, "empires", "*", "*_model_classes.txt"))):
        folder = os.path.basename(os.path.dirname(path))
        if folder not in hull_shapes.STYLES:
            fail(f"the ship set {folder} has no style")
        files = {hull_shapes.model_file_name(folder, size): size
                 for size in hull_shapes.size_names()}
        for model in class_values(path, "XFile"):
            if model not in files:
                fail(f"no shape makes the model {model} of the ship set {folder}")
            shape = hull_shapes.hull_shape(folder, files[model])
            data = x_file(os.path.splitext(model)[0], shape, SHIP_MATERIALS,
                          f"{folder}_shipset_texture.bmp")
            write_if_changed(os.path.join(run, "empires", folder, model), data)


def main():
    if len(sys.argv) != 3:
        fail("usage: make_models.py CONTENT_FOLDER RUN_FOLDER")
    content, run = sys.argv[1], sys.argv[2]
    write_stellar(content, run)
    write_combat(content, run)
    write_building_pictures(content, run)
    write_ship_sets(content, run)


if __name__ == "__main__":
    main()
