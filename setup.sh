#!/usr/bin/env bash
# Quorvane on a Debian machine: installs what is missing, then
#   ./setup.sh test     builds and runs every test, again under the sanitizers,
#                       the engine alone without Qt, and the Windows program
#                       under wine
#   ./setup.sh run      builds and starts the game
#   ./setup.sh windows  cross-builds the Windows installer and portable zip
#   ./setup.sh web      builds the game for WebAssembly as a static site and
#                       its zip; ./setup.sh web serve also serves it on
#                       127.0.0.1
set -euo pipefail
cd "$(dirname "$0")"

# What cross-building for Windows needs besides the host's Qt (whose moc, rcc
# and uic serve the cross build too): the compiler, Ninja, dpkg-dev for
# fetching Qt's source, GoogleTest's sources, NSIS, zip, and wine with an X
# screen, a window manager and xdotool for the tests.
WINDOWS_PACKAGES=(
  cmake g++ qt6-base-dev dpkg-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build
  googletest nsis zip unzip icoutils
  wine wine64 xvfb xauth openbox xdotool x11-utils imagemagick
)

# What building for the web needs besides the host's Qt (whose moc, rcc and
# uic serve that build too): Debian's emscripten and binaryen, node for
# emcc's own scripts, Ninja, dpkg-dev for fetching Qt's source, GoogleTest's
# sources, and python3 to serve the site.
WEB_PACKAGES=(
  cmake g++ qt6-base-dev dpkg-dev ninja-build googletest
  emscripten binaryen nodejs python3
)

# Every Debian package the build, the tests and the checks need, in one place.
PACKAGES=(
  cmake g++ make libgtest-dev
  qt6-base-dev
  xvfb xauth
  binutils-mingw-w64-x86-64
  desktop-file-utils appstream
  dpkg-dev file xdotool man-db lintian
  valgrind
  # The Windows build: the cross compiler, Qt built from Debian's own source
  # (tools/windows/build-qt.sh), GoogleTest's sources, and wine to run it.
  "${WINDOWS_PACKAGES[@]}"
  # The web build: emscripten, Qt built from the same source for WebAssembly
  # (tools/web/build-qt.sh), node, and Chromium for the browser tests, which
  # npm equips with their driver (tests/web/harness).
  "${WEB_PACKAGES[@]}" chromium
)

# What building and starting the game alone needs (the tests' framework is
# found at configure time, so it is here too).
RUN_PACKAGES=(cmake g++ make libgtest-dev qt6-base-dev)

JOBS="${QUORVANE_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# install_missing PACKAGE...
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# npm comes with some builds of node and is a package of its own in Debian's.
install_npm() {
  command -v npm >/dev/null || install_missing npm
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir="$1"; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$JOBS"
}

run_tests() {
  # 1. The program and every test.
  configure_and_build build -DQUORVANE_GUI=ON -DQUORVANE_SANITIZE=OFF
  ctest --test-dir build --output-on-failure -j "$JOBS"

  # 2. AddressSanitizer and UndefinedBehaviorSanitizer over the engine and the
  #    whole window, the 20,000-action random play included. LeakSanitizer
  #    reads its suppressions (platform libraries only) from the test
  #    properties. The package is made from the normal build only.
  configure_and_build build-sanitize -DQUORVANE_GUI=ON -DQUORVANE_SANITIZE=ON
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$JOBS" -LE release

  # 3. The engine alone, without Qt: it must build and pass on its own (its
  #    statistical runs already ran twice above).
  configure_and_build build-engine -DQUORVANE_GUI=OFF -DQUORVANE_SANITIZE=OFF
  ctest --test-dir build-engine --output-on-failure -j "$JOBS" -LE statistics

  # 4. The Windows program, every test of it under wine (the engine's
  #    statistical runs too: the Windows generator is another library's),
  #    and its installer and zip (label release).
  configure_windows
  cmake --build build-windows -j "$JOBS"
  ctest --test-dir build-windows --output-on-failure -j "$JOBS"

  # 5. The web build: the engine's tests under node, the site and the game
  #    in a headless Chromium (tests/web), the release checks of the site.
  configure_web
  cmake --build build-web -j "$JOBS"
  ctest --test-dir build-web --output-on-failure -j "$JOBS"
  echo "All tests passed."
}

# The web tree, built against the Qt that tools/web/build-qt.sh builds once
# from Debian's qt6-base source and keeps in ~/.cache.
configure_web() {
  local qt
  qt="$(tools/web/build-qt.sh)"
  eval "$(tools/web/emsdk.sh)"
  "$qt/bin/qt-cmake" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release
}

build_web() {
  configure_web
  cmake --build build-web -j "$JOBS" --target web_site web_zip
  echo "Built: build-web/site/ and" build-web/quorvane-*-web.zip
}

serve_web() {
  local port="${QUORVANE_WEB_PORT:-8000}"
  echo "Serving build-web/site/ at http://127.0.0.1:$port/ (Ctrl+C stops it)"
  exec python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
}

# The Windows tree, cross-built against the Qt that tools/windows/build-qt.sh
# builds once from Debian's qt6-base source and keeps in ~/.cache.
configure_windows() {
  local qt
  qt="$(tools/windows/build-qt.sh)"
  "$qt/bin/qt-cmake" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64-x86_64.cmake"
}

build_windows() {
  configure_windows
  cmake --build build-windows -j "$JOBS" --target quorvane windows_installer windows_zip
  echo "Built:" build-windows/quorvane-*-setup.exe build-windows/quorvane-*-win64.zip
}

run_program() {
  # The game alone: its tests are not needed to play.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_GUI=ON -DQUORVANE_SANITIZE=OFF
  cmake --build build -j "$JOBS" --target quorvane
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built build/ui/quorvane, but there is no graphical session to show it in." >&2
    echo "Without a desktop: xvfb-run -a -s \"-screen 0 1024x768x24\" $0 run" >&2
    exit 1
  fi
  exec build/ui/quorvane
}

case "${1:-}" in
  test) install_missing "${PACKAGES[@]}"; install_npm; run_tests ;;
  run) install_missing "${RUN_PACKAGES[@]}"; run_program ;;
  windows) install_missing "${WINDOWS_PACKAGES[@]}"; build_windows ;;
  web)
    install_missing "${WEB_PACKAGES[@]}"
    build_web
    if [ "${2:-}" = serve ]; then serve_web; fi
    ;;
  *) echo "usage: $0 test|run|windows|web [serve]" >&2; exit 2 ;;
esac
