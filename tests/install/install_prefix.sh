#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the installed programs away from the build
# tree: vorttool renders a sample map of the installed pack, the thumbnailer entry makes a
# thumbnail, and VortEdit, started from its menu entry's Exec line under Xvfb, finds the pack and
# makes the user's folder in a scratch XDG_DATA_HOME, where a map saved from it lands. Nothing may
# be written under the prefix.
# Usage: tests/support/isolated.sh --display install_prefix.sh BUILD_DIR (a display of its own:
# windows of other tests must not be taken for the editor's)
set -euo pipefail
build=$(cd "$1" && pwd)

# shellcheck source=tests/install/testlib.sh
source "$(dirname "$0")/testlib.sh"
editor_pid=""
on_exit() {
  if [ -n "$editor_pid" ]; then
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
  fi
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"
[ -x "$prefix/bin/VortEdit" ] || fail "no bin/VortEdit in the prefix"
[ ! -e "$prefix/bin/textures" ] || fail "assets beside the installed programs"
touch "$scratch/installed.stamp"

# The installed programs run with a clean environment, from a folder outside the build tree.
mkdir -p "$scratch/home"
run_installed() {
  (cd / && env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$scratch/home" \
    XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$scratch}" \
    DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@")
}

# Width and height of a PNG, from its header.
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
  read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
  echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

pack=$prefix/share/vortblast3d
run_installed vorttool map render "$pack/maps/arena.vmp" "$scratch/arena.png" --size 320x240 ||
  fail "vorttool could not render a map of the installed pack"
[ "$(png_size "$scratch/arena.png")" = 320x240 ] || fail "arena.png is $(png_size "$scratch/arena.png")"

# The thumbnailer's own command line, as a file manager runs it.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/vortblast3d.thumbnailer")
exec_line=${exec_line//%i/$pack/maps/lagune.vmp}
exec_line=${exec_line//%o/$scratch/thumb.png}
exec_line=${exec_line//%s/128}
# shellcheck disable=SC2086 # the Exec line is split into words as the desktop splits it
run_installed env -u DISPLAY $exec_line || fail "the thumbnailer failed: $exec_line"
[ "$(png_size "$scratch/thumb.png")" = 128x128 ] || fail "thumb.png is $(png_size "$scratch/thumb.png")"
[ ! -e "$scratch/data/Vortblast3D" ] || fail "vorttool made the user's folder"

# VortEdit from its menu entry, without a file (%f stands for none).
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/org.vortblast3d.VortEdit.desktop")
exec_line=${exec_line// %f/}
# shellcheck disable=SC2086
run_installed $exec_line >"$scratch/editor.log" 2>&1 &
editor_pid=$!

# The main window's caption appears once the start-up is through; a message box (captioned
# "VortEdit") during the start means it went wrong. A slow, loaded machine gets time.
deadline=$((SECONDS + 600))
while :; do
  kill -0 "$editor_pid" 2>/dev/null || { cat "$scratch/editor.log" >&2; fail "VortEdit ended"; }
  if xdotool search --onlyvisible --name '^VortEdit$' >/dev/null 2>&1; then
    fail "VortEdit showed a message while starting"
  fi
  if xdotool search --onlyvisible --name 'Karteneditor' >/dev/null 2>&1; then
    break
  fi
  [ "$SECONDS" -lt "$deadline" ] || fail "VortEdit did not show its window"
  sleep 1
done

user=$scratch/data/Vortblast3D
for folder in maps textures 3ds/objekte; do
  [ -d "$user/$folder" ] || fail "the user's folder lacks $folder"
done
for map in "$pack"/maps/*.vmp; do
  cmp -s "$map" "$user/maps/$(basename "$map")" || fail "sample map $(basename "$map") not copied"
done

# A map saved from the editor lands in the user's folder: Ctrl+S, the start-point warning (the
# start map has none) answered, a name typed into the save dialog, which starts there.
window_named() {
  local deadline=$((SECONDS + 120)) found
  until found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$found" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no window named $1 appeared"
    sleep 1
  done
  echo "$found"
}
press() { # window, keys...
  xdotool windowfocus --sync "$1"
  shift
  xdotool key --clearmodifiers "$@"
}
press "$(window_named 'Karteneditor')" ctrl+s
press "$(window_named '^VortEdit$')" Return
dialog=$(window_named '^Karte sichern$')
xdotool windowfocus --sync "$dialog"
xdotool type --delay 30 saved-here
press "$dialog" Return
deadline=$((SECONDS + 120))
until [ -s "$user/maps/saved-here.vmp" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the saved map is not in $user/maps"
  sleep 1
done

written=$(find "$prefix" -newer "$scratch/installed.stamp" -print)
[ -z "$written" ] || fail "written under the prefix: $written"
echo "1 passed, 0 failed"
