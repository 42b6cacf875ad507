#!/bin/sh
# The Windows installer and the portable zip as a user gets them, under wine
# in a fresh prefix of their own: install silently, check the files, the
# Start-menu shortcut and the Add/Remove Programs entry, start the installed
# program and close it, uninstall and check that nothing is left; then unpack
# the zip into a read-only folder, start the program from there and check
# that the folder is unchanged.
# usage: windows_release_test.sh WINE WINESERVER OBJDUMP INSTALLER ZIP VERSION SITE
# Runs itself on a virtual X screen of its own (xvfb-run) with openbox; needs
# xdotool, xwininfo, xprop (x11-utils), unzip and file. With
# QUORVANE_RELEASE_SCREENSHOT=<png> it saves the screen showing the
# installed program (import, from imagemagick).
set -eu
if [ -z "${QUORVANE_RELEASE_X:-}" ]; then
  QUORVANE_RELEASE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$@"
fi
[ $# -eq 7 ] || { echo "usage: $0 WINE WINESERVER OBJDUMP INSTALLER ZIP VERSION SITE" >&2; exit 2; }
wine=$1 wineserver=$2 objdump=$3 installer=$4 zip=$5 version=$6 site=$7
title="Quorvane v1.0"
# The main window's client area at 96 dpi, below the menu bar, as
# tests/window/geometry_test.cpp asserts it (Form1's central widget); the
# window itself is that plus the menu bar's 18 px, as on Linux: the menu
# font is the same carried face, drawn the same way.
client_width=501 client_height=370 menu_height=18

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-windows.XXXXXX")
wm_pid=
cleanup() {
  # Whatever a failed check left running in this prefix, and nothing else.
  WINEPREFIX=$work/prefix "$wineserver" -k 2>/dev/null || true
  [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

for f in "$installer" "$zip"; do
  [ -s "$f" ] || { echo "FAIL: $f is missing; build the targets windows_installer and windows_zip" >&2; exit 1; }
done

# A prefix and a home of the test's own: nothing of the user's wine, menus or
# settings is read or written. winemenubuilder would turn the Start-menu
# shortcut into a desktop entry in the home folder; Mono and Gecko are not
# wanted.
mkdir -p "$work/home" "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine hands WINEQT_* to the program as QT_*; none may choose its platform or
# scaling here. WINEPATH could lend it the build tree's DLLs.
for v in $(env | sed -n 's/^\(WINEQT_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$v"; done
unset WINEPATH

# Waits until every program of the prefix has ended (a silent uninstaller
# hands over to a copy of itself and returns at once).
settle() { timeout 180 "$wineserver" -w || fail "wine programs still running after 180 s"; }
# A registry value as reg.exe prints it: "    name    REG_SZ    value".
reg_value() { # key name
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^    $2    REG_[A-Z_]*    //p"
}
files_of() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  i=$((i + 1))
  [ $i -lt 200 ] || { echo "FAIL: openbox did not start" >&2; exit 1; }
  sleep 0.1
done

echo "== fresh wine prefix"
"$wine" wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; echo "FAIL: wineboot" >&2; exit 1; }
settle
drive_c=$WINEPREFIX/drive_c
system32=$drive_c/windows/system32

echo "== the zip"
portable=$work/portable
mkdir "$portable"
unzip -q "$zip" -d "$portable" || { echo "FAIL: unzip $zip" >&2; exit 1; }
[ "$(ls -A "$portable")" = Quorvane ] && ok "the zip holds one folder, Quorvane" ||
  fail "the zip's top level is: $(ls -A "$portable" | tr '\n' ' ')"
files=$portable/Quorvane
# Exactly these files: a missing DLL stops the program on a clean Windows, and
# anything else (the Linux layout's share\, bin\) does not belong.
cat >"$work/expected.list" <<'EOF'
Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
doc/CREDITS.md
doc/copyright.txt
doc/fonts/LICENSE-DejaVuSans.txt
doc/fonts/LICENSE-LiberationSans.txt
doc/mingw-w64/copyright.txt
doc/qt/GPL-3.txt
doc/qt/LGPL-3.txt
doc/qt/README.txt
doc/qt/copyright.txt
imageformats/qjpeg.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
platforms/qwindows.dll
quorvane.exe
EOF
files_of "$files" >"$work/zip.list"
diff "$work/expected.list" "$work/zip.list" && ok "the zip carries the program's files and nothing else" ||
  fail "the zip's files differ from the expected list (< expected, > zip)"
for f in quorvane.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll \
         libwinpthread-1.dll platforms/qwindows.dll imageformats/qjpeg.dll; do
  [ -f "$files/$f" ] || continue
  file -b "$files/$f" | grep -q '^PE32+ executable (\(GUI\|DLL\)).*x86-64' && ok "$f is 64-bit Windows code" ||
    fail "$f is $(file -b "$files/$f")"
done
grep -q "^Qt" "$files/doc/qt/README.txt" 2>/dev/null && grep -q "qt6-base" "$files/doc/qt/README.txt" &&
  ok "doc/qt/README.txt names the Qt source" || fail "doc/qt/README.txt does not name the qt6-base source"

# Every DLL the program and its plugins import is carried or is part of
# Windows (wine's system32 stands in for it); every carried DLL is imported
# by something, else it is dead weight.
imports() { "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r'; }
: >"$work/imported"
for path in "$files/quorvane.exe" "$files/platforms/qwindows.dll" "$files/imageformats/qjpeg.dll" "$files"/*.dll; do
  [ -f "$path" ] || continue
  for dll in $(imports "$path"); do
    echo "$dll" | tr 'A-Z' 'a-z' >>"$work/imported"
    if [ -n "$(find "$files" -maxdepth 1 -iname "$dll")" ]; then :
    # API sets (api-ms-win-*, ext-ms-*) are names the loader maps itself.
    elif printf '%s\n' "$dll" | grep -qi '^\(api\|ext\)-ms-'; then :
    elif [ -n "$(find "$system32" -maxdepth 1 -iname "$dll")" ]; then :
    else fail "${path#$files/} imports $dll, which is neither carried nor part of Windows"; fi
  done
done
for path in "$files"/*.dll; do
  name=$(basename "$path" | tr 'A-Z' 'a-z')
  grep -qx "$name" "$work/imported" && ok "$name is used" || fail "$(basename "$path") is carried but nothing imports it"
done

# The version the installer's name gives is the program's.
case $(basename "$installer") in
  "quorvane-$version-setup.exe") ok "installer named for version $version" ;;
  *) fail "installer is named $(basename "$installer"), expected quorvane-$version-setup.exe" ;;
esac
case $(basename "$zip") in
  "quorvane-$version-win64.zip") ok "zip named for version $version" ;;
  *) fail "zip is named $(basename "$zip"), expected quorvane-$version-win64.zip" ;;
esac
file -b "$installer" | grep -q '^PE32+ executable (GUI).*x86-64' && ok "the installer is 64-bit" ||
  fail "the installer is $(file -b "$installer"); wine64 and a 64-bit Windows need amd64"

# Starts a program under wine, waits for its main window, measures it and
# closes it as a user would (Alt+F4, which openbox turns into a close
# request), then checks that it ended by itself with status 0.
# Under a window manager, wine leaves a captioned window's caption and
# borders to it: the X window wine maps is the Windows client area (Qt draws
# the menu bar inside it), and openbox puts its frame around it in a parent
# window. So the X window is the central widget plus the menu bar.
run_and_close() { # folder exe what [screenshot]
  (cd "$1" && exec "$wine" "$2") >"$work/program.log" 2>&1 &
  pid=$!
  shift
  name_re="^$(printf '%s' "$title" | sed 's/[.]/[.]/g')\$"
  window=$(timeout 90 xdotool search --sync --onlyvisible --name "$name_re" 2>/dev/null | head -n 1) || true
  if [ -z "$window" ]; then
    fail "$2: no window \"$title\" appeared within 90 s"
    cat "$work/program.log" >&2
    kill "$pid" 2>/dev/null || true
    settle
    return
  fi
  ok "$2: window \"$title\" is shown"
  # The title is the whole name, not a part of a longer one.
  [ "$(xdotool getwindowname "$window")" = "$title" ] && ok "$2: title is exactly \"$title\"" ||
    fail "$2: title is \"$(xdotool getwindowname "$window")\""
  info=$(xwininfo -id "$window")
  width=$(printf '%s\n' "$info" | sed -n 's/^ *Width: //p')
  height=$(printf '%s\n' "$info" | sed -n 's/^ *Height: //p')
  x=$(printf '%s\n' "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
  y=$(printf '%s\n' "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
  menu=$((height - client_height))
  echo "$2: client window ${width}x$height at $x,$y (menu bar $menu px)"
  [ "$width" -eq "$client_width" ] && ok "$2: client width $client_width" ||
    fail "$2: client width $width, expected $client_width"
  [ "$menu" -eq "$menu_height" ] && ok "$2: client height $client_height plus a $menu px menu bar" ||
    fail "$2: client height $height is not $client_height plus a $menu_height px menu bar"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1024 ] && [ $((y + height)) -le 768 ] &&
    ok "$2: the window lies on the screen" || fail "$2: the window at $x,$y is not wholly on the 1024x768 screen"
  if [ -n "${3:-}" ]; then
    sleep 1 # only for the picture: let the first paint land
    import -window root "$3" 2>/dev/null && echo "screenshot: $3" || echo "no screenshot taken (imagemagick's import)"
  fi
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true
  i=0
  while kill -0 "$pid" 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$2: the program did not end within 30 s of Alt+F4"
    kill "$pid" 2>/dev/null || true
  else
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] && ok "$2: closed with Alt+F4, status 0" || fail "$2: ended with status $status on close"
  fi
  settle
}

echo "== install"
status=0
"$wine" "$installer" /S >"$work/install.log" 2>&1 || status=$?
settle
[ "$status" -eq 0 ] && ok "silent install, status 0" || { cat "$work/install.log" >&2; fail "silent install ended with status $status"; }
instdir_win='C:\Program Files\Quorvane'
instdir=$drive_c/Program\ Files/Quorvane
[ -d "$instdir" ] || { echo "FAIL: nothing installed in $instdir_win" >&2; exit 1; }
# The zip and the installer carry the same files, byte for byte; the
# installer adds its uninstaller.
(echo Uninstall.exe; cat "$work/zip.list") | LC_ALL=C sort >"$work/installed.expected"
files_of "$instdir" >"$work/installed.list"
diff "$work/installed.expected" "$work/installed.list" && ok "installed files: the zip's and Uninstall.exe" ||
  fail "installed files differ from the zip's (< expected, > installed)"
diff -r -x Uninstall.exe "$files" "$instdir" >/dev/null && ok "installed files equal the zip's byte for byte" ||
  fail "installed files differ in content from the zip's"
[ ! -e "$drive_c/Program Files (x86)/Quorvane" ] && ok "nothing under Program Files (x86)" ||
  fail "installed under Program Files (x86)"

shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk"
if [ -s "$shortcut" ]; then
  ok "all users' Start menu has Quorvane.lnk"
  { strings -a "$shortcut"; strings -a -el "$shortcut"; } | grep -qiF 'Program Files\Quorvane\quorvane.exe' &&
    ok "the shortcut points to the installed quorvane.exe" || fail "the shortcut does not point to $instdir_win\\quorvane.exe"
else
  fail "no Quorvane.lnk in the all users' Start menu"
fi
[ -z "$(find "$drive_c/users" -iname 'Quorvane*.lnk')" ] && ok "no shortcut in a user's own Start menu" ||
  fail "a shortcut went to a user's own folders: $(find "$drive_c/users" -iname 'Quorvane*.lnk')"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane'
check_reg() { # name expected
  value=$(reg_value "$key" "$1")
  [ "$value" = "$2" ] && ok "$1 = $2" || fail "$1 is '$value', expected '$2'"
}
check_reg DisplayName Quorvane
check_reg DisplayVersion "$version"
check_reg Publisher "Quorvane developers"
check_reg DisplayIcon "$instdir_win\\quorvane.exe,0"
check_reg InstallLocation "$instdir_win"
check_reg URLInfoAbout "$site"
check_reg UninstallString "\"$instdir_win\\Uninstall.exe\""
check_reg QuietUninstallString "\"$instdir_win\\Uninstall.exe\" /S"
check_reg NoModify 0x1
check_reg NoRepair 0x1
# Add/Remove Programs shows EstimatedSize as KiB; the installer counts the
# program's files, rounded up.
bytes=$(cd "$instdir" && find . -type f ! -name Uninstall.exe -printf '%s\n' | awk '{ s += $1 } END { print s }')
check_reg EstimatedSize "$(printf '0x%x' $(((bytes + 1023) / 1024)))"
# A 32-bit installer would have written under WOW6432Node.
"$wine" reg query 'HKLM\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane' >/dev/null 2>&1 &&
  fail "an uninstall entry under WOW6432Node" || ok "no entry in the 32-bit registry view"

echo "== start the installed program"
run_and_close "$work/run" "$instdir/quorvane.exe" "installed" "${QUORVANE_RELEASE_SCREENSHOT:-}"

echo "== uninstall"
# As Add/Remove Programs would run it (the value was checked above).
status=0
"$wine" "$instdir/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || status=$?
settle
[ "$status" -eq 0 ] && ok "silent uninstall, status 0" || { cat "$work/uninstall.log" >&2; fail "silent uninstall ended with status $status"; }
[ ! -e "$instdir" ] && ok "$instdir_win is gone" ||
  fail "left in $instdir_win: $(cd "$instdir" && find . | tr '\n' ' ')"
[ ! -e "$shortcut" ] && ok "the Start-menu shortcut is gone" || fail "the Start-menu shortcut is left"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left" || ok "the uninstall entry is gone"

# A folder of the user's own inside the installation folder survives the
# uninstaller, with the folder that holds it.
status=0
"$wine" "$installer" /S >"$work/install.log" 2>&1 || status=$?
settle
mkdir -p "$instdir/saved"
echo mine >"$instdir/saved/notes.txt"
"$wine" "$instdir/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || status=$?
settle
[ "$status" -eq 0 ] && [ -f "$instdir/saved/notes.txt" ] && [ "$(files_of "$instdir")" = saved/notes.txt ] &&
  ok "the uninstaller removes its own files only, and keeps a user's" ||
  fail "after installing again and uninstalling, $instdir_win holds: $(files_of "$instdir" | tr '\n' ' ')"
rm -rf "$instdir"

echo "== the zip, started from a read-only folder"
# Not a proof when run as root, who may write there anyway: the listing and
# checksums before and after are.
chmod -R a-w "$portable"
listing() { (cd "$portable" && find . -printf '%y %m %s %p\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort); }
listing >"$work/before"
# Started with the read-only folder as its working folder, as Explorer does.
run_and_close "$files" "$files/quorvane.exe" "portable"
listing >"$work/after"
diff "$work/before" "$work/after" && ok "the portable folder is unchanged" || fail "the program changed its folder"
# Nor anywhere else: no settings in the registry, no folder of its own.
grep -qi 'quorvane' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" &&
  fail "the registry names Quorvane after uninstalling and running the portable copy: $(grep -il quorvane "$WINEPREFIX"/*.reg | tr '\n' ' ')" ||
  ok "no registry entry names Quorvane"
left=$(find "$drive_c" -iname '*quorvane*')
[ -z "$left" ] && ok "no file or folder named for Quorvane in drive C:" || fail "left in drive C: $left"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all Windows release checks passed"
