#!/usr/bin/env bash
# CPack makes the .deb from the build: its dependencies come from the libraries the programs use
# plus the GL libraries they open at run time, and it holds the programs, the pack and the
# desktop files, all under /usr.
# Usage: package_deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

# shellcheck source=tests/install/testlib.sh
source "$(dirname "$0")/testlib.sh"
out=$scratch

# A map the user saved beside the programs (the file dialogs open there) is theirs, not the pack's.
user_map=$build/bin/maps/saved-by-the-user.vmp
cp "$build/bin/maps/lagune.vmp" "$user_map"
on_exit() { rm -f "$user_map"; }

if ! (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
  cat "$out/cpack.log" >&2
  fail "cpack did not make the package"
fi
debs=("$out"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single .deb in $out"
deb=${debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
# From dpkg-shlibdeps (linked libraries) and the ones named for dlopen.
for package in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libegl1 \
  libgl1 libglu1-mesa libgl1-mesa-dri; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

paths=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/VortEdit ./usr/bin/VortConfig ./usr/bin/vorttool \
  ./usr/share/vortblast3d/maps/arena.vmp ./usr/share/vortblast3d/3ds/objekte/ \
  ./usr/share/vortblast3d/textures/ ./usr/share/vortblast3d/editor_deutsch.html \
  ./usr/share/vortblast3d/editor_english.html \
  ./usr/share/applications/org.vortblast3d.VortEdit.desktop \
  ./usr/share/applications/org.vortblast3d.VortConfig.desktop \
  ./usr/share/metainfo/org.vortblast3d.VortEdit.metainfo.xml \
  ./usr/share/mime/packages/vortblast3d-map.xml ./usr/share/thumbnailers/vortblast3d.thumbnailer \
  ./usr/share/icons/hicolor/48x48/apps/org.vortblast3d.VortEdit.png \
  ./usr/share/icons/hicolor/256x256/apps/org.vortblast3d.VortConfig.png; do
  grep -qxF "$path" <<<"$paths" || fail "the package lacks $path"
done
grep -qxF ./usr/share/vortblast3d/maps/saved-by-the-user.vmp <<<"$paths" &&
  fail "the package holds a map the user saved in the build tree"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/vortblast3d/maps/arena.vmp |
  cmp -s - "$build/pack/maps/arena.vmp" || fail "the package's arena.vmp is not the pack's own"
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$paths" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
echo "1 passed, 0 failed"
