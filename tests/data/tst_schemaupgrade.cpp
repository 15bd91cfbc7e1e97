// SPDX-License-Identifier: GPL-3.0-or-later
// The schema upgrade on databases of older layouts, built here with plain
// CREATE TABLE statements.
#include "DataFixture.h"
#include "data/SchemaUpgrade.h"
#include "data/Statements.h"

#include <QtTest>

namespace {

struct Messages : UpgradeMessages {
    QStringList shown;
    void databaseMustBeUpdated() override { shown << QStringLiteral("65139"); }
    void updateFailed() override { shown << QStringLiteral("65140"); }
};

// The register tables and period tables as older programs left them.
struct OldLayout {
    bool spec = true;
    bool psw = true;
    bool pause = true;
    bool index = true; // on the period tables' DatumTidIn
};

void makeOldLayout(TempDatabase &t, OldLayout old)
{
    for (const char *table : { "Users", "Arbetsuppgifter" })
        t.exec(QStringLiteral("DROP TABLE ") + QLatin1String(table));
    const QString counter = t.db.dialect().counter();
    t.exec(QStringLiteral("CREATE TABLE Users (Id %1, Nr INTEGER, Fornamn VARCHAR(50), "
                          "Efternamn VARCHAR(50), FullNamn VARCHAR(50)%2)")
               .arg(counter, old.psw ? QStringLiteral(", psw VARCHAR(50)") : QString()));
    t.exec(QStringLiteral("CREATE TABLE Arbetsuppgifter (ID %1, Nr INTEGER, Namn VARCHAR(50), "
                          "Pris DOUBLE PRECISION%2)")
               .arg(counter, old.spec ? QStringLiteral(", spec INTEGER") : QString()));
    t.exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu')");
    t.exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn) VALUES (5, 'Bo', 'Ek', 'Bo Ek')");
    t.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris) VALUES (5, 'Konsult', 500)");
    t.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris) VALUES (6, 'Ritning', 0)");
    const QString columns = QStringLiteral("DatumTidIn DOUBLE PRECISION, Uppdragsgivare INTEGER, Projekt INTEGER, "
                                           "DatumTidUt DOUBLE PRECISION, Aktiv BOOLEAN NOT NULL DEFAULT FALSE, "
                                           "TotalTid DOUBLE PRECISION, Anteckning TEXT, Kostnad DOUBLE PRECISION")
        + (old.pause ? QStringLiteral(", PauseTid DOUBLE PRECISION") : QString());
    // User 3 has a backup table, user 5 has none.
    t.exec("CREATE TABLE \"3\" (ID " + counter + ", " + columns + ")");
    t.exec("CREATE TABLE \"3Backup\" (ID INTEGER, " + columns + ")");
    t.exec("CREATE TABLE \"5\" (ID " + counter + ", " + columns + ")");
    if (old.index) {
        t.exec("CREATE INDEX \"3_DatumTidIn\" ON \"3\" (DatumTidIn)");
        t.exec("CREATE INDEX \"5_DatumTidIn\" ON \"5\" (DatumTidIn)");
    }
    const double d = DayCount::fromDate(QDate(2026, 3, 10));
    for (const char *table : { "\"3\"", "\"3Backup\"", "\"5\"" })
        t.exec(
            QStringLiteral("INSERT INTO %1 (ID, DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, TotalTid, "
                           "Anteckning, Kostnad) VALUES (1, %2, 12, 5, %3, %4, 'gammal', 100)")
                .arg(QLatin1String(table), QString::number(d + 0.4), QString::number(d + 0.5), QString::number(0.1)));
}

QStringList upgrade(TDatabase &db)
{
    Messages m;
    RunSchemaUpgrade(db, m);
    return m.shown;
}

} // namespace

class TstSchemaUpgrade : public QObject {
    Q_OBJECT

private slots:
    void upToDateDatabaseIsLeftAlone()
    {
        TempDatabase t;
        makeOldLayout(t, {});
        const QString before = t.layout();
        QCOMPARE(upgrade(t.db), QStringList());
        QCOMPARE(t.layout(), before);
    }

    // Once, with the message first: every existing task becomes general.
    void missingSpec()
    {
        TempDatabase t;
        makeOldLayout(t, { .spec = false });
        QCOMPARE(upgrade(t.db), QStringList({ "65139" }));
        QCOMPARE(t.joined("SELECT spec FROM Arbetsuppgifter ORDER BY Nr"), "-666,-666");
        QCOMPARE(upgrade(t.db), QStringList());
    }

