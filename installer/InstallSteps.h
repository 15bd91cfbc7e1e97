// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "installer/InstallPlan.h"

#include <QString>
#include <QStringList>

// What an installation run did.
struct InstallResult {
    bool ok = false;
    QString error; // why the installation stopped; files written before stay
    QStringList warnings; // failures that did not stop it (shortcuts)
    QString dbPath; // dbPath in the settings store afterwards
    bool dbPathKept = false; // an earlier dbPath naming another database was kept
};

namespace InstallSteps {

// The image written beside the program for its shortcuts.
QString iconResource();

// Installs from sourceFolder (the folder holding Horvo, Horvo.sve, Horvo.enu,
// HorvoUninstall and the template TimeData.mdb) according to a checked plan:
//  1. every source is present, or nothing is written;
//  2. the removal entry (DisplayName, UninstallString, PathToHorvo) is
//     recorded first, so that a run that stops later can still be removed;
//  3. the program, its language modules, its icon and (when the source has
//     it) the repair's SQLite extension are written to the install folder,
//     replacing older ones; each is created anew as "<name>.part" and renamed
//     into place, and a link at either name is refused;
//  4. the uninstaller is written to ~/.local/bin;
//  5. first installation: the template database is copied to the database
//     folder (0640 as the umask allows), by way of "TimeData.mdb.part"
//     created anew; an existing file or link there is never replaced;
//  6. with shortcuts: Horvo.desktop on the desktop and in the menu folder,
//     and the uninstaller's entry in the menu folder; each written file is
//     recorded; a failure here is a warning only;
//  7. dbPath = the database file, only when the settings store has none yet.
// From an installed package (Setup::isPackageInstall(sourceFolder)) the
// package's folder is the install folder and steps 3 and 4 write nothing;
// the removal entry names the package's uninstaller and is marked Packaged;
// the only shortcut is the desktop's, with the theme's icon (the package's
// menu entry is there already).
// Stops at the first failure of steps 1 to 5 and 7 with error set.
InstallResult run(const InstallPlan &plan, const QString &sourceFolder);

} // namespace InstallSteps
