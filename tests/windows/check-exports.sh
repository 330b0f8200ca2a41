#!/usr/bin/env bash
# check-exports.sh DLL EXPORTS [--record]
# tamo.dll exports exactly the names of the list EXPORTS (cmake/tamo.dll.exports): what its
# declarations mark (Tamo/Export.h), and the type information that MinGW's GCC exports of
# every polymorphic class whose type information the DLL holds, the standard library's
# exception classes among them. A game that binds to one of those is unharmed: on Windows the
# C++ runtime compares type information by name. A game built against the list finds every
# name it links; a name missing from the DLL would stop it at its start, and a name the list
# lacks is new, and recorded with --record once it is meant.
set -euo pipefail
dll=$1
list=$2

exported=$(x86_64-w64-mingw32-objdump -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' \
  | sed -n 's/^\s*\[ *[0-9]*\] //p' | LC_ALL=C sort)
if [ "${3:-}" = --record ]; then
  printf '%s\n' "$exported" >"$list"
  echo "recorded the $(wc -l <"$list") exports of $dll in $list"
  exit 0
fi
if ! difference=$(diff <(LC_ALL=C sort "$list") <(printf '%s\n' "$exported")); then
  echo "$dll's exports ('>') are not those of $list ('<'):"
  echo "$difference"
  exit 1
fi
echo "$dll exports the $(wc -l <"$list") names of $list"
