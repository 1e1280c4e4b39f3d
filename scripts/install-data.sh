#!/usr/bin/env bash
# Puts the built data files into the program's data folder.
# Usage: scripts/install-data.sh BUILT_DATA_DIR DATA_FOLDER
# The program's own files are brought up to date and keep their time stamps
# (the report forms are checked by theirs); the user's record files are
# copied only when missing, never overwritten.
set -euo pipefail
from=$1
to=$2
mkdir -p "$to"
for f in "$from"/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  case "$name" in
    # A record file in any case of letters is the user's (the program
    # finds freqsi.dat as FREQSI.DAT too): never a second one beside it.
    *.dat|*.DAT) [ -n "$(find "$to" -maxdepth 1 -iname "$name" -print -quit)" ] ||
                 cp --preserve=timestamps "$f" "$to/$name" ;;
    *) cp --preserve=timestamps "$f" "$to/$name" ;;
  esac
done
