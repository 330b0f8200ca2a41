#!/usr/bin/env bash
# check-web-pack.sh TAMO_PACK NODE COMPARE_PNG PAGE SOURCE_DIR FRAME OUT_DIR
# tamo-pack --web: the zip of a built PAGE holds index.html, the page's files and the licence
# texts of what it carries (check-web-licences.sh tells which) and nothing else, is the same
# bytes for a copy of the page built elsewhere at another time, and its
# unpacked index.html plays to the game's web reference picture at FRAME (check-page.sh);
# its refusals leave an existing output as it was and nothing beside it.
set -euo pipefail
tamo_pack=$1
node=$2
compare=$3
page=$4
source=$5
frame=$6
out=$7
name=$(basename "$page" .html)
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

# The entries of a zip in their order, each with its Unix mode and time.
entries_of() {
  python3 -c 'import sys, zipfile
for entry in zipfile.ZipFile(sys.argv[1]).infolist():
    print(entry.filename, oct(entry.external_attr >> 16), "%04d-%02d-%02d %02d:%02d:%02d" % entry.date_time)' "$1"
}

echo "== the page's zip"
"$tamo_pack" --web "$page" --output "$out/$name.zip"
expected="$name.data 0o100644 1980-01-01 00:00:00
$name.js 0o100644 1980-01-01 00:00:00
$name.wasm 0o100644 1980-01-01 00:00:00
index.html 0o100644 1980-01-01 00:00:00
licenses/emscripten.txt 0o100644 1980-01-01 00:00:00
licenses/libpng1.6.txt 0o100644 1980-01-01 00:00:00
licenses/tamo-font-OFL.txt 0o100644 1980-01-01 00:00:00
licenses/tamo.txt 0o100644 1980-01-01 00:00:00
licenses/zlib.txt 0o100644 1980-01-01 00:00:00"
actual=$(entries_of "$out/$name.zip")
[ "$actual" = "$expected" ] || fail "the zip holds, expected:
$expected
instead:
$actual"
python3 -m zipfile -e "$out/$name.zip" "$out/unpacked"
cmp "$page" "$out/unpacked/index.html" || fail "index.html is not the page $page"
for kind in js wasm data; do
  cmp "${page%.html}.$kind" "$out/unpacked/$name.$kind" || fail "the zip's $name.$kind is not the page's"
done

echo "== the same bytes from a copy built elsewhere, at another time, with other modes"
copy="$work/another/build/tree"
mkdir -p "$copy"
cp "${page%.html}".* "$copy/"
chmod 0755 "$copy"/*
touch -d 2001-02-03T04:05:06 "$copy"/*
(cd "$work" && "$tamo_pack" --web "$copy/$name.html" --output "$out/again.zip" >/dev/null)
cmp "$out/$name.zip" "$out/again.zip" || fail "the zip of the same page differs when made again elsewhere"

echo "== the unpacked zip plays"
# A run that updates references must not take them from here.
TAMO_UPDATE_EXAMPLES='' "$(dirname "$0")/check-page.sh" "$node" "$compare" "$out/unpacked/index.html" "$source" \
  "$out/played" "$frame"

echo "== the command line and the refusals"
# Pages that lack one file, or are not Tamo's.
for kind in js wasm data; do
  mkdir "$work/no-$kind"
  cp "${page%.html}".* "$work/no-$kind/"
  rm "$work/no-$kind/$name.$kind"
done
# A page linked before its link named what it links; one whose licence texts are incomplete.
mkdir "$work/no-linked" "$work/no-text"
cp "${page%.html}".* "$work/no-linked/"
rm "$work/no-linked/$name.linked"
cp "${page%.html}".* "$work/no-text/"
licences=$(sed -n 's/^licenses //p' "${page%.html}.linked")
cp -R "$licences" "$work/no-text/licenses"
rm "$work/no-text/licenses/zlib.txt"
sed -i "s|^licenses .*|licenses $work/no-text/licenses|" "$work/no-text/$name.linked"
mkdir "$work/plain-js"
cp "${page%.html}".* "$work/plain-js/"
echo 'console.log("a script, not a game");' >"$work/plain-js/$name.js"
# A file that fails as it is read, once files before it are in the zip.
mkdir "$work/unreadable"
cp "${page%.html}".* "$work/unreadable/"
ln -sf /proc/self/mem "$work/unreadable/$name.wasm"
echo '<!doctype html><title>another page</title>' >"$work/other.html"
kept="$work/kept/$name.zip"
mkdir "$work/kept"
echo "an earlier zip" >"$kept"
# status | what it says | arguments (each case with the existing zip as its output)
cases="0|tamo-pack --web [--output FILE] PAGE|--help
2|give the game's page|--web --output $kept
2|$work/none.html does not exist|--web $work/none.html --output $kept
2|--data is for a download|--web $page --data $work --output $kept
2|--library is for a download|--web $page --library $work/$name.wasm --output $kept
1|is not a Tamo game's page|--web $work/other.html --output $kept
1|is not a Tamo game's page|--web $work --output $kept
1|is not a game linked with Tamo for the web|--web $work/plain-js/$name.html --output $kept
1|$name.js, which it loads, is missing|--web $work/no-js/$name.html --output $kept
1|$name.wasm, which $name.js loads, is missing|--web $work/no-wasm/$name.html --output $kept
1|$name.data, which $name.js loads, is missing|--web $work/no-data/$name.html --output $kept
1|$name.linked, which names what its module links, is missing|--web $work/no-linked/$name.html --output $kept
1|the licence text $work/no-text/licenses/zlib.txt is missing|--web $work/no-text/$name.html --output $kept
1|cannot zip $work/unreadable/$name.wasm: Input/output error|--web $work/unreadable/$name.html --output $kept
1|the directory $kept cannot be made|--web $page --output $kept/$name.zip
1|cannot write $work/kept: it is a directory|--web $page --output $work/kept"
while IFS='|' read -r status text arguments; do
  actual=0
  # shellcheck disable=SC2086 # the arguments are words without spaces
  said=$(cd "$work" && "$tamo_pack" $arguments 2>&1) || actual=$?
  [ "$actual" = "$status" ] && [[ $said == *"$text"* ]] \
    || fail "tamo-pack $arguments: expected status $status and '$text', got $actual: $said"
  [ "$(cat "$kept")" = "an earlier zip" ] || fail "tamo-pack $arguments changed the existing zip"
  [ "$(ls -A "$work/kept")" = "$name.zip" ] || fail "tamo-pack $arguments left $(ls -A "$work/kept" | tr "\n" " ")behind"
  ! ls "$work"/*.zip >/dev/null 2>&1 || fail "tamo-pack $arguments wrote a zip"
done <<<"$cases"
"$tamo_pack" --web "$page" --output "$kept" >/dev/null
cmp "$out/$name.zip" "$kept" || fail "a good page did not replace the existing zip with its own"
"$tamo_pack" --web "$page" --output "$work/made/$name.zip" >/dev/null
cmp "$out/$name.zip" "$work/made/$name.zip" || fail "the zip was not written into a directory made for it"
echo "$name's zip: $(du -k "$out/$name.zip" | cut -f1) KiB, the same bytes when made again, and it plays"
