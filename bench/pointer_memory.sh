#!/usr/bin/env bash
# VortEdit's memory under pointer movement: the editor on an Xvfb display of its own, the pointer
# moved to random points of the screen for a while (every move over the view picks a cell and
# may redraw), the resident size read from /proc at the start, each minute and at the end.
#   bench/pointer_memory.sh build/release/bin/VortEdit [seconds, default 600]
set -euo pipefail

# shellcheck source=bench/editorlib.sh
source "$(dirname "$0")/editorlib.sh"
on_own_display "$0" "$@"

program=${1:?usage: $0 VortEdit [seconds]}
seconds=${2:-600}
scratch=$(mktemp -d)
start_editor "$program" "$scratch"
trap 'stop_editor; rm -rf "$scratch"' EXIT
wait_for_main_window "$scratch"
sleep 5

rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$editor_pid/status"; }

start=$(rss_mb)
moves=0
begin=$SECONDS
next_report=60
echo "seconds  moves  RSS MB"
printf "%7d %6d %7s\n" 0 0 "$start"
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
    printf "%7d %6d %7s\n" $((SECONDS - begin)) "$moves" "$(rss_mb)"
    next_report=$((next_report + 60))
  fi
done
end=$(rss_mb)
printf "%7d %6d %7s\n" $((SECONDS - begin)) "$moves" "$end"
awk -v a="$start" -v b="$end" -v m="$moves" \
  'BEGIN { printf "growth: %.1f MB over %d moves (%.2f KB per move)\n", b - a, m, (b - a) * 1024 / m }'
