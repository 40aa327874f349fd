#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (only what is missing);
# arguments name further packages.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-dejavu-core xvfb xauth x11-utils xdotool imagemagick libxkbcommon-x11-0 qt6-qpa-plugins
  qt6-translations-l10n qt6-svg-dev poppler-utils qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  "$@")  # further packages a caller needs (the sanitizer and fuzz builds: clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}" >&2
      echo "Install them as root: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  # env: sudo would drop the variable from the environment.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
