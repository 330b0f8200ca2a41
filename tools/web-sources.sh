#!/usr/bin/env bash
# web-sources.sh DIRECTORY PACKAGE[/SUITE]...
# Unpacks the Debian source packages named (libpng1.6, zlib, freetype, harfbuzz) under
# DIRECTORY, for the web build to compile with Emscripten: Emscripten's own ports would be
# downloaded from elsewhere, and Debian's sources are the ones the desktop build's libraries
# come from. apt-get reads a configuration of its own under DIRECTORY, so that the machine's
# sources list is left as it is. A package already unpacked is not fetched again; each
# package's directory is printed.
# A package named with another suite (libunibreak/trixie) is taken from that suite, its
# upstream tarball alone, unpacked as PACKAGE-VERSION: the release's own source of it is not
# in the archive, or is too old to use. The desktop build compiles libunibreak from here too.
set -euo pipefail

[ $# -ge 2 ] || { echo "Usage: tools/web-sources.sh DIRECTORY PACKAGE..." >&2; exit 2; }
directory=$(mkdir -p "$1" && cd "$1" && pwd)
shift

suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
apt_dir="$directory/apt"
options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root"
)

unpacked() { find "$directory" -mindepth 1 -maxdepth 1 -xtype d -name "$1-[0-9]*" -print -quit; }

# A package named by one of its binary packages (libsdl-mixer1.2) unpacks as its source
# package (sdl-mixer1.2-1.2.12): that directory is linked under the name asked for, which
# unpacked() then finds, in this run and the next.
link_under_asked_name() {
  [ -z "$(unpacked "$1")" ] || return 0
  local source found
  source=$(apt-cache "${options[@]}" showsrc "$1" | sed -n 's/^Package: //p' | head -n 1)
  [ -n "$source" ] || return 0
  found=$(unpacked "$source")
  [ -n "$found" ] || return 0
  ln -s "${found##*/}" "$directory/$1-${found##*/"$source"-}"
}

# The upstream tarball of PACKAGE/SUITE, unpacked under the name that unpacked() finds:
# upstream's own top directory is named as its authors please.
unpack_tarball() {
  local package=${1%/*}
  local work="$directory/$package.tarball"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && timeout 300 apt-get "${options[@]}" -q source --tar-only "$1" >&2)
  local tarball version
  tarball=$(find "$work" -maxdepth 1 -name "${package}_*.orig.tar.*" -print -quit)
  version=${tarball##*/${package}_}
  version=${version%.orig.tar.*}
  mkdir "$work/tree" && tar -xf "$tarball" -C "$work/tree"
  mv "$work/tree"/* "$directory/$package-$version"
  rm -rf "$work"
}

missing=()
for package in "$@"; do
  [ -n "$(unpacked "${package%/*}")" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  suites=("$suite")
  for package in "${missing[@]}"; do
    [ "$package" = "${package%/*}" ] || suites+=("${package#*/}")
  done
  for source_suite in $(printf '%s\n' "${suites[@]}" | sort -u); do
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $source_suite main"
  done >"$apt_dir/sources.list"
  # Bounded: a registry that does not answer fails the build instead of holding it.
  timeout 300 apt-get "${options[@]}" -q update >&2
  release=()
  for package in "${missing[@]}"; do
    # Named with the release's suite, which apt would otherwise leave for a newer one listed.
    if [ "$package" = "${package%/*}" ]; then release+=("$package/$suite"); else unpack_tarball "$package"; fi
  done
  if [ ${#release[@]} -gt 0 ]; then
    (cd "$directory" && timeout 300 apt-get "${options[@]}" -q source "${release[@]}" >&2)
    for package in "${release[@]}"; do link_under_asked_name "${package%/*}"; done
  fi
fi
for package in "${@%/*}"; do
  found=$(unpacked "$package")
  [ -n "$found" ] || { echo "web-sources.sh: $package was not unpacked under $directory" >&2; exit 1; }
  echo "$found"
done
