#!/usr/bin/env python3
"""Counts the entries of the string table that still hold a placeholder.

Usage: tools/strings-placeholders.py [--all] [TABLE]

A placeholder is a value of the form "[Name n]" (an entry not yet written).
Prints one line per section (the key without its number): the placeholders
left and the section's entries; sections already written are left out unless
--all is given. The last line gives the totals. TABLE defaults to
content/data/MainStrings.txt.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "content", "data", "MainStrings.txt")
PLACEHOLDER = re.compile(r"^\[[^\[\]]+ \d+\]$")
NUMBERED_KEY = re.compile(r"^(.*\S)\s+(\d+)$")


def data_lines(text):
    """The lines between the *BEGIN* line (and the two after it) and *END*."""
    lines = text.split("\r\n")
    begin = next((i for i, line in enumerate(lines) if "*BEGIN*" in line), None)
    if begin is None:
        sys.exit("no *BEGIN* line")
    for line in lines[begin + 3:]:
        if "*END*" in line:
            return
        yield line


def count(path):
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    sections = {}
    for line in data_lines(text):
        if ":=" not in line:
            continue
        key, value = (part.strip() for part in line.split(":=", 1))
        match = NUMBERED_KEY.match(key)
        section = match.group(1) if match else key
        left, total = sections.get(section, (0, 0))
        sections[section] = (left + bool(PLACEHOLDER.match(value)), total + 1)
    return sections


def main():
    args = sys.argv[1:]
    show_all = "--all" in args
    args = [a for a in args if a != "--all"]
    if len(args) > 1:
        sys.exit(__doc__)
    sections = count(args[0] if args else TABLE)
    width = max((len(name) for name in sections), default=0)
    for name, (left, total) in sections.items():
        if left or show_all:
            print(f"{name:<{width}}  {left:>5} / {total}")
    left = sum(v[0] for v in sections.values())
    total = sum(v[1] for v in sections.values())
    done = sum(1 for v in sections.values() if v[0] == 0)
    print(f"placeholders left: {left} of {total} entries; "
          f"{done} of {len(sections)} sections written")


if __name__ == "__main__":
    main()
