#!/bin/sh
# Renders the web page's install icons, assets/icons/quorvane-192.png and
# quorvane-512.png, from the icon's drawing (assets/icons/quorvane.svg): the
# browser asks for those two sizes, which the other icons do not cover, and a
# 256 px picture scaled up would be blurred. Run it again only when the
# drawing changes; the PNGs are committed and the build only copies them.
# Needs librsvg2-bin (rsvg-convert).
#
#   tools/make-web-icons.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
command -v rsvg-convert >/dev/null ||
    { echo "rsvg-convert missing (Debian: librsvg2-bin)" >&2; exit 1; }
for size in 192 512; do
    rsvg-convert --width=$size --height=$size --format=png \
        --output="$root/assets/icons/quorvane-$size.png" "$root/assets/icons/quorvane.svg"
done
echo "assets/icons/quorvane-192.png and quorvane-512.png rendered; look at them before committing."
