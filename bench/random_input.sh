#!/usr/bin/env bash
# VortEdit's memory under a long session of random input: the editor on an Xvfb display of its
# own gets random batches of pointer moves, clicks and drags in its window (painting with every
# tool, brush sizes, the palette and buttons), tool keys, copy/cut/paste, rotate and flip, undo and
# redo, zoom (wheel and keys), tilt, grid, fit, the context menu and the menus opened and browsed.
# Every batch ends with Escape, which closes what a click may have opened. The resident size is
# read from /proc at the start, each minute and at the end: at once (busy), and again after two
# seconds without input, as when a user pauses (at rest, split by kind of memory). The growth
# counts from the first minute on, when the start-up's one-time allocations are done.
#   bench/random_input.sh build/release/bin/VortEdit [seconds, default 600] [seed, default 1]
# With VORT_BENCH_BATCH_LOG=FILE each batch is written to FILE with the resident KB after it, to
# find the input after which memory grew.
set -euo pipefail

# shellcheck source=bench/editorlib.sh
source "$(dirname "$0")/editorlib.sh"
on_own_display "$0" "$@"

program=${1:?usage: $0 VortEdit [seconds] [seed]}
seconds=${2:-600}
RANDOM=${3:-1}
scratch=$(mktemp -d)
start_editor "$program" "$scratch" --game-dir "$(own_game_folder "$program" "$scratch")"
trap 'stop_editor; rm -rf "$scratch"' EXIT
wait_for_main_window "$scratch"
sleep 5

window=$(xdotool search --onlyvisible --name 'Karteneditor' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
# A random point of the window, but not on the splitters, the map's size or its effects: memory
# follows the view's size and the map's size and effects (the tour takes every effect), so the
# minutes are compared with the same view of the same kind of map.
point() {
  local x y
  while :; do
    x=$((RANDOM % WIDTH)) y=$((RANDOM % HEIGHT))
    ((x >= WIDTH - 155 && x <= WIDTH - 147)) && continue
    ((y >= HEIGHT - 151 && y <= HEIGHT - 143)) && continue
    ((x >= WIDTH - 150 && y >= 85 && y <= 270)) && continue
    echo $((X + x)) $((Y + y))
    return
  done
}

keys=(b u k i a 1 3 5 r f g plus minus Prior Next Home Delete ctrl+Home ctrl+z ctrl+y
  ctrl+shift+z ctrl+c ctrl+x ctrl+v alt+1 alt+2 alt+0)
menus=(alt+k alt+w alt+s alt+h)

# The first minute starts with a tour of what costs memory once, on its first use, and is kept
# for reuse: the shaders the driver compiles once per combination of its state and the windows of
# menus. It takes the map's four effects in each of their fifteen combinations, each with a drag of
# every tool and with the grid and symmetry on and off; then every model in the preview and placed
# under the pointer, each menu with its items and submenus, and the context menus of the view and
# the palette. The places are those of the window's panels at the size it opens with.
tour() {
  local right=$((X + WIDTH)) step subset previous=0 changed bit tool item menu
  xdotool mousemove $((right - 52)) $((Y + 61)) click 1
  for ((step = 1; step <= 16; ++step)); do
    subset=$(((step ^ (step >> 1)) & 15)) # one box changes each step; the last turns all off
    ((step < 16)) || subset=0
    changed=$((subset ^ previous))
    previous=$subset
    for ((bit = 0; (changed >> bit) > 1; ++bit)); do :; done
    args=(mousemove $((right - 135)) $((Y + 202 + 18 * bit)) click 1 sleep 0.2)
    for tool in b u k i a; do
      args+=(key $tool mousemove $((X + 250)) $((Y + 200)) mousedown 1 sleep 0.05
        mousemove $((X + 350)) $((Y + 300)) sleep 0.05 mouseup 1 key Escape)
    done
    args+=(key g key alt+2 sleep 0.2 key g key alt+0 sleep 0.2)
    xdotool "${args[@]}"
  done
  args=(mousemove $((right - 115)) $((Y + 61)) click 1 mousemove $((right - 79)) $((Y + 470))
    click 1)
  for ((item = 0; item < 7; ++item)); do
    args+=(mousemove $((right - 80)) $((Y + 317 + 14 * item)) click 1 sleep 0.2
      mousemove $((X + 300)) $((Y + 250)) sleep 0.2 mousemove $((X + 320)) $((Y + 270)) sleep 0.2)
  done
  args+=(mousemove $((right - 80)) $((Y + 317)) click 1 mousemove $((right - 79)) $((Y + 470))
    click 1)
  for menu in "${menus[@]}"; do
    args+=(key "$menu")
    for ((item = 0; item < 8; ++item)); do args+=(key Down key Right sleep 0.05 key Left); done
    args+=(key Escape key Escape)
  done
  args+=(mousemove $((X + 300)) $((Y + 250)) click 3 sleep 0.2 key Escape
    mousemove $((X + 100)) $((Y + 590)) click 3 sleep 0.2 key Escape)
  xdotool "${args[@]}"
}
args=()
# One random action, appended to the batch.
action() {
  local kind=$((RANDOM % 10))
  case $kind in
    0 | 1 | 2) # pointer moves
      for ((i = 0; i < 10; ++i)); do args+=(mousemove $(point) sleep 0.005); done ;;
    3) args+=(mousemove $(point) click 1) ;;
    4 | 5) # a drag: paints, or draws a rectangle or a selection
      args+=(mousemove $(point) mousedown 1)
      for ((i = 0; i < 6; ++i)); do args+=(mousemove $(point) sleep 0.01); done
      args+=(mouseup 1) ;;
    6) args+=(key "${keys[RANDOM % ${#keys[@]}]}") ;;
    7) args+=(mousemove $(point) click $((4 + RANDOM % 2))) ;; # wheel: zoom
    8) args+=(key "${menus[RANDOM % ${#menus[@]}]}" key Down key Down key Right key Escape) ;;
    9) args+=(mousemove $(point) click 3 sleep 0.05 key Down key Escape) ;; # context menu
  esac
}

