#!/usr/bin/env bash
# Runs a command on a private X server for the tests, the demo and the benchmarks, through the
# launcher that the installed tamo-run uses.
exec "$(dirname "$0")/../bin/tamo-xvfb" -- "$@"
