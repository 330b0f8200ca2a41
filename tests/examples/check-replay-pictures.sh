#!/usr/bin/env bash
# Records a run of one example headless through tamo-run with screenshots, replays the
# recording with screenshots again, and requires the same recording and byte-identical
# pictures: what the game draws (here text, shaped and drawn through the glyph atlas) depends
# on nothing but the recorded frames.
#     check-replay-pictures.sh TAMO_RUN RUN_DIR NAME FRAMES
set -euo pipefail

tamo_run=$1
run=$2
name=$3
frames=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the game of its own, so that no other run shares its system.ini.
mkdir "$work/game"
for file in "$run"/*; do
  if [ -f "$file" ] && [ "$(basename "$file")" != system.ini ]; then
    cp "$file" "$work/game/"
  fi
done
last=${frames##*,}
common=(--headless --unpaced --frames $((last + 1)) --at "$frames")
(cd "$work/game" && "$tamo_run" "${common[@]}" --record "$work/played.rec" --screenshots "$work/played" -- "./example-$name")
(cd "$work/game" && TAMO_RECORD="$work/replayed.rec" "$tamo_run" "${common[@]}" --replay "$work/played.rec" \
  --screenshots "$work/replayed" -- "./example-$name")

status=0
cmp "$work/played.rec" "$work/replayed.rec" || { echo "the replay did not replay the recorded frames"; status=1; }
played=$(cd "$work/played" && ls)
[ "$played" = "$(cd "$work/replayed" && ls)" ] || { echo "the replay took other screenshots"; status=1; }
[ -n "$played" ] || { echo "the run took no screenshot"; status=1; }
for shot in $played; do
  cmp "$work/played/$shot" "$work/replayed/$shot" || { echo "$shot differs after the replay"; status=1; }
done
exit $status
