#!/usr/bin/env bash
# install-deps.sh [--runtime | --build | --demo | --web | --windows | --test] [--print]
# Installs the Debian packages that Tamo needs, for one of six uses: --runtime to run a game
# built with Tamo, --build to build the library, its examples and its Debian packages, --demo
# to play the demo, also where there is no display, --web to build them for the web as well,
# --windows to cross-build them for Windows and play them under Wine, each of these three with
# --build, and --test (the default) to run every test, the web's and Windows' among them, the
# benchmarks and the fuzz targets, with all the others. Does nothing when they are all there;
# --print lists them instead.
# Runs apt-get as root, through sudo otherwise.
set -euo pipefail

usage() {
  echo "Usage: tools/install-deps.sh [--runtime | --build | --demo | --web | --windows | --test] [--print]" >&2
  exit 2
}

runtime=(
  # The libraries that libtamo.so links, and Mesa's drivers for OpenGL without a GPU's own.
  libsdl1.2-compat-shim libsdl-mixer1.2 libgl1 libgl1-mesa-dri libpng16-16
  # The decoders behind the mixer's Ogg Vorbis and FLAC effects, which the library asks for an
  # effect's length before the mixer decodes it whole.
  libvorbisfile3 libflac12
  # Text: FreeType rasterises, HarfBuzz shapes, fontconfig finds fonts by pattern and for
  # fallback; libunibreak, which finds the line breaks, is compiled into the library from
  # Debian 13's source (fetched with apt-get source of dpkg-dev, below).
  libfreetype6 libharfbuzz0b libfontconfig1
)
build=(
  # The README's build runs CMake's default generator, make; the tests' builds run Ninja.
  cmake make g++ pkg-config ninja-build
  libsdl1.2-compat-dev libsdl-mixer1.2-dev libgl-dev libpng-dev libvorbis-dev libflac-dev
  libfreetype-dev libharfbuzz-dev libfontconfig-dev
  # cpack's Debian packages: dpkg-shlibdeps, dpkg-parsechangelog and (for
  # TAMO_DEBIAN_BUILDFLAGS) dpkg-buildflags of dpkg-dev, and file for its look at the binaries.
  dpkg-dev file
)
demo=(
  # Where there is no display, the demo plays itself on a private X server with key presses
  # and saves window dumps (xwd) as its screenshots. The input tests read the clipboard with
  # xclip.
  xvfb xdotool x11-apps xclip
)
web=(
  # Debian's Emscripten, which also compiles zlib, libpng, FreeType, HarfBuzz and libunibreak
  # from their Debian sources (fetched with apt-get source of dpkg-dev, above), and Python,
  # with whose zipfile tamo-pack --web zips a page (Emscripten needs it too).
  emscripten python3
  # The fonts that a page which draws text ships for patterns and fallback (cmake/Web.cmake).
  fonts-dejavu-core fonts-ipaexfont-gothic
)
windows=(
  # MinGW-w64's compilers with the posix thread model (std::thread), and gendef of its tools;
  # the libraries under Tamo are compiled from Debian's sources (tools/windows-deps.sh). Wine
  # plays the games on a private X server, where the tests press keys with xdotool.
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools wine wine64
  xvfb xdotool
  # The default fonts that a game which draws text ships (cmake/Windows.cmake), and Python,
  # with whose zipfile tamo-pack --windows zips a game.
  fonts-dejavu-core fonts-ipaexfont-gothic python3
)
test=(
  googletest libgtest-dev libbenchmark-dev
  xauth
  # The tests read frames back from the X window (Xlib) and the cursor from the X server
  # (XFixes).
  libx11-dev libxfixes-dev
  # The tests' window searches (xwininfo), and the core fonts that the private X server
  # needs for SDL's message box to draw its text.
  x11-utils xfonts-base
  # lintian to judge the packages, the API reference of the docs target, clang-tidy over the
  # library's sources and clang-format's check of the whole tree.
  lintian doxygen clang-tidy clang-format
  # abidw and abidiff, which compare the library's binary interface with its baseline, and
  # patchelf, with which tamo-pack sets the run paths of a game's download.
  abigail-tools patchelf
  # Benchmarks only: the drawing benchmark's peers, SFML (and the font its sf::Text uses),
  # Allegro 5 with its image and audio addons, and LÖVE 11, which the start-up and frame pacing
  # benchmarks start too.
  libsfml-dev fonts-dejavu-core liballegro5-dev liballegro-image5-dev liballegro-audio5-dev love
  # Benchmarks only: the close benchmark presses ESC through XTest and plays through
  # PulseAudio's null sink.
  libxtst-dev pulseaudio
  # The text tests' fonts are cut from these with fontTools' pyftsubset (tools/subset-fonts.sh).
  fonttools fonts-ipaexfont-gothic
  # The test command's clang build, and the fuzz targets: clang with libFuzzer and the
  # sanitizers' runtime.
  clang libclang-rt-14-dev
  # The web build's tests: Chromium plays the pages headless.
  chromium
  # The Windows tests unzip what tamo-pack --windows makes, build against GoogleTest's source
  # (googletest, above), and read the games' icons, versions and manifests with wrestool.
  unzip icoutils
)

use="test"
print=
for argument in "$@"; do
  case $argument in
    --runtime) use=runtime ;;
    --build) use=build ;;
    --demo) use=demo ;;
    --web) use=web ;;
    --windows) use=windows ;;
    --test) use="test" ;;
    --print) print=1 ;;
    *) echo "install-deps.sh: unknown option '$argument'" >&2; usage ;;
  esac
done
case $use in
  runtime) packages=("${runtime[@]}") ;;
  build) packages=("${runtime[@]}" "${build[@]}") ;;
  demo) packages=("${runtime[@]}" "${build[@]}" "${demo[@]}") ;;
  web) packages=("${runtime[@]}" "${build[@]}" "${web[@]}") ;;
  windows) packages=("${runtime[@]}" "${build[@]}" "${windows[@]}") ;;
  test) packages=("${runtime[@]}" "${build[@]}" "${demo[@]}" "${web[@]}" "${windows[@]}" "${test[@]}") ;;
esac
if [ -n "$print" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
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

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
