#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a first installation does for the user, without the wizard: when the
# settings store has no dbPath yet, the template database is copied into the
# user's data folder (the installer's default, $XDG_DATA_HOME/vimbrel/Horvo)
# and dbPath is written. An existing database or dbPath is never touched.
#
#   scripts/first-use.sh TEMPLATE     TEMPLATE: an empty TimeData.mdb
set -euo pipefail
template=${1:?usage: first-use.sh TEMPLATE}

REG=${HORVO_REGISTRY:-${XDG_CONFIG_HOME:-$HOME/.config}/vimbrel/Horvo.registry}
DATA_DIR=${XDG_DATA_HOME:-$HOME/.local/share}/vimbrel/Horvo
mkdir -p "$(dirname "$REG")" "$DATA_DIR"

sqlite3 "$REG" >/dev/null <<'SQL'
PRAGMA busy_timeout = 10000;
CREATE TABLE IF NOT EXISTS keys (path TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS vals (path TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,
  kind TEXT NOT NULL CHECK (kind IN ('text', 'integer')), data, PRIMARY KEY (path, name));
SQL
current=$(sqlite3 -cmd ".timeout 10000" "$REG" "SELECT data FROM vals WHERE path='Software\\vimbrel\\Horvo' AND name='dbPath';")
if [ -z "$current" ]; then
  db="$DATA_DIR/TimeData.mdb"
  [ -e "$db" ] || cp "$template" "$db"
  esc=${db//\'/\'\'}
  sqlite3 "$REG" >/dev/null "PRAGMA busy_timeout=10000;
    INSERT OR IGNORE INTO keys VALUES ('Software'), ('Software\\vimbrel'), ('Software\\vimbrel\\Horvo');
    INSERT OR REPLACE INTO vals VALUES ('Software\\vimbrel\\Horvo', 'dbPath', 'text', '$esc');"
  echo "Horvo: new database $db"
fi
