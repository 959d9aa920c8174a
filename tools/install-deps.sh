#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Safe to run again: it only calls apt when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  ccache                       # faster rebuilds; its cache lives outside the work tree
  zlib1g-dev libjpeg62-turbo-dev
  libpng-dev                   # screenshots and reference pictures
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0
  libasound2-dev               # quiets ALSA's own error lines where no sound card exists
  libfreetype-dev
  libfltk1.3-dev
  libsndfile1-dev
  libsodium-dev                # password hashes: the game keeps no password in the clear
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  libxtst6                     # real pointer and key input for the scripted window sessions
  xdotool                      # real X input for the scripted game sessions under tests/session
  python3                      # their shot readers, on /usr/bin/python3
  clang libclang-rt-14-dev     # libFuzzer targets for the file and network readers
  lld                          # links the test build's many sanitized programs faster
  pigz                         # reference figure for the compressor benchmark
  lua5.4                       # reference figure for the script engine benchmark
  fonts-dejavu-core fonts-liberation2   # free fonts shipped in the run folder
  xdg-utils                    # xdg-open: the start-up window's Read Me, History, Manual and Web Site
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
