#!/usr/bin/env bash
# scripts/run.sh on a machine without a display says so in one line and how to go on, instead of
# starting VortEdit into Qt's platform-plugin error. Set-up and build are stubbed: a copy of the
# script runs in a scratch tree whose "VortEdit" only says that it started.
# Usage: run_without_display.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)

# shellcheck source=tests/install/testlib.sh
source "$(dirname "$0")/testlib.sh"
tree=$scratch
mkdir -p "$tree/scripts" "$tree/stubs" "$tree/build/release/bin"
cp "$source_dir/scripts/run.sh" "$tree/scripts/"
for stub in scripts/setup-deps.sh stubs/cmake; do
  printf '#!/bin/sh\nexit 0\n' >"$tree/$stub"
  chmod +x "$tree/$stub"
done
printf '#!/bin/sh\necho "VortEdit started $*"\n' >"$tree/build/release/bin/VortEdit"
chmod +x "$tree/build/release/bin/VortEdit"

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$tree/stubs:$PATH" "$@" \
    "$tree/scripts/run.sh" map.vmp 2>&1
}

status=0
said=$(run) || status=$?
[ "$status" -ne 0 ] || fail "run.sh went on without a display"
[ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] || fail "more than one line: $said"
for hint in "desktop session" "xvfb-run -a scripts/run.sh" "vorttool map render"; do
  [[ "$said" == *"$hint"* ]] || fail "no '$hint' in: $said"
done
[[ "$said" != *"VortEdit started"* ]] || fail "VortEdit started without a display"

said=$(run DISPLAY=:42)
[ "$said" = "VortEdit started map.vmp" ] || fail "with a display: $said"
echo "1 passed, 0 failed"
