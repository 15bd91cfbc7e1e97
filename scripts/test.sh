#!/usr/bin/env bash
# Builds and runs every test; exits non-zero when any test fails. The
# data-layer, concurrency and maintenance tests then run a second time against a private
# PostgreSQL cluster (scripts/pg-cluster.sh), which is removed afterwards.
# Last, the Debian package is made from the same build and checked
# (scripts/package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --test
./scripts/build.sh -DHORVO_BUILD_TESTS=ON -DHORVO_BUILD_BENCH=ON
BUILD_DIR=${HORVO_BUILD_DIR:-build}
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" || status=1

pg_dir=$(mktemp -d /tmp/horvo-pg.XXXXXX)
trap './scripts/pg-cluster.sh stop "$pg_dir"' EXIT
if ./scripts/pg-cluster.sh start "$pg_dir" >/dev/null; then
  echo "== data-layer tests on PostgreSQL"
  HORVO_TEST_PG_URL=$(cat "$pg_dir/url") HORVO_TEST_PG_SOCKET_URL=$(cat "$pg_dir/socket_url") \
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" -L '^(data|concurrency|maintenance)$' || status=1
else
  echo "The PostgreSQL test cluster did not start." >&2
  status=1
fi
./scripts/package.sh || status=1
exit $status
