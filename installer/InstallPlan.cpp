// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallPlan.h"

#include "data/Database.h"
#include "installer/SetupPaths.h"

#include <QFileInfo>
#include <QUuid>

// Plain concatenation, which is correct once databaseFolder ends with '/', as check() makes it.
QString InstallPlan::databaseFile() const
{
    return databaseFolder + Setup::DatabaseFile;
}

QString InstallChecks::folderNotCreatedText(const QString &level)
{
    return QStringLiteral("An error occured while creating the folder.\n"
                          "Restart the installation and try again. If the same error occurs,  \n"
                          "again, create the folder manually before the installation is started.\n\n%1")
        .arg(level);
}

QString InstallChecks::horvoDatabaseProblem(const QString &file)
{
    // A connection name of its own, so that a check never meets another one.
    TDatabase db(QStringLiteral("installcheck-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    db.setDatabaseName(file);
    try {
        // When connecting fails, the DbError message becomes the result; only a successful check
        // reaches disconnect.
        db.connect(TDatabase::Tables::Required);
    } catch (const DbError &e) {
        return e.message();
    }
    db.disconnect();
    return {};
}

PlanCheck InstallChecks::check(InstallPlan &plan)
{
    using Field = PlanCheck::Field;
    // Every failure returns at once, so the checks after it never run.
    const auto fail = [](const QString &message, Field focus) { return PlanCheck { false, message, focus }; };

    // Both folders are normalised before either is created, so an unusable database folder stops
    // the check before the install folder is made.
    const QString install = Setup::normaliseFolder(plan.installFolder);
    if (install.isEmpty())
        return fail(QStringLiteral("A valid path to the installation folder must be entered!"), Field::InstallFolder);
    const QString database = Setup::normaliseFolder(plan.databaseFolder);
    if (database.isEmpty())
        return fail(QStringLiteral("A valid path to the database folder must be entered!"), Field::DatabaseFolder);

    plan.installFolder = install;
    QString level;
    if (!Setup::createFolderLevels(install, &level))
        return fail(folderNotCreatedText(level), Field::InstallFolder);
    // The database folder is stored only after the install folder was created, so a failure there
    // leaves it as the user typed it.
    plan.databaseFolder = database;
    if (!Setup::createFolderLevels(database, &level))
        return fail(folderNotCreatedText(level), Field::DatabaseFolder);

    const QFileInfo file(plan.databaseFile());
    // Connecting needs a regular file that opens as a Horvo database. A new database instead needs
    // the name to be free, and exists() also counts a folder of that name.
    if (plan.database == InstallPlan::Database::Connect) {
        if (!file.isFile())
            return fail(QStringLiteral("Could not find a database in the specified folder."), Field::DatabaseFolder);
        const QString problem = horvoDatabaseProblem(file.filePath());
        if (!problem.isEmpty())
            return fail(
                QStringLiteral("%1 is not a Horvo database that can be used:\n%2").arg(file.filePath(), problem),
                Field::DatabaseFolder);
    } else if (file.exists()) {
        return fail(QStringLiteral("A database already exists in the folder chosen for a new database:\n%1\n\n"
                                   "The installation never replaces an existing database. Choose \"I would like "
                                   "to connect to an existing database.\" to use it, or choose another folder.")
                        .arg(file.filePath()),
            Field::DatabaseFolder);
    }
    // A default PlanCheck means success: ok is true and focus is None.
    return {};
}
