#!/usr/bin/env bash
# check-new-game.sh BUILD_DIR VERSION
# tamo-new as a programmer meets it: taken from the unpacked Debian packages of the build,
# it refuses bad names and folders, and writes a game that builds against those packages,
# passes its own replay test, fails it when the game draws otherwise, plays headless, and
# packs as its README says.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
for package in libtamo1 libtamo-dev; do
  dpkg -x "$work/packages/${package}_${version}_${arch}.deb" "$work/root"
done
export PATH="$work/root/usr/bin:$PATH"
[ "$(command -v tamo-new)" = "$work/root/usr/bin/tamo-new" ] || fail "libtamo-dev has no tamo-new"
# The commands belong to the version of their package.
for program in tamo-run tamo-new tamo-pack; do
  [ "$("$program" --version)" = "$program (Tamo) $version" ] || fail "$program --version says $("$program" --version)"
done

echo "== the command line"
# expect STATUS TEXT ARGUMENTS...: the status, and TEXT in what it says
expect() {
  local expected=$1 text=$2 output actual=0
  shift 2
  output=$(cd "$work" && tamo-new "$@" 2>&1) || actual=$?
  [ "$actual" = "$expected" ] && [[ $output == *"$text"* ]] \
    || fail "tamo-new $*: expected status $expected and '$text', got $actual: $output"
}
mkdir "$work/taken"
echo "the player's notes" >"$work/taken/notes.txt"
expect 0 "Usage: tamo-new NAME [DIR]" --help
expect 0 "tamo-new (Tamo) $version" --version
expect 2 "Usage: tamo-new NAME [DIR]" --fast
expect 2 "Usage: tamo-new NAME [DIR]"
expect 2 "Usage: tamo-new NAME [DIR]" one two three
expect 2 "'star-fall' is not a C++ identifier" star-fall
expect 2 "'9lives' is not a C++ identifier" 9lives
expect 2 "'my game' is not a C++ identifier" "my game"
expect 2 "'namespace' is a C++ keyword" namespace
expect 2 "'_Game' is reserved" _Game
expect 2 "'star__fall' is reserved" star__fall
expect 1 "taken is not empty" Starfall taken
[ "$(ls -A "$work/taken")" = notes.txt ] && [ "$(cat "$work/taken/notes.txt")" = "the player's notes" ] \
  || fail "tamo-new changed the folder that it refused"
# A folder holding only dot files (a repository just made, a .gitignore) is not empty.
mkdir -p "$work/repository/.git" "$work/dotfile"
echo "ref: refs/heads/main" >"$work/repository/.git/HEAD"
echo "build/" >"$work/dotfile/.gitignore"
expect 1 "repository is not empty" Starfall repository
expect 1 "dotfile is not empty" Starfall dotfile
[ "$(ls -A "$work/repository")" = .git ] && [ "$(ls -A "$work/repository/.git")" = HEAD ] \
  && [ "$(ls -A "$work/dotfile")" = .gitignore ] && [ "$(cat "$work/dotfile/.gitignore")" = "build/" ] \
  || fail "tamo-new changed a folder of dot files that it refused"
for name in 9lives namespace; do
  ! test -e "$work/$name" || fail "tamo-new left a folder for the refused name $name"
done

echo "== a new game"
mkdir "$work/empty"
(cd "$work" && tamo-new Starfall empty >/dev/null)
game="$work/empty"
for file in CMakeLists.txt CMakePresets.json src/main.cpp assets/sprite.png tests/replay.rec tests/expected.png \
  tests/expected-web.png README.md .gitignore; do
  test -s "$game/$file" || fail "the new game lacks $file"
done
grep -q -F 'find_package(Tamo' "$game/CMakeLists.txt" || fail "the new game does not find Tamo with find_package"
grep -q -F '"Starfall"' "$game/src/main.cpp" || fail "the new game's caption is not its name"
cmake -S "$game" -B "$game/build" -DCMAKE_PREFIX_PATH="$work/root/usr" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "the new game does not configure"; }
cmake --build "$game/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the new game does not build"; }
ctest --test-dir "$game/build" --output-on-failure >"$work/ctest.log" 2>&1 \
  || { cat "$work/ctest.log"; fail "the new game fails its own replay test"; }
[[ $(ldd "$game/build/Starfall" | grep libtamo) == *"$work/root/"* ]] || fail "the new game does not run with the packaged library"

echo "== the replay test sees a change"
# A sprite that moves one pixel further each frame is somewhere else at the test's frame.
sed -i 's/^constexpr int SPEED = 4;$/constexpr int SPEED = 5;/' "$game/src/main.cpp"
grep -q -x 'constexpr int SPEED = 5;' "$game/src/main.cpp" || fail "the change of speed no longer applies to the template"
cmake --build "$game/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the changed game does not build"; }
! ctest --test-dir "$game/build" --output-on-failure >"$work/ctest.log" 2>&1 || fail "the replay test passed a game that moves faster"
grep -q 'pixels differ' "$work/ctest.log" || { cat "$work/ctest.log"; fail "the replay test failed without the comparison's report"; }

echo "== played headless"
(cd "$game/build" && timeout 60 tamo-run --headless --frames 30 -- ./Starfall) || fail "the new game did not play headless"
test -s "$game/build/system.ini" || fail "the new game played but saved no settings beside it"

echo "== packed"
sed -i 's/^constexpr int SPEED = 5;$/constexpr int SPEED = 4;/' "$game/src/main.cpp"
cmake --build "$game/build" >/dev/null
(cd "$game" && tamo-pack build >/dev/null) || fail "the new game did not pack as its README says"
listing=$(tar -tzf "$game/Starfall-0.1.0-linux-x86_64.tar.gz") || fail "tamo-pack wrote no Starfall-0.1.0-linux-x86_64.tar.gz"
for file in Starfall Starfall.bin assets/sprite.png lib/libtamo.so.1 licenses/tamo.txt README.txt; do
  grep -q -x -F "Starfall-0.1.0/$file" <<<"$listing" || fail "the new game's download lacks $file"
done
# The build's own files and the test's pictures stay behind.
! grep -q -E '^Starfall-0\.1\.0/(CMakeFiles|CMakeCache\.txt|Testing|build\.ninja|Makefile|system\.ini)' <<<"$listing" \
  || fail "the new game's download holds files of its build: $listing"
echo "tamo-new from the packages writes a game that builds, tests itself, plays and packs"
