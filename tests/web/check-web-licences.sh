#!/usr/bin/env bash
# check-web-licences.sh TAMO_PACK PAGES_DIR
# tamo-pack --web puts into licenses/ the licence texts of everything a page carries, and
# only those: each page of the table below, by what its module links and what its data
# packs, gets the texts named there, and each text is the one of what it is named for.
set -euo pipefail
tamo_pack=$1
pages=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

# Every page: Emscripten's runtime (its JavaScript libraries, musl, libc++), Tamo with its
# built-in font, and libpng with zlib, which Tamo loads its pictures with.
every="emscripten.txt libpng1.6.txt tamo-font-OFL.txt tamo.txt zlib.txt"
# With TEXT: the font engine's libraries, and the default fonts in the data.
text="fonts-dejavu-core.txt fonts-ipaexfont-gothic.txt freetype.txt harfbuzz.txt libunibreak.txt"
# page (under PAGES_DIR) | what it links and packs | its licences
cases="examples/hello/example-hello.html|the engine, no data|$every
examples/sprites/example-sprites.html|the engine, pictures of its own|$every
examples/text/example-text.html|the engine and the font engine, the default fonts and fonts of its own|$every $text
tests/web/web-text-game.html|the engine and the font engine, the default fonts and fonts of its own|$every $text"

# text | a line that only it holds
markers="emscripten.txt|system/lib/libc/musl/*
fonts-dejavu-core.txt|Bitstream Vera
fonts-ipaexfont-gothic.txt|IPA Font License
freetype.txt|The FreeType Project LICENSE
harfbuzz.txt|HarfBuzz
libpng1.6.txt|PNG Reference Library
libunibreak.txt|Wu Yongwei
tamo-font-OFL.txt|SIL OPEN FONT LICENSE
tamo.txt|The Tamo developers
zlib.txt|Jean-loup Gailly"

while IFS='|' read -r page carries expected; do
  name=$(basename "$page" .html)
  "$tamo_pack" --web "$pages/$page" --output "$work/$name.zip" >/dev/null
  actual=$(python3 -c 'import sys, zipfile
print(" ".join(sorted(entry[len("licenses/"):] for entry in zipfile.ZipFile(sys.argv[1]).namelist()
                      if entry.startswith("licenses/"))))' "$work/$name.zip")
  expected=$(tr ' ' '\n' <<<"$expected" | sort | xargs)
  [ "$actual" = "$expected" ] || fail "$name ($carries): the zip's licenses/ holds
  $actual
expected
  $expected"
  python3 -m zipfile -e "$work/$name.zip" "$work/$name"
  while IFS='|' read -r text marker; do
    [ ! -f "$work/$name/licenses/$text" ] || grep -q -F -- "$marker" "$work/$name/licenses/$text" \
      || fail "$name: licenses/$text is not the text it is named for (no '$marker' in it)"
  done <<<"$markers"
done <<<"$cases"
echo "every page's zip holds the licences of what it links and packs, and no others"
