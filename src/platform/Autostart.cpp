// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Autostart.h"

#include "platform/AppIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Resolves the autostart entry's path; for example, when XDG_CONFIG_HOME is unset or set to a
// relative value such as "cfg", the result is the home directory followed by
// /.config/autostart/horvo.desktop.
QString Autostart::entryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The base directory specification ignores relative paths.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/horvo.desktop");
}

bool Autostart::exists()
{
    return QFile::exists(entryPath());
}

// Escaping runs in two passes, and their order matters: the backslashes added in the first pass
// are doubled by the second. For example, a$b becomes a\$b and then "a\\$b", and a\b becomes a\\b
// and then "a\\\\b".
QString Autostart::execLine(const QString &program)
{
    // Inside double quotes '"', '`', '$' and '\' are escaped with '\';
    // '%' is a field code everywhere and is doubled.
    QString quoted;
    for (const QChar ch : program) {
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            quoted += u'\\';
        quoted += ch;
    }
    quoted.replace(u'%', QStringLiteral("%%"));
    // The desktop entry format escapes '\' once more in every string value.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

// QSaveFile writes to a temporary file that commit() moves into place, so a failed write leaves
// any earlier entry as it was.
bool Autostart::enable(const QString &program)
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // launcherLines() already ends in a newline, so none follows %1. The three-argument arg()
    // fills all placeholders in one pass, so a %% from execLine is not taken as a placeholder.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Horvo\n"
                                         "%1"
                                         "Exec=%2\n"
                                         "Icon=%3\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(AppIdentity::launcherLines(), execLine(program), AppIdentity::id());
    f.write(entry.toUtf8());
    return f.commit();
}

bool Autostart::disable()
{
    const QString path = entryPath();
    // An entry that is already missing counts as success.
    return !QFile::exists(path) || QFile::remove(path);
}
