#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: installs only what is missing.
#   scripts/setup-deps.sh [--fuzz]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev libjpeg62-turbo-dev
  libgl1 libglu1-mesa libgl1-mesa-dri libegl1 libegl-mesa0 libegl-dev
  libx11-dev libxrandr-dev
  xvfb xauth binutils
  clang-format clang-tidy
  # Packaging and the desktop files' checks: dpkg-shlibdeps, the validators, the type database,
  # and xdotool to watch the installed editor's window.
  dpkg-dev desktop-file-utils appstream shared-mime-info xdotool
)
# --fuzz: also clang with its libFuzzer runtime, for the fuzz preset.
if [ "${1:-}" = --fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
