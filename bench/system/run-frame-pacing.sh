#!/usr/bin/env bash
# run-frame-pacing.sh BUILD_DIR SOURCE_DIR
# Runs the empty game and the bare SDL 1.2 loop, one after the other, on a private X
# server and prints the frame periods and CPU time per frame of both.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -f "$source/data/tamolibfont.png" ]; then
  cp "$source/data/tamolibfont.png" "$work/"
fi
cd "$work"
export SDL_AUDIODRIVER=dummy
"$source/tests/rig/with-xvfb.sh" "$build/bench/system/bare_sdl_pacing"
"$source/tests/rig/with-xvfb.sh" "$build/bench/system/empty_game_pacing"
