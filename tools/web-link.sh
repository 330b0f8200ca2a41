#!/usr/bin/env bash
# web-link.sh [--werror] [--linked FILE --licenses DIR] LINK_COMMAND...
# The web build's linker launcher: runs a game's link with Debian's path of Node modules, where
# emcc's optimiser finds its JavaScript parser (node-acorn). With --werror, a link at which
# Asyncify warns fails: a name in its lists that matches nothing is a function that the
# module's optimisation no longer keeps, or one that is gone, and its sleeps go unlisted.
# With --linked, FILE names the directory DIR of the licence texts ("licenses DIR") and every
# archive that the linker took a member of ("linked PATH"), from the linker's own trace, for
# tamo-pack --web to choose the texts of what the page carries.
set -uo pipefail

werror=
linked=
licenses=
while :; do
  case ${1:-} in
    --werror) werror=1; shift ;;
    --linked) linked=$2; shift 2 ;;
    --licenses) licenses=$2; shift 2 ;;
    *) break ;;
  esac
done
trace=()
[ -z "$linked" ] || trace=(-Wl,--trace)
output=$(NODE_PATH=/usr/share/nodejs "$@" "${trace[@]}" 2>&1)
status=$?
# The trace's lines name an object file, or an archive's member as ARCHIVE(MEMBER).
is_traced='^[^ ]+\.(o|a\([^)]*\))$'
said=$(grep -v -E "$is_traced" <<<"$output")
[ -z "$said" ] || printf '%s\n' "$said"
if [ $status -eq 0 ] && [ -n "$linked" ]; then
  { echo "licenses $licenses"
    grep -E "$is_traced" <<<"$output" | sed -n 's/^\(.*\.a\)(.*)$/\1/p' | sort -u | xargs -r -d '\n' realpath -- \
      | sed 's/^/linked /'; } >"$linked" || status=1
fi
if [ $status -eq 0 ] && [ -n "$werror" ] && grep -q 'warning: Asyncify' <<<"$said"; then
  echo "web-link.sh: Asyncify warned, and TAMO_WERROR makes its warnings errors" >&2
  exit 1
fi
exit $status
