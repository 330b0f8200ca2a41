#!/usr/bin/env bash
# check-pack-fonts.sh TAMO_PACK FONT_GAME
# tamo-pack sees the fonts a game reads, which are never mapped: FONT_GAME
# (tests/install/FontGame.cpp) reads a font of its data that is a link to a system font, and
# one found by a pattern. The first travels with the data and the licence of its package with
# it; the second is named in one warning, and not bundled.
set -euo pipefail
tamo_pack=$1
font_game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
system_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

fail() {
  echo "$*"
  exit 1
}

game="$work/game"
mkdir -p "$game/fonts"
cp "$font_game" "$game/"
ln -s "$system_font" "$game/fonts/DejaVuSans.ttf"
printf '%s\n' fonts/DejaVuSans.ttf sans-serif >"$game/fonts.txt"
"$tamo_pack" --output "$work/game.tar.gz" "$game/$(basename "$font_game")" >"$work/pack.log" 2>&1 \
  || { cat "$work/pack.log"; fail "the font game did not pack"; }
mkdir "$work/unpacked"
tar -C "$work/unpacked" -xzf "$work/game.tar.gz"
folder=$(echo "$work"/unpacked/*)
cmp "$system_font" "$folder/fonts/DejaVuSans.ttf" || fail "the download lacks the font of the data"
test -s "$folder/licenses/fonts-dejavu-core.txt" || fail "the download lacks the licence of the font of its data"
warnings=$(grep 'warning: the game read the font' "$work/pack.log" || true)
[ "$(grep -c . <<<"$warnings")" = 1 ] && [[ $warnings == *"read the font /"*"from this system"* ]] \
  || fail "expected one warning, of the pattern's font, instead: $(cat "$work/pack.log")"
[[ $warnings != *"$game"* ]] || fail "the font of the data was warned of: $warnings"
echo "the font of the data travels with its licence, the pattern's is warned of"
