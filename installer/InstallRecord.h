// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Values of the removal entry (Keys::Uninstall) beyond DisplayName,
// UninstallString and PathToHorvo: what an installation wrote outside its
// install folder, so that the uninstaller removes exactly that.
namespace InstallRecord {
// The shortcut files written, one absolute path per line.
inline const QString Shortcuts = QStringLiteral("Shortcuts");
// The database file the installer created (first installation only).
inline const QString CreatedDatabase = QStringLiteral("CreatedDatabase");
// 1 when PathToHorvo is an installed package's folder: the package manager
// owns the program files there, the uninstaller leaves them.
inline const QString Packaged = QStringLiteral("Packaged");
} // namespace InstallRecord
