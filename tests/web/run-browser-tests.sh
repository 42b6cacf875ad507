#!/bin/sh
# The browser tests of the web build: Debian's Chromium, headless, driven by
# puppeteer-core through node's test runner, against the shipped site and
# the test build's site of BUILD_DIR.
#   tests/web/run-browser-tests.sh BUILD_DIR [TEST_FILE...]
# The harness is copied into BUILD_DIR/tests/web/harness and its modules are
# installed there from the committed lock file, so that the source tree gets
# no node_modules; they are installed again only when the lock file changes.
# Exits non-zero when a test fails.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [TEST_FILE...]" >&2; exit 2; }
build=$(cd "$1" && pwd)
shift

site="$build/site"
probe_site="$build/tests/web/probe-site"
for f in "$site/index.html" "$site/quorvane.wasm" "$probe_site/index.html" "$probe_site/quorvane.wasm"; do
  [ -f "$f" ] || { echo "FAIL: $f is missing; build the web targets first" >&2; exit 1; }
done
[ -x /usr/bin/chromium ] || { echo "FAIL: /usr/bin/chromium is missing (Debian package chromium)" >&2; exit 1; }

harness="$build/tests/web/harness"
mkdir -p "$harness"
if ! cmp -s "$here/harness/package-lock.json" "$harness/node_modules/.quorvane-lock" 2>/dev/null; then
  cp "$here/harness/package.json" "$here/harness/package-lock.json" "$harness/"
  (cd "$harness" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/harness/package-lock.json" "$harness/node_modules/.quorvane-lock"
fi
# The tests are imported beside the modules they use.
rm -f "$harness"/*.mjs
cp "$here"/harness/*.mjs "$harness/"

# Each test file keeps what it leaves (profiles, diff pictures) in a
# folder of its own under work/, emptied when that file runs again.
work="$build/tests/web/work"
mkdir -p "$work/tmp"

export QUORVANE_SITE="$site"
export QUORVANE_PROBE_SITE="$probe_site"
export QUORVANE_LOOK_REFS="$here/../window/look-linux"
export QUORVANE_WEB_WORK="$work"
# Chromium's profiles and crash leftovers stay in the build tree.
export TMPDIR="$work/tmp"

cd "$harness"
if [ $# -gt 0 ]; then
  files=$(for f in "$@"; do basename "$f"; done)
else
  files=$(ls ./*.test.mjs)
fi
# One file at a time: each starts its own Chromium, and two at once would
# share two cores with two software renderers.
# shellcheck disable=SC2086
exec node --test --test-concurrency=1 $files
