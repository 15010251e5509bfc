#!/usr/bin/env bash
# VortEdit's memory under pointer movement: the editor on an Xvfb display of its own, the pointer
# moved to random points of the screen for a while (every move over the view picks a cell and
# may redraw), the resident size read from /proc at the start, each minute and at the end, as
# bench/random_input.sh reads it (busy, and at rest after two seconds without input).
#   bench/pointer_memory.sh build/release/bin/VortEdit [seconds, default 600]
set -euo pipefail

# shellcheck source=bench/editorlib.sh
source "$(dirname "$0")/editorlib.sh"
on_own_display "$0" "$@"

program=${1:?usage: $0 VortEdit [seconds]}
seconds=${2:-600}
scratch=$(mktemp -d)
start_editor "$program" "$scratch" --game-dir "$(own_game_folder "$program" "$scratch")"
trap 'stop_editor; rm -rf "$scratch"' EXIT
wait_for_main_window "$scratch"
sleep 5

start=$(resident_mb)
moves=0
begin=$SECONDS
next_report=60
echo "                 RSS MB   at rest:  anon    file  shared"
echo "seconds  moves     busy   RSS MB      MB      MB      MB"
printf "%7d %6d %s\n" 0 0 "$start"
while [ $((SECONDS - begin)) -lt "$seconds" ]; do
  # A hundred moves per call: one xdotool process per move would be most of the time.
  args=()
  for ((i = 0; i < 100; ++i)); do
    args+=(mousemove $((RANDOM % 1280)) $((RANDOM % 800)) sleep 0.005)
  done
  xdotool "${args[@]}"
  moves=$((moves + 100))
  kill -0 "$editor_pid" 2>/dev/null || { echo "VortEdit ended" >&2; exit 1; }
  if [ $((SECONDS - begin)) -ge "$next_report" ]; then
    elapsed=$((SECONDS - begin))
    printf "%7d %6d %s\n" "$elapsed" "$moves" "$(resident_mb)"
    next_report=$((next_report + 60))
  fi
done
elapsed=$((SECONDS - begin))
end=$(resident_mb)
printf "%7d %6d %s\n" "$elapsed" "$moves" "$end"
echo "growth over $moves moves: $(resident_growth "$start" "$end")"
