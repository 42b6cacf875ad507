#!/bin/sh
# Redraws every picture and icon under assets/ and docs/contact-sheet.png.
# Needs cmake, a C++ compiler, qt6-base-dev, qt6-svg-dev, fonts-dejavu-core,
# and npm (with access to the npm registry for the Game Icons set, which the
# Sun Sign emblems are built from; the Tarot cards come from the scans in
# tools/artwork/tarot/ and need no network).
#
#   tools/make-artwork.sh            # from anywhere inside the repository
#   tools/make-artwork.sh --tarot-only   # the Tarot cards alone, offline
#
# The icon set goes into a scratch folder outside the build
# (QUORVANE_ARTWORK_SCRATCH, default ~/.cache/quorvane-artwork), the
# generator into build-artwork/. Review the result, then commit assets/ and
# docs/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=${QUORVANE_ARTWORK_SCRATCH:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane-artwork}
iconset_version=1.2.4

cmake -S "$root/tools/artwork" -B "$root/build-artwork" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-artwork" -j2

if [ "${1:-}" = --tarot-only ]; then
    QT_QPA_PLATFORM=offscreen "$root/build-artwork/make_artwork" --tarot-only "$root"
    echo "Tarot pictures redrawn from the scans."
    exit 0
fi

mkdir -p "$scratch"
if [ ! -f "$scratch/node_modules/@iconify-json/game-icons/icons.json" ] ||
   ! grep -q "\"version\": \"$iconset_version\"" "$scratch/node_modules/@iconify-json/game-icons/package.json"; then
    (cd "$scratch" && npm install --no-audit --no-fund --no-save "@iconify-json/game-icons@$iconset_version")
fi
QT_QPA_PLATFORM=offscreen "$root/build-artwork/make_artwork" \
    "$scratch/node_modules/@iconify-json/game-icons/icons.json" "$root" "$@"
echo "Pictures, icons and docs/contact-sheet.png redrawn; look at the contact sheet before committing."
