// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TempStore.h"
// A temporary settings store and database with two users, three clients and
// three tasks, and a fake main-window UI that records what it was asked.
#include "RecordingDialogs.h"
#include "common/Clock.h"
#include "common/DayCount.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "recording/MainLogic.h"
#include "recording/MainUi.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the main window: the status window's open state is one bool, and each upgrade
// message appends a fixed code to the inherited messages list, so a test can check which message
// was raised and how often.
struct FakeUi : RecordingDialogs<MainUi>, UpgradeMessages {
    bool statusShown = false;
    bool statusVisible() const override { return statusShown; }
    void statusShow() override { statusShown = true; }
    void statusClose() override { statusShown = false; }
    void databaseMustBeUpdated() override { messages << QStringLiteral("65139"); }
    void updateFailed() override { messages << QStringLiteral("65140"); }
};

// One row of a user's period table as rows() reads it back; the DayTime fields count in days, as
// minutes() and secondsOf() below show.
struct SavedRow {
    DayTime in = 0, out = 0, total = 0, pause = 0;
    int client = 0, task = 0;
    double price = 0;
    QString note;
    bool aktiv = true;
};

class RecordingFixture : public TempStore {
public:
    // Every test starts at 10:00:30 on 2026-03-10, the same base date that at() and the test
    // files' own at() helpers count from.
    FakeClock clock { QDateTime(QDate(2026, 3, 10), QTime(10, 0, 30)) };
    FakeUi ui;

    RecordingFixture()
    {
        // Set before any data is read; the price text '650,5' below uses the Swedish decimal
        // comma.
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        // Works through its own named connection, which is disconnected before the registry is
        // written, so later connections such as rows()' "reader" open the file afresh.
        TDatabase db(QStringLiteral("fixture"));
        open(db);
        exec(db,
            "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')");
        exec(db, "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (4, 'Ada', 'Berg', 'Ada Berg', '')");
        // Each user gets a period table named by the user number; rows() selects from the table
        // "3" or "4" in the same way.
        Schema::CreatePeriodTable(db, PeriodTable(3));
        Schema::CreatePeriodTable(db, PeriodTable(4));
        // 12 bills per user, 13 per task, 14 per user without price rows.
        exec(db, "INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)");
        exec(db, "INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (13, 'Bygg HB', 1)");
        exec(db, "INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (14, 'Tomt AB', 0)");
        exec(db, "INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)");
        exec(db, "INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (6, 'Ritning', 300, 13)");
        exec(db, "INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (7, 'Möte', 0, -666)");
        exec(db,
            "INSERT INTO Prislista (Uppdragsgivare, Typ, UppgiftORUser, TimKostnad) VALUES (12, 0, 'Zore Vedu (3)', "
            "'650,5')");
        // Ada's price text for client 12 is not a number, which gives tests an unreadable price to
        // work with.
        exec(db,
            "INSERT INTO Prislista (Uppdragsgivare, Typ, UppgiftORUser, TimKostnad) VALUES (12, 0, 'Ada Berg (4)', "
            "'abc')");
        exec(db,
            "INSERT INTO Prislista (Uppdragsgivare, Typ, UppgiftORUser, TimKostnad) VALUES (13, 1, 'Ritning (6)', "
            "'800')");
        db.disconnect();
        // Records dbFile from TempStore under the settings key; the key is created if absent
        // because OpenKey is passed true.
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, dbFile);
    }

    // Goes through UTF-8 so literals such as 'Möte' keep their letters.
    static void exec(TDatabase &db, const char *sql) { db.execDirect(QString::fromUtf8(sql)); }

    std::unique_ptr<MainLogic> startProgram()
    {
        auto logic = std::make_unique<MainLogic>(ui, clock);
        // Set before FormCreate, so anything raised from FormCreate on can reach ui.
        logic->setUpgradeMessages(&ui);
        logic->FormCreate();
        logic->FormShow();
        return logic;
    }

    // Chooses entries by their labels as the user would, running the handlers.
    static void choose(MainLogic &m, const QString &user, const QString &client, const QString &task)
    {
        // An empty label keeps the current entry, and an already shown user is not chosen again,
        // so its handler does not run twice. The user index must be above 0, while clients and
        // tasks accept index 0. A label missing from the list gives -1 and fails the QVERIFY,
        // which returns from choose only; the calling test goes on with its failure recorded.
        if (!user.isEmpty() && m.cbCurrentUser.text() != user) {
            m.cbCurrentUser.index = m.cbCurrentUser.items.indexOf(user);
            QVERIFY(m.cbCurrentUser.index > 0);
            m.cbCurrentUserChange();
        }
        if (!client.isEmpty()) {
            m.cbUppdragsgivare.index = m.cbUppdragsgivare.items.indexOf(client);
            QVERIFY(m.cbUppdragsgivare.index >= 0);
            m.cbUppdragsgivareChange();
        }
        if (!task.isEmpty()) {
            m.cbProjekt.index = m.cbProjekt.items.indexOf(task);
            QVERIFY(m.cbProjekt.index >= 0);
            m.cbProjektChange();
        }
    }

    void at(int h, int m, int s, int dayOffset = 0)
    {
        // dayOffset counts whole days from 2026-03-10, e.g. at(0, 30, 0, 1) is 00:30 on
        // 2026-03-11.
        clock.set(QDateTime(QDate(2026, 3, 10).addDays(dayOffset), QTime(h, m, s)));
    }

    QList<SavedRow> rows(int user)
    {
        TDatabase db(QStringLiteral("reader"));
        open(db);
        TQuery q(db);
        q.SetSQL(QStringLiteral("SELECT * FROM \"%1\" ORDER BY ID").arg(user));
        q.Open();
        QList<SavedRow> out;
        for (q.First(); !q.Eof(); q.Next()) {
            SavedRow r;
            r.in = q.FieldDateTime(QStringLiteral("DatumTidIn"));
            r.out = q.FieldDateTime(QStringLiteral("DatumTidUt"));
            r.total = q.FieldDateTime(QStringLiteral("TotalTid"));
            r.pause = q.FieldDateTime(QStringLiteral("PauseTid"));
            r.client = q.FieldInt(QStringLiteral("Uppdragsgivare"));
            r.task = q.FieldInt(QStringLiteral("Projekt"));
            r.price = q.FieldFloat(QStringLiteral("Kostnad"));
            r.note = q.FieldText(QStringLiteral("Anteckning"));
            r.aktiv = q.FieldInt(QStringLiteral("Aktiv")) != 0;
            out << r;
        }
        return out;
    }

    static QString timeValue(const QString &name)
    {
        // Opening with false does not create the key; an absent value reads back as "<missing>",
        // which tests compare against.
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Time, false);
        return reg->ValueExists(name) ? reg->ReadString(name) : QStringLiteral("<missing>");
    }
    static QStringList timeNames()
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Time, false);
        return reg->GetValueNames();
    }
};

// Turns minutes into days, e.g. 15 minutes gives 15 / 1440 ≈ 0.0104.
inline double minutes(double m)
{
    return m / (24.0 * 60.0);
}
// Rounds to whole seconds so float error in a day fraction does not break exact comparisons, e.g.
// 0.25 days gives 21600.
inline qint64 secondsOf(DayTime d)
{
    return qRound64(d * 86400.0);
}
