#!/usr/bin/env bash
# check-pack-inputs.sh TAMO_PACK TAMO_NEW GAME
# tamo-pack and tamo-new given what a shell would take for code or options: games named with
# command substitutions and quotes, packed, unpacked and started, run nothing of their names;
# names and folders that begin with -; an output that is a directory, or a link to one. Then
# GAME (tests/install/LoadingGame.cpp) packed with a library that it loads from its data by
# a relative path, and one that it loads only after the short run of tamo-pack, as the
# option --library names it.
set -euo pipefail
tamo_pack=$1
tamo_new=$2
game=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tamo_run="$(dirname "$tamo_pack")/tamo-run"

fail() {
  echo "$*"
  exit 1
}

# pack_and_play NAME [TAMO_PACK_ARGUMENTS...]: GAME copied as NAME into a folder of its own,
# packed there with the arguments (the executable ./NAME when none are given), unpacked
# elsewhere and started through its launcher; the game's output is in $work/NAME.played.
pack_and_play() {
  local name=$1 place="$work/game-$((++packed))"
  shift
  mkdir -p "$place/build" "$place/unpacked"
  cp "$game" "$place/build/$name"
  [ $# -gt 0 ] || set -- --output "$place/game.tar.gz" "./$name"
  (cd "$place/build" && "$tamo_pack" "$@" >"$place/pack.log" 2>&1) || { cat "$place/pack.log"; fail "$name did not pack"; }
  tar -C "$place/unpacked" -xzf "$(find "$place" -maxdepth 2 -name '*.tar.gz' | head -1)"
  local folder
  folder=$(find "$place/unpacked" -mindepth 1 -maxdepth 1)
  (cd "$place" && "$tamo_run" --headless --frames 5 -- "$folder/$name" >"$place/played.log" 2>&1) \
    || { cat "$place/played.log"; fail "the unpacked game named $name did not start"; }
}
packed=0

echo "== game names that a shell would run"
for name in 'x$(touch PWNED)' 'back`id`tick' 'a"b' "it's"; do
  pack_and_play "$name"
done
[ -z "$(find "$work" -name PWNED)" ] || fail "a game's name was run as a command"

echo "== names and folders that begin with -"
mkdir "$work/-assets"
echo "a file of the game" >"$work/-assets/-notes.txt"
pack_and_play -game --output -dash.tar.gz --data "$work/-assets" -- -game
place="$work/game-$packed"
test -f "$place/build/-dash.tar.gz" || fail "tamo-pack --output -dash.tar.gz wrote no -dash.tar.gz"
grep -q -x -e '-game-0/-notes.txt' <<<"$(tar -tzf "$place/build/-dash.tar.gz")" || fail "the data of the folder -assets is not packed"

# Stand-ins for cmake and ctest, which write their path and their words, one a line.
for tool in cmake ctest; do
  mkdir -p "$work/stubs"
  printf '#!/bin/sh\nprintf "%%s\\n" "$0" "$@" >>"%s/commands.log"\n' "$work" >"$work/stubs/$tool"
  chmod +x "$work/stubs/$tool"
done
for dir in 'dir"q$(touch PWNED)' -dir "my game's"; do
  rm -f "$work/commands.log"
  (cd "$work" && "$tamo_new" Starfall "$dir" >"$work/new.log" 2>&1) || { cat "$work/new.log"; fail "tamo-new into $dir failed"; }
  test -s "$work/$dir/src/main.cpp" || fail "tamo-new wrote no game into $dir"
  # The commands that it prints, pasted into a shell, reach the folder and run nothing else.
  mkdir -p "$work/$dir/build"
  printf '#!/bin/sh\necho "played in $(pwd)" >>"%s/commands.log"\n' "$work" >"$work/$dir/build/Starfall"
  chmod +x "$work/$dir/build/Starfall"
  sed -n 's/^    //p' "$work/new.log" >"$work/pasted.sh"
  (cd "$work" && PATH="$work/stubs:$PATH" bash -e "$work/pasted.sh") || fail "tamo-new's commands for $dir fail: $(cat "$work/pasted.sh")"
  shown=$dir
  [[ $shown != -* ]] || shown=./$dir
  expected=$(printf '%s\n' "$work/stubs/cmake" -S "$shown" -B "$shown/build" "$work/stubs/cmake" --build "$shown/build" \
    "$work/stubs/ctest" --test-dir "$shown/build" "played in $work/$dir/build" "$work/stubs/cmake" --workflow --preset web)
  [ "$(cat "$work/commands.log")" = "$expected" ] \
    || fail "tamo-new's commands for $dir give $(cat "$work/commands.log"), not $expected"
done
[ -z "$(find "$work" -name PWNED)" ] || fail "a folder's name was run as a command"

echo "== an output that is a directory"
mkdir -p "$work/outputs/existing"
ln -s existing "$work/outputs/link"
for output in existing link; do
  status=0
  message=$("$tamo_pack" --output "$work/outputs/$output" "$game" 2>&1) || status=$?
  [ $status = 1 ] && [[ $message == *"cannot write $work/outputs/existing: it is a directory"* ]] \
    || fail "tamo-pack --output $output (a directory) gave status $status: $message"
done
[ -z "$(ls -A "$work/outputs/existing")" ] || fail "tamo-pack wrote into the directory it was given as output"

echo "== libraries loaded from the data and after the short run"
# A plugin in the data, which needs a library of the system's that nothing else maps; and a
# network library, loaded at frame 90, after tamo-pack's 60.
mkdir -p "$work/data/plugins"
printf 'const char* archive_version_string(void);\nconst char* mine(void) { return archive_version_string(); }\n' \
  >"$work/mine.c"
cc -shared -fPIC -o "$work/data/plugins/libmine.so" "$work/mine.c" -Wl,--no-as-needed \
  /usr/lib/x86_64-linux-gnu/libarchive.so.13
printf '1 ./plugins/libmine.so\n90 libcurl.so.4\n' >"$work/data/loads.txt"
curl_library=$(readlink -f /usr/lib/x86_64-linux-gnu/libcurl.so.4)
loading_pack() {
  local output=$1
  shift
  "$tamo_pack" --output "$output" "$game" --data "$work/data" "$@" >"$work/pack.log" 2>&1 \
    || { cat "$work/pack.log"; fail "the game that loads libraries did not pack"; }
  grep -q -x "tamo-pack: the libraries that the game loads after its first 60 frames are not seen; give them with --library FILE" \
    "$work/pack.log" || fail "tamo-pack did not say that it sees no library loaded later: $(cat "$work/pack.log")"
  rm -rf "$work/loading"
  mkdir "$work/loading"
  tar -C "$work/loading" -xzf "$output"
  folder=$(find "$work/loading" -mindepth 1 -maxdepth 1)
}
loading_pack "$work/without.tar.gz"
! test -e "$folder/lib/libcurl.so.4" || fail "the short run saw the library loaded at frame 90"
loading_pack "$work/with.tar.gz" --library "$curl_library"
test -f "$folder/plugins/libmine.so" || fail "the plugin is not in the data of the download"
! test -e "$folder/lib/libmine.so" || fail "the plugin of the data is bundled in lib/ as well"
[ "$(readelf -d "$folder/plugins/libmine.so" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')" = '$ORIGIN:$ORIGIN/../lib' ] \
  || fail "the plugin's run path does not reach lib/"
for library in libarchive.so.13 libcurl.so.4 libnghttp2.so.14; do
  test -f "$folder/lib/$library" || fail "the download lacks $library"
done
test -s "$folder/licenses/libcurl4.txt" || fail "the download lacks the licence of libcurl"
(cd "$work" && "$tamo_run" --headless --frames 100 -- "$folder/$(basename "$game")" >"$work/played.log" 2>&1) \
  || { cat "$work/played.log"; fail "the unpacked game that loads libraries did not play"; }
for path in "$folder/plugins/libmine.so" "$folder/lib/libarchive.so.13"; do
  grep -q -E "^loaded \./plugins/libmine\.so: (.* )?$path( |$)" "$work/played.log" \
    || fail "the plugin did not map $path: $(cat "$work/played.log")"
done
grep -q -E "^loaded libcurl\.so\.4: (.* )?$folder/lib/libcurl\.so\.4( |$)" "$work/played.log" \
  || fail "the library loaded at frame 90 did not load from the download: $(cat "$work/played.log")"

status=0
message=$("$tamo_pack" --output "$work/refused.tar.gz" "$game" --library "$work/mine.c" 2>&1) || status=$?
[ $status = 2 ] && [[ $message == *"the library $work/mine.c is not a shared library"* ]] \
  || fail "tamo-pack --library of a source file gave status $status: $message"
echo "names, dashes and directories are packed as given; libraries loaded later are bundled when named"
