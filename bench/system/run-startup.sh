#!/usr/bin/env bash
# run-startup.sh BUILD_DIR SOURCE_DIR
# Runs the start-up benchmark on a private X server in a directory of its own, which holds the
# font image as a game's directory does.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source/data/tamolibfont.png" "$work/"
cd "$work"
export SDL_AUDIODRIVER=dummy
peer=()
if [ -x "$build/bench/system/startup_peer" ]; then
  peer=("$build/bench/system/startup_peer")
fi
"$source/tools/with-xvfb.sh" "$build/bench/system/startup_bench" "$build/bench/system/startup_game" "${peer[@]}"
# The peer opens no audio: the close of Tamo's, with the drivers a test machine has.
"$build/bench/system/mixer_close"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$build/bench/system/mixer_close" 2>/dev/null
