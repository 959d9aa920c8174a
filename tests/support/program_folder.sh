#!/usr/bin/env bash
# Makes a program folder of its own from the run folder, for a test that
# starts the game (or runs it) beside others: the run folder's files are
# linked into it (the program finds its folder from its own file, so a
# program cannot be a symbolic link), its other folders are symbolic links,
# and the folders the program writes beside itself (its user folders, in
# any letter case) are copies, the temporary one empty. An earlier folder
# of that name is replaced. A file another test replaces while the folder
# is made may be missing from it: the programs and the data folder must be
# there, or it fails.
#
#   program_folder.sh RUN_FOLDER FOLDER [PROGRAM]
#
# PROGRAM (ovx unless given) is the program that must be there.
set -euo pipefail

run_folder=$(cd "$1" && pwd)
folder=$2
program=${3:-ovx}
written=" backup gamesetups history maps savedempires savegame temp "

rm -rf "$folder"
mkdir -p "$folder"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for entry in "$run_folder"/*; do
  name=${entry##*/}
  if [[ $written == *" ${name,,} "* ]]; then
    if [ "${name,,}" = temp ]; then
      mkdir "$folder/$name"
    else
      cp -a "$entry" "$folder/$name" 2>>"$errors" || true
    fi
  elif [ -d "$entry" ]; then
    ln -s "$entry" "$folder/$name"
  else
    ln "$entry" "$folder/$name" 2>/dev/null || cp -a "$entry" "$folder/$name" 2>>"$errors" || true
  fi
done
if [ ! -x "$folder/$program" ] || [ ! -d "$folder/data" ]; then
  cat "$errors" >&2
  echo "program_folder.sh: no program folder of its own in $folder" >&2
  exit 1
fi
