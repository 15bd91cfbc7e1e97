// SPDX-License-Identifier: GPL-3.0-or-later
#include "uninstaller/UninstallSteps.h"

#include "installer/DesktopEntry.h"
#include "installer/InstallRecord.h"
#include "installer/SetupPaths.h"
#include "platform/Autostart.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool present(const QString &file)
{
    const QFileInfo info(file);
    return info.exists() || info.isSymLink();
}

// True when file is gone afterwards, also when it was never there.
bool removeFile(const QString &file)
{
    return !present(file) || QFile::remove(file) || !present(file);
}

bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// Whether the autostart entry starts the program of this installation, by
// the path it was installed as or the path the running program reports.
bool autostartStarts(const QString &program)
{
    const QString exec = DesktopEntry::readExec(Autostart::entryPath());
    if (exec.isEmpty())
        return false;
    const QString canonical = QFileInfo(program).canonicalFilePath();
    return exec == Autostart::execLine(program) || (!canonical.isEmpty() && exec == Autostart::execLine(canonical));
}

} // namespace

QString UninstallResult::text() const
{
    if (failures.isEmpty())
        return QStringLiteral("Horvo has been uninstalled.");
    return QStringLiteral("The following components could not be removed:\n\n") + failures.join(u'\n') + u'\n';
}

QString UninstallSteps::noRecordText()
{
    return QStringLiteral("The uninstall information could not be read from the registry.\n"
                          "Horvo is not uninstalled.\n"
                          "This program will now terminate.");
}

UninstallResult UninstallSteps::run()
{
    UninstallResult result;

    QString install, uninstaller, createdDatabase;
    QStringList shortcuts;
    bool packaged = false;
    {
        auto reg = NewRegistry();
        if (!reg->OpenKey(Keys::Uninstall, false))
            return result;
        install = reg->ReadString(Val::PathToHorvo);
        uninstaller = reg->ReadString(Val::UninstallString);
        createdDatabase = reg->ReadString(InstallRecord::CreatedDatabase);
        shortcuts = reg->ReadString(InstallRecord::Shortcuts).split(u'\n', Qt::SkipEmptyParts);
        packaged = reg->ReadInteger(InstallRecord::Packaged).value_or(0) != 0;
    }
    // Files are removed by name inside this folder: it must be a real one.
    install = Setup::normaliseFolder(install);
    if (install.isEmpty() || install == QStringLiteral("/"))
        return result;
    result.recordFound = true;
    const bool removeAutostart = autostartStarts(install + Setup::ProgramFile);

    // Program files, and the database only where the installer made it.
    QStringList files = Setup::programFiles();
    if (samePath(createdDatabase, install + Setup::DatabaseFile))
        files << Setup::DatabaseFile;
    // The files of an installed package, and its folder, are the package manager's.
    if (packaged)
        files.clear();
    for (const QString &name : files) {
        if (!removeFile(install + name))
            result.failures << install + name;
    }

    if (!packaged)
        QDir().rmdir(install);
    if (!packaged && present(install))
        result.failures << install;

    {
        auto reg = NewRegistry();
        if (!reg->DeleteKey(Keys::Settings))
            result.failures << QStringLiteral("Registry key");
    }
    {
        auto reg = NewRegistry();
        if (!reg->DeleteKey(Keys::Uninstall))
            result.failures << QStringLiteral("Uninstall information");
    }

    // Shortcuts are the user's desktop: only the entries written, quietly.
    QStringList menuFolders;
    for (const QString &file : shortcuts) {
        const QFileInfo info(file);
        if (info.isAbsolute()
            && (info.fileName() == Setup::ShortcutFile || info.fileName() == Setup::UninstallShortcutFile)) {
            removeFile(file);
            if (info.dir().dirName() == Setup::MenuFolderName && !menuFolders.contains(info.path()))
                menuFolders << info.path();
        }
    }
    for (const QString &folder : menuFolders)
        QDir().rmdir(folder);

    if (removeAutostart && !Autostart::disable())
        result.failures << Autostart::entryPath();

    // Unlinking a running program is allowed; it ends normally.
    if (!packaged && QFileInfo(uninstaller).isAbsolute() && QFileInfo(uninstaller).fileName() == Setup::UninstallerFile
        && !removeFile(uninstaller))
        result.failures << uninstaller;

    return result;
}
