#!/bin/sh
# Runs inside an X server: starts PROGRAM, waits until its main window titled
# TITLE is mapped, then ends it. The program reads no command line and has no
# quit-after option, so seeing its own window is the proof that it started;
# it is then ended with SIGTERM.
# usage: start_and_close.sh PROGRAM TITLE
set -u
program=$1 title=$2
# The window is looked for on this X server, whatever platform the caller's
# environment names (ctest may run under QT_QPA_PLATFORM=offscreen).
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM
"$program" &
pid=$!
# xdotool waits for the window itself; the timeout only bounds a hang.
window=$(timeout 60 xdotool search --all --sync --onlyvisible --pid "$pid" --name "^$(printf '%s' "$title" | sed 's/[.]/[.]/g')\$" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
  if kill -0 "$pid" 2>/dev/null; then
    echo "no window \"$title\" appeared within 60 s" >&2
    kill -TERM "$pid"
  else
    wait "$pid"
    echo "the program ended with status $? before showing \"$title\"" >&2
  fi
  exit 1
fi
echo "window \"$title\" is shown (id $window, pid $pid)"
kill -0 "$pid" || { echo "the program ended right after showing its window" >&2; exit 1; }
kill -TERM "$pid"
wait "$pid"
status=$?
# 143 is SIGTERM's own status; anything else means it crashed on the way out.
[ "$status" -eq 143 ] || { echo "the program ended with status $status on SIGTERM" >&2; exit 1; }
exit 0
