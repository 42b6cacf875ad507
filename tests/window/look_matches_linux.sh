#!/bin/sh
# The windows as the Windows program draws them, with the toolkit's own
# Windows platform on a virtual X screen under wine, against grabs of the
# Linux program's windows (look-linux/, made by window_look on Debian 12
# under Xvfb with openbox, at ratio 1 and at QT_SCALE_FACTOR=2): equal pixel
# for pixel. The states compared are those before any mouse click: after a
# click, Windows draws the focus rectangle on the clicked option and Linux
# does not, as each platform does.
# usage: look_matches_linux.sh WINE_RUN WINE_PREFIX_SCRIPT WINDOW_LOOK_EXE REFERENCE_DIR
# Needs xvfb-run (xvfb, xauth) and compare (imagemagick).
set -u
run=$1 prefix_script=$2 look=$3 refs=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-look.XXXXXX")
# A wine prefix of its own: a wine server shows every window of its
# programs on the X screen of its first one, and the other tests run
# offscreen, without any.
export QUORVANE_WINEPREFIX="$work/wine"
trap 'sh "$prefix_script" remove "$QUORVANE_WINEPREFIX"; rm -rf "$work"' EXIT
sh "$prefix_script" make "$QUORVANE_WINEPREFIX" >/dev/null || exit 1
failures=0
# The program picks its own platform, as when a player starts it.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
winpath() { printf 'Z:%s' "$1" | tr '/' '\\'; }
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$1" "$2" "$3" || echo "window_look at ratio 1 ended with status $?" >&2
  QT_SCALE_FACTOR=2 "$1" "$2" "$4" || echo "window_look at ratio 2 ended with status $?" >&2
' grab "$run" "$look" "$(winpath "$work/1x")" "$(winpath "$work/2x")" >"$work/log" 2>&1
if grep -q "ended with status" "$work/log"; then
  echo "FAIL: the windows were not all grabbed:" >&2
  cat "$work/log" >&2
  failures=$((failures + 1))
fi
for ref in "$refs"/1x/*.png "$refs"/2x/*.png; do
  scale=$(basename "$(dirname "$ref")") name=$(basename "$ref")
  got="$work/$scale/$name"
  if [ ! -f "$got" ]; then
    echo "FAIL: $scale/$name was not grabbed" >&2; failures=$((failures + 1)); continue
  fi
  differing=$(compare -metric AE "$ref" "$got" null: 2>&1)
  if [ "$differing" = 0 ]; then
    echo "ok: $scale/$name equals the Linux window"
  else
    echo "FAIL: $scale/$name: $differing pixels differ from the Linux window" >&2
    failures=$((failures + 1))
  fi
done
exit "$failures"
