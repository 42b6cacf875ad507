#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows from Debian's own qt6-base
# source (fetched by tools/qt-source.sh), with Debian's mingw-w64, into a
# cache folder keyed by its version.
# The host's Qt of the same version supplies moc, rcc and uic.
#   tools/windows/build-qt.sh          prints the prefix, building it if needed
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

QT_VERSION="$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//; s/-.*//')"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quorvane"
prefix="$cache/qt-$QT_VERSION-mingw-w64-x86_64"
jobs="${QUORVANE_JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

src="$("$here/../qt-source.sh")"
work="$cache/qt-$QT_VERSION-mingw-w64-work"
rm -rf "$work" "$prefix"

# Only what the game and its tests use. tabletevent is off because Debian's
# source carries no wintab header; OpenGL stays on because the Windows
# platform plugin of this version does not build without it.
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF >&2
cmake --build "$work/build" -j "$jobs" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
