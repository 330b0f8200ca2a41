#!/usr/bin/env bash
# web-link.sh [--werror] LINK_COMMAND...
# The web build's linker launcher: runs a game's link with Debian's path of Node modules, where
# emcc's optimiser finds its JavaScript parser (node-acorn). With --werror, a link at which
# Asyncify warns fails: a name in its lists that matches nothing is a function that the
# module's optimisation no longer keeps, or one that is gone, and its sleeps go unlisted.
set -uo pipefail

werror=
if [ "${1:-}" = --werror ]; then
  werror=1
  shift
fi
output=$(NODE_PATH=/usr/share/nodejs "$@" 2>&1)
status=$?
[ -z "$output" ] || printf '%s\n' "$output"
if [ $status -eq 0 ] && [ -n "$werror" ] && grep -q 'warning: Asyncify' <<<"$output"; then
  echo "web-link.sh: Asyncify warned, and TAMO_WERROR makes its warnings errors" >&2
  exit 1
fi
exit $status
