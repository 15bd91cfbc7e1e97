// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallSteps.h"

#include "common/SafeFile.h"
#include "data/Schema.h"
#include "installer/DesktopEntry.h"
#include "installer/InstallRecord.h"
#include "installer/SetupPaths.h"
#include "platform/AppIdentity.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

// The icon lives in this static library; its resources are pulled in by name.
static void initInstallerResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this helper sits outside the
    // anonymous namespace.
    Q_INIT_RESOURCE(installer);
}

namespace {

QString cannotWrite(const QString &file, const QString &why)
{
    return QStringLiteral("Could not write %1:\n%2").arg(file, why);
}

// A message for a refused or failed write. A link is never followed: in a
// folder that others can write, it may point at any file of this machine.
QString writeFailure(const QString &target, const SafeFile::Outcome &outcome)
{
    // A link reports outcome.path, the link that was found, next to the target. Any other failure
    // carries the system's message.
    switch (outcome.kind) {
    case SafeFile::Outcome::Link:
        return cannotWrite(target,
            QStringLiteral("%1 is a symbolic link. The installation never writes through a link; remove it "
                           "(its target was not touched) and try again.")
                .arg(outcome.path));
    case SafeFile::Outcome::Exists:
        return cannotWrite(target, QStringLiteral("The file exists already and is never replaced."));
    default:
        return cannotWrite(target, outcome.system);
    }
}

// Writes target as a copy of source with its permissions, replacing an
// existing target in one step (a running copy of the program keeps running).
bool copyReplacing(const QString &source, const QString &target, QString *error)
{
    const SafeFile::Outcome outcome = SafeFile::copyReplacing(source, target);
    if (!outcome.ok())
        *error = writeFailure(target, outcome);
    return outcome.ok();
}

// Writes target as a copy of source only when no file of that name exists.
// A new database is never world-writable: 0640 as far as the umask allows.
bool copyKeeping(const QString &source, const QString &target, QString *error)
{
    // Refuses an existing target, so an existing database is never overwritten. The new file gets
    // Schema::NewDatabaseMode().
    const SafeFile::Outcome outcome = SafeFile::copyKeeping(source, target, Schema::NewDatabaseMode());
    if (!outcome.ok())
        *error = writeFailure(target, outcome);
    return outcome.ok();
}

// Reads the whole resource into memory and writes it with mode 0644. A resource that can't be
// opened is reported as a failure to write target.
bool writeResource(const QString &resource, const QString &target, QString *error)
{
    QFile in(resource);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = cannotWrite(target, in.errorString());
        return false;
    }
    const SafeFile::Outcome outcome = SafeFile::writeReplacing(target, in.readAll(), 0644);
    if (!outcome.ok())
        *error = writeFailure(target, outcome);
    return outcome.ok();
}

bool makeFolder(const QString &folder, QString *error)
{
    QString level;
    // On failure, level names the folder level that could not be created.
    if (Setup::createFolderLevels(folder, &level))
        return true;
    *error = QStringLiteral("Could not create the folder %1.").arg(level);
    return false;
}

QString storeFailure(const QString &what, const TRegistry &reg)
{
    // The message names the store's file and its last error, so the user can find the file that
    // could not be written.
    return QStringLiteral("%1 could not be written to the settings store %2.\n%3")
        .arg(what, RegistryFilePath(), reg.LastError());
}

} // namespace

QString InstallSteps::iconResource()
{
    return QStringLiteral(":/setup/horvo.png");
}

