#!/usr/bin/env bash
# Builds the programs (no tests, no benchmarks) and starts Horvo on a ready
# database: on first use scripts/first-use.sh does what an installation does.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh -DHORVO_BUILD_TESTS=OFF -DHORVO_BUILD_BENCH=OFF
BUILD_DIR=${HORVO_BUILD_DIR:-build}
./scripts/first-use.sh "$BUILD_DIR/TimeData.mdb"
exec "$BUILD_DIR/Horvo"