    // Silently; every user is left without a password.
    void missingPassword()
    {
        TempDatabase t;
        makeOldLayout(t, { .psw = false });
        QCOMPARE(upgrade(t.db), QStringList());
        QVERIFY(t.columnType("Users", "psw").startsWith("VARCHAR(25)"));
        TQuery q(t.db);
        q.SetSQL(Sql::UserPassword());
        q.ParamInteger("P1", 3);
        QCOMPARE(openRows(q, { "psw" }), QStringList({ "" }));
        QCOMPARE(upgrade(t.db), QStringList());
    }

    // Silently in every period and backup table; old periods read no pause.
    // User 5 has no backup table, which is no failure.
    void missingPauseTid()
    {
        TempDatabase t;
        makeOldLayout(t, { .pause = false });
        QCOMPARE(upgrade(t.db), QStringList());
        for (const char *table : { "3", "3Backup", "5" })
            QVERIFY2(t.hasColumn(table, "PauseTid"), table);
        QVERIFY(!t.tableExists("5Backup"));

        TQuery q(t.db);
        q.SetSQL(Sql::PeriodCorrections(PeriodTable(3)));
        q.ParamDate("P1", DayCount::fromDate(QDate(2026, 3, 10)));
        q.ParamDate("P2", DayCount::fromDate(QDate(2026, 3, 11)));
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldDateTime("PauseTid"), 0.0);
        QCOMPARE(q.FieldText("PauseTid"), "");
        QCOMPARE(q.FieldDateTime("TotalTid"), 0.1);
        QCOMPARE(upgrade(t.db), QStringList());
    }

    // Silently, in every period table.
    void missingIndex()
    {
        TempDatabase t;
        makeOldLayout(t, { .index = false });
        QCOMPARE(upgrade(t.db), QStringList());
        QCOMPARE(t.indexes("3"), QStringList({ "3_DatumTidIn" }));
        QCOMPARE(t.indexes("5"), QStringList({ "5_DatumTidIn" }));
        const QString after = t.layout();
        QCOMPARE(upgrade(t.db), QStringList());
        QCOMPARE(t.layout(), after);
    }

    // A step that fails does not stop the later ones; the failure is told
    // once, at the end.
    void failedStepIsReportedAtTheEnd()
    {
        TempDatabase t;
        makeOldLayout(t, { .spec = false, .psw = false, .pause = false });
        // The tasks are a view here, which cannot be altered.
        t.exec("ALTER TABLE Arbetsuppgifter RENAME TO Uppgifter");
        t.exec("CREATE VIEW Arbetsuppgifter AS SELECT * FROM Uppgifter");
        QCOMPARE(upgrade(t.db), QStringList({ "65139", "65140" }));
        QVERIFY(t.hasColumn("Users", "psw"));
        for (const char *table : { "3", "3Backup", "5" })
            QVERIFY2(t.hasColumn(table, "PauseTid"), table);
    }

    // Run inside a transaction, the failing probes do not spoil it: the
    // changes after them are made and kept.
    void insideTransaction()
    {
        TempDatabase t;
        makeOldLayout(t, { .spec = false, .psw = false, .pause = false });
        {
            Transaction tr(t.db);
            QCOMPARE(upgrade(t.db), QStringList({ "65139" }));
            tr.commit();
        }
        QCOMPARE(t.joined("SELECT spec FROM Arbetsuppgifter ORDER BY Nr"), "-666,-666");
        QVERIFY(t.hasColumn("Users", "psw"));
        for (const char *table : { "3", "3Backup", "5" })
            QVERIFY2(t.hasColumn(table, "PauseTid"), table);
        QCOMPARE(upgrade(t.db), QStringList());
    }

    // Another program holds the database: every change fails, the failure is told.
    void lockedDatabase()
    {
        TempDatabase t;
        makeOldLayout(t, { .pause = false });
        t.db.disconnect();
        t.db.setBusyTimeout(50);
        t.db.connect();
        {
            TDatabase other(QStringLiteral("other"));
            other.setDatabaseName(t.file);
            other.connect();
            Transaction holding(other);
            // SQLite locks the whole file for a writer; PostgreSQL locks
            // tables and rows, so the period tables are locked by name.
            other.execDirect(t.onServer() ? QStringLiteral("LOCK TABLE \"3\", \"5\" IN SHARE MODE")
                                          : QStringLiteral("INSERT INTO Users (Nr) VALUES (9)"));
            QCOMPARE(upgrade(t.db), QStringList({ "65140" }));
        }
        QVERIFY(!t.hasColumn("3", "PauseTid"));
        QCOMPARE(upgrade(t.db), QStringList());
        QVERIFY(t.hasColumn("3", "PauseTid"));
        QVERIFY(t.hasColumn("5", "PauseTid"));
    }
};

QTEST_GUILESS_MAIN(TstSchemaUpgrade)
#include "tst_schemaupgrade.moc"
