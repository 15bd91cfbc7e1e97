// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The decisions the wizard collects before anything is installed.
struct InstallPlan {
    enum class Database { FirstInstallation, Connect };

    QString installFolder; // ends with '/' once checked
    QString databaseFolder; // ends with '/' once checked
    Database database = Database::FirstInstallation;
    bool createShortcuts = true;

    // The database is always TimeData.mdb inside the database folder.
    QString databaseFile() const;
};

// The outcome of checking a plan: the first check that failed, with its
// message for the user and the field that should get the focus.
struct PlanCheck {
    enum class Field { None, InstallFolder, DatabaseFolder };

    bool ok = true;
    QString message;
    Field focus = Field::None;
};

namespace InstallChecks {

// Checks in order: both folders named as absolute paths; the install folder
// and the database folder normalised (ending with '/') and created level by
// level when missing; when connecting, a Horvo database in the database
// folder; for a first installation, no database there yet (an existing
// database is never replaced). Normalises plan's folders as far as the checks
// got; folders created before a failure stay.
PlanCheck check(InstallPlan &plan);

// Empty when file is a Horvo database that can be opened; otherwise why not.
QString horvoDatabaseProblem(const QString &file);

// Texts shown by the checks.
QString folderNotCreatedText(const QString &level);

} // namespace InstallChecks
