#!/usr/bin/env bash
# check-runner.sh: run-target.sh judges a fuzz run by what the target printed as well as by
# its exit status, when it fuzzes and when it replays one input. Stand-in targets end the ways
# a real one does; only the clean one passes.
set -euo pipefail

runner=$(cd "$(dirname "$0")" && pwd)/run-target.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/seeds" "$work/artifacts"
echo seed >"$work/seeds/one"

# stand_in NAME BODY: a target that runs BODY after printing libFuzzer's final figures.
stand_in() {
  printf '#!/usr/bin/env bash\necho stat::number_of_executed_units: 1 >&2\n%s\n' "$2" >"$work/$1"
  chmod +x "$work/$1"
}
stand_in clean 'exit 0'
stand_in crashed-thread-exit-0 'echo AddressSanitizer:DEADLYSIGNAL >&2
echo "==7==ERROR: AddressSanitizer: SEGV on unknown address 0x000000000000 (pc 0x000000000000 T1)" >&2
exit 0'
stand_in undefined-behaviour-exit-0 'echo "Target.cpp:3:5: runtime error: signed integer overflow" >&2; exit 0'
stand_in killed-by-signal 'kill -SEGV $$'
stand_in failed-check 'exit 1'

status=0
for target in clean crashed-thread-exit-0 undefined-behaviour-exit-0 killed-by-signal failed-check; do
  expected=failed
  [ "$target" != clean ] || expected=passed
  for form in fuzzing replaying; do
    arguments=("$work/$target" "$work/seeds" 1 "$work/artifacts")
    [ $form = fuzzing ] || arguments=(--replay "$work/$target" "$work/seeds/one")
    verdict=passed
    "$runner" "${arguments[@]}" >"$work/$target.log" 2>&1 || verdict=failed
    if [ "$verdict" != "$expected" ]; then
      echo "$form, a run of the target that ends $target $verdict, expected: $expected"
      cat "$work/$target.log"
      status=1
    fi
  done
done
[ $status -ne 0 ] || echo "run-target.sh passes the clean run and fails every crash, reported or not, fuzzing or replaying"
exit $status
