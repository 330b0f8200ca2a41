#!/usr/bin/env bash
# run-startup.sh BUILD_DIR SOURCE_DIR [LOVE]
# Runs the start-up benchmark on a private X server in a directory of its own, which holds the
# font image as a game's directory does: Tamo's game, and beside it each peer that was found
# (LOVE is LÖVE's program, empty when it was not).
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
love=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source/data/tamolibfont.png" "$work/"
cd "$work"
# Tamo's audio plays to SDL's dummy driver, Allegro's and LÖVE's (OpenAL Soft) to its null one.
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
programs=(Tamo "$build/bench/system/startup_game")
add_peer() {  # NAME WHAT_BRINGS_IT PROGRAM [ARGUMENT...]
  local name=$1 package=$2
  shift 2
  if [ -x "$1" ]; then
    programs+=(-- "$name" "$@")
  else
    echo "(no $name beside Tamo: $package was not found when this was built)"
  fi
}
add_peer SFML libsfml-dev "$build/bench/system/startup_sfml"
add_peer "Allegro 5" liballegro5-dev "$build/bench/system/startup_allegro"
add_peer "LÖVE 11" love "${love:-/nonexistent}" "$source/bench/love" startup
"$source/tools/with-xvfb.sh" "$build/bench/system/startup_bench" "${programs[@]}"
# SFML opens no audio: the close of Tamo's, with the drivers a test machine has.
"$build/bench/system/mixer_close"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$build/bench/system/mixer_close" 2>/dev/null
