#!/usr/bin/env bash
# run-frame-pacing.sh BUILD_DIR SOURCE_DIR
# Runs the empty game and the bare SDL 1.2 loop, one after the other, on a private X
# server and prints the frame periods, CPU time per frame and resident memory of each: first
# with SDL's and sdl12-compat's defaults (a depth buffer, OpenGL scaling into an off-screen
# buffer), then with the lean window Tamo asks for.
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
xvfb="$source/tools/with-xvfb.sh"
"$xvfb" "$build/bench/system/bare_sdl_pacing"
SDL12COMPAT_OPENGL_SCALING=1 TAMO_GL_DEPTH_SIZE=16 \
  "$xvfb" "$build/bench/system/empty_game_pacing" "Tamo, before (depth 16, scaling)"
"$xvfb" "$build/bench/system/bare_sdl_pacing" lean
"$xvfb" "$build/bench/system/empty_game_pacing" "Tamo, lean window"
