#!/usr/bin/env bash
# Set-up, release build, and VortEdit started with the default assets beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORT_TESTS=OFF -DVORT_BENCH=OFF
cmake --build "$build"

if [ ! -x "$build/bin/VortEdit" ]; then
  echo "VortEdit is not built yet: only the libraries and vorttool exist so far."
  exit 0
fi
exec "$build/bin/VortEdit" "$@"
