#!/usr/bin/env bash
# Sets up, builds and runs every test of Korvantis.
# Usage: ./test.sh [BUILD_DIR] [extra cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
dir=${1:-$root/build}
shift || true
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" "$dir" -DKORV_WERROR=ON "$@"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
