#!/usr/bin/env bash
# The save of a game of the Windows build under Wine through links, as the desktop's tests
# have it: system.ini as a link to a file elsewhere is saved into that file and stays a link;
# as a link to a device, it is not read, one line says so, and it stays as it was.
#     check-settings-links.sh RUN GAME OUT_DIR
# RUN runs a Windows program (tools/windows-run.sh). The links are Unix's, made here: Wine 8
# cannot make Windows' own (CreateSymbolicLinkW answers success and makes nothing), and shows
# a Unix link to the program as the file that it names, which Windows' symbolic links also
# are to every call but those that ask for the reparse point itself.
set -euo pipefail

run=$1
game=$2
out=$3

rm -rf "$out"
mkdir -p "$out"
exe=$(basename "$game")

# play CASE: the game in a folder of its own, CASE/game, for a few frames, its output in
# CASE/output.txt.
play() {
  (cd "$out/$1/game" && env TAMO_HEADLESS=1 SDL_AUDIODRIVER=dummy TAMO_QUIT_AFTER=3 "$run" "./$exe" \
    >"$out/$1/output.txt" 2>&1) || { echo "$1: the game ended with status $?:"; cat "$out/$1/output.txt"; exit 1; }
}
folder() {
  mkdir -p "$out/$1/game"
  cp "$game" "$out/$1/game/"
}

folder elsewhere
mkdir -p "$out/elsewhere/saved"
printf '[Mine]\r\nkept=1\r\n' >"$out/elsewhere/saved/real.ini"
ln -s ../saved/real.ini "$out/elsewhere/game/system.ini"
play elsewhere
[ "$(readlink "$out/elsewhere/game/system.ini")" = ../saved/real.ini ] \
  || { echo "the link to a file elsewhere is no longer that link:"; ls -l "$out/elsewhere/game"; exit 1; }
grep -q $'^\\[Audio\\]\r$' "$out/elsewhere/saved/real.ini" && grep -q $'^kept=1\r$' "$out/elsewhere/saved/real.ini" \
  || { echo "the file that the link names was not saved with its own section:"; cat "$out/elsewhere/saved/real.ini"; exit 1; }
[ ! -s "$out/elsewhere/output.txt" ] || { echo "the save through a link said:"; cat "$out/elsewhere/output.txt"; exit 1; }

folder device
ln -s /dev/null "$out/device/game/system.ini"
play device
windows_name="Z:${out//\//\\}\\device\\game\\system.ini"
expected="Tamo: cannot read settings from \"$windows_name\": it is not a regular file; this run's settings will not be saved"
[ "$(cat "$out/device/output.txt")" = "$expected"$'\r' ] \
  || { echo "expected the one line"; echo "$expected"; echo "and the game said:"; cat "$out/device/output.txt"; exit 1; }
[ "$(readlink "$out/device/game/system.ini")" = /dev/null ] \
  || { echo "the link to a device was replaced:"; ls -l "$out/device/game"; exit 1; }
