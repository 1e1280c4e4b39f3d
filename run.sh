#!/usr/bin/env bash
# Sets up, builds and starts Korvantis in its data folder
# (${XDG_DATA_HOME:-~/.local/share}/korvantis), created on first use.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" "$root/build"

data="${XDG_DATA_HOME:-$HOME/.local/share}/korvantis"
"$root/scripts/install-data.sh" "$root/build/korvantis-data" "$data"
cd "$data"
exec "$root/build/app/korvantis"
