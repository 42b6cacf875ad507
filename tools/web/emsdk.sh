#!/usr/bin/env bash
# Debian's emscripten lives in /usr/share/emscripten, without the EMSDK
# folder that Qt's build and Qt's toolchain file look for. This makes a
# stand-in for it in the cache, once, and prints the lines to source:
#   eval "$(tools/web/emsdk.sh)"
set -euo pipefail
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quorvane"
emsdk="$cache/emsdk-debian-$(dpkg-query -W -f='${Version}' emscripten)"
if [ ! -f "$emsdk/.complete" ]; then
  rm -rf "$emsdk"
  mkdir -p "$emsdk/upstream/emscripten"
  # Qt joins EMSCRIPTEN_ROOT to EMSDK.
  echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" > "$emsdk/.emscripten"
  for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -s "$f" "$emsdk/upstream/emscripten/$(basename "$f")"
  done
  for t in emcc em++ emar emranlib emcmake emconfigure emmake; do
    rm -f "$emsdk/upstream/emscripten/$t"
    [ -e "/usr/bin/$t" ] && ln -s "/usr/bin/$t" "$emsdk/upstream/emscripten/$t"
  done
  touch "$emsdk/.complete"
fi
# emcc's JavaScript parts need Debian's node modules (acorn among them).
echo "export EMSDK='$emsdk'"
echo "export NODE_PATH='/usr/share/nodejs'"
