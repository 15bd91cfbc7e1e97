#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from an already built build folder (cpack installs
# what is built; nothing is compiled again) and checks it:
#   1. lintian reports no errors;
#   2. its desktop entry and AppStream metainfo are valid;
#   3. it installs: with apt-get on this machine as root (then removed again
#      unless it was installed before), otherwise unpacked into a temporary
#      root (HORVO_PACKAGE_UNPACK=1 asks for that as root too);
#   4. the installed Horvo, started on a new database under Xvfb, maps its
#      window with its English texts and the database's lists loaded, and
#      the installed HorvoInstaller maps its wizard.
# Exits non-zero when any step fails. The package stays in BUILD_DIR/package.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${HORVO_BUILD_DIR:-build}
fail() { echo "package: $*" >&2; exit 1; }

echo "== Debian package"
rm -f "$BUILD_DIR"/package/horvo_*.deb
(cd "$BUILD_DIR" && cpack -G DEB --config CPackConfig.cmake >cpack.log 2>&1) ||
  { cat "$BUILD_DIR/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$BUILD_DIR"/package/horvo_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no package"
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
echo "$deb ($(du -k "$deb" | cut -f1) kB)"

echo "== lintian"
# Warnings and notes are shown; only errors fail.
lintian --fail-on error "$deb" || fail "lintian reports errors"

work=$(mktemp -d /tmp/horvo-package.XXXXXX)
installed_here=
cleanup() {
  [ -z "$installed_here" ] || dpkg --purge horvo >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== desktop entry and metainfo"
dpkg-deb -x "$deb" "$work/unpacked"
desktop-file-validate "$work/unpacked/usr/share/applications/org.vimbrel.Horvo.desktop" ||
  fail "the desktop entry is not valid"
appstreamcli validate --no-net "$work/unpacked/usr/share/metainfo/org.vimbrel.Horvo.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$work/unpacked/usr/share/metainfo/org.vimbrel.Horvo.metainfo.xml" >&2 || true
    fail "the AppStream metainfo is not valid"; }

echo "== install"
if [ "$(id -u)" -eq 0 ] && [ -z "${HORVO_PACKAGE_UNPACK:-}" ]; then
  dpkg-query -W -f='${Status}' horvo 2>/dev/null | grep -q 'install ok installed' || installed_here=1
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --reinstall \
    --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "the package does not install"; }
  prefix=/usr
else
  prefix=$work/unpacked/usr
fi
echo "installed under $prefix"

echo "== installed Horvo under Xvfb"
home=$work/home
mkdir -p "$home/run"
chmod 0700 "$home/run"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
export HORVO_REGISTRY=$home/.config/vimbrel/Horvo.registry HORVO_STATE_FILE=$home/state.json
unset WAYLAND_DISPLAY
./scripts/first-use.sh "$prefix/share/horvo/TimeData.mdb" >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" >"$2/horvo.log" 2>&1 &
  pid=$!
  if ! timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; then
    kill "$pid" 2>/dev/null; echo "no window of the installed Horvo was mapped" >&2; exit 1
  fi
  for _ in $(seq 50); do grep -q "(None chosen)" "$HORVO_STATE_FILE" 2>/dev/null && break; sleep 0.2; done
  kill "$pid"; wait "$pid" 2>/dev/null || true
' _ "$prefix/bin/Horvo" "$work" || { cat "$work/horvo.log" >&2; fail "the installed Horvo did not start"; }
grep -q '"user": "(None chosen)"' "$HORVO_STATE_FILE" ||
  { cat "$work/horvo.log" "$HORVO_STATE_FILE" >&2 2>/dev/null
    fail "the installed Horvo did not show its English texts with the database's lists"; }
echo "the installed Horvo mapped its window"

# The wizard a user runs once after installing the package.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" >"$2/installer.log" 2>&1 &
  pid=$!
  ok=0
  timeout 60 xdotool search --all --sync --onlyvisible --pid "$pid" --name "^Install Horvo$" >/dev/null && ok=1
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  [ "$ok" = 1 ]
' _ "$prefix/bin/HorvoInstaller" "$work" || { cat "$work/installer.log" >&2; fail "the installed HorvoInstaller did not start"; }
echo "the installed HorvoInstaller mapped its window"
