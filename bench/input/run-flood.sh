#!/usr/bin/env bash
# run-flood.sh BUILD_DIR SOURCE_DIR [ROUNDS]
# Floods a game with input on a private X server, ROUNDS times (3 unless given), and prints
# what each flood did to its frames (bench/input/FloodGame.cpp): 10,000 clicks, first with the
# pointer captured at each press as SDL2 does by default (the "before"), then as Tamo starts
# SDL; text typed while the game is held up, of growing length, whose cost in SDL2's X11 key
# handling grows with the square of the backlog; and 2,000 characters typed live.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
rounds=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export SDL_AUDIODRIVER=dummy
game="$build/bench/input/flood_game"
xvfb="$source/tools/with-xvfb.sh"
for ((round = 1; round <= rounds; round++)); do
  echo "round $round"
  SDL_MOUSE_AUTO_CAPTURE=1 "$xvfb" "$game" clicks 10000 | sed 's/^/  captured  /'
  "$xvfb" "$game" clicks 10000 | sed 's/^/  Tamo      /'
  for count in 2500 5000 10000; do
    "$xvfb" "$game" typed "$count" | sed 's/^/  Tamo      /'
  done
  "$xvfb" "$game" live 2000 | sed 's/^/  Tamo      /'
done
