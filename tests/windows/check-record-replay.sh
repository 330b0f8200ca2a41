#!/usr/bin/env bash
# Records a run of a game of the Windows build under Wine with screenshots, replays the
# recording with screenshots again, and requires the same recording and byte-identical
# pictures. Every file that either run writes, the recordings and the pictures, is already
# there from before, and is replaced: Windows' rename would refuse a name that is taken.
#     check-record-replay.sh RUN GAME OUT_DIR FRAMES
# RUN runs a Windows program (tools/windows-run.sh), on the display of DISPLAY.
set -euo pipefail

run=$1
game=$2
out=$3
frames=$4

rm -rf "$out"
mkdir -p "$out/game" "$out/played" "$out/replayed"
# A copy of the game of its own, so that no other run shares its system.ini.
for file in "$(dirname "$game")"/*; do
  if [ -f "$file" ] && [ "$(basename "$file")" != system.ini ]; then
    cp "$file" "$out/game/"
  fi
done
last=${frames##*,}
for old in "$out/played.rec" "$out/replayed.rec"; do echo "an old recording" >"$old"; done
for frame in ${frames//,/ }; do
  for directory in played replayed; do echo "an old picture" >"$out/$directory/frame-$frame.png"; done
done

# play ACTION VARIABLE...: the game, its output kept in a file of its own.
play() {
  local action=$1
  shift
  (cd "$out/game" && env TAMO_UNPACED=1 TAMO_HEADLESS=1 SDL_AUDIODRIVER=dummy "TAMO_QUIT_AFTER=$((last + 1))" "$@" \
    "$run" "./$(basename "$game")" >>"$out/$action.txt" 2>&1) || {
    echo "$action: the game ended with status $?; its output:" >&2
    cat "$out/$action.txt" >&2
    exit 1
  }
}
play recording "TAMO_RECORD=$out/played.rec" "TAMO_SCREENSHOTS=$out/played:$frames"
play replaying "TAMO_REPLAY=$out/played.rec" "TAMO_RECORD=$out/replayed.rec" "TAMO_SCREENSHOTS=$out/replayed:$frames"

status=0
cmp "$out/played.rec" "$out/replayed.rec" || { echo "the replay did not replay the recorded frames"; status=1; }
for frame in ${frames//,/ }; do
  shot=frame-$frame.png
  for directory in played replayed; do
    if cmp -s <(echo "an old picture") "$out/$directory/$shot"; then
      echo "$directory/$shot is still the old picture: the screenshot did not replace it"
      status=1
    fi
  done
  cmp "$out/played/$shot" "$out/replayed/$shot" || { echo "$shot differs after the replay"; status=1; }
done
exit $status