start=$(resident_mb)
actions=0
begin=$SECONDS
next_report=60
first_minute=""
echo "                   RSS MB   at rest:  anon    file  shared"
echo "seconds  actions     busy   RSS MB      MB      MB      MB"
printf "%7d %8d %s\n" 0 0 "$start"
tour
while [ $((SECONDS - begin)) -lt "$seconds" ]; do
  args=()
  for ((n = 0; n < 20; ++n)); do action; done
  args+=(key Escape key Escape)
  xdotool "${args[@]}" 2>/dev/null || true
  actions=$((actions + 20))
  if [ -n "${VORT_BENCH_BATCH_LOG:-}" ]; then
    echo "$actions $(awk '/^VmRSS:/ { print $2 }' "/proc/$editor_pid/status") ${args[*]}" \
      >>"$VORT_BENCH_BATCH_LOG"
  fi
  kill -0 "$editor_pid" 2>/dev/null || { echo "VortEdit ended" >&2; tail -5 "$scratch/editor.log" >&2; exit 1; }
  # A dialog that Escape did not close (a message box) is closed by its window.
  for other in $(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null); do
    [ "$other" = "$window" ] || xdotool key --window "$other" Escape 2>/dev/null || true
  done
  if [ $((SECONDS - begin)) -ge "$next_report" ]; then
    elapsed=$((SECONDS - begin))
    now=$(resident_mb)
    printf "%7d %8d %s\n" "$elapsed" "$actions" "$now"
    [ -n "$first_minute" ] || first_minute=$now
    next_report=$((next_report + 60))
  fi
done
elapsed=$((SECONDS - begin))
end=$(resident_mb)
printf "%7d %8d %s\n" "$elapsed" "$actions" "$end"
echo "growth after the first minute: $(resident_growth "${first_minute:-$start}" "$end")"
