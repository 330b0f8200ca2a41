#!/usr/bin/env bash
# abi-baseline.sh [BUILD_DIR]
# Records the binary interface of the library of BUILD_DIR (build/normal unless given), a GCC
# build with debug information, as the baseline cmake/<soname>.abi (cmake/libtamo.so.1.abi for
# libtamo.so.1) that abi_test compares every build with. Run it only when the interface has changed on purpose (CONTRIBUTING.md, "Changing
# the library").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/normal}
soname=libtamo.so.$(sed -n 's/^CMAKE_PROJECT_VERSION_MAJOR:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null)
library="$build/$soname"
[ -f "$library" ] || { echo "abi-baseline.sh: no $library; build the library first" >&2; exit 1; }
command -v abidw >/dev/null || { echo "abi-baseline.sh: needs abidw (Debian package abigail-tools)" >&2; exit 1; }

# Only the types of the public headers count; locations and paths are left out, so that the
# baseline does not change with the directory it was built in.
abidw --headers-dir "$root/Tamo" --headers-dir "$build/generated/include/Tamo" --drop-private-types \
  --drop-undefined-syms --no-corpus-path --no-comp-dir-path --short-locs --type-id-style hash \
  --out-file "$root/cmake/$soname.abi" "$library"
echo "recorded the interface of $library in cmake/$soname.abi"
