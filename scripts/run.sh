#!/usr/bin/env bash
# Set-up, release build, and VortEdit started with the default assets beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORT_TESTS=OFF -DVORT_BENCH=OFF
cmake --build "$build"

# Without a display Qt can only fail with its generic platform-plugin error: say how to go on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display here: start VortEdit in a desktop session, or on a virtual one with" \
    "'xvfb-run -a scripts/run.sh', or render a map without one:" \
    "'$build/bin/vorttool map render $build/bin/maps/arena.vmp arena.png'." >&2
  exit 1
fi
exec "$build/bin/VortEdit" "$@"
