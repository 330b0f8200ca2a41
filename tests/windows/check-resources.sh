#!/usr/bin/env bash
# Games' .exe files as tamo_add_windows_game builds them (cmake/WindowsGame.cmake): the
# subsystem that their build chose, Tamo's icon at each of the sizes of ICON, the version
# resource with each game's name and its project's version, and a manifest that declares the
# game aware of the display's scale, per monitor with the system's as the fallback, with UTF-8
# as its code page.
#     check-resources.sh ICON VERSION SUBSYSTEM EXE NAME [EXE NAME]...
# SUBSYSTEM is objdump's name of it: "Windows GUI" or "Windows CUI" (a console program).
set -euo pipefail

icon=$1
version=$2
subsystem=$3
shift 3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "$exe: $1" >&2; exit 1; }

# check EXE NAME
check() {
  local exe=$1 name=$2

  local found
  found=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^Subsystem\t*[0-9a-f]*\t(\(.*\))$/\1/p')
  [ "$found" = "$subsystem" ] || fail "its subsystem is '$found', not '$subsystem'"

  wrestool -x --type=14 -o "$out/icon.ico" "$exe" || fail "it has no icon"
  # wrestool writes the icon's directory and images as the .ico had them, and then the group's
  # own entry once more.
  cmp -s -n "$(stat -c %s "$icon")" "$icon" "$out/icon.ico" || fail "its icon is not $icon"
  wrestool -x --raw --type=16 -o "$out/version.bin" "$exe" || fail "it has no version resource"
  wrestool -x --raw --type=24 -o "$out/manifest.xml" "$exe" || fail "it has no manifest"

  # The version resource's numbers and strings, one "KEY=VALUE" a line, and the manifest's
  # settings, as Windows reads them.
  python3 - "$out/version.bin" "$out/manifest.xml" >"$out/found.txt" <<'PYTHON' || fail "its resources cannot be read"
import struct
import sys
import xml.etree.ElementTree as ElementTree

data = open(sys.argv[1], "rb").read()


def align(offset):
    return (offset + 3) & ~3


def walk(offset, depth):
    """Prints the strings of the node at offset and of those under it; returns its end."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value = align(key_end + 2)
    value_size = value_length * 2 if kind == 1 else value_length
    if depth == 0:
        ms, ls = struct.unpack_from("<II", data, value + 8)
        print("FILEVERSION=%d,%d,%d,%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF))
    elif depth == 3:
        print("%s=%s" % (key, data[value:value + value_size].decode("utf-16-le").rstrip("\0")))
    child = align(value + value_size)
    while child < end:
        child = align(walk(child, depth + 1))
    return end


walk(0, 0)
windows = "{http://schemas.microsoft.com/SMI/%s/WindowsSettings}"
settings = ElementTree.parse(sys.argv[2]).find(
    "{urn:schemas-microsoft-com:asm.v3}application/{urn:schemas-microsoft-com:asm.v3}windowsSettings")
for year, setting in (("2005", "dpiAware"), ("2016", "dpiAwareness"), ("2019", "activeCodePage")):
    element = settings.find(windows % year + setting) if settings is not None else None
    print("%s=%s" % (setting, element.text if element is not None else ""))
PYTHON

  numbers=$(grep -o '[0-9]\+' <<<"$version" | head -n 4 | paste -s -d,)
  numbers=$(cut -d, -f1-4 <<<"$numbers,0,0,0")
  cat >"$out/expected.txt" <<TEXT
FILEVERSION=$numbers
FileDescription=$name
FileVersion=$version
InternalName=$(basename "$exe" .exe)
OriginalFilename=$(basename "$exe")
ProductName=$name
ProductVersion=$version
dpiAware=true
dpiAwareness=PerMonitorV2, System
activeCodePage=UTF-8
TEXT
diff "$out/expected.txt" "$out/found.txt" >&2 || fail "its version resource or manifest is not as built (- expected, + found)"
}

while [ $# -ge 2 ]; do
  check "$1" "$2"
  shift 2
done
[ $# -eq 0 ] || { echo "check-resources.sh: give each EXE with its NAME" >&2; exit 2; }
