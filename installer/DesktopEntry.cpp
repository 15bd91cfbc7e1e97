#include "installer/DesktopEntry.h"

#include "platform/AppIdentity.h"
#include "platform/Autostart.h"

#include <QFile>
#include <QSaveFile>

namespace {

// A plain string value: the format escapes '\' (newlines are refused earlier,
// when the folders are checked).
QString stringValue(const QString &value)
{
    QString escaped = value;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    return escaped;
}

} // namespace

QString DesktopEntry::execValue(const QString &program) { return Autostart::execLine(program); }

QString DesktopEntry::text() const
{
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=%1\n"
                                   "Exec=%2\n")
                        .arg(stringValue(name), execValue(program));
    if (startsHorvo)
        entry += AppIdentity::launcherLines();
    if (!workingFolder.isEmpty())
        entry += QStringLiteral("Path=%1\n").arg(stringValue(workingFolder));
    if (!icon.isEmpty())
        entry += QStringLiteral("Icon=%1\n").arg(stringValue(icon));
    entry += QStringLiteral("Terminal=false\n");
    return entry;
}

bool DesktopEntry::write(const QString &file, QString *error) const
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *error = out.errorString();
        return false;
    }
    out.write(text().toUtf8());
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    QFile written(file);
    if (!written.setPermissions(written.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser)) {
        *error = written.errorString();
        return false;
    }
    return true;
}

QString DesktopEntry::readExec(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QStringLiteral("Exec=")))
            return line.mid(5);
    }
    return {};
}
