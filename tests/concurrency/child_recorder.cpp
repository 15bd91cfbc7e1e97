// SPDX-License-Identifier: GPL-3.0-or-later
// One "machine" of the concurrency test: records periods for one user through
// the main window's logic, on the database and settings store it is given.
//   child_recorder <database> <user number> <periods>
// HORVO_REGISTRY names this machine's own settings store. Each period starts
// a minute after the previous one and lasts a minute (a fake clock). Exits 0
// when every period was started and stopped without a message.
#include "common/Clock.h"
#include "recording/MainLogic.h"
#include "recording/MainUi.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

namespace {

struct Ui : MainUi, UpgradeMessages {
    int messages = 0;
    void message(const QString &text) override
    {
        ++messages;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool askYesNo(const QString &, const QString &, DefaultAnswer = DefaultYes) override { return true; }
    int askPassword(int) override { return 1; }
    void databaseMustBeUpdated() override { message(QStringLiteral("65139")); }
    void updateFailed() override { message(QStringLiteral("65140")); }
};

bool choose(ListState &list, const QString &label)
{
    list.index = list.items.indexOf(label);
    return list.index > 0;
}

int fail(const char *what)
{
    std::fprintf(stderr, "child_recorder: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail("usage: child_recorder <database> <user number> <periods>");
    const QString user = args[2];
    const int periods = args[3].toInt();
    {
        auto reg = NewRegistry();
        if (!reg->OpenKey(Keys::Settings, true))
            return fail("settings store");
        reg->WriteString(Val::dbPath, args[1]);
    }

    Ui ui;
    FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(7, 0, 30)));
    MainLogic m(ui, clock);
    m.setUpgradeMessages(&ui);
    if (!m.FormCreate())
        return fail("no connection");
    m.FormShow();
    if (!choose(m.cbCurrentUser, QStringLiteral("Användare %1 (%1)").arg(user)))
        return fail("user not listed");
    m.cbCurrentUserChange();
    if (!choose(m.cbUppdragsgivare, QStringLiteral("Kontor AB (12)")))
        return fail("client not listed");
    m.cbUppdragsgivareChange();
    if (!choose(m.cbProjekt, QStringLiteral("Konsult (5)")))
        return fail("task not listed");
    m.cbProjektChange();

    for (int i = 0; i < periods && ui.messages == 0; ++i) {
        m.btnStartStopClick();
        if (m.btnStartStop.Tag != 1)
            return fail("a period did not start");
        clock.advanceSecs(60);
        m.btnStartStopClick();
        if (m.btnStartStop.Tag != 0)
            return fail("a period did not stop");
    }
    return ui.messages == 0 ? 0 : 1;
}
