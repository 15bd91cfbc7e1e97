// SPDX-License-Identifier: GPL-3.0-or-later
// Writes increasing numbers to one value of the settings key's Time subkey, the
// number and then its text, with a fresh accessor per write as the program
// does, and prints each number once both writes have returned.
// Arguments: value name, number of writes (0: until killed). It goes on from
// the number stored; it ends with 1 at the first write that fails.
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString name = args[1];
    const QString textName = name + QStringLiteral("Text");
    const int count = args[2].toInt();

    int next = 1;
    {
        auto reg = NewRegistry();
        if (reg->OpenKey(Keys::Time, false))
            next = reg->ReadInteger(name).value_or(0) + 1;
    }
    for (int i = 0; count == 0 || i < count; ++i, ++next) {
        auto reg = NewRegistry();
        if (!reg->OpenKey(Keys::Time, true) || !reg->WriteInteger(name, next)
            || !reg->WriteString(textName, QString::number(next))) {
            std::fprintf(stderr, "write %d failed: %s\n", next, qPrintable(reg->LastError()));
            return 1;
        }
        std::printf("%d\n", next);
        std::fflush(stdout);
    }
    return 0;
}
