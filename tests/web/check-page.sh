#!/usr/bin/env bash
# Plays a game's page in headless Chromium, unpaced and replaying its recorded input if it
# has one, and compares the screenshot of one frame with the game's web reference picture:
#     check-page.sh NODE COMPARE_PNG PAGE SOURCE_DIR OUT_DIR FRAME [RECORDING]
# NODE is the command that runs the web build's COMPARE_PNG (a list of CMake's, ';' apart).
# The reference is SOURCE_DIR/expected-web.png: the browser's GL draws the edges of
# non-integer geometry otherwise than the desktop's, so the web has pictures of its own. A
# picture that differs is kept beside a difference image, and both are named. With
# TAMO_UPDATE_EXAMPLES=1 the new picture replaces the reference instead.
set -euo pipefail

IFS=';' read -r -a node <<<"$1"
compare=("${node[@]}" "$2")
page=$3
source=$4
out=$5
frame=$6
recording=${7:-}

rm -rf "$out"
options=(--page "$page" --out "$out" --variable TAMO_UNPACED=1 --variable "TAMO_QUIT_AFTER=$((frame + 1))"
  --variable "TAMO_SCREENSHOTS=/screenshots:$frame")
if [ -n "$recording" ]; then
  options+=(--serve "recording.rec=$source/$recording" --variable TAMO_REPLAY=recording.rec)
fi
"$(dirname "$0")/run-page.py" "${options[@]}"

name=$(basename "$page" .html)
actual="$out/frame-$frame.png"
expected="$source/expected-web.png"
[ -f "$actual" ] || { echo "page $name: no screenshot of frame $frame was written" >&2; exit 1; }
if [ "${TAMO_UPDATE_EXAMPLES:-}" = 1 ]; then
  cp "$actual" "$expected"
  echo "page $name: $expected updated"
  exit 0
fi
[ -f "$expected" ] || { echo "page $name: there is no reference picture $expected" >&2; exit 1; }
if ! "${compare[@]}" "$expected" "$actual" "$out/difference.png"; then
  echo "page $name: frame $frame is not its reference picture $expected" >&2
  echo "  new picture: $actual" >&2
  echo "  difference:  $out/difference.png (differing pixels in magenta)" >&2
  exit 1
fi
