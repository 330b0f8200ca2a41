#!/usr/bin/env bash
# check-debian-flags.sh SOURCE_DIR CXX_COMPILER
# Builds the library alone with TAMO_DEBIAN_BUILDFLAGS, as a Debian package of it is built:
# every flag that dpkg-buildflags gives a package (hardening=+all) is on the library's
# compile commands, and the library in the packages that cpack makes of the build is
# hardened, exports Tamo:: alone and names its source files in precondition reports as
# always, whatever dpkg-buildflags maps the paths to.
set -euo pipefail
source=$1
compiler=$2
checks="$source/tests/library"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DTAMO_DEBIAN_BUILDFLAGS=ON \
  -DTAMO_BUILD_TESTS=OFF -DTAMO_BUILD_BENCH=OFF -DTAMO_BUILD_DEMO=OFF -DTAMO_BUILD_EXAMPLES=OFF >"$work/cmake.log" 2>&1 \
  || { cat "$work/cmake.log"; fail "the library did not configure with TAMO_DEBIAN_BUILDFLAGS"; }

echo "== compile commands"
command=$(grep -F '"command"' "$work/build/compile_commands.json" | grep -F '/Tamo/System.cpp' || true)
[ -n "$command" ] || fail "no compile command of Tamo/System.cpp"
# A map of every path comes as its two halves, the debug information's and __FILE__'s, so
# that the library's own map of __FILE__ goes before it.
expected_flags() {
  (cd "$source" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1") \
    | sed -E 's/-ffile-prefix-map=([^ ]+)/-fdebug-prefix-map=\1 -fmacro-prefix-map=\1/g'
}
for name in CPPFLAGS CXXFLAGS; do
  for flag in $(expected_flags $name); do
    [[ " $command " == *" $flag "* ]] || fail "the library is compiled without $flag of dpkg-buildflags' $name: $command"
  done
done

echo "== the packaged library"
cmake --build "$work/build" -j 4 >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the library did not build"; }
cpack -G DEB --config "$work/build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
dpkg -x "$work"/packages/libtamo1_*.deb "$work/root"
library=$(find "$work/root" -name 'libtamo.so.*' -type f)
[ -n "$library" ] || fail "libtamo1 holds no libtamo.so"
"$checks/check-hardening.sh" "$library" 1
"$checks/check-exports.sh" "$library"
texts=$(strings -a "$library")
grep -q -x -F Impl/SystemImpl.cpp <<<"$texts" \
  || fail "the precondition reports do not name Impl/SystemImpl.cpp: $(grep -F SystemImpl.cpp <<<"$texts" | xargs)"
