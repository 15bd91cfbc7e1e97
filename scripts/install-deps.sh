#!/usr/bin/env bash
# Installs the Debian packages Horvo needs. Safe to run again: apt-get skips
# what is already there, and waits for another package manager instead of
# failing on its lock.
#
#   scripts/install-deps.sh          building and running Horvo
#   scripts/install-deps.sh --test   also testing, benchmarking and packaging
#                                    (scripts/test.sh runs this itself)
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
apt_get() { $SUDO apt-get -o DPkg::Lock::Timeout=900 "$@"; }

build_and_run=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6 qt6-translations-l10n
  libgl-dev libxkbcommon-dev libxcb1-dev libxcb-keysyms1-dev libxcb-screensaver0-dev
  qt6-wayland sqlite3 libsqlite3-dev fonts-dejavu-core ccache
)
tests=(
  postgresql-15 postgresql-client-15
  xvfb xauth xdotool x11-utils trayer imagemagick poppler-utils locales
  dbus dbus-daemon weston
  dpkg-dev file lintian appstream desktop-file-utils clang-format
)

wanted=("${build_and_run[@]}")
if [ "${1:-}" = --test ]; then wanted+=("${tests[@]}"); fi

# Only ask apt when something is missing: a second run costs nothing.
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  # The package lists' lock is not covered by DPkg::Lock::Timeout: try again.
  for attempt in 1 2 3 4 5 6; do
    if apt_get update -qq; then break; fi
    [ "$attempt" -lt 6 ] || exit 1
    echo "install-deps: apt-get update failed (another package manager running?), trying again" >&2
    sleep 20
  done
  apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests format dates and numbers in these two locales.
if [ "${1:-}" = --test ]; then
  if ! locale -a 2>/dev/null | grep -qi '^sv_SE.utf8$' || ! locale -a 2>/dev/null | grep -qi '^en_US.utf8$'; then
    $SUDO sed -i -E 's/^# *(sv_SE.UTF-8 UTF-8)/\1/; s/^# *(en_US.UTF-8 UTF-8)/\1/' /etc/locale.gen
    $SUDO locale-gen >/dev/null
  fi
fi
