// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/SetupPaths.h"

#include "platform/AppIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Appends '/' only when it is missing, so "a/" stays "a/" and "a" becomes "a/"; an empty folder
// comes back as "/".
QString slashed(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString dataHome()
{
    // The location is read at each call, so a changed $XDG_DATA_HOME takes effect at once; the
    // final slash lets callers append a relative name directly.
    return slashed(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace

QStringList Setup::programFiles()
{
    return { ProgramFile, SwedishModule, EnglishModule, IconFile, PagesModule };
}

QString Setup::defaultInstallFolder()
{
    // The effective user id decides, so a run under sudo gets the system-wide folder.
    if (::geteuid() == 0)
        return QStringLiteral("/opt/Horvo/");
    return slashed(QDir::homePath()) + QStringLiteral(".local/opt/Horvo/");
}

QString Setup::defaultDatabaseFolder()
{
    return dataHome() + QStringLiteral("vimbrel/Horvo/");
}

bool Setup::isPackageInstall(const QString &programFolder)
{
    // cleanPath drops a trailing slash and resolves "..", so a folder given with or without its
    // final '/' compares the same against the program-dir suffix.
    const QString folder = QDir::cleanPath(programFolder);
    const QString programDir = QStringLiteral("/" HORVO_PROGRAM_DIR);
    if (!folder.endsWith(programDir))
        return false;
    // Removing the suffix leaves the prefix the files were installed under; only a regular file
    // for the application's .desktop entry under that prefix makes it a package install.
    const QString prefix = folder.chopped(programDir.size());
    return QFileInfo(prefix + QStringLiteral("/share/applications/") + AppIdentity::id() + QStringLiteral(".desktop"))
        .isFile();
}

QString Setup::binFolder()
{
    return slashed(QDir::homePath()) + QStringLiteral(".local/bin/");
}

QString Setup::desktopFolder()
{
    return slashed(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString Setup::menuFolder()
{
    return slashed(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)) + MenuFolderName + u'/';
}

QString Setup::normaliseFolder(const QString &text)
{
    QString folder = text.trimmed();
    // Only "~" and "~/..." are expanded; a form like "~user" stays relative and is refused below.
    // Example: "  ~/data " becomes "<home>/data/".
    if (folder == u'~')
        folder = QDir::homePath();
    else if (folder.startsWith(QStringLiteral("~/")))
        folder = slashed(QDir::homePath()) + folder.mid(2);
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return {};
    for (const QChar ch : folder) {
        if (ch.category() == QChar::Other_Control)
            return {};
    }
    return slashed(QDir::cleanPath(folder));
}

bool Setup::createFolderLevels(const QString &folder, QString *failedLevel)
{
    // Building from "/" keeps every level absolute: "/a/b" checks "/a/" and then "/a/b/", and
    // existing levels are skipped, so only the missing ones are made.
    const QStringList parts = QDir::cleanPath(folder).split(u'/', Qt::SkipEmptyParts);
    QString level = QStringLiteral("/");
    for (const QString &part : parts) {
        level += part + u'/';
        if (QFileInfo(level).isDir())
            continue;
        // mkdir also fails when a file of that name is in the way.
        if (!QDir().mkdir(level)) {
            // failedLevel is optional; it is written only on failure.
            if (failedLevel)
                *failedLevel = level;
            return false;
        }
    }
    return true;
}