InstallResult InstallSteps::run(const InstallPlan &plan, const QString &sourceFolder)
{
    // Must run before iconResource() is read in step 3.
    initInstallerResources();
    InstallResult result;
    // Returns a copy of result with error set: ok stays false, and any warnings gathered so far go
    // back with it.
    const auto stop = [&result](const QString &error) {
        result.error = error;
        return result;
    };

    // An installed package is used where it is: the package manager owns its
    // files, so nothing of it is copied and its own uninstaller is recorded.
    const bool packaged = Setup::isPackageInstall(sourceFolder);
    // For a package, plan.installFolder is ignored and the uninstaller is expected inside the
    // package folder instead of the bin folder.
    const QString install = packaged ? Setup::normaliseFolder(sourceFolder) : plan.installFolder;
    const QString bin = Setup::binFolder();
    const QString uninstaller = (packaged ? install : bin) + Setup::UninstallerFile;
    const bool firstInstallation = plan.database == InstallPlan::Database::FirstInstallation;
    const QDir source(sourceFolder);

    // 1. Sources.
    QStringList sources { Setup::ProgramFile, Setup::SwedishModule, Setup::EnglishModule, Setup::UninstallerFile };
    if (firstInstallation)
        sources << Setup::DatabaseFile;
    // Every missing file is collected before stopping, so one message lists them all.
    QStringList missing;
    for (const QString &name : sources) {
        if (!QFileInfo(source.filePath(name)).isFile())
            missing << source.filePath(name);
    }
    if (!missing.isEmpty())
        return stop(QStringLiteral("The installation files are incomplete. Missing:\n%1").arg(missing.join(u'\n')));
    // The trailing '/' is required because later paths are built as install + name, and
    // databaseFile() relies on it as well.
    if (!install.endsWith(u'/') || !QFileInfo(install).isDir() || !plan.databaseFolder.endsWith(u'/')
        || !QFileInfo(plan.databaseFolder).isDir())
        return stop(QStringLiteral("The installation folder or the database folder does not exist."));

    // 2. Removal entry.
    {
        // Written before anything is copied, so the removal entry exists even when a later step
        // stops. The writes short-circuit at the first failure.
        auto reg = NewRegistry();
        if (!reg->OpenKey(Keys::Uninstall, true) || !reg->WriteString(Val::DisplayName, QStringLiteral("Horvo"))
            || !reg->WriteString(Val::UninstallString, uninstaller) || !reg->WriteString(Val::PathToHorvo, install)
            || !reg->WriteInteger(InstallRecord::Packaged, packaged ? 1 : 0))
            return stop(storeFailure(QStringLiteral("The uninstall information"), *reg));
    }

    // 3. Program files.
    QString error;
    // A package gets an empty list, so none of its program files are copied.
    const QStringList copied
        = packaged ? QStringList() : QStringList { Setup::ProgramFile, Setup::SwedishModule, Setup::EnglishModule };
    for (const QString &name : copied) {
        if (!copyReplacing(source.filePath(name), install + name, &error))
            return stop(error);
    }
    if (!packaged && !writeResource(iconResource(), install + Setup::IconFile, &error))
        return stop(error);
    // The pages module is optional: it is copied only when the source contains it, and its absence
    // is no error.
    if (QFileInfo(source.filePath(Setup::PagesModule)).isFile()
        && !copyReplacing(source.filePath(Setup::PagesModule), install + Setup::PagesModule, &error))
        return stop(error);

    // 4. Uninstaller.
    if (!packaged
        && (!makeFolder(bin, &error) || !copyReplacing(source.filePath(Setup::UninstallerFile), uninstaller, &error)))
        return stop(error);

    // 5. Database.
    if (firstInstallation) {
        // CreatedDatabase is recorded only after the copy succeeded, so it names only a file that
        // this installation made.
        if (!copyKeeping(source.filePath(Setup::DatabaseFile), plan.databaseFile(), &error))
            return stop(error);
        auto reg = NewRegistry();
        if (!reg->OpenKey(Keys::Uninstall, true)
            || !reg->WriteString(InstallRecord::CreatedDatabase, plan.databaseFile()))
            return stop(storeFailure(QStringLiteral("The uninstall information"), *reg));
    }

    // 6. Shortcuts.
    if (plan.createShortcuts) {
        // A package has put its icon into the icon theme and its entry into the menu.
        const QString icon = packaged ? AppIdentity::id() : install + Setup::IconFile;
        // Aggregate order is name, program, workingFolder, icon, controlActions, startsHorvo. The
        // remover keeps both flags false.
        const DesktopEntry program { QStringLiteral("Horvo"), install + Setup::ProgramFile, install, icon, true, true };
        const DesktopEntry remover { QStringLiteral("Uninstall Horvo"), uninstaller, bin, icon };
        const QString desktop = Setup::desktopFolder();
        const QString menu = Setup::menuFolder();
        // The desktop shortcut is always written; the menu entries only without a package, whose
        // own menu entry already exists.
        QList<std::pair<QString, const DesktopEntry *>> shortcuts { { desktop + Setup::ShortcutFile, &program } };
        if (!packaged)
            shortcuts << std::pair { menu + Setup::ShortcutFile, &program }
                      << std::pair { menu + Setup::UninstallShortcutFile, &remover };
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Uninstall, true);
        // Shortcuts recorded by earlier installations are kept and merged. SkipEmptyParts turns an
        // empty value into an empty list.
        QStringList recorded = reg->ReadString(InstallRecord::Shortcuts).split(u'\n', Qt::SkipEmptyParts);
        for (const auto &[file, entry] : shortcuts) {
            QString why;
            // Both calls fill why on failure. A shortcut that fails becomes a warning, and the
            // installation goes on.
            if (makeFolder(QFileInfo(file).path(), &why) && entry->write(file, &why)) {
                // Avoids duplicate lines when the program is installed again to the same places.
                if (!recorded.contains(file))
                    recorded << file;
            } else {
                result.warnings << QStringLiteral(
                    "Could not create the shortcut %1.\n%2\nThe installation will continue.")
                                       .arg(file, why);
            }
        }
        // Failing to store the list is also only a warning, because the program files are already
        // in place.
        if (!reg->WriteString(InstallRecord::Shortcuts, recorded.join(u'\n')))
            result.warnings << storeFailure(QStringLiteral("The list of shortcuts"), *reg);
    }

    // 7. The database the program opens.
    {
        auto reg = NewRegistry();
        if (!reg->OpenKey(Keys::Settings, true))
            return stop(storeFailure(QStringLiteral("The database path"), *reg));
        // An existing dbPath is never replaced. For example, a stored /old/TimeData.mdb against a
        // planned /new/TimeData.mdb keeps /old and sets dbPathKept.
        if (reg->ValueExists(Val::dbPath)) {
            result.dbPath = reg->ReadString(Val::dbPath);
            result.dbPathKept = result.dbPath != plan.databaseFile();
        } else {
            if (!reg->WriteString(Val::dbPath, plan.databaseFile()))
                return stop(storeFailure(QStringLiteral("The database path"), *reg));
            result.dbPath = plan.databaseFile();
        }
    }

    // ok is set only here, after every step that can stop has passed.
    result.ok = true;
    return result;
}
