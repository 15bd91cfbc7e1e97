#!/usr/bin/env bash
# Builds and runs every test; exits non-zero when any test fails. The
# data-layer, concurrency and maintenance tests then run a second time against a private
# PostgreSQL cluster (scripts/pg-cluster.sh), which is removed afterwards.
# Then the Debian package is made from the same build and checked
# (scripts/package.sh), and all tests run once more in a sanitizer build
# (build-asan).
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

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan (no benchmarks): a memory error, a leak or undefined behaviour
# fails the run. HORVO_SANITIZE_TESTS=0 leaves this out.
if [ "${HORVO_SANITIZE_TESTS:-1}" != 0 ]; then
  echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
  # Also for the tools the build itself runs. Leaks are reported too: the
  # suite runs without any (Qt's own allocations at exit included).
  export ASAN_OPTIONS=detect_leaks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Unoptimised: it compiles in about half the time, and the checks do not need speed.
  if HORVO_BUILD_DIR=build-asan ./scripts/build.sh -DHORVO_SANITIZE=ON -DHORVO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug; then
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)" || status=1
  else
    echo "The sanitizer build failed." >&2
    status=1
  fi
fi
exit $status
