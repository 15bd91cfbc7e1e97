#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the AppStream screenshots from the real windows: Horvo from the build
# folder, on a demo database (demo.sql), under a private Xvfb, driven with
# xdotool; each window is cut out of the screen with ImageMagick.
#   dist/screenshots/take.sh [BUILD_DIR]
# Writes main.png and reports.png here. The demo periods lie in December 2026:
# taken later, the report window's default period may not show them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
work=$(mktemp -d /tmp/horvo-shots.XXXXXX)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir -p "$work/run" "$work/config/vimbrel"
chmod 0700 "$work/run"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
export HORVO_REGISTRY=$work/config/vimbrel/Horvo.registry
cp "$build/TimeData.mdb" "$work/TimeData.mdb"
sqlite3 "$work/TimeData.mdb" <"$here/demo.sql"
# The first user, client and task chosen at start, the window at 40,40.
sqlite3 "$HORVO_REGISTRY" >/dev/null <<SQL
CREATE TABLE keys (path TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE vals (path TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,
  kind TEXT NOT NULL CHECK (kind IN ('text', 'integer')), data, PRIMARY KEY (path, name));
INSERT INTO keys VALUES ('Software'), ('Software\vimbrel'), ('Software\vimbrel\Horvo');
INSERT INTO vals VALUES ('Software\vimbrel\Horvo','dbPath','text','$work/TimeData.mdb'),
 ('Software\vimbrel\Horvo','UserId','text','1'), ('Software\vimbrel\Horvo','DefaultOn','integer',1),
 ('Software\vimbrel\Horvo','DefaultCom','text','1'), ('Software\vimbrel\Horvo','DefaultProject','text','3'),
 ('Software\vimbrel\Horvo','PosX','integer',40), ('Software\vimbrel\Horvo','PosY','integer',40);
SQL

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
read -r display <&3
export DISPLAY=:$display
"$build/Horvo" >"$work/horvo.log" 2>&1 &
pid=$!
win=
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || { cat "$work/horvo.log" >&2; echo "take.sh: Horvo showed no window" >&2; exit 1; }
sleep 1
crop() { # window-name output
  local id geo
  id=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$here/$2"
}
# Start the period, widen the window, wait for the clock to run.
xdotool mousemove 61 131 click 1; sleep 1
xdotool mousemove 190 131 click 1; sleep 3
crop '^Status' main.png
# Settings > Reports...
xdotool mousemove 296 204 click 1; sleep 1
xdotool mousemove 312 335 click 1; sleep 3
crop '^Reports' reports.png
# The settings store is temporary: the running period goes with it.
kill "$pid"
identify "$here/main.png" "$here/reports.png"
