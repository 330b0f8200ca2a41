#!/usr/bin/env bash
# check-pack.sh TAMO_PACK COMPARE_PNG DEMO EXAMPLES_BUILD_DIR
# tamo-pack's command line; the demo packed, unpacked and played headless through a recording
# where the system's libtamo, SDL 1.2, SDL2 and SDL_mixer are hidden (a private mount
# namespace), started through a link from another directory, and its picture compared with
# the one of the game as built; every example packed with one command.
set -euo pipefail
tamo_pack=$1
compare=$2
demo=$3
examples=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tamo_run="$(dirname "$tamo_pack")/tamo-run"
frame=150

fail() {
  echo "$*"
  exit 1
}

echo "== the command line"
# expect STATUS TEXT ARGUMENTS...: the status, and TEXT in what it says
expect() {
  local expected=$1 text=$2 output actual=0
  shift 2
  output=$(cd "$work" && "$tamo_pack" "$@" 2>&1) || actual=$?
  [ "$actual" = "$expected" ] && [[ $output == *"$text"* ]] \
    || fail "tamo-pack $*: expected status $expected and '$text', got $actual: $output"
}
usage="Usage: tamo-pack [--output FILE] [--library FILE]... BUILD_DIR_OR_EXECUTABLE [--data DIR]"
expect 0 "$usage" --help
expect 0 "tamo-pack (Tamo) " --version
expect 2 "$usage"
expect 2 "unknown option '--fast'" --fast "$demo"
expect 2 "--output needs a file" "$demo" --output
expect 2 "--library needs a file" "$demo" --library
expect 2 "not '$demo' and '$demo'" "$demo" "$demo"
expect 2 "$work/none does not exist" "$work/none"
expect 2 "the data folder $demo is not a folder" "$demo" --data "$demo"
expect 1 "/bin/true is not a program that links libtamo" /bin/true
expect 1 "holds no program that links libtamo" "$work"
! ls "$work"/*.tar.gz >/dev/null 2>&1 || fail "a refused tamo-pack left an archive"

echo "== the demo packed"
"$tamo_pack" --output "$work/demo.tar.gz" "$demo"
echo "the demo's download: $(du -k "$work/demo.tar.gz" | cut -f1) KiB"
mkdir "$work/unpacked"
tar -C "$work/unpacked" -xzf "$work/demo.tar.gz"
folder=$(echo "$work"/unpacked/*)
name=$(basename "$demo")
[[ $(basename "$folder") == "$name"-[0-9]* ]] || fail "the archive holds $(basename "$folder"), not a folder $name-VERSION"
for library in libtamo.so.1 libSDL-1.2.so.0 libSDL2-2.0.so.0 libSDL_mixer-1.2.so.0 libstdc++.so.6 libgcc_s.so.1; do
  test -f "$folder/lib/$library" || fail "the download lacks $library"
  [ "$(readelf -d "$folder/lib/$library" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')" = '$ORIGIN' ] \
    || fail "$library's run path is not \$ORIGIN"
done
for library in libc.so.6 libGL.so.1 libGLX.so.0 libX11.so.6 libxcb.so.1 libasound.so.2 libpulse.so.0 libLLVM-15.so.1; do
  ! test -e "$folder/lib/$library" || fail "the download bundles $library, which must come from the player's system"
done
# Line breaks are compiled into libtamo: ICU's 30 MB of data have no place in a download.
! compgen -G "$folder/lib/libicu*" >/dev/null || fail "the download bundles ICU: $(ls "$folder"/lib/libicu*)"
[ "$(readelf -d "$folder/$name.bin" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')" = '$ORIGIN/lib' ] \
  || fail "the game's run path is not \$ORIGIN/lib"
for licence in tamo tamo-font-OFL libsdl1.2-compat libsdl2-2.0-0 libsdl-mixer1.2 libstdc++6; do
  test -s "$folder/licenses/$licence.txt" || fail "the download lacks the licence $licence.txt"
done
for data in ship.png gem.png music.wav; do
  cmp -s "$(dirname "$demo")/$data" "$folder/$data" || fail "the download lacks the demo's $data"
done
! test -e "$folder/system.ini" || fail "the download holds someone's settings"
grep -q -F "glibc $(getconf GNU_LIBC_VERSION | awk '{ print $2 }') or newer" "$folder/README.txt" \
  || fail "the download's README does not name the glibc it needs"

echo "== its recording and its picture as built"
# The recording's header (assignments, caption, screen) from a run of one frame, then frames
# written here: two records a frame, a changed input named by its number (Z 36, right 38):
# start with Z, fly right and shoot.
mkdir "$work/built"
cp -R "$(dirname "$demo")"/. "$work/built/"
rm -f "$work/built/system.ini"
(cd "$work/built" && "$tamo_run" --headless --record "$work/start.rec" --frames 1 -- "./$name" >/dev/null)
caption_length=$(head -c 185 "$work/start.rec" | tail -c 2 | od -An -tu2 | xargs)
idle() { for ((i = 0; i < $1; i++)); do printf '\x00\x00'; done; }
toggle() { printf "\\x00\\x01\\x$(printf %02x "$1")"; }
{ head -c $((185 + caption_length)) "$work/start.rec"
  idle 30; toggle 36; toggle 36; idle 30; toggle 38; idle 40; toggle 38; toggle 36; idle 10; toggle 36; idle 60; } \
  >"$work/play.rec"
(cd "$work/built" && "$tamo_run" --headless --unpaced --replay "$work/play.rec" \
  --screenshots "$work/built-shots" --at $frame -- "./$name" >/dev/null)
test -f "$work/built-shots/frame-$frame.png" || fail "the demo as built gave no picture of frame $frame"

# The unpacked game, started through a link in another directory, replays the recording and
# then plays a few frames, whose settings it must keep in its own folder.
play_unpacked() {
  mkdir -p "$work/elsewhere"
  ln -sf "$folder/$name" "$work/elsewhere/play"
  cd "$work/elsewhere"
  "$tamo_run" --headless --unpaced --replay "$work/play.rec" --screenshots "$work/packed-shots" --at $frame -- ./play
  "$tamo_run" --headless --frames 5 -- ./play
}

hidden_libraries() {
  local library
  for library in /usr/lib/x86_64-linux-gnu/libSDL-1.2.so.0 /usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0 \
    /usr/lib/x86_64-linux-gnu/libSDL_mixer-1.2.so.0 /usr/lib/x86_64-linux-gnu/libtamo.so.1 /usr/local/lib/libtamo.so.1 \
    /usr/local/lib/x86_64-linux-gnu/libtamo.so.1 "$(dirname "$(dirname "$(readlink -f "$demo")")")"/libtamo.so.1; do
    if [ -e "$library" ]; then readlink -f "$library"; fi
  done | sort -u
}

if unshare -m true 2>/dev/null; then
  echo "== played where the system's copies are hidden"
  : >"$work/empty"
  export -f play_unpacked
  export work folder name tamo_run frame
  # shellcheck disable=SC2016
  unshare -m bash -c '
    set -euo pipefail
    mount --make-rprivate /
    for library in "$@"; do mount --bind "$work/empty" "$library"; done
    for library in "$@"; do [ ! -s "$library" ] || { echo "$library is not hidden"; exit 1; }; done
    play_unpacked' hide $(hidden_libraries) >"$work/hidden.log" 2>&1 \
    || { cat "$work/hidden.log"; fail "the unpacked demo did not play where the system's libraries are hidden"; }
else
  echo "== played, mapping only the bundled copies (no mount namespace here)"
  (play_unpacked) >"$work/played.log" 2>&1 || { cat "$work/played.log"; fail "the unpacked demo did not play"; }
  maps=$(mktemp)
  (cd "$work/elsewhere" && "$tamo_run" --headless --frames 60 -- bash -c \
    './play & game=$!; while kill -0 $game 2>/dev/null; do cat /proc/$(pgrep -n -P $game || echo $game)/maps >>"$0" 2>/dev/null || true; sleep 0.02; done; wait $game' "$maps")
  for library in libtamo.so.1 libSDL-1.2.so.0 libSDL2-2.0.so.0 libSDL_mixer-1.2.so.0; do
    paths=$(awk '{ print $6 }' "$maps" | grep -F "/${library%%.so*}" | sort -u)
    [ "$paths" = "$folder/lib/$library" ] || fail "the unpacked demo mapped ${paths:-no $library} instead of its own $library"
  done
fi
"$compare" "$work/built-shots/frame-$frame.png" "$work/packed-shots/frame-$frame.png" "$work/difference.png" \
  || fail "the unpacked demo's frame $frame is not the built demo's"
test -s "$folder/system.ini" || fail "the unpacked demo, started through a link, kept no settings in its folder"

echo "== every example packed"
count=0
for executable in "$examples"/*/example-*; do
  example=$(basename "$executable")
  (cd "$work" && "$tamo_pack" --output "$work/examples/$example.tar.gz" "$executable" >/dev/null) \
    || fail "$example did not pack"
  listing=$(tar -tzf "$work/examples/$example.tar.gz")
  grep -q -E "^$example-[^/]*/lib/libtamo\.so\.1$" <<<"$listing" || fail "$example's download lacks libtamo.so.1"
  grep -q -E "^$example-[^/]*/$example\.bin$" <<<"$listing" || fail "$example's download lacks the game"
  ! grep -q -E '/(CMakeFiles|cmake_install\.cmake|system\.ini)' <<<"$listing" || fail "$example's download holds build files"
  count=$((count + 1))
done
[ $count -gt 0 ] || fail "no example was found under $examples"
grep -q -x -E 'example-sprites-[^/]*/ship\.png' <<<"$(tar -tzf "$work/examples/example-sprites.tar.gz")" \
  || fail "the sprites example's download lacks its ship.png"
echo "the demo plays from its download without the system's Tamo and SDL; $count examples pack"
