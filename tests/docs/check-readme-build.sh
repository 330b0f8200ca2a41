#!/usr/bin/env bash
# check-readme-build.sh
# The README's "Build and install" as a new user runs it: the packages it installs hold no
# test or benchmark tool, and its configure builds the library alone.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

commands=$(awk '/^## Build and install/ { section = 1; next } section && /^#/ { exit } section && /^    / { sub(/^    /, ""); print }' \
  "$source/README.md")
install_deps=$(grep '^tools/install-deps.sh' <<<"$commands") || fail "the README's build installs no packages"
configure=$(grep '^cmake -S \. -B build/lib ' <<<"$commands") || fail "the README's build configures no build/lib"

# shellcheck disable=SC2086
packages=$(cd "$source" && ${install_deps} --print) || fail "'$install_deps --print' failed"
for tool in googletest libgtest-dev libbenchmark-dev libsfml-dev lintian doxygen clang clang-tidy xvfb xdotool; do
  if grep -q -x -F "$tool" <<<"$packages"; then
    fail "'$install_deps' installs the test tool $tool for the library alone"
  fi
done
for needed in cmake make g++ libsdl1.2-compat-dev libsdl-mixer1.2-dev libgl-dev libpng-dev; do
  grep -q -x -F "$needed" <<<"$packages" || fail "'$install_deps' leaves out $needed, which the build needs"
done

# CMake makes a build directory for each part it adds beside the library.
# shellcheck disable=SC2086
(cd "$source" && ${configure/build\/lib/$work/lib} >"$work/configure.log" 2>&1) || { cat "$work/configure.log"; fail "the README's configure failed"; }
for part in tests bench demo examples fuzz; do
  test ! -d "$work/lib/$part" || fail "the README's build of the library alone also builds $part"
done
# Of the image tools, only the comparison that libtamo-dev installs.
for tool in tamo-demo-sprites tamo-xwd-to-png; do
  test ! -d "$work/lib/tools/images/CMakeFiles/$tool.dir" || fail "the README's build of the library alone also builds $tool"
done
test -f "$work/lib/CPackConfig.cmake" || fail "the README's build cannot make the packages"
echo "the README's build installs no test tool and builds the library alone"
