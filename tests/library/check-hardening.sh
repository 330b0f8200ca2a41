#!/usr/bin/env bash
# check-hardening.sh LIBRARY FORTIFIED
# The library is hardened as Debian hardens its packages: relocations resolved at load and
# then read-only (BIND_NOW and GNU_RELRO), stack canaries (__stack_chk_fail), and, when
# FORTIFIED is 1, glibc's checked functions (__*_chk); when it is 0 (the sanitizer build,
# a build that does not optimise), none of them.
set -euo pipefail
library=$1
fortified=$2

faults=()
dynamic=$(readelf -dW "$library")
grep -q -E '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" \
  || faults+=("no BIND_NOW: its relocations are resolved lazily, and their table stays writable")
segments=$(readelf -lW "$library")
grep -q -w GNU_RELRO <<<"$segments" \
  || faults+=("no GNU_RELRO segment: nothing is made read-only after the relocations")
undefined=$(nm -D --undefined-only "$library" | awk '{ print $2 }' | sed 's/@.*//')
grep -q -x __stack_chk_fail <<<"$undefined" \
  || faults+=("no __stack_chk_fail: built without stack protection")
checked=$(grep -x -E '__[a-z_]+_chk' <<<"$undefined" | grep -v -x __stack_chk_fail | xargs || true)
if [ "$fortified" = 1 ] && [ -z "$checked" ]; then
  faults+=("no __*_chk function: built without _FORTIFY_SOURCE")
elif [ "$fortified" = 0 ] && [ -n "$checked" ]; then
  faults+=("_FORTIFY_SOURCE where it must not be: $checked")
fi

if [ ${#faults[@]} -gt 0 ]; then
  for fault in "${faults[@]}"; do echo "$library: $fault"; done
  exit 1
fi
echo "$library: BIND_NOW, GNU_RELRO, stack protection${checked:+, checked functions: $checked}"
