#!/usr/bin/env bash
# check-packages.sh BUILD_DIR GAME_SOURCE_DIR LIBDIR VERSION
# Makes the Debian packages of the build with cpack and checks them as Debian would (their
# split, their fields, lintian's verdict) and the documentation of the unpacked libtamo-doc,
# then builds a game against the unpacked libtamo-dev with CMake and with pkg-config, plays
# it, and plays it again with nothing but libtamo1 unpacked. Needs a display: the game opens
# a window.
set -euo pipefail
build=$1
game=$2
libdir=$3
version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*"
  exit 1
}

arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
[ "$libdir" = "lib/$multiarch" ] \
  || fail "the libdir $libdir is not Debian's lib/$multiarch (a cache from an older configure? set CMAKE_INSTALL_LIBDIR)"
runtime="$work/packages/libtamo1_${version}_${arch}.deb"
development="$work/packages/libtamo-dev_${version}_${arch}.deb"
documentation="$work/packages/libtamo-doc_${version}_all.deb"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
debug_symbols="$work/packages/libtamo1-dbgsym_${version}_${arch}.ddeb"
for deb in "$runtime" "$development" "$documentation" "$debug_symbols"; do
  test -f "$deb" || fail "cpack did not make $(basename "$deb")"
done

echo "== contents"
# The files and links of a package, and of an install staged under /usr.
package_files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort; }
staged_files() {
  rm -rf "$work/staged"
  DESTDIR="$work/staged" cmake --install "$build" --prefix /usr "$@" >/dev/null
  (cd "$work/staged" && find . ! -type d | sed 's|^\./||' | sort)
}
# Each package holds exactly what its component installs, so whatever else the build
# installs into a component (a program in the Development one, say) lands in its package.
staged_files --component Runtime >"$work/runtime.staged"
staged_files --component Development >"$work/development.staged"
staged_files --component Documentation >"$work/documentation.staged"
package_files "$runtime" >"$work/runtime.files"
package_files "$development" >"$work/development.files"
package_files "$documentation" >"$work/documentation.files"
diff "$work/runtime.staged" "$work/runtime.files" || fail "libtamo1 differs from the Runtime component"
diff "$work/development.staged" "$work/development.files" || fail "libtamo-dev differs from the Development component"
diff "$work/documentation.staged" "$work/documentation.files" || fail "libtamo-doc differs from the Documentation component"
# Only the packages' changelogs, copyright files and doc-base entry are left out of a plain
# install; everything a plain install puts somewhere belongs to one of the components.
packages_only='^usr/share/doc/[^/]*/(changelog\.gz|copyright)$|^usr/share/doc-base/'
staged_files | diff - <(cat "$work"/{runtime,development,documentation}.files | grep -v -E "$packages_only" | sort) \
  || fail "the install has files in no package (an install rule without a COMPONENT?)"

expect_file() {
  grep -q -x -F "$2" "$work/$1.files" || fail "$1 lacks $2"
}
for file in "usr/$libdir/libtamo.so.1" usr/share/tamo/tamolibfont.png usr/share/tamo/OFL.txt usr/share/tamo/LICENSE \
  usr/share/doc/libtamo1/copyright usr/share/doc/libtamo1/changelog.gz; do
  expect_file runtime "$file"
done
for file in "usr/$libdir/libtamo.so" usr/include/Tamo/System.h "usr/$libdir/cmake/Tamo/TamoConfig.cmake" \
  "usr/$libdir/pkgconfig/tamo.pc" usr/bin/tamo-run usr/bin/tamo-xvfb usr/share/doc/libtamo-dev/copyright \
  usr/share/doc/libtamo-dev/changelog.gz usr/bin/tamo-new usr/bin/tamo-pack usr/bin/tamo-compare-png \
  usr/share/tamo/template/CMakeLists.txt; do
  expect_file development "$file"
done
for file in usr/share/doc/libtamo-doc/guide/guide.md usr/share/doc/libtamo-doc/examples/hello/main.cpp \
  usr/share/doc/libtamo-doc/reference/index.html usr/share/doc-base/libtamo-doc \
  usr/share/doc/libtamo-doc/copyright usr/share/doc/libtamo-doc/changelog.gz; do
  expect_file documentation "$file"
done

echo "== fields"
dpkg -x "$runtime" "$work/runtime-root"
library="$work/runtime-root/usr/$libdir/libtamo.so.1"
grep -q 'SONAME.*\[libtamo\.so\.1\]' <<<"$(readelf -d "$library")" || fail "libtamo.so.1 has not the soname libtamo.so.1"
for deb in "$runtime" "$development" "$documentation"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$(basename "$deb") is not version $version"
done
# The documentation is the same on every architecture, and Debian files it under doc.
[ "$(dpkg-deb -f "$documentation" Architecture)/$(dpkg-deb -f "$documentation" Section)" = all/doc ] \
  || fail "libtamo-doc is not Architecture all in Section doc"
grep -q -w libtamo-doc <<<"$(dpkg-deb -f "$development" Suggests)" || fail "libtamo-dev does not suggest libtamo-doc"
grep -q -F "libtamo1 (= $version)" <<<"$(dpkg-deb -f "$development" Depends)" \
  || fail "libtamo-dev does not depend on libtamo1 (= $version): $(dpkg-deb -f "$development" Depends)"
for entry in "xvfb|tamo-run --headless" "patchelf|tamo-pack" "python3|tamo-pack --web"; do
  grep -q -w "${entry%%|*}" <<<"$(dpkg-deb -f "$development" Recommends)" \
    || fail "libtamo-dev does not recommend ${entry%%|*}, which ${entry#*|} needs"
