#!/usr/bin/env bash
# check-abi.sh BASELINE LIBRARY HEADERS_DIR GENERATED_HEADERS_DIR
# Compares the binary interface of LIBRARY, as its public headers (HEADERS_DIR and the
# generated Tamo/Version.h under GENERATED_HEADERS_DIR) show it, with the recorded BASELINE.
# Games derive from Tamo::Task and call the managers through their virtual tables, so what
# passes is only what a game built against the baseline cannot notice: new functions, and new
# operations at the end of a manager's virtual table. abidiff's report is printed in full, so
# that every addition is listed; anything else in it fails the check.
set -euo pipefail
baseline=$1
library=$2
headers=$3
generated=$4

command -v abidiff >/dev/null || { echo "check-abi.sh: needs abidiff (Debian package abigail-tools)" >&2; exit 1; }
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
abidiff --leaf-changes-only --headers-dir2 "$headers" --headers-dir2 "$generated" "$baseline" "$library" >"$report" \
  || status=$?
cat "$report"
# abidiff's statuses are bits: 1 an error of its own, 2 a usage error; 4 and 8 are changes,
# which libabigail calls incompatible also for an operation appended to a virtual table.
if [ $((status & 3)) -ne 0 ]; then
  echo "abidiff could not compare $library with $baseline (status $status)"
  exit 1
fi

# Every line of the report that is neither a summary without removals and changes, nor an
# addition, nor a manager's appended operation. An operation inserted before another moves
# that one's slot, which the report names; Task, which games derive from, allows nothing.
incompatible=$(awk '
  /summary:/ { if ($0 ~ /[1-9][0-9]* (Removed|Changed)/) print; next }
  /^[0-9]+ Added / || /^  \[A\] / || /^$/ { next }
  /^.class Tamo::[A-Za-z]+Mgr at [^ ]*. changed:$/ { manager = 1; next }
  /^[^ ]/ { manager = 0; print; next }
  manager && /^  (type size hasn.t changed|there are member function changes:|[0-9]+ member function insertions?:)$/ { next }
  manager && /^    .method .*, virtual at voffset [0-9]+\/[0-9]+$/ { next }
  { print }
' "$report")
if [ -n "$incompatible" ]; then
  echo "$library is not compatible with $baseline:"
  echo "$incompatible"
  echo "If the change is meant, see CONTRIBUTING.md, \"Changing the library\"."
  exit 1
fi
if [ "$status" -eq 0 ]; then
  echo "$library has the interface of $baseline"
else
  echo "$library has the interface of $baseline, with the additions above"
fi
