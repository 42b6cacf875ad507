#!/bin/sh
# Rewrites assets/fonts/DejaVuSans-Bold.ttf: Debian's DejaVu Sans Bold cut
# down to the repertoire the carried faces promise (U+0020-U+007E and
# U+00A0-U+00FF, see fonts::carriedFacesDraw). The number display and the
# message boxes' title measure only ever draw from it, and the whole face,
# 700 KB, would be paged in at every start. Outlines, hinting, kerning and
# names stay as they are, so what it draws is unchanged pixel for pixel.
# The face's licence allows the change under the same name (only names with
# "Bitstream" or "Vera" are reserved).
# Needs fonts-dejavu-core and python3-fonttools (Debian's /usr/bin/python3).
#
#   tools/subset-number-face.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
source=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
# fonts-dejavu-core 2.37-6 (Debian 12); another release may draw otherwise.
sha=0d977336a6d5fba34eab8e3199eb218327161b5143749f802982c2bc34df0c96
[ -f "$source" ] || { echo "$source missing (Debian: fonts-dejavu-core)" >&2; exit 1; }
echo "$sha  $source" | sha256sum -c --quiet - ||
    echo "warning: $source is not the release the carried face was cut from" >&2
/usr/bin/python3 -m fontTools.subset "$source" \
    --unicodes="U+0020-007E,U+00A0-00FF" \
    --layout-features='*' --legacy-kern --hinting --notdef-glyph --notdef-outline \
    --name-IDs='*' --name-legacy --name-languages='*' --glyph-names \
    --no-prune-unicode-ranges --drop-tables= --no-recalc-timestamp \
    --output-file="$root/assets/fonts/DejaVuSans-Bold.ttf"
echo "assets/fonts/DejaVuSans-Bold.ttf rewritten; compare window grabs before committing."
