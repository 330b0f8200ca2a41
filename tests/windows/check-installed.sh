#!/usr/bin/env bash
# A game that tamo-new writes, outside Tamo's tree, built for Windows with the one command of
# the guide against a Windows Tamo installed from BUILD_DIR, and packed by the installed
# tamo-pack --windows: unzipped, it replays its own recording under Wine with its own
# reference picture, finding its DLLs in its folder alone. The game is a GUI program with its
# project's name and version in its .exe, and a console one when configured so.
#     check-installed.sh RUN BUILD_DIR OUT_DIR
# RUN runs a Windows program (tools/windows-run.sh), on the display of DISPLAY.
set -euo pipefail

run=$1
build=$2
out=$3

rm -rf "$out"
mkdir -p "$out/player" "$out/screenshots"
cmake --install "$build" --prefix "$out/prefix" >"$out/install.txt"
"$out/prefix/bin/tamo-new" starfall "$out/starfall" >/dev/null
cmake -S "$out/starfall" -B "$out/starfall/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$out/prefix/share/tamo/WindowsToolchain.cmake" >"$out/configure.txt" \
  || { cat "$out/configure.txt"; exit 1; }
cmake --build "$out/starfall/build" >"$out/build.txt" || { cat "$out/build.txt"; exit 1; }
resources=$(dirname "$0")/check-resources.sh
icon=$out/prefix/lib/cmake/Tamo/windows-game/tamo.ico
"$resources" "$icon" 0.1.0 "Windows GUI" "$out/starfall/build/starfall.exe" starfall
cmake -S "$out/starfall" -B "$out/starfall/console" -G Ninja -DTAMO_WINDOWS_CONSOLE=ON \
  -DCMAKE_TOOLCHAIN_FILE="$out/prefix/share/tamo/WindowsToolchain.cmake" >>"$out/configure.txt" \
  || { cat "$out/configure.txt"; exit 1; }
cmake --build "$out/starfall/console" >>"$out/build.txt" || { cat "$out/build.txt"; exit 1; }
"$resources" "$icon" 0.1.0 "Windows CUI" "$out/starfall/console/starfall.exe" starfall
"$out/prefix/bin/tamo-pack" --windows --output "$out/console.zip" "$out/starfall/console/starfall.exe" \
  2>"$out/console-pack.txt" >/dev/null
grep -q "^tamo-pack: starfall.exe is a console program" "$out/console-pack.txt" \
  || { echo "tamo-pack did not say that the console build is one:"; cat "$out/console-pack.txt"; exit 1; }
"$out/prefix/bin/tamo-pack" --windows --output "$out/starfall.zip" "$out/starfall/build/starfall.exe" \
  2>"$out/pack.txt" || { cat "$out/pack.txt"; exit 1; }
[ ! -s "$out/pack.txt" ] || { echo "tamo-pack said of the GUI game:"; cat "$out/pack.txt"; exit 1; }
(cd "$out/player" && unzip -q ../starfall.zip)
frame=$(sed -n 's/^set(GAME_TEST_FRAME \([0-9]*\))$/\1/p' "$out/starfall/CMakeLists.txt")
(cd "$out/player/starfall-0.1.0" && env TAMO_UNPACED=1 TAMO_HEADLESS=1 SDL_AUDIODRIVER=dummy \
  "TAMO_QUIT_AFTER=$((frame + 1))" "TAMO_REPLAY=$out/starfall/tests/replay.rec" \
  "TAMO_SCREENSHOTS=$out/screenshots:$frame" "$run" --alone ./starfall.exe >>"$out/output.txt" 2>&1) \
  || { echo "the unzipped game ended with status $?; its output:"; cat "$out/output.txt"; exit 1; }
cmp "$out/starfall/tests/expected.png" "$out/screenshots/frame-$frame.png" \
  || { echo "the unzipped game's frame $frame is not its reference picture"; exit 1; }
