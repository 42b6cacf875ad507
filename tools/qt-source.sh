#!/usr/bin/env bash
# Fetches Debian's own qt6-base source, the version of the host's Qt, and
# unpacks it with Debian's patches applied into a cache folder, once: the
# Windows and the WebAssembly builds of Qt both build from it.
#   tools/qt-source.sh          prints the source folder, fetching it if needed
set -euo pipefail

deb_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
QT_VERSION="$(echo "$deb_version" | sed 's/+.*//; s/-.*//')"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quorvane"
src="$cache/qt6-base-$deb_version-src"

if [ -f "$src/.complete" ]; then
  echo "$src"
  exit 0
fi

work="$cache/qt6-base-$QT_VERSION-fetch"
rm -rf "$work" "$src"
mkdir -p "$work/apt/lists/partial" "$work/apt/parts"
# apt-get source with a deb-src list of our own: the system's apt
# configuration is left as it is.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # deb822 entries: ask for the source packages of the same suites.
  sed -n 's/^Types:.*deb.*/Types: deb-src/p; /^Types:/!p' "$f" > "$work/apt/parts/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > "$work/apt/sources.list"
else
  : > "$work/apt/sources.list"
fi
apt_opts=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/parts"
  -o "Dir::State::Lists=$work/apt/lists"
)
apt-get "${apt_opts[@]}" update >&2
( cd "$work" && apt-get "${apt_opts[@]}" source --download-only "qt6-base=$deb_version" >&2 )
( cd "$work" && dpkg-source -x qt6-base_*.dsc "$src" >&2 )
rm -rf "$work" "$cache"/qt6-base_*.orig.tar.*
touch "$src/.complete"
echo "$src"
