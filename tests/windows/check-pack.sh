#!/usr/bin/env bash
# The demo's Windows download, unzipped into a fresh folder, replays its recording under Wine
# with the picture of its reference, finding every DLL it loads in that folder alone; the same
# game packed again gives the same bytes.
#     check-pack.sh RUN TAMO_PACK DEMO_EXE DEMO_SOURCE_DIR OUT_DIR FRAME
# RUN runs a Windows program (tools/windows-run.sh), on the display of DISPLAY.
set -euo pipefail

run=$1
pack=$2
demo=$3
source=$4
out=$5
frame=$6

rm -rf "$out"
mkdir -p "$out/player" "$out/screenshots"
"$pack" --windows --data "$(dirname "$demo")" --output "$out/demo.zip" "$demo"
"$pack" --windows --data "$(dirname "$demo")" --output "$out/again.zip" "$demo" >/dev/null
cmp "$out/demo.zip" "$out/again.zip" || { echo "the same game packed twice gave two zips"; exit 1; }
(cd "$out/player" && unzip -q ../demo.zip)
folder=$(find "$out/player" -mindepth 1 -maxdepth 1 -type d)
for file in README.txt licenses/tamo.txt licenses/libsdl2.txt tamo.dll SDL2.dll libstdc++-6.dll; do
  [ -f "$folder/$file" ] || { echo "the download has no $file"; exit 1; }
done
cp "$source/demo.rec" "$out/demo.rec"
(cd "$folder" && env TAMO_UNPACED=1 TAMO_HEADLESS=1 SDL_AUDIODRIVER=dummy "TAMO_QUIT_AFTER=$((frame + 1))" \
  "TAMO_REPLAY=$out/demo.rec" "TAMO_SCREENSHOTS=$out/screenshots:$frame" "$run" --alone ./tamo-demo.exe \
  >>"$out/output.txt" 2>&1) || { echo "the unzipped demo ended with status $?; its output:"; cat "$out/output.txt"; exit 1; }
cmp "$source/expected.png" "$out/screenshots/frame-$frame.png" \
  || { echo "the unzipped demo's frame $frame is not $source/expected.png"; exit 1; }
