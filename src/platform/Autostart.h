// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Starting Horvo with the desktop session: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/horvo.desktop (~/.config when unset).
namespace Autostart {
QString entryPath();
bool exists();
// Writes the entry starting program. False when it could not be written.
bool enable(const QString &program);
// True when the entry is gone afterwards.
bool disable();
// The Exec value for a program path, quoted as the desktop entry rules want.
QString execLine(const QString &program);
} // namespace Autostart
