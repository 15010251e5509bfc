#!/usr/bin/env bash
# A game folder with the default pack's textures and models FACTOR times over: the pack's own
# files, and FACTOR - 1 copies of each under new names (01_grass.jpg, then 01_grass_c1.jpg, ...)
# beside it, so every folder's order and the registry's rules stay as for the pack. Sample maps
# are copied once.
#   bench/make_large_pack.sh build/release/bin /tmp/large-pack 10
set -euo pipefail

[ "$#" -eq 3 ] || { echo "usage: $0 PACK_FOLDER OUT_FOLDER FACTOR" >&2; exit 2; }
pack=$(readlink -f "$1") out=$2 factor=$3
[ -d "$pack/textures" ] || { echo "no pack in $pack" >&2; exit 2; }

rm -rf "$out"
mkdir -p "$out"
(cd "$pack" && find textures 3ds maps -type d) | while read -r sub; do mkdir -p "$out/$sub"; done
cp "$pack"/maps/*.vmp "$out/maps/" 2>/dev/null || true
(cd "$pack" && find textures 3ds -type f) | while read -r file; do
  cp "$pack/$file" "$out/$file"
  base=${file%.*} ext=${file##*.}
  for ((i = 1; i < factor; ++i)); do
    cp "$pack/$file" "$out/${base}_c$i.$ext"
  done
done
