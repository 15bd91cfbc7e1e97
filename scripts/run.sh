#!/usr/bin/env bash
# Builds Horvo and starts it on a ready database (created from the template on
# first use, never overwritten).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
BUILD_DIR=${HORVO_BUILD_DIR:-build}
exec "$BUILD_DIR/Horvo"
