#!/usr/bin/env bash
# VortEdit's start-up on the default pack and on the same pack with hostile files added: JPEGs of a
# few hundred bytes whose headers say 8192 x 8192 pixels, one whose header asks for more memory
# than there is, a 5-byte 3DS model, each sorted before the good files. Every box the start shows
# is answered with Return. Prints, for each program given, the median seconds to the main window
# (also less the time its boxes were open, which is the reader's), the median peak resident memory
# (VmHWM once the window is up), their ratios to the first program's start on the default pack,
# and how many boxes the start showed.
#   bench/hostile_startup.sh build/release/bin/VortEdit [other/VortEdit ...]
#   VORT_BENCH_ROUNDS=5 VORT_BENCH_HOSTILE_JPEGS=4 bench/hostile_startup.sh ...
set -euo pipefail

# shellcheck source=bench/editorlib.sh
source "$(dirname "$0")/editorlib.sh"
on_own_display "$0" "$@"

[ "$#" -ge 1 ] || { echo "usage: $0 VortEdit [VortEdit ...]" >&2; exit 2; }
rounds=${VORT_BENCH_ROUNDS:-3}
jpegs=${VORT_BENCH_HOSTILE_JPEGS:-4}
scratch=$(mktemp -d)
editor_pid=""
trap 'stop_editor; rm -rf "$scratch"' EXIT

pack=$(dirname "$(readlink -f "$1")")
[ -d "$pack/textures" ] || { echo "no default pack beside $1" >&2; exit 2; }

# Byte offset of the first marker MARKER (two hex digits after FF) in FILE.
marker_offset() {
  LC_ALL=C grep -obUaP "\xFF\x$2" "$1" | head -1 | cut -d: -f1
}

# A copy of PICTURE whose frame header says WIDTH x HEIGHT (hex, four digits each), cut 16 bytes
# into its scan data.
frame_without_data() {
  local picture=$1 height=$2 width=$3 out=$4 frame scan length
  cp "$picture" "$out"
  frame=$(marker_offset "$out" C0)
  printf "\\x${height:0:2}\\x${height:2:2}\\x${width:0:2}\\x${width:2:2}" |
    dd of="$out" bs=1 seek=$((frame + 5)) conv=notrunc status=none
  scan=$(marker_offset "$out" DA)
  length=$(od -An -tu1 -j $((scan + 2)) -N2 "$out" | awk '{ print $1 * 256 + $2 }')
  truncate -s $((scan + 2 + length + 16)) "$out"
}

# The default pack with the hostile files added; the pack's own files are linked.
make_hostile_folder() {
  local folder=$scratch/hostile picture i
  mkdir -p "$folder"
  (cd "$pack" && find textures 3ds maps -type d) | while read -r sub; do mkdir -p "$folder/$sub"; done
  (cd "$pack" && find textures 3ds maps -type f) | while read -r file; do
    ln -s "$pack/$file" "$folder/$file"
  done
  picture=$(find "$pack/textures" -maxdepth 1 -name '*.jpg' | sort | head -1)
  for ((i = 0; i < jpegs; ++i)); do
    frame_without_data "$picture" 2000 2000 "$folder/textures/00_nodata$i.jpg"
  done
  frame_without_data "$picture" EA60 EA60 "$folder/textures/00_toolarge.jpg"
  printf 'MM\x10\0\0' >"$folder/3ds/objekte/00_short.3ds"
  echo "$folder"
}

# Answers the boxes until the main window is up; prints "seconds seconds-less-the-boxes peak-MB
# boxes", or "failed". A box counts as open from when it is seen until it is gone.
start_once() {
  local program=$1 game=$2 home=$scratch/home.$RANDOM begin now boxes=0 box shown open=0
  begin=$(date +%s.%N)
  start_editor "$program" "$home" --game-dir "$game"
  while ! xdotool search --onlyvisible --name 'Karteneditor' >/dev/null 2>&1; do
    if ! kill -0 "$editor_pid" 2>/dev/null; then
      { echo "VortEdit ended before its window:"; tail -5 "$home/editor.log"; } >&2
      echo failed
      return
    fi
    box=$(xdotool search --onlyvisible --name '^VortEdit$' 2>/dev/null | head -1 || true)
    if [ -n "$box" ]; then
      shown=$(date +%s.%N)
      xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
      boxes=$((boxes + 1))
      while xdotool search --onlyvisible --name '^VortEdit$' 2>/dev/null | grep -qx "$box"; do
        sleep 0.01
      done
      open=$(awk -v a="$shown" -v b="$(date +%s.%N)" -v o="$open" 'BEGIN { print o + b - a }')
    fi
    sleep 0.01
  done
  now=$(date +%s.%N)
  sleep 1
  awk -v a="$begin" -v b="$now" -v o="$open" -v boxes="$boxes" \
    '/^VmHWM:/ { printf "%.3f %.3f %.1f %d\n", b - a, b - a - o, $2 / 1024, boxes }' \
    "/proc/$editor_pid/status"
  stop_editor
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

hostile=$(make_hostile_folder)
declare -a programs
for program in "$@"; do programs+=("$(readlink -f "$program")"); done
for ((round = 0; round < rounds; ++round)); do
  for i in "${!programs[@]}"; do
    start_once "${programs[$i]}" "$pack" >>"$scratch/pack.$i"
    start_once "${programs[$i]}" "$hostile" >>"$scratch/hostile.$i"
  done
done

base_seconds="" base_mb=""
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
printf "%-44s %-8s %8s %6s %9s %6s %8s %6s %5s\n" "start-up (median of $rounds)" folder seconds ratio \
  "w/o boxes" ratio "peak MB" ratio boxes
for i in "${!programs[@]}"; do
  for kind in pack hostile; do
    results=$scratch/$kind.$i
    if ! grep -qv failed "$results"; then
      printf "%-44s %-8s %8s\n" "$1" "$kind" failed
      continue
    fi
    column() { grep -v failed "$results" | cut -d' ' -f"$1" | median; }
    seconds=$(column 1) busy=$(column 2) mb=$(column 3) boxes=$(column 4)
    [ -n "$base_seconds" ] || { base_seconds=$seconds; base_mb=$mb; }
    printf "%-44s %-8s %8.2f %6.2f %9.2f %6.2f %8.1f %6.2f %5d\n" "$1" "$kind" "$seconds" \
      "$(ratio "$seconds" "$base_seconds")" "$busy" "$(ratio "$busy" "$base_seconds")" "$mb" \
      "$(ratio "$mb" "$base_mb")" "$boxes"
  done
  shift
done
