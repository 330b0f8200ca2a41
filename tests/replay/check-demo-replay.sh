#!/usr/bin/env bash
# check-demo-replay.sh DEMO_RUN_DIRECTORY XWD_TO_PNG
# Records the demo played by its scripted player with real keys, with screenshots at a few
# frames; replays the recording headless and unpaced through tamo-run, recording the replay
# too. The replay must give the same recording (the same frames, inputs and music answers)
# and byte-identical screenshots, and must leave system.ini as the played run left it.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
run=$1
xwd_to_png=$2
frames=0,100,250,400

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/played" "$work/replayed" "$work/xwd"
# A copy of the game of its own, so that no other run shares its system.ini.
for file in "$run"/*; do
  [ "$(basename "$file")" = system.ini ] || cp "$file" "$work/game/"
done

TAMO_RECORD="$work/played.rec" TAMO_SCREENSHOTS="$work/played:$frames" \
  "$root/tools/with-xvfb.sh" "$root/tools/demo-player.sh" "$work/game" "$work/xwd" "$xwd_to_png"
cp "$work/game/system.ini" "$work/system.ini.played"

# An unpaced replay of a few hundred frames takes seconds; one that hangs fails here.
(cd "$work/game" && TAMO_RECORD="$work/replayed.rec" timeout --kill-after=5 120 \
  "$root/bin/tamo-run" --replay "$work/played.rec" --unpaced --headless \
  --screenshots "$work/replayed" --at "$frames" -- ./tamo-demo) || { echo "the replay failed or did not end within 120 s"; exit 1; }

status=0
cmp "$work/played.rec" "$work/replayed.rec" || { echo "the replay did not replay the recorded frames"; status=1; }
cmp "$work/system.ini.played" "$work/game/system.ini" || { echo "the replay changed system.ini"; status=1; }
played=$(cd "$work/played" && ls)
replayed=$(cd "$work/replayed" && ls)
echo "screenshots of the played run: $(echo $played)"
[ "$played" = "$replayed" ] || { echo "the replay took other screenshots: $(echo $replayed)"; status=1; }
[ -f "$work/played/frame-100.png" ] || { echo "the played run did not reach frame 100"; status=1; }
for shot in $played; do
  cmp "$work/played/$shot" "$work/replayed/$shot" || { echo "$shot differs"; status=1; }
done
exit $status
