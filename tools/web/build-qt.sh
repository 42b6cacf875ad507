#!/usr/bin/env bash
# Builds Qt's base module for WebAssembly from Debian's own qt6-base source,
# with Debian's emscripten, into a cache folder keyed by its version: static,
# single-threaded, with nested event loops (asyncify), and only what the game
# uses. The host's Qt of the same version supplies moc, rcc and uic.
#   tools/web/build-qt.sh          prints the prefix, building it if needed
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

QT_VERSION="$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//; s/-.*//')"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quorvane"
prefix="$cache/qt-$QT_VERSION-wasm-asyncify"
jobs="${QUORVANE_JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

src="$("$here/../qt-source.sh")"
eval "$("$here/emsdk.sh")"
work="$cache/qt-$QT_VERSION-wasm-work"
rm -rf "$work" "$prefix"

# EGL is forced on: detection says no under emscripten, yet the platform
# plugin includes its headers. QT_EMSCRIPTEN_ASYNCIFY=1 is this version's
# own switch for nested event loops (exec() of dialogs and message boxes).
cmake -S "$src" -B "$work" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
  -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1 \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=OFF \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_thread=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
  -DFEATURE_opengl=ON -DFEATURE_egl=ON >&2
cmake --build "$work" -j "$jobs" >&2
cmake --install "$work" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
