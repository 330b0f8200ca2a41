#!/usr/bin/env bash
# check-exports.sh LIBRARY
# The library exports the namespace Tamo, with the type information and virtual tables of its
# classes, and nothing else: a game that found one of the standard library's instantiations
# here would bind to this copy instead of its own.
set -euo pipefail
library=$1

symbols=$(nm -D --defined-only -C "$library" | cut -d' ' -f3-)
# A version script that hid everything would leave nothing outside Tamo:: either.
grep -q -x -F 'Tamo::System::getInstance()' <<<"$symbols" \
  || { echo "$library does not export Tamo::System::getInstance()"; exit 1; }
outside=$(grep -v -E '^((typeinfo( name)?|vtable) for )?Tamo::' <<<"$symbols" || true)
if [ -n "$outside" ]; then
  echo "$library exports $(wc -l <<<"$outside") symbols outside Tamo::"
  echo "$outside"
  exit 1
fi
echo "$library exports $(wc -l <<<"$symbols") symbols, all of Tamo::"
