#!/bin/sh
# Start-up benchmark: the game's real start-up path against a bare Qt window
# of the same size, both offscreen, plus the instruction count of one try.
# Instructions are counted for the whole process and up to the first frame.
#   tests/bench/run_benchmark.sh [build-dir] [runs]
# Needs valgrind, hyperfine and GNU time (/usr/bin/time). Builds the three
# benchmark programs first. Exits 1 when a limit is exceeded.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
runs=${2:-40}
cmake --build "$build" -j2 --target bench_bare_window bench_game_startup bench_one_try >/dev/null
bin=$build/tests/bench
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

total_of() {  # callgrind output file
    sed -n 's/^totals: *\([0-9]*\).*/\1/p; s/^summary: *\([0-9]*\).*/\1/p' "$1" | head -n 1
}
instructions() {  # program, extra valgrind options...
    prog=$1; shift
    rm -f "$out"/cg.out*
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" "$@" "$prog" >/dev/null 2>&1
    total_of "$out/cg.out"
}
# The whole process, then the part up to the first frame: both programs quit
# once their window has painted, so the first dump ends where quit() is
# called; the rest runs at exit.
startup_instructions() {  # program
    instructions "$1" "--dump-before=QCoreApplication::quit()" >/dev/null
    first=$(total_of "$out/cg.out.1")
    echo "$((first + $(total_of "$out/cg.out"))) $first"
}
# A program just linked sits in the page cache in the large blocks the linker
# wrote, and the kernel maps a whole block at the first touch: which start
# picture the game draws then decides how much of its neighbours counts as
# resident, 1.3 to 2.9 MiB of the program from run to run. An installed
# program is read in from the disk a little at a time, and so is each program
# here before its memory is measured: written out, then dropped from the cache.
from_disk() {  # file
    python3 -c 'import os, sys
fd = os.open(sys.argv[1], os.O_RDONLY)
os.fdatasync(fd)
os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
os.close(fd)' "$1"
}
peak_kib() {  # the largest of five runs
    from_disk "$1"
    best=0
    for _ in 1 2 3 4 5; do
        kib=$(/usr/bin/time -v "$1" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p')
        [ "$kib" -gt "$best" ] && best=$kib
    done
    echo "$best"
}

set -- $(startup_instructions "$bin/bench_bare_window")
bare_ir=$1 bare_first=$2
set -- $(startup_instructions "$bin/bench_game_startup")
game_ir=$1 game_first=$2
try_ir=$(instructions "$bin/bench_one_try" --collect-atstart=no \
    "--toggle-collect=quorvane::Game::cmdAns_Click()")

hyperfine -N --warmup 3 --runs "$runs" --export-json "$out/time.json" \
    "$bin/bench_bare_window" "$bin/bench_game_startup" >/dev/null 2>&1
medians=$(python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"]; print(" ".join(str(x["median"]) for x in r))' "$out/time.json")
bare_s=${medians% *}
game_s=${medians#* }

# ---- Device pixel ratio 2 (QT_SCALE_FACTOR=2) -----------------------------
# The same start-up on a high-density screen, where the window shows its
# teaser from the 2x artwork, decoded when first shown. Reported, not
# limited; "first 2x picture" is the game's time in ListImage::PictureFor,
# the JPEG reader's loading included.
ratio2() (
    export QT_SCALE_FACTOR=2
    bare_ir=$(instructions "$bin/bench_bare_window")
    game_ir=$(instructions "$bin/bench_game_startup")
    decode_ir=$(callgrind_annotate --inclusive=yes "$out/cg.out" 2>/dev/null |
        sed -n 's/^ *\([0-9,]*\) .*ListImage::PictureFor.*/\1/p' | head -n 1 | tr -d ,)
    hyperfine -N --warmup 3 --runs "$runs" --export-json "$out/time2.json" \
        "$bin/bench_bare_window" "$bin/bench_game_startup" >/dev/null 2>&1
    bare_kib=$(peak_kib "$bin/bench_bare_window")
    game_kib=$(peak_kib "$bin/bench_game_startup")
    python3 - "$out/time2.json" "$bare_ir" "$game_ir" "${decode_ir:-0}" "$bare_kib" "$game_kib" <<'PY'
import json, sys
times = [r["median"] for r in json.load(open(sys.argv[1]))["results"]]
bare_ir, game_ir, decode_ir, bare_kib, game_kib = map(int, sys.argv[2:])
print("At device pixel ratio 2 (QT_SCALE_FACTOR=2):")
print(f"  instructions {bare_ir/1e6:.1f} M bare, {game_ir/1e6:.1f} M game ({game_ir/bare_ir:.2f}x);"
      f" first 2x picture {decode_ir/1e6:.1f} M")
print(f"  wall time {times[0]*1e3:.1f} ms bare, {times[1]*1e3:.1f} ms game ({times[1]/times[0]:.2f}x);"
      f" peak memory {bare_kib/1024:.1f} MiB bare, {game_kib/1024:.1f} MiB game"
      f" (+{(game_kib-bare_kib)/1024:.1f} MiB)")
PY
)
ratio2
# ---------------------------------------------------------------------------

bare_kib=$(peak_kib "$bin/bench_bare_window")
game_kib=$(peak_kib "$bin/bench_game_startup")

python3 - "$bare_ir" "$game_ir" "$bare_s" "$game_s" "$bare_kib" "$game_kib" "$try_ir" "$runs" \
    "$bare_first" "$game_first" <<'PY'
import sys
bare_ir, game_ir, bare_s, game_s, bare_kib, game_kib, try_ir, runs, bare_first, game_first = sys.argv[1:]
bare_ir, game_ir, try_ir = int(bare_ir), int(game_ir), int(try_ir)
bare_first, game_first = int(bare_first), int(game_first)
bare_s, game_s = float(bare_s), float(game_s)
bare_kib, game_kib = int(bare_kib), int(game_kib)
rows = [
    ("instructions (callgrind)", f"{bare_ir/1e6:.1f} M", f"{game_ir/1e6:.1f} M",
     f"{game_ir/bare_ir:.2f}x", "<= 1.45x", game_ir <= 1.45 * bare_ir),
    # The bare window reads the font set-up only at exit, so this ratio has
    # no limit.
    ("  up to the first frame", f"{bare_first/1e6:.1f} M", f"{game_first/1e6:.1f} M",
     f"{game_first/bare_first:.2f}x", "-", True),
    (f"wall time, median of {runs}", f"{bare_s*1e3:.1f} ms", f"{game_s*1e3:.1f} ms",
     f"{game_s/bare_s:.2f}x", "<= 2.5x", game_s <= 2.5 * bare_s),
    ("peak memory (max RSS)", f"{bare_kib/1024:.1f} MiB", f"{game_kib/1024:.1f} MiB",
     f"+{(game_kib-bare_kib)/1024:.1f} MiB", "<= +5 MiB", game_kib - bare_kib <= 5 * 1024),
]
print(f"{'':28}{'bare window':>14}{'game':>14}{'ratio':>12}{'limit':>12}")
for name, b, g, r, lim, ok in rows:
    print(f"{name:28}{b:>14}{g:>14}{r:>12}{lim:>12}  {'ok' if ok else 'OVER'}")
print(f"one try (cmdAns_Click, box answered by the seam): {try_ir:,} instructions")
sys.exit(0 if all(r[-1] for r in rows) else 1)
PY
