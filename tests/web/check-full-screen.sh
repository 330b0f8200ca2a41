#!/usr/bin/env bash
# Three loads of the input game's page (tests/web/InputGame.cpp) in one browser profile:
#     check-full-screen.sh PAGE OUT_DIR
# 1. F11 enters the browser's full screen, Escape, F11 again and the page's own exit leave it,
#    and the game's mode (its canvas: a 320 x 240 screen takes a 640 x 480 mode in full
#    screen, as on the desktop) and its saved setting follow each change; it quits in full
#    screen.
# 2. A player's click on the start overlay, which lets the page ask for full screen, starts
#    the game in it, as the setting says.
# 3. Started without a click, the browser refuses the full screen the setting asks for, and
#    the game's mode and setting follow the window the page stays in.
set -euo pipefail

page=$1
out=$2
here=$(dirname "$0")
rm -rf "$out"
mkdir -p "$out/profile"
play() {
  local name=$1
  shift
  if ! "$here/run-page.py" --page "$page" --out "$out/$name" --profile "$out/profile" --seconds 60 \
    --steps "$here/full-screen-$name-steps.json" "$@" >"$out/$name.log" 2>&1; then
    echo "the full-screen load \"$name\" failed:" >&2
    grep -v '^SDL_Quit\|^WARNING' "$out/$name.log" >&2
    exit 1
  fi
}
play switched
play clicked --click-to-start
play refused
