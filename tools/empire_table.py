"""The stock empire folders as tools/empire_folders.tsv lists them: one row
per folder with its names, homeworld, government, personality, colours,
slot arrangement, portrait shape and diplomatic speech. The folder
generators read it through load()."""
import csv
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "tools", "empire_folders.tsv")


def colour(text):
    return tuple(int(part) for part in text.split(","))


def load():
    with open(TABLE, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    for row in rows:
        row["main"] = colour(row["main"])
        row["second_colour"] = colour(row["second_colour"])
    return rows
