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
    *.dat|*.DAT) [ -e "$to/$name" ] || cp --preserve=timestamps "$f" "$to/$name" ;;
    *) cp --preserve=timestamps "$f" "$to/$name" ;;
  esac
done
