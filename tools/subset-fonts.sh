#!/usr/bin/env bash
# subset-fonts.sh OUTPUT_DIR
# Cuts the text example's fonts, which the text tests use too (examples/text is their one
# home), out of Debian's DejaVu Sans and IPAex Gothic with fontTools' pyftsubset, keeping only the characters they draw and the layout
# tables that kerning and marks need, so that they stay a few tens of KB and every machine
# draws the same pixels. Their licences go beside them.
set -euo pipefail
out=$1
mkdir -p "$out"

latin="U+0020-007E,U+00E9,U+0301,U+FFFD"
kana="U+3041-3093,U+30FC"
punctuation="U+3000-3003,U+300C-300F,U+FF01,U+FF1F,U+FF08,U+FF09,U+30FB"
katakana="テストゲームメニュースタートオプションセーブロード"
kanji="吾輩猫名前無日本語文章冒険始勇者村王様城旅剣点得終続設定音量言"
codes_of() { /usr/bin/python3 -c 'import sys; print(",".join(sorted({"U+%04X" % ord(c) for c in sys.argv[1]})))' "$1"; }

pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --unicodes="$latin" \
  --layout-features='kern,mark,mkmk,liga,ccmp' --no-hinting --desubroutinize \
  --output-file="$out/TitleSans.ttf"
pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --unicodes="$latin" \
  --layout-features='kern,mark,mkmk,liga,ccmp' --no-hinting --desubroutinize \
  --output-file="$out/TitleSansBold.ttf"
pyftsubset /usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf --unicodes="$kana,$punctuation,$(codes_of "$katakana$kanji"),U+0020" \
  --layout-features='*' --no-hinting --output-file="$out/DialogueGothic.ttf"
# Debian's python3, whose fontTools the fonttools package installs, whatever python3 is first
# on the path. Renamed: the licences forbid a changed font the original's name, and fontconfig must never
# take a test font for the installed one.
rename() {
  /usr/bin/python3 - "$1" "$2" <<'PYTHON'
import sys
from fontTools.ttLib import TTFont
path, family = sys.argv[1], sys.argv[2]
font = TTFont(path)
for record in font["name"].names:
    if record.nameID in (1, 16):
        record.string = family
    elif record.nameID in (4, 18):
        record.string = family
    elif record.nameID == 6:
        record.string = family.replace(" ", "")
font.save(path)
PYTHON
}
rename "$out/TitleSans.ttf" "Tamo Test Sans"
rename "$out/TitleSansBold.ttf" "Tamo Test Sans Bold"
rename "$out/DialogueGothic.ttf" "Tamo Test Gothic"
cp /usr/share/doc/fonts-dejavu-core/copyright "$out/TitleSans-LICENSE.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$out/TitleSansBold-LICENSE.txt"
cp /usr/share/doc/fonts-ipaexfont-gothic/copyright "$out/DialogueGothic-LICENSE.txt"
