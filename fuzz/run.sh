#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for a bounded time.
# Usage: fuzz/run.sh [SECONDS] [BUILD_DIR]
# New inputs it finds go to BUILD_DIR/fuzz-corpus (not kept); an input that
# crashes it is written to BUILD_DIR/fuzz-artifacts and ends the run with a
# failure: copy it into fuzz/crashes/ once it is fixed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir=${2:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORV_FUZZ=ON -DKORV_TESTS=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target korv_fuzz_get korv_fuzz_record_file
mkdir -p "$dir/fuzz-corpus" "$dir/fuzz-artifacts"
"$dir/fuzz/korv_fuzz_get" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$dir/fuzz-artifacts/" \
  "$dir/fuzz-corpus" "$root/fuzz/corpus" "$root/fuzz/crashes"
# The second target: record files opened as the record list does.
mkdir -p "$dir/fuzz-record-corpus"
"$dir/fuzz/korv_fuzz_record_file" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$dir/fuzz-artifacts/" \
  "$dir/fuzz-record-corpus" "$root/fuzz/record-corpus" "$root/fuzz/crashes"
