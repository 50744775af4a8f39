#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages needed to build, play and test the game.
set -euo pipefail
packages=(
  build-essential cmake pkg-config ccache dpkg-dev file
  libsdl2-dev libsdl2-ttf-dev libpng-dev libvorbis-dev libfontconfig-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  libcairo2-dev libfluidsynth-dev timgm6mb-soundfont
  libgtest-dev libbenchmark-dev gettext
  clang libclang-rt-14-dev xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
