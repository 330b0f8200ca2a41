#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time, starting from a copy of its seed corpus, and
# prints how many inputs it ran, how fast and the coverage reached. On a crash (of any thread, whatever the exit
# status), a leak, a hang or a failed check it prints the fuzzer's report and the input that
# caused it, kept beside this run, and fails. With --replay, runs the target once on FILE and
# judges that run the same way.
# Usage: run-target.sh TARGET SEED_DIR SECONDS ARTIFACT_DIR
#        run-target.sh --replay TARGET FILE
set -euo pipefail

replay=
if [ "$1" = --replay ]; then
  replay=$3
  shift
fi
target=$1
name=$(basename "$target")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A single input that runs longer than 10 s is a hang; the memory limit stops a loader that
# runs away before the harness can tell.
limits=(-timeout=10 -rss_limit_mb=2560)
status=0
if [ -n "$replay" ]; then
  "$target" "${limits[@]}" "$replay" >"$work/log" 2>&1 || status=$?
else
  seeds=$2
  seconds=$3
  artifacts=$4
  cp -r "$seeds" "$work/corpus"
  mkdir -p "$artifacts"
  rm -f "$artifacts/$name"-*
  "$target" -max_total_time="$seconds" "${limits[@]}" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" "$work/corpus" >"$work/log" 2>&1 || status=$?
fi

# A thread that crashes while the process ends prints its report after the fuzzer has chosen
# its exit status, which then says nothing of it; the log must show no report either.
report=$(grep -m 1 -E 'Sanitizer:DEADLYSIGNAL|^==[0-9]+== ?ERROR: |runtime error: ' "$work/log" || true)
if [ $status -eq 0 ] && [ -n "$report" ]; then
  echo "$name: exited with status 0, but a thread crashed: $report"
  status=1
elif [ $status -gt 128 ]; then
  echo "$name: killed by signal SIG$(kill -l $((status - 128)))"
fi

if [ -n "$replay" ]; then
  if [ $status -eq 0 ]; then
    echo "$name: $replay passes"
  else
    tail -n 60 "$work/log"
    echo "$name: $replay fails (status $status)"
  fi
  exit $status
fi

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
# libFuzzer's last status line tells the coverage reached: edges (cov) and features (ft).
coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$work/log" | tail -n 1 || true)
echo "$name: ${runs:-0} inputs in ${seconds} s, ${speed:-0} executions per second${coverage:+, $coverage}"
if [ $status -ne 0 ]; then
  tail -n 60 "$work/log"
  for reproducer in "$artifacts/$name"-*; do
    [ -e "$reproducer" ] || continue
    echo "reproducer: $reproducer ($(stat -c %s "$reproducer") bytes)"
    od -A x -t x1z -v "$reproducer" | head -n 40
  done
fi
exit $status
