#!/usr/bin/env bash
# Set-up, release build, and VortEdit started with the default assets beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORT_TESTS=OFF -DVORT_BENCH=OFF
cmake --build "$build"
exec "$build/bin/VortEdit" "$@"
