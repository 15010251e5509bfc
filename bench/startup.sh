#!/usr/bin/env bash
# VortEdit's start-up: wall time from starting the program to its main window on the screen (the
# first frame is drawn as the window is exposed). Each program given is started in turn, several
# rounds, on one Xvfb display, with a fresh user folder each time; prints the median of each and
# its ratio to the first program's. Programs without assets beside them get the first one's.
#   bench/startup.sh build/release/bin/VortEdit [other/VortEdit ...]
#   VORT_BENCH_ROUNDS=9 bench/startup.sh ...
set -euo pipefail

# shellcheck source=bench/editorlib.sh
source "$(dirname "$0")/editorlib.sh"
on_own_display "$0" "$@"

[ "$#" -ge 1 ] || { echo "usage: $0 VortEdit [VortEdit ...]" >&2; exit 2; }
rounds=${VORT_BENCH_ROUNDS:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Seconds from start to the main window, or "failed".
start_once() {
  local folder=$scratch/home.$RANDOM begin now
  begin=$(date +%s.%N)
  start_editor "$1" "$folder"
  if ! wait_for_main_window "$folder"; then
    echo failed
    return
  fi
  now=$(date +%s.%N)
  stop_editor
  awk -v a="$begin" -v b="$now" 'BEGIN { printf "%.3f\n", b - a }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -a programs
for program in "$@"; do
  program=$(readlink -f "$program")
  folder=$(dirname "$program")
  if [ ! -e "$folder/textures" ] && [ "${#programs[@]}" -gt 0 ]; then
    # A copy beside the first program's assets: the program looks for them beside itself.
    copy=$scratch/program${#programs[@]}
    mkdir -p "$copy"
    cp "$program" "$copy/VortEdit"
    for asset in textures 3ds maps; do
      ln -s "$(dirname "${programs[0]}")/$asset" "$copy/$asset"
    done
    program=$copy/VortEdit
  fi
  programs+=("$program")
done

for ((round = 0; round < rounds; ++round)); do
  for i in "${!programs[@]}"; do
    start_once "${programs[$i]}" >>"$scratch/times.$i"
  done
done

first=""
printf "%-60s %10s %8s\n" "start-up to the main window (median of $rounds)" "seconds" "ratio"
for i in "${!programs[@]}"; do
  failed=$(grep -c failed "$scratch/times.$i" || true)
  if [ "$failed" -eq "$rounds" ]; then
    printf "%-60s %10s\n" "$1" "failed"
  else
    seconds=$(grep -v failed "$scratch/times.$i" | median)
    [ -n "$first" ] || first=$seconds
    printf "%-60s %10.2f %8.2f%s\n" "$1" "$seconds" \
      "$(awk -v a="$seconds" -v b="$first" 'BEGIN { print a / b }')" \
      "$([ "$failed" -eq 0 ] || echo " ($failed of $rounds starts failed)")"
  fi
  shift
done
