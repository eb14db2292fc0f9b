#!/bin/sh
# Configures the Release build folder build-release that the desktop scripts
# use and builds the targets named on the command line in it.
set -eu
cd "$(dirname "$0")/.."
launcher=""
command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release $launcher >/dev/null
nice cmake --build build-release --target "$@" >/dev/null
