#!/usr/bin/env bash
# Builds the demo game, Star Catcher, and starts it. With a display it opens in a window.
# Without one it plays itself for a few seconds on a private X server and saves screenshots
# of the title, the game, the volume screen (F2) and the key screen (F1), saying where they are.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" --demo

build="$root/build/demo"
cmake -S "$root" -B "$build" -G Ninja -DTAMO_BUILD_TESTS=OFF -DTAMO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target tamo-demo tamo-demo-files tamo-xwd-to-png
run="$build/demo/run"

if [ -n "${DISPLAY:-}" ]; then
  cd "$run"
  exec ./tamo-demo
fi

screenshots="$build/screenshots"
mkdir -p "$screenshots"
"$root/tools/with-xvfb.sh" "$root/tools/demo-player.sh" "$run" "$screenshots" \
  "$build/tools/images/tamo-xwd-to-png"
echo "Screenshots of the demo:"
for name in title game volume keys; do
  echo "  $screenshots/$name.png"
done
