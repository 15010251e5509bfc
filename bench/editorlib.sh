# shellcheck shell=bash
# Shared by the editor benchmarks: VortEdit started on an Xvfb display of the script's own with a
# fresh user folder, and the wait for its main window.

# Runs the calling script again on a display of its own, unless it already has one.
on_own_display() {
  if [ -z "${VORT_BENCH_DISPLAY:-}" ]; then
    export VORT_BENCH_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
  fi
}

# Starts PROGRAM in the background with HOME and the XDG folders under FOLDER, its output in
# FOLDER/editor.log, and the ARGUMENTS after FOLDER; sets editor_pid. The cache folder is new as
# well: the driver keeps the shaders it compiled there (it finds the user's home without $HOME),
# and a program run beside another would otherwise load what the other one compiled.
start_editor() {
  local program=$1 folder=$2
  shift 2
  mkdir -p "$folder"
  HOME=$folder XDG_DATA_HOME=$folder/data XDG_CONFIG_HOME=$folder/config \
    XDG_CACHE_HOME=$folder/cache "$program" "$@" >"$folder/editor.log" 2>&1 &
  editor_pid=$!
}

# Makes FOLDER/game a game folder of its own for PROGRAM: the textures, models and manuals beside
# the program linked, its maps copied without anything else, so that what a run leaves in a maps
# folder (the recovery file of an editor stopped at its end) is not offered to the next, as the
# question would take the first input. Prints its path.
own_game_folder() {
  local pack folder=$2/game
  pack=$(cd "$(dirname "$1")" && pwd)
  mkdir -p "$folder/maps"
  ln -s "$pack"/textures "$pack"/3ds "$pack"/*.html "$folder"/
  cp "$pack"/maps/*.vmp "$folder/maps"/
  echo "$folder"
}

# Waits until the editor's main window is on the screen; fails, with the editor's last words,
# when the editor ended first. The first frame follows the window's appearance.
wait_for_main_window() {
  local folder=$1
  while ! xdotool search --onlyvisible --name 'Karteneditor' >/dev/null 2>&1; do
    if ! kill -0 "$editor_pid" 2>/dev/null; then
      { echo "VortEdit ended before its window:"; tail -5 "$folder/editor.log"; } >&2
      return 1
    fi
    sleep 0.01
  done
}

# The editor's resident size in MB as five columns: while busy (read at once), then after a pause
# of SECONDS (default 2) without input, as a whole and split into anonymous memory (the heap
# and other private memory), file pages (libraries, fonts) and shared memory (the X images).
resident_mb() {
  local busy
  busy=$(awk '/^VmRSS:/ { print $2 }' "/proc/$editor_pid/status")
  sleep "${1:-2}"
  awk -v busy="$busy" '/^(VmRSS|RssAnon|RssFile|RssShmem):/ { kb[$1] = $2 }
    END { printf "%7.1f %7.1f %7.1f %7.1f %7.1f", busy / 1024, kb["VmRSS:"] / 1024,
          kb["RssAnon:"] / 1024, kb["RssFile:"] / 1024, kb["RssShmem:"] / 1024 }' \
    "/proc/$editor_pid/status"
}

# The growth from one resident_mb line to a later one.
resident_growth() {
  awk -v from="$1" -v to="$2" 'BEGIN {
    split(from, a); split(to, b)
    printf "%.1f MB at rest (anonymous %.1f, files %.1f, shared %.1f), %.1f MB busy\n",
      b[2] - a[2], b[3] - a[3], b[4] - a[4], b[5] - a[5], b[1] - a[1]
  }'
}

stop_editor() {
  kill "$editor_pid" 2>/dev/null || true
  wait "$editor_pid" 2>/dev/null || true
}
