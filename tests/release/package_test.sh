#!/bin/sh
# Builds the Debian package from a build tree, unpacks it into a temporary
# folder, checks what it carries and starts the unpacked program.
# usage: package_test.sh CPACK CMAKE BUILD_DIR
set -eu
cpack=$1 cmake=$2 build=$3
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-release.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

echo "== cpack"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one .deb in $work/out, got: $*" >&2; exit 1; }
deb=$1
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
version=$(field Version)
echo "Depends: $depends"

# A package that names no run-time libraries installs on a bare system and
# then fails to start.
for lib in libqt6widgets6 libc6; do
  printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//' | grep -q "^$lib\( \|$\)" &&
    ok "Depends names $lib" || fail "Depends does not name $lib"
done
[ "$(field Package)" = quorvane ] && ok "package name" || fail "package name is $(field Package)"
[ "$(field Section)" = games ] && ok "section games" || fail "section is $(field Section)"

# The version is shown in the program's own form (major.two digits) and is
# the same in the package and in the AppStream release.
printf '%s\n' "$version" | grep -Eq '^[0-9]+\.[0-9]{2}$' &&
  ok "package version $version" || fail "package version '$version' is not of the form 1.00"

echo "== unpack"
root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr
desktop=$usr/share/applications/io.github.quorvane.Quorvane.desktop
metainfo=$usr/share/metainfo/io.github.quorvane.Quorvane.metainfo.xml

# Each file the package must carry, with its kind as file(1) sees it, so a
# swapped or empty icon is caught as well as a missing one.
check_file() { # path pattern
  if [ ! -s "$1" ]; then fail "missing or empty: ${1#$root}"; return; fi
  file -b "$1" | grep -Eq "$2" && ok "${1#$root}" || fail "${1#$root} is $(file -b "$1"), expected /$2/"
}
check_file "$usr/bin/quorvane" 'ELF 64-bit .*executable'
check_file "$desktop" 'text'
check_file "$metainfo" 'XML'
for size in 16 32 48 64 128 256; do
  check_file "$usr/share/icons/hicolor/${size}x$size/apps/quorvane.png" "PNG image data, $size x $size"
done
check_file "$usr/share/icons/hicolor/scalable/apps/quorvane.svg" 'SVG Scalable Vector Graphics image'
check_file "$usr/share/doc/quorvane/CREDITS.md" 'text'
check_file "$usr/share/doc/quorvane/fonts/LICENSE-LiberationSans.txt" 'text'
check_file "$usr/share/doc/quorvane/fonts/LICENSE-DejaVuSans.txt" 'text'
[ -x "$usr/bin/quorvane" ] && ok "program is executable" || fail "usr/bin/quorvane is not executable"

# The desktop entry must start the packaged program and name its icon, and
# the metainfo must point at that entry and carry the package's version.
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$exec_cmd" ] && [ -x "$usr/bin/$exec_cmd" ] && ok "Exec=$exec_cmd is in usr/bin" ||
  fail "Exec=$exec_cmd is not a program in usr/bin"
[ -n "$icon" ] && [ -f "$usr/share/icons/hicolor/32x32/apps/$icon.png" ] && ok "Icon=$icon is in hicolor" ||
  fail "Icon=$icon is not in share/icons/hicolor"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" &&
  ok "metainfo launches $(basename "$desktop")" || fail "metainfo's launchable is not $(basename "$desktop")"
grep -q "<release version=\"$version\"" "$metainfo" &&
  ok "metainfo release $version" || fail "metainfo has no release $version"

desktop-file-validate "$desktop" && ok "desktop-file-validate" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$metainfo" && ok "appstreamcli validate" || fail "appstreamcli validate"

# cmake --install to a plain prefix gives the same tree as the package.
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install --prefix"; }
(cd "$usr" && find . -type f | sort) >"$work/deb.list"
(cd "$work/prefix" && find . -type f | sort) >"$work/prefix.list"
diff "$work/deb.list" "$work/prefix.list" && ok "cmake --install --prefix installs the package's files" ||
  fail "cmake --install --prefix and the package differ"

echo "== start the unpacked program"
if ldd "$usr/bin/quorvane" | grep 'not found'; then fail "unresolved libraries"; fi
# Run from an empty folder so that nothing from the source or build tree can
# stand in for what the package lacks.
mkdir "$work/run"
mkdir -m 700 "$work/xdg"
(cd "$work/run" && XDG_RUNTIME_DIR=$work/xdg xvfb-run -a -s "-screen 0 1024x768x24" \
   sh "$here/start_and_close.sh" "$usr/bin/quorvane" "Quorvane v1.0") ||
  fail "the unpacked program did not show its main window"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all release checks passed"
