#!/usr/bin/env bash
# Runs one test in surroundings of its own, so that tests can run in parallel: a fresh HOME, XDG
# data, config, cache and runtime folders (no test sees another's settings or recent maps), and with
# --display an X server of its own. Everything is removed when the test ends.
#   isolated.sh [--display] COMMAND [ARGS...]
# Xvfb picks a free display number itself and reports it once it accepts connections (-displayfd),
# so parallel starts never race for a number and nothing polls.
set -euo pipefail

with_display=0
if [ "${1:-}" = --display ]; then
  with_display=1
  shift
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/vort-test.XXXXXX")
xvfb_pid=""
finish() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$root"
}
trap finish EXIT

mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache"
mkdir -m 700 "$root/runtime"
export HOME=$root/home XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data
export XDG_CACHE_HOME=$root/cache XDG_RUNTIME_DIR=$root/runtime
unset DISPLAY XAUTHORITY WAYLAND_DISPLAY

if [ "$with_display" = 1 ]; then
  mkfifo "$root/display"
  # The server ends with this script even when the script is killed (a test's timeout).
  setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp \
    3>"$root/display" 2>"$root/xvfb.log" &
  xvfb_pid=$!
  # Reading ends at the number, or at nothing when the server could not start.
  read -r number <"$root/display" || true
  if [ -z "${number:-}" ]; then
    echo "isolated.sh: Xvfb did not start:" >&2
    cat "$root/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$number"
fi

status=0
"$@" || status=$?
exit "$status"
