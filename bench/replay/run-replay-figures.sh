#!/usr/bin/env bash
# run-replay-figures.sh BUILD_DIR SOURCE_DIR
# On private X servers: records the demo idle on its title screen for 600 frames and played
# by its scripted player, prints the bytes per recorded frame of both, then replays the
# played recording unpaced three times and prints its frames per second, over the game's
# whole run and over its frames after the first (a run cut after one frame gives the
# start-up time).
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/xwd"
for file in "$build/demo/run"/*; do
  [ "$(basename "$file")" = system.ini ] || cp "$file" "$work/game/"
done
export SDL_AUDIODRIVER=dummy
figures="$build/bench/replay/recording_figures"

(cd "$work/game" && TAMO_RECORD="$work/idle.rec" TAMO_QUIT_AFTER=600 TAMO_UNPACED=1 \
  "$source/tools/with-xvfb.sh" ./tamo-demo)
TAMO_RECORD="$work/played.rec" "$source/tools/with-xvfb.sh" "$source/tools/demo-player.sh" \
  "$work/game" "$work/xwd" "$build/tools/images/tamo-xwd-to-png"
echo "Idle game:   $("$figures" "$work/idle.rec")"
echo "Demo played: $("$figures" "$work/played.rec")"

frames=$("$figures" "$work/played.rec" | sed -E 's/.*: ([0-9]+) frames.*/\1/')
cat >"$work/time-replay.sh" <<'SCRIPT'
#!/usr/bin/env bash
start=$(date +%s%N)
TAMO_REPLAY="$1" TAMO_UNPACED=1 TAMO_QUIT_AFTER="$2" ./tamo-demo
end=$(date +%s%N)
echo $(( (end - start) / 1000000 ))
SCRIPT
chmod +x "$work/time-replay.sh"
for run in 1 2 3; do
  startup=$(cd "$work/game" && "$source/tools/with-xvfb.sh" "$work/time-replay.sh" "$work/played.rec" 1)
  ms=$(cd "$work/game" && "$source/tools/with-xvfb.sh" "$work/time-replay.sh" "$work/played.rec" "$frames")
  looped=$(( ms > startup ? ms - startup : 1 ))
  echo "Unpaced headless replay of the played demo, run $run: $frames frames in $ms ms" \
    "($(( frames * 1000 / (ms > 0 ? ms : 1) )) frames per second);" \
    "start-up and first frame $startup ms, the other frames $(( (frames - 1) * 1000 / looped )) per second"
done
