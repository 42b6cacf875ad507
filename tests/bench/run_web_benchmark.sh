#!/bin/sh
# Web start-up benchmark: the game's real start-up path against a bare Qt
# window of the same size and flags, both linked as the game is and served
# with the shipped page, in Debian's Chromium, headless, on this machine.
#   tests/bench/run_web_benchmark.sh BUILD_DIR [LOADS]
# BUILD_DIR is a web tree (see configure_web in setup.sh). Reports the time
# from the start of the navigation to the first frame that shows the window,
# median of LOADS (10) loads each, warm (a returning player's: the service
# worker's copy) and cold (a new profile per load); the bytes of every file of
# the two sites, raw and gzip -9; and the memory once the window is shown.
# Builds the two programs first (tests/bench/web). The goal is the game within
# 1.5 times the bare window's time; it is reported, not enforced: exits
# non-zero only when something could not be built or measured. With
# QUORVANE_BENCH_JSON=FILE, every load's figures are also written to FILE.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [LOADS]" >&2; exit 2; }
build=$(cd "$1" && pwd)
loads=${2:-10}
[ -x /usr/bin/chromium ] || { echo "FAIL: /usr/bin/chromium is missing (Debian package chromium)" >&2; exit 1; }

bench="$build/tests/bench/web"
mkdir -p "$bench"
# emcc needs the stand-in EMSDK and Debian's node modules.
eval "$("$here/../../tools/web/emsdk.sh")"
if ! cmake --build "$build" -j2 --target bench_web_bare_window_site bench_web_game_site \
     >"$bench/build.log" 2>&1; then
  tail -n 30 "$bench/build.log" >&2
  echo "FAIL: building the benchmark's programs (log: $bench/build.log)" >&2
  exit 1
fi

# puppeteer-core as the browser tests pin it, installed in the build tree from
# their lock file, again only when that changes.
driver="$bench/driver"
lock="$here/../web/harness/package-lock.json"
mkdir -p "$driver"
if ! cmp -s "$lock" "$driver/node_modules/.quorvane-lock" 2>/dev/null; then
  cp "$here/../web/harness/package.json" "$lock" "$driver/"
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$lock" "$driver/node_modules/.quorvane-lock"
fi
# Imported beside the modules it uses.
cp "$here/web/startup.mjs" "$driver/"

work="$bench/work"
rm -rf "$work"
mkdir -p "$work/tmp"
# Chromium's profiles and crash leftovers stay in the build tree.
export TMPDIR="$work/tmp"
status=0
node "$driver/startup.mjs" "$bench/bench_web_bare_window-site" "$bench/bench_web_game-site" \
    "$loads" "$work" || status=$?
rm -rf "$work"
exit "$status"
