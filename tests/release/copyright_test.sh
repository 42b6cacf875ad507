#!/bin/sh
# Guards the copyright file against drifting from what the program carries:
# an icon or author credited in CREDITS.md but not in the copyright (or the
# reverse), a picture or face that no third-party paragraph covers, a face
# whose licence differs from its own licence file, or a Tarot scan whose
# source is not named.
# usage: copyright_test.sh COPYRIGHT SOURCE_DIR
set -eu
copyright=$1 src=$2
credits=$src/assets/CREDITS.md
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-copyright.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# Game Icons in CREDITS.md: "icon: author" from the table of its section,
# the columns found by their headings.
awk -F'|' '
  /^## / { in_section = ($0 ~ /^## Game Icons/) ; next }
  !in_section || $0 !~ /^\|/ { next }
  {
    for (i = 2; i < NF; i++) { gsub(/^ +| +$/, "", $i) }
    if (icon == "") { for (i = 2; i < NF; i++) { if ($i == "Icon") icon = i; if ($i == "Author") author = i }; next }
    if ($icon ~ /^-+$/) next
    print $icon ": " $author
  }' "$credits" | sort -u >"$work/credits.pairs"
cut -d: -f2- "$work/credits.pairs" | sed 's/^ //' | sort -u >"$work/credits.authors"

# Game Icons in the copyright: the paragraph that names game-icons.net, its
# "icon: author" comment lines and the holders in its Copyright field.
awk 'BEGIN { RS = "" } /game-icons\.net/ { print; exit }' "$copyright" >"$work/paragraph"
grep -E '^ [a-z0-9-]+: ' "$work/paragraph" | sed 's/^ //' | sort -u >"$work/copyright.pairs"
awk '/^Copyright:/ { p = 1; sub(/^Copyright: */, ""); print; next }
     p && /^ / { sub(/^ +/, ""); print; next } { p = 0 }' "$work/paragraph" | sort -u >"$work/copyright.authors"

[ -s "$work/credits.pairs" ] || fail "no Game Icons table found in assets/CREDITS.md"
if diff -u "$work/credits.pairs" "$work/copyright.pairs" >"$work/diff"; then
  ok "the copyright lists every Game Icons icon of CREDITS.md with its author, and no other"
else
  fail "Game Icons icons differ (- CREDITS.md, + copyright):"; cat "$work/diff" >&2
fi
if diff -u "$work/credits.authors" "$work/copyright.authors" >"$work/diff"; then
  ok "the Game Icons holders are the authors CREDITS.md names"
else
  fail "Game Icons holders differ (- CREDITS.md, + copyright):"; cat "$work/diff" >&2
fi

# Every carried picture and face is covered by a paragraph of its own, not
# by the program's "Files: *". The last paragraph whose pattern matches a
# file applies to it; "*" and "?" match any characters, "/" included.
carried=$(cd "$src" && ls assets/pictures/*/*.jpg assets/fonts/*.ttf)
# prints "path<TAB>licence" of the paragraph that applies to each path
printf '%s\n' "$carried" | awk -v copyright="$copyright" '
  function glob(p) { gsub(/[][.^$+(){}|\\]/, "\\\\&", p); gsub(/\*/, ".*", p); gsub(/\?/, ".", p); return "^" p "$" }
  BEGIN {
    while ((getline line < copyright) > 0) {
      if (line ~ /^Files:/) { n++; sub(/^Files: */, "", line); patterns[n] = line; in_files = 1; continue }
      if (in_files && line ~ /^ /) { patterns[n] = patterns[n] " " line; continue }
      in_files = 0
      if (line ~ /^License:/ && n && !(n in licence)) { sub(/^License: */, "", line); licence[n] = line }
    }
  }
  {
    applies = ""
    for (i = 1; i <= n; i++) {
      k = split(patterns[i], p, /[ \t]+/)
      for (j = 1; j <= k; j++) if (p[j] != "" && $0 ~ glob(p[j])) applies = i
    }
    print $0 "\t" (applies == "" ? "-" : patterns[applies] "\t" licence[applies])
  }' >"$work/applies"
while IFS="$(printf '\t')" read -r path pattern licence; do
  if [ "$pattern" = "-" ] || [ "$pattern" = "*" ]; then
    fail "$path: no third-party paragraph of the copyright covers it"
    continue
  fi
  case $path in
    assets/fonts/*)
      face=$(basename "$path"); face=${face%%-*}
      own=$(sed -n 's/^License: *//p' "$src/assets/fonts/LICENSE-$face.txt" | head -n 1)
      [ "$licence" = "$own" ] && ok "$path: $licence, as in LICENSE-$face.txt" ||
        fail "$path: the copyright says '$licence', LICENSE-$face.txt says '$own'" ;;
    *) ok "$path: $licence ($pattern)" ;;
  esac
done <"$work/applies"

# The Tarot scans: each Wikimedia Commons file their sources name is named in
# the copyright too.
sources=$src/tools/artwork/tarot/SOURCES.md
if [ -f "$sources" ]; then
  grep -o 'File:[^|]*\.jpg' "$sources" | sed 's/ *$//' | sort -u >"$work/scans"
  [ -s "$work/scans" ] || fail "tools/artwork/tarot/SOURCES.md names no Commons file"
  while read -r scan; do
    grep -qxF " $scan" "$copyright" && ok "copyright names $scan" || fail "copyright does not name $scan"
  done <"$work/scans"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the copyright matches the credits"
