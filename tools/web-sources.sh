#!/usr/bin/env bash
# web-sources.sh DIRECTORY PACKAGE...
# Unpacks the Debian source packages named (libpng1.6, zlib) under DIRECTORY, for the web
# build to compile with Emscripten: Emscripten's own ports would be downloaded from elsewhere,
# and Debian's sources are the ones the desktop build's libraries come from. apt-get reads a
# configuration of its own under DIRECTORY, so that the machine's sources list is left as it
# is. A package already unpacked is not fetched again; each package's directory is printed.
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

unpacked() { find "$directory" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" -print -quit; }

missing=()
for package in "$@"; do
  [ -n "$(unpacked "$package")" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
    >"$apt_dir/sources.list"
  # Bounded: a registry that does not answer fails the build instead of holding it.
  timeout 300 apt-get "${options[@]}" -q update >&2
  (cd "$directory" && timeout 300 apt-get "${options[@]}" -q source "${missing[@]}" >&2)
fi
for package in "$@"; do
  found=$(unpacked "$package")
  [ -n "$found" ] || { echo "web-sources.sh: $package was not unpacked under $directory" >&2; exit 1; }
  echo "$found"
done
