// SPDX-License-Identifier: GPL-3.0-or-later
// A database server that drops Horvo's connection (a restart, a network
// break) while a period runs: the next stop connects again by itself and
// saves the period once.
#include "RecordingDialogs.h"
#include "common/Clock.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "data/ServerDatabase.h"
#include "recording/MainLogic.h"
#include "recording/MainUi.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
using Ui = RecordingDialogs<MainUi>;
} // namespace

class TstServerRestart : public QObject {
    Q_OBJECT
private slots:
    void stopAfterDroppedConnection()
    {
        if (testServerUrl().isEmpty())
            QSKIP("HORVO_TEST_PG_URL is not set");
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        QTemporaryDir dir;
        // Set before NewRegistry is called below, so this test's settings go to a file in its own
        // temporary folder.
        qputenv("HORVO_REGISTRY", dir.filePath(QStringLiteral("test.registry")).toUtf8());
        ScratchDatabase scratch(testServerUrl());
        TDatabase admin(QStringLiteral("admin"));
        // admin keeps a connection of its own to the scratch database, for setup and for the final
        // count, apart from the window's.
        admin.setDatabaseName(scratch.url());
        Schema::CreateRegisterTables(admin);
        admin.execDirect(
            "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')");
        admin.execDirect("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)");
        admin.execDirect("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)");
        Schema::CreatePeriodTable(admin, PeriodTable(3));
        {
            auto reg = NewRegistry();
            QVERIFY(reg->OpenKey(Keys::Settings, true));
            reg->WriteString(Val::dbPath, scratch.url());
            // The user number is stored in the settings beforehand; this test, unlike
            // child_recorder, chooses no user in the window.
            reg->WriteString(Val::UserId, QStringLiteral("3"));
        }

        Ui ui;
        FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 0, 0)));
        MainLogic m(ui, clock);
        // The test goes on only once FormCreate has succeeded.
        QVERIFY(m.FormCreate());
        m.FormShow();
        m.cbUppdragsgivare.index = m.cbUppdragsgivare.items.indexOf(QStringLiteral("Kontor AB (12)"));
        m.cbUppdragsgivareChange();
        m.cbProjekt.index = m.cbProjekt.items.indexOf(QStringLiteral("Konsult (5)"));
        m.cbProjektChange();
        // Tag 1 marks a running period, started while the window's connection was still up.
        m.btnStartStopClick();
        QCOMPARE(m.btnStartStop.Tag, 1);

        // Every other connection to the database is ended by the server.
        admin.execDirect(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                        "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
        // Fifteen fake minutes pass; the stop must connect again without showing any message.
        clock.advanceSecs(15 * 60);
        m.btnStartStopClick();
        QCOMPARE(ui.messages, QStringList());
        QCOMPARE(m.btnStartStop.Tag, 0);
        TQuery q(admin);
        q.SetSQL(QStringLiteral("SELECT count(*) AS n, max(TotalTid) AS worked FROM %1").arg(PeriodTable(3).quoted()));
        q.Open();
        // One row of 900 seconds: TotalTid is in days, so 900 over 86400.
        QCOMPARE(q.FieldInt("n"), 1);
        QCOMPARE(qRound(q.FieldFloat("worked") * 86400), 15 * 60);
        // Both connections close before scratch, declared earlier, is destroyed and drops the
        // database.
        admin.disconnect();
        m.dbMain.disconnect();
    }
};

QTEST_GUILESS_MAIN(TstServerRestart)
#include "tst_serverrestart.moc"
