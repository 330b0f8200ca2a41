#!/usr/bin/env bash
# check-install.sh BUILD_DIR GAME_SOURCE_DIR LIBDIR
# Installs the build as a distribution would, under /usr in a staging root, with the libdir
# LIBDIR of the build (lib/<triplet> on Debian), and builds games against it from there.
set -euo pipefail
build=$1
game=$2
libdir=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/root/usr"

# The game gets and deletes the System without starting it, as a tool or a unit test does,
# so it leaves its directory without a settings file. Without a library path, it runs only
# if it finds libtamo.so itself.
run_game() {
  local dir=$1
  shift
  rm -f "$dir/system.ini"
  (cd "$dir" && "$@")
  test ! -e "$dir/system.ini" || { echo "$* wrote system.ini without starting the System"; exit 1; }
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
cmp -s "$source/data/tamolibfont.png" "$prefix/share/tamo/tamolibfont.png" \
  || { echo "the font image was not installed under share/tamo"; exit 1; }
test -f "$prefix/share/tamo/OFL.txt" || { echo "the font's licence was not installed beside it"; exit 1; }
grep -q -F 'Copyright (c) 2026 The Tamo developers' "$prefix/share/tamo/LICENSE" \
  || { echo "Tamo's licence was not installed under share/tamo"; exit 1; }
test -f "$prefix/$libdir/libtamo.so" || { echo "libtamo.so was not installed under $libdir"; exit 1; }

# Only the game-facing classes leave the library; the managers and the settings stay inside.
leaked=$(nm -D --defined-only -C "$prefix/$libdir/libtamo.so" | sed -n -E 's/^[^:]*(Tamo::[A-Za-z_0-9]+).*/\1/p' \
  | grep -v -x -E 'Tamo::(System|EnvironmentError|Task|Polygon|showError|getVersion|GraphicMgr|TaskMgr|InputMgr|AudioMgr|SoundMgr|MusicMgr)' \
  | sort -u || true)
[ -z "$leaked" ] || { echo "libtamo.so exports internals: $leaked"; exit 1; }
for header in System Task TaskMgr GraphicMgr InputMgr AudioMgr SoundMgr MusicMgr Polygon Color Vector2DTemplate Version; do
  test -f "$prefix/include/Tamo/$header.h" || { echo "missing header $header.h"; exit 1; }
done
if find "$prefix/include" -path '*Impl*' -o -path '*Settings*' | grep -q .; then
  echo "implementation headers were installed"; exit 1
fi

echo "== find_package"
# The game's CMakeLists.txt asks for C++14 and copies TAMO_FONT_IMAGE beside the game.
cmake -S "$game" -B "$work/cmake-game" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_INSTALL_PREFIX="$work/cmake-game-installed" >/dev/null
cmake --build "$work/cmake-game" >/dev/null
cmake --install "$work/cmake-game" >/dev/null
for dir in "$work/cmake-game" "$work/cmake-game-installed/bin"; do
  cmp -s "$source/data/tamolibfont.png" "$dir/tamolibfont.png" \
    || { echo "TAMO_FONT_IMAGE did not give the game the installed font image ($dir)"; exit 1; }
  run_game "$dir" ./game
done

echo "== pkg-config"
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
# Installed under /usr, tamo.pc names the system's directories, which pkg-config leaves out.
! grep -q -F '..' "$PKG_CONFIG_PATH/tamo.pc" || { echo "tamo.pc has unnormalised paths:"; cat "$PKG_CONFIG_PATH/tamo.pc"; exit 1; }
flags=$(pkg-config --cflags --libs tamo | xargs)
[ "$flags" = "-ltamo" ] || { echo "tamo.pc under /usr gives '$flags' instead of the system's directories left out"; exit 1; }
# Another prefix is named as given.
cmake --install "$build" --prefix "$work/opt" --component Development >/dev/null
[ "$(PKG_CONFIG_PATH="$work/opt/$libdir/pkgconfig" pkg-config --variable=includedir tamo)" = "$work/opt/include" ] \
  || { echo "tamo.pc installed under $work/opt names another include directory"; exit 1; }
# The staged root stands for /.
export PKG_CONFIG_SYSROOT_DIR="$work/root"
for variable in includedir libdir datadir; do
  dir=$(pkg-config --variable=$variable tamo)
  test -d "$dir" || { echo "tamo.pc: $variable $dir is no directory"; exit 1; }
done
test -f "$(pkg-config --variable=datadir tamo)/tamolibfont.png" \
  || { echo "tamo.pc: datadir does not hold the font image"; exit 1; }
# shellcheck disable=SC2046
c++ -std=c++17 "$game/main.cpp" -o "$work/pc-game" $(pkg-config --cflags --libs tamo)
run_game "$work" env LD_LIBRARY_PATH="$(pkg-config --variable=libdir tamo)" ./pc-game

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
test -x "$(dirname "$tamo_run")/tamo-xvfb" || { echo "tamo-xvfb, which tamo-run --headless starts, was not installed beside it"; exit 1; }
# Headless, since DISPLAY is taken away: recorded for a few frames, then replayed unpaced.
(cd "$work" && env -u DISPLAY LD_LIBRARY_PATH="$tamo_libdir" \
  "$tamo_run" --record readme.rec --frames 20 -- "$work/readme-game" >/dev/null)
(cd "$work" && env -u DISPLAY LD_LIBRARY_PATH="$tamo_libdir" \
  "$tamo_run" --replay readme.rec --unpaced --screenshots shots --at 19 -- "$work/readme-game" >/dev/null)
test -s "$work/shots/frame-19.png" || { echo "the installed tamo-run did not replay the README's game"; exit 1; }
echo "== the documentation"
"$source/tests/install/check-docs.sh" "$work/root"

echo "== the examples"
installed_examples="$prefix/share/doc/libtamo-doc/examples"
diff -r "$source/examples" "$installed_examples" >/dev/null \
  || { echo "the installed examples differ from the tree's:"; diff -r -q "$source/examples" "$installed_examples"; exit 1; }
# Each example is a user's game of its own, built from its own CMakeLists.txt, here the
# installed one, which finds the sounds installed beside the examples.
cmake -S "$installed_examples" -B "$work/examples" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/examples" >/dev/null
for example in "$source"/examples/*/main.cpp; do
  name=$(basename "$(dirname "$example")")
  test -x "$work/examples/$name/example-$name" || { echo "the example $name did not build against the installed Tamo"; exit 1; }
done

echo "installed Tamo builds and runs a game both ways, builds the README's game and replays it with tamo-run, and builds the installed examples"
