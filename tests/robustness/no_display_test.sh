#!/bin/sh
# Guards against a start without a display that aborts with a core file and
# the toolkit's advice to reinstall: every way of having no display must end
# with status 1 and the one line that names the missing display and
# xvfb-run, and leave no core file.
# usage: no_display_test.sh PROGRAM
set -u
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-nodisplay.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A display number with no server behind it.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
ulimit -c unlimited 2>/dev/null || true
failures=0
expected='quorvane: no display could be opened; on a machine without one, start it as: xvfb-run quorvane'
check() { # description, then env assignments
  what=$1; shift
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$work/out" 2>&1)
  status=$?
  output=$(cat "$work/out")
  if [ "$status" -eq 1 ] && [ "$output" = "$expected" ]; then
    echo "ok: $what"
  else
    echo "FAIL: $what: status $status, output:" >&2
    cat "$work/out" >&2
    failures=$((failures + 1))
  fi
  if ls "$work" | grep -q '^core'; then
    echo "FAIL: $what left a core file" >&2
    failures=$((failures + 1))
    rm -f "$work"/core*
  fi
}
check "no DISPLAY and no WAYLAND_DISPLAY" XDG_RUNTIME_DIR="$work"
check "a display that is not there (:$n)" DISPLAY=":$n" XDG_RUNTIME_DIR="$work"
check "an unknown QT_QPA_PLATFORM" QT_QPA_PLATFORM=nosuchplatform DISPLAY=":$n" XDG_RUNTIME_DIR="$work"
exit "$failures"
