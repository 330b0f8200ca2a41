#!/usr/bin/env bash
# Formats every C++ file of the repository with clang-format and the style in .clang-format:
#     tools/format.sh           rewrites the files in place
#     tools/format.sh --check   changes nothing, names each file that differs and fails
set -euo pipefail

cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "clang-format: ${#files[@]} files match .clang-format"
else
  clang-format -i "${files[@]}"
fi
