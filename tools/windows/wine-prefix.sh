#!/bin/sh
# A wine prefix for one test run: made fresh before the first test, removed
# after the last, so no run sees what an earlier one left behind.
#   wine-prefix.sh make DIR | remove DIR
set -eu
action=$1 dir=$2
export WINEPREFIX="$dir"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEDEBUG="${WINEDEBUG:--all}"
case "$action" in
  make)
    if [ -d "$dir" ]; then wineserver -k 2>/dev/null || true; fi
    rm -rf "$dir"
    # The 32-bit half of a new prefix fails where only wine64 is installed;
    # the 64-bit programs here need none of it.
    wineboot -i 2>&1 | grep -v 'syswow64' || true
    wineserver -w
    [ -f "$dir/system.reg" ] || { echo "wineboot made no prefix in $dir" >&2; exit 1; }
    echo "wine prefix $dir ready"
    ;;
  remove)
    wineserver -k 2>/dev/null || true
    rm -rf "$dir"
    ;;
  *) echo "usage: $0 make|remove DIR" >&2; exit 2 ;;
esac
