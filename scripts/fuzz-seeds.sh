#!/usr/bin/env bash
# Writes the fuzz targets' seed corpora into tests/fuzz/seeds/ (or FOLDER): the image readers'
# files of every layout (tests/fuzz/write_seeds.cpp), and the models and maps of the default pack
# that the build generates. The hand-written seeds (old map versions, INI files) stay as they are.
#   scripts/fuzz-seeds.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh --fuzz
seeds="${1:-tests/fuzz/seeds}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target write_fuzz_seeds vort_assets
build/fuzz/bin/write_fuzz_seeds "$seeds"
mkdir -p "$seeds/fuzz_3ds" "$seeds/fuzz_map"
cp build/fuzz/bin/3ds/objekte/barrel.3ds build/fuzz/bin/3ds/objekte/crate.3ds "$seeds/fuzz_3ds/"
cp build/fuzz/bin/maps/arena.vmp build/fuzz/bin/maps/winter.vmp "$seeds/fuzz_map/"
echo "seeds written to $seeds"
