// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// What a removal run did.
struct UninstallResult {
    bool recordFound = false; // false: nothing was removed
    QStringList failures; // components that stayed, one line each

    // The message shown at the end of a run that found its record.
    QString text() const;
};

namespace UninstallSteps {

// Removes what the installer recorded in the removal entry (Keys::Uninstall):
//  1. no entry, or no absolute PathToHorvo in it: nothing is removed;
//  2. Horvo, Horvo.sve, Horvo.enu and Horvo.png in the install folder, and the
//     database only when the installer created it there; a file that is not
//     there counts as removed;
//  3. the install folder, when it is empty by now;
//  4. the settings key with all its subkeys ("Registry key" when it stays);
//  5. the removal entry ("Uninstall information" when it stays);
//  6. the recorded shortcuts and their menu folder when it is empty (not
//     reported);
//  7. the autostart entry, when it starts the program of this installation;
//  8. the uninstaller's own file named by UninstallString.
// An install recorded as Packaged keeps steps 2, 3 and 8: those files belong
// to the package manager.
// Every step goes on after a failure; what stayed is listed in failures.
UninstallResult run();

QString noRecordText();

} // namespace UninstallSteps
