#!/usr/bin/env bash
# Builds the start-up benchmark and measures the program with it, in an
# 80x25 pseudo-terminal with the program's data folder as working directory.
#
#   bench/run.sh [PROGRAM] [BENCHMARK OPTIONS...]
#   bench/run.sh                                  # build/app/korvantis, 5 runs, 60 s idle each
#   bench/run.sh build/app/korvantis --idle 10 --runs 3
#
# KORV_BUILD_DIR names the build folder (default: build); KORV_DATA_DIR the
# working directory (default: the data folder of that build). With the
# default program the whole build is brought up to date first, so that the
# data files exist; with a program of your own only the benchmark is built.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KORV_BUILD_DIR:-$repo/build}
case $build in /*) ;; *) build=$PWD/$build ;; esac

program=
if [[ $# -gt 0 && $1 != -* ]]; then
  program=$1
  shift
fi

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [[ -z $program ]]; then
  cmake --build "$build" --parallel
  program=$build/app/korvantis
else
  cmake --build "$build" --parallel --target korv_bench_startup
fi

case $program in /*) ;; *) program=$PWD/$program ;; esac
if [[ ! -x $program ]]; then
  echo "bench/run.sh: no program at $program" >&2
  exit 1
fi

data=${KORV_DATA_DIR:-$build/korvantis-data}
if [[ ! -d $data ]]; then
  echo "bench/run.sh: no data folder at $data" >&2
  exit 1
fi

cd "$data"
exec "$build/bench/korv_bench_startup" --size 80x25 "$@" -- "$program"
