#!/usr/bin/env bash
# check-readme-build.sh
# The README's "Build and install" as a new user runs it: the packages it installs hold no
# test or benchmark tool, and its configure builds the library alone. The guide's
# "Installing Tamo" shows the same commands, and its configure of the Debian packages' build
# builds the library alone too.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

# commands_of FILE HEADING: the indented command lines of the section HEADING of FILE, up to
# the next section of its level or above.
commands_of() {
  awk -v heading="$2" '$0 == heading { section = 1; next } section && /^##? / { exit } section && /^    / { sub(/^    /, ""); print }' \
    "$source/$1"
}

# builds_library_alone DESCRIPTION CONFIGURE: CMake makes a build directory for each part it
# adds beside the library; of the image tools, only the comparison that libtamo-dev installs.
builds_library_alone() {
  local description=$1 configure=$2 dir
  dir=$(grep -o ' -B [^ ]*' <<<"$configure" | cut -c5-)
  # shellcheck disable=SC2086
  (cd "$source" && ${configure/ -B $dir / -B $work/$dir }) >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; fail "$description failed"; }
  for part in tests bench demo examples fuzz; do
    test ! -d "$work/$dir/$part" || fail "$description, of the library alone, also builds $part"
  done
  for tool in tamo-demo-sprites tamo-xwd-to-png; do
    test ! -d "$work/$dir/tools/images/CMakeFiles/$tool.dir" || fail "$description, of the library alone, also builds $tool"
  done
  test -f "$work/$dir/CPackConfig.cmake" || fail "$description cannot make the packages"
}

commands=$(commands_of README.md "## Build and install")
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
builds_library_alone "the README's configure" "$configure"

guide=$(commands_of docs/guide.md "## 16. Installing Tamo")
grep -q -x -F "$install_deps" <<<"$guide" || fail "the guide's \"Installing Tamo\" does not install as the README does: '$install_deps'"
grep -q -x -F "$configure" <<<"$guide" || fail "the guide's \"Installing Tamo\" does not configure as the README does: '$configure'"
debian=$(grep '^cmake -S \. -B [^ ]* .*-DTAMO_DEBIAN_BUILDFLAGS=ON' <<<"$guide") \
  || fail "the guide's \"Installing Tamo\" configures no build with the Debian packages' flags"
builds_library_alone "the guide's configure with the Debian packages' flags" "$debian"
echo "the README's build installs no test tool and builds the library alone, as the guide's, with Debian's flags too"
