#!/usr/bin/env bash
# check-xvfb-launcher.sh: an X server that fails to come up stops both ways of starting one
# (the tests' with-xvfb.sh and tamo-run --headless) within the bound, with a message; the
# command is not run, and the server is not left behind. tamo-xvfb's own options and usage
# errors start no server. A stand-in Xvfb on PATH plays the server.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
status=0

# server BODY: the stand-in Xvfb, which notes its process id before it runs BODY.
server() {
  printf '#!/usr/bin/env bash\necho $$ >"%s/server.pid"\n%s\n' "$work" "$1" >"$work/bin/Xvfb"
  chmod +x "$work/bin/Xvfb"
}

# expect DESCRIPTION TEXT [VARIABLE=VALUE...]: each launcher fails with TEXT, without running
# its command, and no stand-in server is left running.
expect() {
  local description=$1 text=$2
  shift 2
  local launcher output actual
  for launcher in "$root/tools/with-xvfb.sh" "$root/bin/tamo-run --headless --"; do
    rm -f "$work/ran" "$work/server.pid"
    # shellcheck disable=SC2086
    output=$(env PATH="$work/bin:$PATH" "$@" $launcher touch "$work/ran" 2>&1)
    actual=$?
    if [ $actual -ne 1 ] || [[ $output != *"$text"* ]] || [ -e "$work/ran" ]; then
      echo "${launcher##*/} with $description: exit $actual, command run: $([ -e "$work/ran" ] && echo yes || echo no), output: $output"
      status=1
    fi
    if [ -s "$work/server.pid" ] && kill -0 "$(cat "$work/server.pid")" 2>/dev/null; then
      echo "${launcher##*/} with $description left the server running"
      kill "$(cat "$work/server.pid")"
      status=1
    fi
  done
}

server 'exec sleep 600'
expect "a server that never becomes ready" "tamo-xvfb: the X server did not accept connections within 2 s" \
  TAMO_XVFB_SECONDS=2
server 'echo "_XSERVTransMakeAllCOTSServerListeners: server already running" >&2; exit 1'
expect "a server that ends at once" "server already running
tamo-xvfb: the X server did not start"
expect "a bound that is no number" "TAMO_XVFB_SECONDS must be a whole number of seconds, not 'soon'" \
  TAMO_XVFB_SECONDS=soon

# usage STATUS TEXT ARGS...: tamo-xvfb ARGS exits with STATUS and prints TEXT, starting no server.
usage() {
  local expected=$1 text=$2
  shift 2
  local output actual
  rm -f "$work/server.pid"
  output=$(env PATH="$work/bin:$PATH" TAMO_XVFB_SECONDS=2 "$root/bin/tamo-xvfb" "$@" 2>&1)
  actual=$?
  if [ $actual -ne "$expected" ] || [[ $output != *"$text"* ]] || [ -e "$work/server.pid" ]; then
    echo "tamo-xvfb $*: exit $actual (expected $expected), server started: $([ -e "$work/server.pid" ] && echo yes || echo no), output: $output"
    status=1
  fi
}

server 'exec sleep 600'
usage 0 "Usage: tamo-xvfb [--] COMMAND [ARGS...]" --help
usage 2 "tamo-xvfb: unknown option '--hepl'" --hepl touch "$work/ran"
usage 2 "tamo-xvfb: no command given" --
usage 2 "tamo-xvfb: no command given"
[ ! -e "$work/ran" ] || { echo "tamo-xvfb ran the command after an unknown option"; status=1; }
[ $status -ne 0 ] || echo "both launchers stop on a server that does not come up, and say why; tamo-xvfb's usage starts none"
exit $status
