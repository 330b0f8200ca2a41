#!/usr/bin/env bash
# The text example of the Windows build without its own fonts, beside the DLLs and Tamo's
# default set in fonts/ of RUNTIME_DIR as tamo-pack --windows --text packs them, under Wine, whose fonts folder is empty: its
# font names, no files there, are patterns that take DejaVu Sans, and its Japanese falls back
# to IPAex Gothic, which gives the picture that fontconfig gives on Debian for the same
# fonts, REFERENCE.
#     check-default-fonts.sh RUN GAME RUNTIME_DIR REFERENCE OUT_DIR FRAME
# RUN runs a Windows program (tools/windows-run.sh), on the display of DISPLAY.
set -euo pipefail

run=$1
game=$2
runtime=$3
reference=$4
out=$5
frame=$6

rm -rf "$out"
mkdir -p "$out/game" "$out/screenshots"
cp "$game" "$out/game/"
cp "$runtime"/*.dll "$out/game/"
cp -R "$runtime/fonts" "$out/game/fonts"
(cd "$out/game" && env TAMO_UNPACED=1 TAMO_HEADLESS=1 SDL_AUDIODRIVER=dummy "TAMO_QUIT_AFTER=$((frame + 1))" \
  "TAMO_SCREENSHOTS=$out/screenshots:$frame" "$run" --alone "./$(basename "$game")" >>"$out/output.txt" 2>&1) \
  || { echo "the game ended with status $?; its output:"; cat "$out/output.txt"; exit 1; }
grep -q 'using DejaVu Sans from .*\\fonts\\DejaVuSans.ttf' "$out/output.txt" \
  || { echo "the patterns did not take the default set; the game's output:"; cat "$out/output.txt"; exit 1; }
cmp "$reference" "$out/screenshots/frame-$frame.png" \
  || { echo "frame $frame is not $reference; new picture: $out/screenshots/frame-$frame.png"; exit 1; }
