// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// Where an installation puts its parts on Linux, and the names of the files it
// writes. Every folder answered here ends with '/'. The places follow the
// environment at the time of the call ($HOME, $XDG_DATA_HOME,
// $XDG_CONFIG_HOME and the user's desktop folder), so that tests can move them.
namespace Setup {

inline const QString ProgramFile = QStringLiteral("Horvo");
inline const QString SwedishModule = QStringLiteral("Horvo.sve");
inline const QString EnglishModule = QStringLiteral("Horvo.enu");
inline const QString IconFile = QStringLiteral("Horvo.png");
// The SQLite extension the database repair needs; written when the source has it.
inline const QString PagesModule = QStringLiteral("horvo-pages.so");
inline const QString UninstallerFile = QStringLiteral("HorvoUninstall");
inline const QString DatabaseFile = QStringLiteral("TimeData.mdb");
inline const QString ShortcutFile = QStringLiteral("Horvo.desktop");
inline const QString UninstallShortcutFile = QStringLiteral("Uninstall-Horvo.desktop");
inline const QString MenuFolderName = QStringLiteral("Horvo");

// The files of the install folder that belong to the installation, in the
// order they are written and removed (the database is not among them).
QStringList programFiles();

// /opt/Horvo/ for root, ~/.local/opt/Horvo/ for everybody else.
QString defaultInstallFolder();
// $XDG_DATA_HOME/vimbrel/Horvo/ (~/.local/share/vimbrel/Horvo/), beside the
// settings store's vimbrel folder: the user's data stays apart from the
// program, so that removing the program keeps the data. scripts/first-use.sh
// uses the same folder.
QString defaultDatabaseFolder();
// Whether programFolder holds the programs of an installed package (or of
// `cmake --install`): <prefix>/lib/horvo/ with Horvo's .desktop file in
// <prefix>/share/applications/. Such an install is used where it is; the
// wizard sets up only the user's database and shortcuts.
bool isPackageInstall(const QString &programFolder);
// ~/.local/bin/: where the uninstaller lives.
QString binFolder();
// The user's desktop folder (xdg user dirs; ~/Desktop when none is named).
QString desktopFolder();
// $XDG_DATA_HOME/applications/Horvo/: the program's folder in the menu.
QString menuFolder();

// A folder text as typed: surrounding blanks dropped, "~" and "~/..." made
// absolute, made clean and ending with '/'. Empty when the text names no
// usable absolute folder (empty, relative, or with control characters, which
// a desktop entry cannot hold).
QString normaliseFolder(const QString &text);

// Creates folder one level at a time from the root. False when a level could
// not be created; failedLevel then names it. Levels made before the failure
// stay.
bool createFolderLevels(const QString &folder, QString *failedLevel = nullptr);

} // namespace Setup
