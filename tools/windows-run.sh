#!/usr/bin/env bash
# windows-run.sh [--alone] PROGRAM.exe [ARGUMENT...]
# Runs a Windows program of the Windows build under Wine: the build's own tools as it builds
# (cmake/WindowsToolchain.cmake's emulator), and the games in the tests. The Wine prefix is a
# private one in the build tree (WINEPREFIX, build/windows/wine by default), made headless at
# the first run, without Wine's Mono and Gecko, which nothing here needs. The DLLs of
# MinGW's runtime, of the libraries under Tamo and tamo.dll are found through WINEPATH; with
# --alone only beside the program, as on a player's Windows.
# Wine's programs live on after the game (wineserver, its services) and would hold a pipe
# open for ever: the program's output goes through files, and is handed on when it ends.
set -euo pipefail

alone=
if [ "${1:-}" = --alone ]; then
  alone=1
  shift
fi
[ $# -ge 1 ] || { echo "Usage: tools/windows-run.sh [--alone] PROGRAM.exe [ARGUMENT...]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build/windows/wine}
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64

# Z: is the root of the Unix file system in every Wine prefix.
windows_path() { echo "Z:${1//\//\\}"; }
triplet=x86_64-w64-mingw32
runtime=(/usr/lib/gcc/$triplet/*-posix /usr/$triplet/lib "$root/build/windows/deps/bin" "$root/build/windows")
path=""
for directory in "${runtime[@]}"; do
  path+="$(windows_path "$directory");"
done
if [ -n "$alone" ]; then
  unset WINEPATH
else
  export WINEPATH="$path${WINEPATH:-}"
fi

output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >>"$output/boot" 2>&1 </dev/null || { cat "$output/boot" >&2; exit 1; }
fi
# A wineserver started here, not by the program, holds none of its files; it ends a few
# seconds after its last program.
wineserver -p5 >/dev/null 2>&1 </dev/null || true
status=0
wine "$@" >>"$output/out" 2>>"$output/err" </dev/null || status=$?
cat "$output/out"
cat "$output/err" >&2
exit $status
