#!/usr/bin/env bash
# check-rooms.sh SOURCE_DIR LISTED_SOURCES
# Every file of the library includes only what its room may, as CONTRIBUTING.md's Layout section
# says, so that the rooms stay layers and no circle can form between them. Public headers
# (<Tamo/...>) may be included anywhere. And every source under Tamo/ is one that the rooms'
# lists name (LISTED_SOURCES, every platform's files that Tamo/Sources.cmake lists, relative to
# Tamo/), and every file they name is there.
set -euo pipefail
listed=$(realpath "$2")
cd "$1/Tamo"

# The rooms a file in the given place may include from, besides its own.
allowed_rooms() {
  case $1 in
    Impl/Base) echo "" ;;
    Impl/Graphics | Impl/Input | Impl/Audio) echo "Impl/Base" ;;
    Impl/Replay) echo "Impl/Base Impl/Input" ;;
    Impl/Text) echo "Impl/Base Impl/Graphics" ;;
    Settings) echo "Impl/Base" ;;
    Impl | .) echo "Impl Impl/Base Impl/Graphics Impl/Input Impl/Audio Impl/Replay Impl/Text Settings" ;;
    *) echo "unknown" ;;
  esac
}

status=0
while IFS= read -r file; do
  room=$(dirname "$file")
  allowed=$(allowed_rooms "$room")
  if [ "$allowed" = unknown ]; then
    echo "$file: in a room the Layout does not name"
    status=1
    continue
  fi
  while IFS= read -r included; do
    from=$(dirname "$included")
    case " $room $allowed " in
      *" $from "*) ;;
      *) echo "$file includes \"$included\", which its room ($room) may not include"; status=1 ;;
    esac
  done < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
while IFS= read -r file; do
  echo "$file: in no room's list of Tamo/Sources.cmake, so built by no platform"
  status=1
done < <(comm -23 <(find . -name '*.cpp' | sed 's|^\./||' | sort) <(sort "$listed"))
while IFS= read -r file; do
  echo "$file: named in Tamo/Sources.cmake, but there is no such file"
  status=1
done < <(comm -13 <(find . -name '*.cpp' | sed 's|^\./||' | sort) <(sort "$listed"))
if [ $status -eq 0 ]; then echo "every file includes only what its room may, and every source is listed"; fi
exit $status
