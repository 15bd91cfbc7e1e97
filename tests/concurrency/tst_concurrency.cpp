// SPDX-License-Identifier: GPL-3.0-or-later
// Two machines, each with its own settings store, record into one database at
// the same time: every stopped period is saved exactly once, on an SQLite file
// and on a PostgreSQL server.
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "data/ServerDatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// 500 one-minute periods per machine; with two users the total checked at the end is 1000 rows.
constexpr int kPeriods = 500;
const QList<int> kUsers { 3, 4 };

// Each user gets a Users row, a period table and a price for client 12 under the label "Användare
// N (N)", the same label child_recorder chooses; client 12 and task 5 match its other two choices.
void prepare(TDatabase &db)
{
    for (int nr : kUsers) {
        db.execDirect(QStringLiteral("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) "
                                     "VALUES (%1, 'Användare', '%1', 'Användare %1', '')")
                          .arg(nr));
        Schema::CreatePeriodTable(db, PeriodTable(nr));
        db.execDirect(QStringLiteral("INSERT INTO Prislista (Uppdragsgivare, Typ, UppgiftORUser, TimKostnad) "
                                     "VALUES (12, 0, 'Användare %1 (%1)', '650,5')")
                          .arg(nr));
    }
    db.execDirect("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)");
    db.execDirect("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)");
}

} // namespace

class TstConcurrency : public QObject {
    Q_OBJECT

private slots:
    void twoMachinesRecordAtOnce_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("SQLite file") << false;
        QTest::newRow("PostgreSQL") << true;
    }

    void twoMachinesRecordAtOnce()
    {
        QFETCH(bool, server);
        // The PostgreSQL row runs only when HORVO_TEST_PG_URL names a server; the SQLite row
        // always runs.
        if (server && testServerUrl().isEmpty())
            QSKIP("HORVO_TEST_PG_URL is not set");
        QTemporaryDir dir;
        std::unique_ptr<ScratchDatabase> scratch;
        QString name;
        TDatabase db(QStringLiteral("check"));
        if (server) {
            // On a server the register tables go into a new scratch database, dropped when scratch
            // goes; for SQLite a new file is made in the temporary folder.
            scratch = std::make_unique<ScratchDatabase>(testServerUrl());
            name = scratch->url();
            db.setDatabaseName(name);
            Schema::CreateRegisterTables(db);
        } else {
            name = dir.filePath("TimeData.mdb");
            Schema::CreateNewDatabaseFile(name);
            db.setDatabaseName(name);
        }
        prepare(db);
        // The check connection stays closed while the machines run and is opened again only to
        // count their rows.
        db.disconnect();

        // The machines' settings stores are not what is tested here: they go
        // to memory where it can, since each period writes them several times
        // and waits for the disk each time.
        const QString shm = QStringLiteral("/dev/shm");
        QTemporaryDir settingsDir(QFileInfo(shm).isWritable() ? shm + QStringLiteral("/horvo-XXXXXX")
                                                              : dir.filePath(QStringLiteral("settings-XXXXXX")));
        QVERIFY(settingsDir.isValid());

        QList<std::shared_ptr<QProcess>> machines;
        for (int nr : kUsers) {
            auto p = std::make_shared<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Each machine gets its own settings file, so the database named by name is all the
            // two share.
            env.insert("HORVO_REGISTRY", settingsDir.filePath(QStringLiteral("machine%1.registry").arg(nr)));
            p->setProcessEnvironment(env);
            p->start(QStringLiteral(HORVO_TESTS_BIN_DIR "/child_recorder"),
                { name, QString::number(nr), QString::number(kPeriods) });
            // Both machines are started before either is waited on, so their recording overlaps.
            QVERIFY2(p->waitForStarted(), qPrintable(p->errorString()));
            machines << p;
        }
        for (const auto &p : machines) {
            // -1 waits with no time limit, as 500 periods per machine take no fixed time.
            QVERIFY(p->waitForFinished(-1));
            const QByteArray err = p->readAllStandardError();
            // A child writes its failure reason and any message text to standard error, which
            // becomes the failure text here.
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, err.constData());
        }

        // Every period once: as many rows as distinct starts, a minute each.
        db.connect();
        TQuery q(db);
        int all = 0;
        for (int nr : kUsers) {
            // As many rows as distinct start times means no period was saved twice; TotalTid is in
            // days, so times 86400 gives seconds, 60 for every period.
            q.SetSQL(QStringLiteral("SELECT count(*) AS n, count(DISTINCT DatumTidIn) AS starts, "
                                    "min(TotalTid) AS shortest, max(TotalTid) AS longest FROM %1")
                         .arg(PeriodTable(nr).quoted()));
            q.Open();
            QCOMPARE(q.FieldInt("n"), kPeriods);
            QCOMPARE(q.FieldInt("starts"), kPeriods);
            QCOMPARE(qRound(q.FieldFloat("shortest") * 86400), 60);
            QCOMPARE(qRound(q.FieldFloat("longest") * 86400), 60);
            all += q.FieldInt("n");
        }
        // Both users together: 500 times 2.
        QCOMPARE(all, kPeriods * kUsers.size());
    }
};

QTEST_GUILESS_MAIN(TstConcurrency)
#include "tst_concurrency.moc"
