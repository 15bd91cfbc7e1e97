#!/usr/bin/env bash
# A private, throw-away PostgreSQL cluster for tests and benchmarks.
#
#   scripts/pg-cluster.sh start [DIR]   initdb + start; prints the URL
#   scripts/pg-cluster.sh stop  [DIR]   stops the server and removes DIR
#
# DIR defaults to $HORVO_PG_DIR or a new temporary folder (start prints it on
# stderr). The server listens on a Unix socket inside DIR and on a free
# loopback port, with password authentication only. It has a database "horvo"
# owned by the password user "horvo", who may also create databases (tests
# make one per test). The URL is written to DIR/url, the same through the
# socket to DIR/socket_url:
#   postgresql://horvo:<password>@127.0.0.1:<port>/horvo
#   postgresql://horvo:<password>@/horvo?host=DIR&port=<port>
# PostgreSQL refuses to run as root: as root the server runs as the system
# user "postgres" (created by Debian's package).
set -euo pipefail

cmd=${1:-}
dir=${2:-${HORVO_PG_DIR:-}}

pg_bin=
for v in 15 16 17 14 13; do
  if [ -x "/usr/lib/postgresql/$v/bin/initdb" ]; then pg_bin=/usr/lib/postgresql/$v/bin; break; fi
done
[ -n "$pg_bin" ] || { echo "pg-cluster: PostgreSQL server binaries not found (apt-get install postgresql-15)" >&2; exit 1; }

run_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

free_port() {
  python3 - <<'PY' 2>/dev/null || echo $((20000 + RANDOM % 20000))
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])
s.close()
PY
}

case "$cmd" in
start)
  if [ -z "$dir" ]; then dir=$(mktemp -d /tmp/horvo-pg.XXXXXX); fi
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
  if [ "$(id -u)" -eq 0 ]; then
    id postgres >/dev/null 2>&1 || useradd --system --home-dir /var/lib/postgresql --shell /usr/sbin/nologin postgres
    chown postgres "$dir"
    chmod 0711 "$dir"
    runuser -u postgres -- test -x "$dir" ||
      { echo "pg-cluster: the user postgres cannot enter $dir (check the folders above it)" >&2; exit 1; }
  fi
  password=$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')
  pwfile="$dir/superuser.pw"
  printf '%s\n' "$password" >"$pwfile"
  [ "$(id -u)" -eq 0 ] && chown postgres "$pwfile"
  chmod 0600 "$pwfile"
  run_as_owner "$pg_bin/initdb" -D "$dir/data" -U horvo --pwfile="$pwfile" -A scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; exit 1; }
  rm -f "$pwfile"
  # A port that was free a moment ago may be taken by the time the server
  # binds it: try a few.
  # Tests trade durability for speed; HORVO_PG_DURABLE=1 (the benchmarks)
  # keeps the server's own defaults: fsync, synchronous commit.
  durability="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  if [ "${HORVO_PG_DURABLE:-0}" = 1 ]; then durability=""; fi
  started=
  for attempt in 1 2 3 4 5; do
    port=$(free_port)
    if run_as_owner "$pg_bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $dir $durability -c max_connections=200" \
      start >/dev/null; then
      started=1
      break
    fi
  done
  [ -n "$started" ] || { cat "$dir/server.log" >&2; exit 1; }
  PGPASSWORD=$password "$pg_bin/psql" -h "$dir" -p "$port" -U horvo -d postgres -qAt \
    -c "CREATE DATABASE horvo OWNER horvo" >/dev/null
  url="postgresql://horvo:$password@127.0.0.1:$port/horvo"
  printf '%s\n' "$url" >"$dir/url"
  printf '%s\n' "postgresql://horvo:$password@/horvo?host=$dir&port=$port" >"$dir/socket_url"
  printf '%s\n' "$port" >"$dir/port"
  echo "pg-cluster: started in $dir" >&2
  echo "$url"
  ;;
stop)
  [ -n "$dir" ] || { echo "usage: $0 stop DIR" >&2; exit 2; }
  if [ -d "$dir/data" ]; then
    run_as_owner "$pg_bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  ;;
*)
  echo "usage: $0 start|stop [DIR]" >&2
  exit 2
  ;;
esac
