#!/usr/bin/env python3
"""Sets entries of content/data/MainStrings.txt from a file of 'Key := Value' lines.

Usage: tools/strings-edit.py ENTRIES.txt

ENTRIES.txt is UTF-8 (it is written as Windows-1252); blank lines and lines
starting with // are skipped. Every key must already exist in the table: the
value of that key's line is replaced and nothing else changes. The edit holds
a lock, so several people can run it at once.
"""
import fcntl
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "content", "data", "MainStrings.txt")


def read_entries(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("//"):
                continue
            if ":=" not in line:
                sys.exit(f"not a 'Key := Value' line: {line!r}")
            key, value = line.split(":=", 1)
            value = value.strip()
            value.encode("cp1252")
            if "\t" in value:
                sys.exit(f"tab in the value of {key.strip()!r}")
            entries[key.strip().lower()] = (key.strip(), value)
    return entries


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    entries = read_entries(sys.argv[1])
    with open(TABLE + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        with open(TABLE, "rb") as f:
            lines = f.read().decode("cp1252").split("\r\n")
        seen = set()
        for i, line in enumerate(lines):
            if ":=" not in line:
                continue
            key = line.split(":=", 1)[0].strip()
            if key.lower() in entries:
                name, value = entries[key.lower()]
                lines[i] = f"{key} := {value}"
                seen.add(key.lower())
        missing = [entries[k][0] for k in entries if k not in seen]
        if missing:
            sys.exit("keys not in the table: " + ", ".join(missing[:20]))
        tmp = TABLE + ".tmp"
        with open(tmp, "wb") as f:
            f.write("\r\n".join(lines).encode("cp1252"))
        os.replace(tmp, TABLE)
    print(f"{len(entries)} entries set")


if __name__ == "__main__":
    main()
