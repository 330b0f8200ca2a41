#!/usr/bin/env bash
# check-docs.sh BUILD_DIR
set -euo pipefail
build=$1
log="$build/docs/warnings.log"

rm -f "$log"
if ! cmake --build "$build" --target docs >"$build/docs-build.log" 2>&1; then
  cat "$build/docs-build.log"
  test -f "$log" && cat "$log"
  echo "the docs target failed"
  exit 1
fi
if [ -s "$log" ]; then
  cat "$log"
  echo "Doxygen warned about the public headers"
  exit 1
fi
for page in index.html classTamo_1_1System.html classTamo_1_1GraphicMgr.html; do
  test -f "$build/docs/html/$page" || { echo "the reference lacks $page"; exit 1; }
done
echo "the API reference of the public headers was written without a warning"
