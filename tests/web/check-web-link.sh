#!/usr/bin/env bash
# check-web-link.sh WEB_LINK
# The web build's linker launcher, given a stand-in for emcc's link that prints what a link
# prints: with --werror an Asyncify warning fails the link, without it the link passes; with
# --linked the linker's trace becomes the list of archives, and is not printed.
set -euo pipefail
web_link=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

mkdir "$work/lib"
: >"$work/lib/libone.a"
: >"$work/lib/libtwo.a"
# The stand-in prints its lines, and the trace only when the launcher asks for it.
cat >"$work/link" <<TEXT
#!/bin/sh
echo "em++: warning: Asyncify addlist contained a non-matching pattern: Tamo::FramePacer::*"
for argument in "\$@"; do
  if [ "\$argument" = -Wl,--trace ]; then
    printf '%s\n' game.o "$work/lib/libone.a(a.o)" "$work/lib/libone.a(b.o)" "lib/libtwo.a(c.o)"
  fi
done
TEXT
chmod +x "$work/link"

# status | in what it prints | options
cases="1|TAMO_WERROR makes its warnings errors|--werror
0|warning: Asyncify addlist|
0|warning: Asyncify addlist|--linked $work/game.linked --licenses $work/licenses"
while IFS='|' read -r status text options; do
  actual=0
  # shellcheck disable=SC2086 # the options are words without spaces
  said=$(cd "$work" && "$web_link" $options ./link 2>&1) || actual=$?
  [ "$actual" = "$status" ] && [[ $said == *"$text"* ]] \
    || fail "web-link.sh $options: expected status $status and '$text', got $actual: $said"
  [[ $said != *"a.o)"* && $said != *game.o* ]] || fail "web-link.sh $options printed the trace: $said"
done <<<"$cases"
expected="licenses $work/licenses
linked $work/lib/libone.a
linked $work/lib/libtwo.a"
[ "$(cat "$work/game.linked")" = "$expected" ] || fail "the list of what was linked is $(cat "$work/game.linked")"
echo "Asyncify's warnings fail a link under --werror, and the trace names each archive once"
