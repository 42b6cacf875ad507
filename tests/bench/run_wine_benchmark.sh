#!/bin/sh
# Start-up under wine: the game's real start-up path against a bare Qt window
# of the same size and flags, both cross-built by the same compiler, run
# under the same wine with Qt's Windows platform on a virtual X screen with a
# window manager. Each program quits after its first paint; the two are
# started in turn, RUNS times each, and the median wall time of each is
# printed, from the start of wine to the end of the process. Also prints the
# sizes of quorvane.exe (as built, and stripped as the packages carry it),
# the installer and the zip. Reports only; it has no limits.
#   tests/bench/run_wine_benchmark.sh [build-windows] [runs]
# Needs xvfb-run (xvfb, xauth), openbox and wine.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build-windows}" && pwd)
runs=${2:-20}
cmake --build "$build" -j2 --target bench_bare_window bench_game_startup quorvane >/dev/null
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-bench-wine.XXXXXX")
export QUORVANE_WINEPREFIX="$prefix/wine"
cleanup() {
  WINEPREFIX="$QUORVANE_WINEPREFIX" wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT
sh "$here/../../tools/windows/wine-prefix.sh" make "$QUORVANE_WINEPREFIX" >/dev/null 2>&1 </dev/null

xvfb-run -a -s "-screen 0 1024x768x24" python3 - "$build" "$runs" <<'PY'
import os, statistics, subprocess, sys, time
build, runs = sys.argv[1], int(sys.argv[2])
run = os.path.join(build, "wine-run.sh")
env = dict(os.environ)
env.pop("QT_QPA_PLATFORM", None)  # the Windows platform itself
# One wine server for the whole run, as on a desktop where wine is running.
# Its helper processes must not hold this script's output open.
quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
# A window manager, as on a desktop: without one, wine waits about two
# seconds for each new window to be mapped.
wm = subprocess.Popen(["openbox"], **quiet)
time.sleep(1)
server = subprocess.Popen(["wineserver", "-f", "-p"], env=dict(env, WINEPREFIX=env["QUORVANE_WINEPREFIX"]), **quiet)
progs = {"bare window": os.path.join(build, "tests/bench/bench_bare_window.exe"),
         "game": os.path.join(build, "tests/bench/bench_game_startup.exe")}
times = {k: [] for k in progs}
for name, exe in progs.items():  # warm-up: the page cache and wine's own start
    for _ in range(3):
        subprocess.run([run, exe], env=env, check=True, **quiet)
for _ in range(runs):
    for name, exe in progs.items():
        t = time.perf_counter()
        subprocess.run([run, exe], env=env, check=True, **quiet)
        times[name].append(time.perf_counter() - t)
bare = statistics.median(times["bare window"]) * 1000
game = statistics.median(times["game"]) * 1000
print(f"{'':28}{'bare window':>14}{'game':>12}{'ratio':>10}")
print(f"{f'wall time, median of {runs}':28}{bare:>11.0f} ms{game:>9.0f} ms{game / bare:>9.2f}x")
print(f"{'  fastest':28}{min(times['bare window']) * 1000:>11.0f} ms{min(times['game']) * 1000:>9.0f} ms")
server.terminate()
server.wait()
wm.terminate()
PY

size() { [ -f "$1" ] && printf '%-34s %10s bytes\n' "$(basename "$1")" "$(stat -c %s "$1")"; }
size "$build/ui/quorvane.exe"
for f in "$build"/quorvane-*-win64.zip; do
  [ -f "$f" ] && unzip -l "$f" Quorvane/quorvane.exe |
    awk '$4 == "Quorvane/quorvane.exe" { printf "%-34s %10s bytes\n", "quorvane.exe in the packages", $1 }'
done
for f in "$build"/quorvane-*-setup.exe "$build"/quorvane-*-win64.zip; do size "$f" || true; done
