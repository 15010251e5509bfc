#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan + UBSan) and runs one of them.
#   scripts/fuzz.sh fuzz_<name> [seconds] [seed folder]
# The run starts from the target's seeds in tests/fuzz/seeds/ (scripts/fuzz-seeds.sh writes them).
# An input that takes more than 5 seconds or 1 GB counts as a finding: slowness is a fault as much
# as a crash.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh --fuzz

target="${1:?usage: scripts/fuzz.sh fuzz_<name> [seconds] [seed folder]}"
seconds="${2:-60}"
seeds="${3:-}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target"

corpus="tests/fuzz/corpus-$target"
mkdir -p "$corpus"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
build/fuzz/bin/"$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
  -print_final_stats=1 "$corpus" "tests/fuzz/seeds/$target" ${seeds:+"$seeds"}
