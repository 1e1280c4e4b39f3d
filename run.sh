#!/usr/bin/env bash
# Sets up, builds and starts Korvantis in its data folder
# (${XDG_DATA_HOME:-~/.local/share}/korvantis), created on first use.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" "$root/build"

data="${XDG_DATA_HOME:-$HOME/.local/share}/korvantis"
mkdir -p "$data"
# The program's own files are brought up to date; the user's record files
# are copied only when missing, never overwritten.
for f in "$root"/build/korvantis-data/*; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  case "$name" in
    *.dat|*.DAT) [ -e "$data/$name" ] || cp "$f" "$data/$name" ;;
    *) cp "$f" "$data/$name" ;;
  esac
done
cd "$data"
exec "$root/build/app/korvantis"
