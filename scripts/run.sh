#!/usr/bin/env bash
# Builds Horvo and starts it on a ready database. On first use it does what an
# installation does: the empty template database is copied into the user's
# data folder and dbPath is written to the settings store. An existing
# database or an existing dbPath is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
BUILD_DIR=${HORVO_BUILD_DIR:-build}

REG=${HORVO_REGISTRY:-${XDG_CONFIG_HOME:-$HOME/.config}/vimbrel/Horvo.registry}
DATA_DIR=${XDG_DATA_HOME:-$HOME/.local/share}/vimbrel/Horvo
mkdir -p "$(dirname "$REG")" "$DATA_DIR"

sqlite3 "$REG" >/dev/null <<'SQL'
PRAGMA busy_timeout = 10000;
CREATE TABLE IF NOT EXISTS keys (path TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS vals (path TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,
  kind TEXT NOT NULL CHECK (kind IN ('text', 'integer')), data, PRIMARY KEY (path, name));
SQL
current=$(sqlite3 "$REG" "SELECT data FROM vals WHERE path='Software\\vimbrel\\Horvo' AND name='dbPath';")
if [ -z "$current" ]; then
  db="$DATA_DIR/TimeData.mdb"
  [ -e "$db" ] || cp "$BUILD_DIR/TimeData.mdb" "$db"
  esc=${db//\'/\'\'}
  sqlite3 "$REG" >/dev/null "PRAGMA busy_timeout=10000;
    INSERT OR IGNORE INTO keys VALUES ('Software'), ('Software\\vimbrel'), ('Software\\vimbrel\\Horvo');
    INSERT OR REPLACE INTO vals VALUES ('Software\\vimbrel\\Horvo', 'dbPath', 'text', '$esc');"
  echo "Horvo: new database $db"
fi
exec "$BUILD_DIR/Horvo"
