#!/usr/bin/env bash
# Configures and builds Horvo into ./build (or $HORVO_BUILD_DIR).
# Extra CMake options may follow on the command line (for example -DHORVO_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${HORVO_BUILD_DIR:-build}
launcher=()
# ccache, when installed, makes rebuilds of unchanged sources cheap.
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
# A changed .ui file reaches the sources that include its generated header
# only on a second pass (CMake's AUTOUIC with Ninja); nothing to do otherwise.
cmake --build "$BUILD_DIR" -j"$(nproc)"
