#!/usr/bin/env bash
# The house style, checked: no GL call in editor/, every C++ file formatted with .clang-format, and
# the clang-tidy list of .clang-tidy clean on the project's own sources.
# Usage: scripts/check-style.sh [--format-only]
set -euo pipefail
cd "$(dirname "$0")/.."

# The editor draws nothing itself: drawing lives below it (game/), the window asks for frames.
if git grep -n 'GL()' -- editor/; then
  echo "check-style: no GL calls in editor/: draw through game/ (game/ViewFrame.h)" >&2
  exit 1
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
echo "check-style: formatting of ${#files[@]} files"
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-style: run clang-format -i on the files above" >&2
  exit 1
fi
[[ "${1:-}" == "--format-only" ]] && exit 0

# clang-tidy needs only the compile commands, not a build; generated Qt code is not ours.
build=build/style
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORT_BENCH=ON >/dev/null
mapfile -t sources < <(git ls-files '*.cpp' | grep -v '^tests/fuzz/')
echo "check-style: clang-tidy on ${#sources[@]} sources"
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "${sources[@]/#/$PWD/}" >"$build/tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/tidy.log" | sort -u >&2
  echo "check-style: clang-tidy found the problems above (full log: $build/tidy.log)" >&2
  exit 1
}
echo "check-style: clean"
