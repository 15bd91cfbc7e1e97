// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/Language.h"

#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>

namespace Languages {

Language fromSetting(const QString &value)
{
    // Only this one word selects Swedish; any other value, including a misspelling or an empty
    // text, falls back to English.
    return value.compare(QLatin1String("Swedish"), Qt::CaseInsensitive) == 0 ? Language::Swedish : Language::English;
}

QString settingText(Language l)
{
    return l == Language::Swedish ? QStringLiteral("Swedish") : QStringLiteral("English");
}

QString moduleCode(Language l)
{
    return l == Language::Swedish ? QStringLiteral("SVE") : QStringLiteral("ENU");
}

// The search covers only the program's own directory, listing its plain files once.
QString findModule(const QString &programPath, Language l)
{
    const QFileInfo program(programPath);
    const QString code = moduleCode(l);
    const QDir dir = program.absoluteDir();
    // "Horvo" keeps its name; a program file with an extension has it replaced.
    const QString base
        = program.fileName().contains(QLatin1Char('.')) ? program.completeBaseName() : program.fileName();
    const QStringList files = dir.entryList(QDir::Files);
    // The full code is tried before its first two letters. For "app.exe" in English, a file named
    // "app.ENU" is looked for first and then "app.EN"; names are compared ignoring letter case, so
    // "app.enu" matches too.
    for (const QString &ext : { code, code.left(2) }) {
        const QString wanted = base + QLatin1Char('.') + ext;
        for (const QString &f : files) {
            if (f.compare(wanted, Qt::CaseInsensitive) == 0)
                return dir.filePath(f);
        }
    }
    return QString();
}

Language chosen()
{
    auto reg = NewRegistry();
    // A settings store that cannot be opened means English, the same as any stored value other
    // than Swedish.
    if (!reg->OpenKey(Keys::Settings, false))
        return Language::English;
    return fromSetting(reg->ReadString(Val::Language));
}

} // namespace Languages
