#!/usr/bin/env bash
# A game of the Windows build under Wine in a folder that cannot be written, as on Linux: with
# no system.ini there, one line says that the settings cannot be saved, and why, naming the
# file as Windows names it; with a system.ini that may be written, the file is rewritten in
# place, keeping its section added by hand, and nothing is said.
#     check-unwritable-folder.sh RUN GAME OUT_DIR
# RUN runs a Windows program (tools/windows-run.sh). The folder is made unwritable through
# its Unix permissions, which Wine honours, or for root, whom they do not stop, with the
# immutable attribute (chattr +i); where neither holds, the test is skipped (status 77).
set -euo pipefail

run=$1
game=$2
out=$3

folder=$out/game
unlock() { chattr -i "$folder" 2>/dev/null || true; chmod u+w "$folder" 2>/dev/null || true; }
lock() {
  chmod a-w "$folder"
  if touch "$folder/probe" 2>/dev/null; then
    rm -f "$folder/probe"
    chattr +i "$folder" 2>/dev/null || true
  fi
  if touch "$folder/probe" 2>/dev/null; then
    rm -f "$folder/probe"
    unlock
    echo "no way to make a folder unwritable here: skipped"
    exit 77
  fi
}
[ ! -d "$folder" ] || unlock
rm -rf "$out"
mkdir -p "$folder"
trap unlock EXIT
cp "$game" "$folder/"
exe=$(basename "$game")
play() {
  (cd "$folder" && env TAMO_HEADLESS=1 SDL_AUDIODRIVER=dummy TAMO_QUIT_AFTER=3 "$run" "./$exe" >"$out/$1.txt" 2>&1) \
    || { echo "the game ended with status $?; its output:"; cat "$out/$1.txt"; exit 1; }
}

lock
play missing
windows_folder="Z:${folder//\//\\}"
# Standard error is a text stream of the C runtime, which ends its lines in CR LF.
expected="Tamo: cannot save settings to \"$windows_folder\\system.ini\": Permission denied"$'\r'
[ "$(cat "$out/missing.txt")" = "$expected" ] \
  || { echo "expected the one line"; echo "$expected"; echo "and the game said:"; cat "$out/missing.txt"; exit 1; }
[ "$(ls "$folder")" = "$exe" ] || { echo "the game put files into the unwritable folder:"; ls "$folder"; exit 1; }

unlock
printf '[Audio]\r\nvolume=50\r\n[Mine]\r\nkept=1\r\n' >"$folder/system.ini"
lock
play existing
[ ! -s "$out/existing.txt" ] || { echo "the game said, rewriting its own file:"; cat "$out/existing.txt"; exit 1; }
grep -q $'^kept=1\r$' "$folder/system.ini" || { echo "the rewritten system.ini lost its section:"; cat "$folder/system.ini"; exit 1; }
grep -q $'^volume=50\r$' "$folder/system.ini" || { echo "the rewritten system.ini lost the volume:"; cat "$folder/system.ini"; exit 1; }
