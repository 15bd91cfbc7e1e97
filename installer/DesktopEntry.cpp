// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/DesktopEntry.h"

#include "platform/AppIdentity.h"
#include "platform/Autostart.h"

#include "common/SafeFile.h"

#include <QFile>

namespace {

// A plain string value: the format escapes '\' (newlines are refused earlier,
// when the folders are checked).
QString stringValue(const QString &value)
{
    // Only each backslash is doubled, so a value a\b is written as a\\b; all other characters pass
    // unchanged.
    QString escaped = value;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    return escaped;
}

} // namespace

// Exec is built by Autostart::execLine, not by stringValue, so every launcher written here gets
// the same command as any other caller of that function for one program.
QString DesktopEntry::execValue(const QString &program)
{
    return Autostart::execLine(program);
}

QString DesktopEntry::text() const
{
    // Name and Exec are always written; each key appended below is a single line ending with a
    // newline.
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=%1\n"
                                   "Exec=%2\n")
                        .arg(stringValue(name), execValue(program));
    // Only the entry that starts the program itself gets the lines from AppIdentity; the
    // uninstaller entry leaves startsHorvo false.
    if (startsHorvo)
        entry += AppIdentity::launcherLines();
    if (!workingFolder.isEmpty())
        entry += QStringLiteral("Path=%1\n").arg(stringValue(workingFolder));
    if (!icon.isEmpty())
        entry += QStringLiteral("Icon=%1\n").arg(stringValue(icon));
    entry += QStringLiteral("Terminal=false\n");
    if (controlActions) {
        struct Action {
            const char *id, *english, *swedish;
        };
        // The Swedish texts contain non-ASCII letters and are read as UTF-8; ids and English texts
        // are ASCII, so QLatin1String is enough for them.
        static const Action actions[] = { { "toggle", "Show or hide Horvo", "Visa eller dölj Horvo" },
            { "start-stop", "Start or stop the period", "Starta eller stoppa tidsperioden" },
            { "pause", "Pause or resume the period", "Pausa eller återuppta tidsperioden" } };
        // These ids must match the groups written below; each group's Exec is the program's
        // command plus --id, e.g. --toggle.
        entry += QStringLiteral("Actions=toggle;start-stop;pause;\n");
        for (const Action &a : actions)
            entry += QStringLiteral("\n[Desktop Action %1]\nName=%2\nName[sv]=%3\nExec=%4 --%1\n")
                         .arg(QLatin1String(a.id), QLatin1String(a.english), QString::fromUtf8(a.swedish),
                             execValue(program));
    }
    return entry;
}

bool DesktopEntry::write(const QString &file, QString *error) const
{
    // Created anew beside the file and renamed over it; a link is refused.
    // Executable by its owner: desktops trust launchers marked so.
    const SafeFile::Outcome outcome = SafeFile::writeReplacing(file, text().toUtf8(), 0744);
    if (outcome.kind == SafeFile::Outcome::Link)
        *error = QStringLiteral("%1 is a symbolic link; it is not followed and nothing was written.").arg(outcome.path);
    else if (!outcome.ok())
        *error = outcome.system;
    return outcome.ok();
}

// Returns the first Exec value of the [Desktop Entry] group as written, without undoing escapes.
// Exec keys in action groups are skipped because every header resets inMainGroup. Empty when the
// file can't be opened or has no such key.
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
