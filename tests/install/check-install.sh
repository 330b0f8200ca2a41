#!/usr/bin/env bash
# check-install.sh BUILD_DIR GAME_SOURCE_DIR
set -euo pipefail
build=$1
game=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The game deletes the System; unloading the library at exit writes the settings file.
run_game() {
  rm -f "$work/system.ini"
  (cd "$work" && LD_LIBRARY_PATH="$work/prefix/lib" "$1")
  test -f "$work/system.ini" || { echo "$1 did not write system.ini in its directory"; exit 1; }
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmp -s "$source/data/tamolibfont.png" "$work/prefix/share/tamo/tamolibfont.png" \
  || { echo "the font image was not installed under share/tamo"; exit 1; }

# Only the game-facing classes leave the library; the managers and the settings stay inside.
leaked=$(nm -D --defined-only -C "$work/prefix/lib/libtamo.so" | sed -n -E 's/^[^:]*(Tamo::[A-Za-z_0-9]+).*/\1/p' \
  | grep -v -x -E 'Tamo::(System|Task|Polygon|showError|GraphicMgr|TaskMgr|InputMgr|AudioMgr|SoundMgr|MusicMgr)' \
  | sort -u || true)
[ -z "$leaked" ] || { echo "libtamo.so exports internals: $leaked"; exit 1; }
for header in System Task TaskMgr GraphicMgr InputMgr AudioMgr SoundMgr MusicMgr Polygon Color Vector2DTemplate; do
  test -f "$work/prefix/include/Tamo/$header.h" || { echo "missing header $header.h"; exit 1; }
done
if find "$work/prefix/include" -path '*Impl*' -o -path '*Settings*' | grep -q .; then
  echo "implementation headers were installed"; exit 1
fi

echo "== find_package"
cmake -S "$game" -B "$work/cmake-game" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake-game" >/dev/null
run_game "$work/cmake-game/game"

echo "== pkg-config"
export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046
c++ -std=c++17 "$game/main.cpp" -o "$work/pc-game" $(pkg-config --cflags --libs tamo)
run_game "$work/pc-game"
echo "== the README's game"
awk '/^## A whole game/ { section = 1 } section && /^```$/ { exit } section && inside { print } section && /^```cpp$/ { inside = 1 }' \
  "$source/README.md" >"$work/readme-game.cpp"
test -s "$work/readme-game.cpp" || { echo "no game found in the README"; exit 1; }
# shellcheck disable=SC2046
c++ -std=c++17 "$work/readme-game.cpp" -o "$work/readme-game" $(pkg-config --cflags --libs tamo)

echo "== tamo-run"
tamo_run="$(pkg-config --variable=prefix tamo)/bin/tamo-run"
tamo_libdir=$(pkg-config --variable=libdir tamo)
"$tamo_run" --help | grep -q '^Usage: tamo-run' || { echo "tamo-run was not installed under bin"; exit 1; }
# Headless, since DISPLAY is taken away: recorded for a few frames, then replayed unpaced.
(cd "$work" && env -u DISPLAY LD_LIBRARY_PATH="$tamo_libdir" \
  "$tamo_run" --record readme.rec --frames 20 -- "$work/readme-game" >/dev/null)
(cd "$work" && env -u DISPLAY LD_LIBRARY_PATH="$tamo_libdir" \
  "$tamo_run" --replay readme.rec --unpaced --screenshots shots --at 19 -- "$work/readme-game" >/dev/null)
test -s "$work/shots/frame-19.png" || { echo "the installed tamo-run did not replay the README's game"; exit 1; }
echo "installed Tamo builds and runs a game both ways, builds the README's game and replays it with tamo-run"
