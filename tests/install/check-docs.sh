#!/usr/bin/env bash
# check-docs.sh ROOT
# Checks the documentation installed under ROOT/usr (an install staged there, or the
# packages unpacked there): every link and picture of the guide's pages leads to a file
# that is there (the examples' sources and pictures beside the guide), the API reference
# has its index and the System's page, and the tamo-run manual page names the guide where
# it is.
set -euo pipefail
root=$1
doc="$root/usr/share/doc/libtamo-doc"
manual="$root/usr/share/man/man1/tamo-run.1.gz"

fail() {
  echo "$*"
  exit 1
}

test -d "$doc" || fail "no documentation under $doc (the build finds Doxygen, which tools/install-deps.sh --test installs, to write it)"
for page in guide.md examples.md; do
  test -f "$doc/guide/$page" || fail "the guide's $page was not installed under $doc/guide"
done
for page in index.html classTamo_1_1System.html; do
  test -f "$doc/reference/$page" || fail "the API reference has no $page under $doc/reference"
done

# Markdown's [text](target) and ![text](target); a target of a page of its own is relative
# to the page, and anything after # names a place in the target.
links=0
missing=()
for page in "$doc"/guide/*.md; do
  while IFS= read -r target; do
    case $target in
      http://* | https://* | mailto:* | '#'*) continue ;;
    esac
    links=$((links + 1))
    test -e "$(dirname "$page")/${target%%#*}" || missing+=("$(basename "$page"): $target")
  done < <(grep -o '\]([^)]*)' "$page" | sed 's/^](\(.*\))$/\1/')
done
[ "$links" -gt 0 ] || fail "no links found in the installed guide"
[ ${#missing[@]} -eq 0 ] || fail "links of the installed guide lead nowhere: ${missing[*]}"

named=$(gzip -dc "$manual" | sed -n 's/\\%//g; s/\\-/-/g; s|^\.I \(/usr/.*\)$|\1|p')
[ -n "$named" ] || fail "the tamo-run manual does not name the installed guide"
[ "$root$named" -ef "$doc/guide/guide.md" ] || fail "the tamo-run manual names $named, not the installed guide"
grep -q '^## [0-9]*\. Testing your game$' "$doc/guide/guide.md" \
  || fail "the guide has no section \"Testing your game\", which the tamo-run manual names"
echo "the installed guide's $links links lead to files, and the reference and the manual's pointer are there"
