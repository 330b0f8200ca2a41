#!/usr/bin/env bash
# check-web-install.sh BUILD_DIR SOURCE_DIR NODE COMPARE_PNG
# The web build installed into a prefix of its own is a package that projects outside Tamo's
# tree find with find_package(Tamo) and -DCMAKE_FIND_ROOT_PATH: Tamo's examples, built on
# their own against it, play to their web references (one with assets, one with TEXT and its
# default fonts), and ASSETS puts a directory under its own name, or its files at the top with
# ASSETS_AT_TOP. The library alone, every TAMO_BUILD_* off, configures as well, also
# added to a game's own build.
set -euo pipefail
build=$1
source=$2
node=$3
compare=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

# configure_against_install SOURCE BINARY: an Emscripten build that knows of Tamo only the prefix.
configure_against_install() {
  emcmake cmake -S "$1" -B "$2" -G Ninja -DCMAKE_FIND_ROOT_PATH="$work/prefix" >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; fail "$1 does not configure against the installed web Tamo"; }
}

# The files of a page's NAME.data, by the paths where the page keeps them, one a line.
packed_files() {
  python3 -c 'import re, sys
print("\n".join(re.findall(r"\"filename\":\s*\"([^\"]*)\"", open(sys.argv[1]).read())))' "$1"
}

echo "== the library alone configures"
# With the build's unpacked sources, which are not fetched again.
emcmake cmake -S "$source" -B "$work/library" -G Ninja -DTAMO_BUILD_TESTS=OFF -DTAMO_BUILD_BENCH=OFF \
  -DTAMO_BUILD_DEMO=OFF -DTAMO_BUILD_EXAMPLES=OFF -DTAMO_WEB_DEPS_DIR="$build/deps" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "the web library alone does not configure"; }
emcmake cmake -S "$source/tests/web/assets-game" -B "$work/added" -G Ninja -DTAMO_SOURCE="$source" \
  -DTAMO_BUILD_TESTS=OFF -DTAMO_BUILD_BENCH=OFF -DTAMO_BUILD_DEMO=OFF -DTAMO_BUILD_EXAMPLES=OFF \
  -DTAMO_WEB_DEPS_DIR="$build/deps" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "a game that adds the web library alone does not configure"; }

echo "== installed"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "the web build does not install"; }

echo "== the examples, built on their own against it, play"
configure_against_install "$source/examples" "$work/examples"
cmake --build "$work/examples" --target example-sprites example-text >"$work/build.log" 2>&1 \
  || { cat "$work/build.log"; fail "the examples do not build against the installed web Tamo"; }
grep -q -x "linked $work/prefix/.*/libtamo.a" "$work/examples/text/example-text.linked" \
  || fail "the text example did not link the installed library: $(cat "$work/examples/text/example-text.linked")"
for example in "sprites 90" "text 60"; do
  read -r name frame <<<"$example"
  TAMO_UPDATE_EXAMPLES='' "$(dirname "$0")/check-page.sh" "$node" "$compare" \
    "$work/examples/$name/example-$name.html" "$source/examples/$name" "$work/played-$name" "$frame"
done
expected_fonts="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf"
[ "$(packed_files "$work/examples/text/example-text.js" | head -2)" = "$expected_fonts" ] \
  || fail "the text example does not pack the installed default fonts at their paths"

echo "== where ASSETS puts a directory"
configure_against_install "$source/tests/web/assets-game" "$work/assets"
cmake --build "$work/assets" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the assets game does not build"; }
# page | the packed files, sorted
while IFS='|' read -r page expected; do
  actual=$(packed_files "$work/assets/$page.js" | sort | xargs)
  [ "$actual" = "$expected" ] || fail "$page packs $actual, expected $expected"
done <<<"by-name|/alone.txt /pictures/deeper/back.txt /pictures/front.txt
at-top|/alone.txt /deeper/back.txt /front.txt"
echo "the installed web Tamo builds and plays pages of projects outside its tree"
