#!/usr/bin/env bash
# VortEdit's start-up: wall time from starting the program to its main window on the screen (the
# first frame is drawn as the window is exposed). Each program given is started in turn, several
# rounds, on one Xvfb display, with a fresh user folder each time; prints the median of each and
# its ratio to the first program's. Programs without assets beside them get the first one's.
#   bench/startup.sh build/release/bin/VortEdit [other/VortEdit ...]
#   VORT_BENCH_ROUNDS=9 bench/startup.sh ...
# With VORT_BENCH_LARGE_PACK=N each program also starts on a pack N times the default one
# (bench/make_large_pack.sh), and the peak resident memory once its textures are made (VmHWM,
# VORT_BENCH_SETTLE seconds after the window, 3 by default) is printed beside the times.
set -euo pipefail

# shellcheck source=bench/editorlib.sh
source "$(dirname "$0")/editorlib.sh"
on_own_display "$0" "$@"

[ "$#" -ge 1 ] || { echo "usage: $0 VortEdit [VortEdit ...]" >&2; exit 2; }
rounds=${VORT_BENCH_ROUNDS:-5}
large=${VORT_BENCH_LARGE_PACK:-}
settle=${VORT_BENCH_SETTLE:-3}
scratch=$(mktemp -d)
editor_pid=""
trap 'stop_editor; rm -rf "$scratch"' EXIT

# Seconds from start to the main window and, with a large pack, the peak MB once settled; or
# "failed".
start_once() {
  local program=$1 home=$scratch/home.$RANDOM begin now
  shift
  begin=$(date +%s.%N)
  start_editor "$program" "$home" "$@"
  if ! wait_for_main_window "$home"; then
    echo failed
    return
  fi
  now=$(date +%s.%N)
  if [ -n "$large" ]; then
    sleep "$settle"
    awk -v a="$begin" -v b="$now" '/^VmHWM:/ { printf "%.3f %.1f\n", b - a, $2 / 1024 }' \
      "/proc/$editor_pid/status"
  else
    awk -v a="$begin" -v b="$now" 'BEGIN { printf "%.3f\n", b - a }'
  fi
  stop_editor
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

packs=(default)
if [ -n "$large" ]; then
  "$(dirname "$0")/make_large_pack.sh" "$(dirname "${programs[0]}")" "$scratch/large" "$large"
  packs+=("x$large")
fi

for ((round = 0; round < rounds; ++round)); do
  for i in "${!programs[@]}"; do
    start_once "${programs[$i]}" >>"$scratch/times.$i.default"
    if [ -n "$large" ]; then
      start_once "${programs[$i]}" --game-dir "$scratch/large" >>"$scratch/times.$i.x$large"
    fi
  done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
first="" first_mb=""
printf "%-52s %-8s %8s %7s" "start-up to the main window (median of $rounds)" pack seconds ratio
[ -z "$large" ] || printf " %8s %7s" "peak MB" ratio
printf "\n"
for i in "${!programs[@]}"; do
  for pack in "${packs[@]}"; do
    results=$scratch/times.$i.$pack
    failed=$(grep -c failed "$results" || true)
    if [ "$failed" -eq "$rounds" ]; then
      printf "%-52s %-8s %8s\n" "$1" "$pack" failed
      continue
    fi
    column() { grep -v failed "$results" | cut -d' ' -f"$1" | median; }
    seconds=$(column 1)
    [ -n "$first" ] || first=$seconds
    printf "%-52s %-8s %8.2f %7.2f" "$1" "$pack" "$seconds" "$(ratio "$seconds" "$first")"
    if [ -n "$large" ]; then
      mb=$(column 2)
      [ -n "$first_mb" ] || first_mb=$mb
      printf " %8.1f %7.2f" "$mb" "$(ratio "$mb" "$first_mb")"
    fi
    [ "$failed" -eq 0 ] || printf " (%s of %s starts failed)" "$failed" "$rounds"
    printf "\n"
  done
  shift
done
