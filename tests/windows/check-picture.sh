#!/usr/bin/env bash
# Plays a game of the Windows build under Wine, unpaced and replaying its recorded input if it
# has one, and compares the screenshot of one frame with the game's reference picture, byte
# for byte:
#     check-picture.sh RUN COMPARE_PNG GAME SOURCE_DIR OUT_DIR FRAME [RECORDING]
# RUN runs a Windows program (tools/windows-run.sh); the game runs in its own directory, where
# its files are, on the display of DISPLAY (tools/windows.sh --test starts one for all).
# The reference is SOURCE_DIR/expected-windows.png where Wine's GL draws otherwise than the
# desktop's, and SOURCE_DIR/expected.png, the desktop's, everywhere else. A picture that
# differs is kept beside a difference image, and both are named. With TAMO_UPDATE_EXAMPLES=1
# the new picture is put in OUT_DIR/expected-windows.png instead, to be looked at.
set -euo pipefail

run=$1
compare=$2
game=$3
source=$4
out=$5
frame=$6
recording=${7:-}

name=$(basename "$game" .exe)
rm -rf "$out"
mkdir -p "$out/screenshots"
variables=(TAMO_UNPACED=1 "TAMO_QUIT_AFTER=$((frame + 1))" "TAMO_SCREENSHOTS=$out/screenshots:$frame"
  TAMO_HEADLESS=1 SDL_AUDIODRIVER=dummy)
if [ -n "$recording" ]; then
  variables+=("TAMO_REPLAY=$source/$recording")
fi
(cd "$(dirname "$game")" && env "${variables[@]}" "$run" "./$(basename "$game")" >>"$out/output.txt" 2>&1) || {
  echo "game $name: ended with status $?; its output:" >&2
  cat "$out/output.txt" >&2
  exit 1
}

actual="$out/screenshots/frame-$frame.png"
expected="$source/expected-windows.png"
[ -f "$expected" ] || expected="$source/expected.png"
[ -f "$actual" ] || { echo "game $name: no screenshot of frame $frame was written" >&2; exit 1; }
if [ "${TAMO_UPDATE_EXAMPLES:-}" = 1 ]; then
  cp "$actual" "$out/expected-windows.png"
  echo "game $name: the new picture is $out/expected-windows.png"
  exit 0
fi
if ! cmp -s "$expected" "$actual"; then
  "$run" "$compare" "$expected" "$actual" "$out/difference.png" >>"$out/output.txt" 2>&1 || true
  echo "game $name: frame $frame is not its reference picture $expected" >&2
  echo "  new picture: $actual" >&2
  echo "  difference:  $out/difference.png (differing pixels in magenta)" >&2
  exit 1
fi
