#!/usr/bin/env bash
# Release build, every benchmark, and the ratios the performance targets are stated in, each
# from figures of the same run (the machine is shared: absolute times mean little).
#   scripts/bench.sh                 # medians of 3 repetitions
#   VORT_BENCH_REPETITIONS=5 scripts/bench.sh
# The editor's memory under ten minutes of pointer movement, and of random input, is measured on
# its own (the old and the new program side by side, each on cores of its own with taskset):
#   bench/pointer_memory.sh build/bench/bin/VortEdit
#   bench/random_input.sh build/bench/bin/VortEdit
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORT_TESTS=OFF -DVORT_BENCH=ON
cmake --build "$build"

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for program in "$build"/bin/bench_*; do
  echo "== $(basename "$program")" >&2
  # On a display of its own: the editor window's benchmark needs one, the others ignore it.
  VORT_ASSET_DIR="$PWD/$build/bin" xvfb-run -a -s "-screen 0 1280x800x24" "$program" \
    --benchmark_format=csv \
    --benchmark_repetitions="${VORT_BENCH_REPETITIONS:-3}" --benchmark_report_aggregates_only=true \
    >"$results/$(basename "$program").csv"
done

cat "$results"/*.csv | awk -F, -f scripts/bench-ratios.awk

echo
bench/startup.sh "$build/bin/VortEdit"