done
recommends=$(dpkg-deb -f "$runtime" Recommends)
for font in fonts-noto-cjk fonts-dejavu-core; do
  grep -q -w "$font" <<<"$recommends" || fail "libtamo1 does not recommend $font for font patterns: $recommends"
done
# The library is stripped; its debug information, with the functions that it does not
# export, is in libtamo1-dbgsym under its build id, where a debugger looks for it.
grep -q -F "libtamo1 (= $version)" <<<"$(dpkg-deb -f "$debug_symbols" Depends)" \
  || fail "libtamo1-dbgsym does not depend on libtamo1 (= $version)"
build_id=$(readelf -n "$library" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
[ -n "$build_id" ] || fail "libtamo.so.1 has no build id"
dpkg -x "$debug_symbols" "$work/debug-root"
debug_file="$work/debug-root/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
test -f "$debug_file" || fail "libtamo1-dbgsym has no debug file for the build id $build_id"
grep -q -F 'Tamo::SystemImpl::runFrame()' <<<"$(nm -C "$debug_file")" || fail "libtamo1-dbgsym does not name Tamo's own functions"
! grep -q -F 'Tamo::SystemImpl::runFrame()' <<<"$(nm -C "$library" 2>/dev/null)" || fail "libtamo1's library is not stripped"
# Every library that libtamo.so.1 needs comes from a package that libtamo1 depends on, by
# its name or by a name it provides (libsdl1.2-compat-shim provides libsdl1.2debian).
depends=" $(dpkg-deb -f "$runtime" Depends | sed 's/([^)]*)//g; s/[,|]/ /g') "
names_of_owner() {
  local owner
  owner=$(dpkg -S "$1" 2>/dev/null || dpkg -S "/usr$1") || fail "no package owns $1"
  owner=${owner%%:*}
  echo "$owner"
  dpkg-query -W -f='${Provides}' "$owner" | sed 's/([^)]*)//g; s/,/ /g'
}
for needed in $(readelf -d "$library" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  path=$(ldd "$library" | awk -v name="$needed" '$1 == name { print $3 }')
  found=no
  for name in $(names_of_owner "$path"); do
    if [[ $depends == *" $name "* ]]; then found=yes; fi
  done
  [ $found = yes ] || fail "libtamo1 needs $needed of $(names_of_owner "$path" | xargs) but depends on:$depends"
done
dpkg-deb -e "$runtime" "$work/runtime-control"
grep -q -x -F "libtamo 1 libtamo1 (>= $version)" "$work/runtime-control/shlibs" || fail "libtamo1 has no shlibs entry"
grep -q -x 'activate-noawait ldconfig' "$work/runtime-control/triggers" || fail "libtamo1 has no ldconfig trigger"
for deb in "$runtime" "$development" "$documentation"; do
  name=$(dpkg-deb -f "$deb" Package)
  dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$name/changelog.gz" | gzip -d >"$work/changelog"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
    || fail "the changelog of $name does not start at version $version"
  dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$name/copyright" >"$work/copyright"
  grep -q 'SIL OPEN FONT LICENSE' "$work/copyright" || fail "the copyright file of $name lacks the font's licence"
  grep -q -x 'License: Zlib' "$work/copyright" || fail "the copyright file of $name does not name zlib for Tamo's code"
done

echo "== lintian"
lintian "$runtime" "$development" "$documentation" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian found errors"; }
grep -E '^[EW]: ' "$work/lintian.log" || true

echo "== the documentation"
# Where libtamo-dev's manual page points, libtamo-doc has the guide.
dpkg -x "$development" "$work/doc-root"
dpkg -x "$documentation" "$work/doc-root"
"$(dirname "$0")/check-docs.sh" "$work/doc-root"
rm -rf "$work/doc-root"

# The game draws for a few frames on its own and quits, and the player's settings are saved
# where it ran.
play() {
  rm -f "$1/system.ini"
  (cd "$1" && timeout 60 env "${@:2}" ./game play) || fail "the game did not play in $1"
  test -s "$1/system.ini" || fail "the game played in $1 but saved no system.ini there"
}

echo "== a game built against libtamo-dev"
dpkg -x "$runtime" "$work/dev-root"
dpkg -x "$development" "$work/dev-root"
cmake -S "$game" -B "$work/cmake-game" -DCMAKE_PREFIX_PATH="$work/dev-root/usr" >/dev/null
cmake --build "$work/cmake-game" >/dev/null
play "$work/cmake-game"
export PKG_CONFIG_PATH="$work/dev-root/usr/$libdir/pkgconfig"
export PKG_CONFIG_SYSROOT_DIR="$work/dev-root"
mkdir "$work/pc-game"
# shellcheck disable=SC2046
c++ -std=c++17 "$game/main.cpp" -o "$work/pc-game/game" $(pkg-config --cflags --libs tamo)
cp "$(pkg-config --variable=datadir tamo)/tamolibfont.png" "$work/pc-game/"
play "$work/pc-game" LD_LIBRARY_PATH="$(pkg-config --variable=libdir tamo)"

echo "== the same games with libtamo1 alone"
rm -rf "$work/dev-root"
for dir in "$work/cmake-game" "$work/pc-game"; do
  cp "$work/runtime-root/usr/share/tamo/tamolibfont.png" "$dir/"
  ldd_line=$(cd "$dir" && LD_LIBRARY_PATH="$work/runtime-root/usr/$libdir" ldd ./game | grep libtamo)
  [[ $ldd_line == *"$work/runtime-root/"* ]] || fail "the game in $dir does not load libtamo1's library: $ldd_line"
  play "$dir" LD_LIBRARY_PATH="$work/runtime-root/usr/$libdir"
done
echo "the packages are split and described as Debian's, and games build against them and play"
