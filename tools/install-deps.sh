#!/usr/bin/env bash
# Installs the Debian packages that Tamo needs to build, test and run its demo; does
# nothing when they are all there. Runs apt-get as root, through sudo otherwise.
set -euo pipefail

packages=(
  cmake g++ pkg-config ninja-build
  libsdl1.2-compat-dev libsdl-mixer1.2-dev libgl-dev libpng-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool libgl1-mesa-dri
  # The tests read frames back from the X window (Xlib).
  libx11-dev
  # The tests' window captures and searches (xwd, xwininfo), and the core fonts that the
  # private X server needs for SDL's message box to draw its text.
  x11-apps x11-utils xfonts-base
  # Test-only: the Debian packages that cpack makes (dpkg-shlibdeps and dpkg-parsechangelog
  # of dpkg-dev, file for cpack's look at the binaries, lintian to judge them), and the API
  # reference of the docs target, clang-tidy over the library's sources and clang-format's
  # check of the whole tree.
  dpkg-dev file lintian doxygen clang-tidy clang-format
  # Benchmarks only: the drawing benchmark's peer, SFML, and the font its sf::Text uses.
  libsfml-dev fonts-dejavu-core
  # The test command's clang build, and the fuzz targets: clang with libFuzzer and the
  # sanitizers' runtime.
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
