#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Horvo needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql \
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6 qt6-translations-l10n \
  libgl-dev libxkbcommon-dev libxcb1-dev libxcb-keysyms1-dev libxcb-screensaver0-dev \
  sqlite3 libsqlite3-dev postgresql-15 postgresql-client-15 \
  xvfb xauth xdotool x11-utils trayer imagemagick poppler-utils \
  dbus dbus-daemon weston qt6-wayland \
  locales fonts-dejavu-core >/dev/null
# The tests format dates and numbers in these two locales.
if ! locale -a 2>/dev/null | grep -qi '^sv_SE.utf8$' || ! locale -a 2>/dev/null | grep -qi '^en_US.utf8$'; then
  sed -i -E 's/^# *(sv_SE.UTF-8 UTF-8)/\1/; s/^# *(en_US.UTF-8 UTF-8)/\1/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
