// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a user's old periods into the user's backup table.
#include "MaintenanceFixture.h"

#include <QRegularExpression>

#include "common/StringTable.h"
#include "maintenance/Archiving.h"

class TestArchiving : public QObject {
    Q_OBJECT
private slots:
    void showingFillsUsersAndDate();
    void passwordGuardsTheChoice_data();
    void passwordGuardsTheChoice();
    void nothingChosenAsksNothing();
    void movesPeriodsBeforeTheDayOnly();
    void secondRunAddsToTheBackup();
    void declinedOrFailedRunChangesNothing();
};

namespace {
const QDate kDay(2026, 5, 20);
QDateTime at(const QDate &d, int h, int m = 0, int s = 0)
{
    return QDateTime(d, QTime(h, m, s));
}

void choose(Archiving &a, const QString &label)
{
    a.cbCopyUserIndex = a.cbCopyUser.indexOf(label);
    QVERIFY(a.cbCopyUserIndex > 0);
    a.cbCopyUserChange();
}
} // namespace

void TestArchiving::showingFillsUsersAndDate()
{
    MaintenanceFixture f;
    Archiving a(f.db, f.ui);
    a.cbCopyUserIndex = 2;
    a.FormShow(kDay);
    QCOMPARE(a.cbCopyUser, (QStringList { Str(TextId::NoneChosen), "Ada Berg (4)", "Zore Vedu (3)" }));
    QCOMPARE(a.cbCopyUserIndex, 0);
    QCOMPARE(a.dtpCopy, kDay.addDays(-120));
    QCOMPARE(Archiving::cutOff(kDay), at(kDay, 0, 0, 1));
}

void TestArchiving::passwordGuardsTheChoice_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("kept");
    QTest::newRow("no password, no prompt") << "Ada Berg (4)" << 0 << 0 << true;
    QTest::newRow("right password") << "Zore Vedu (3)" << 1 << 1 << true;
    QTest::newRow("wrong or cancelled") << "Zore Vedu (3)" << 0 << 1 << false;
}

void TestArchiving::passwordGuardsTheChoice()
{
    QFETCH(QString, user);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(bool, kept);
    MaintenanceFixture f;
    Archiving a(f.db, f.ui);
    a.FormShow(kDay);
    f.ui.passwordAnswer = answer;
    choose(a, user);
    QCOMPARE(f.ui.passwordAsked, asked);
    QCOMPARE(a.cbCopyUserIndex > 0, kept);
    QCOMPARE(f.ui.messages, kept ? QStringList() : QStringList { Str(TextId::WrongPassword) });
}

void TestArchiving::nothingChosenAsksNothing()
{
    MaintenanceFixture f;
    Archiving a(f.db, f.ui);
    a.FormShow(kDay);
    QVERIFY(!a.CorelButton1Click());
    QVERIFY(f.ui.questions.isEmpty() && f.ui.messages.isEmpty());
    QVERIFY(!f.tableExists(QStringLiteral("4Backup")));
}

// Midnight at the start of the chosen day is before the cut-off (00:00:01),
// one second later is not; other users' periods stay where they are.
void TestArchiving::movesPeriodsBeforeTheDayOnly()
{
    MaintenanceFixture f;
    const int early = f.addPeriod(4, at(kDay.addDays(-1), 23), QStringLiteral("kväll\r\nmed rad"));
    const int midnight = f.addPeriod(4, at(kDay, 0));
    const int second = f.addPeriod(4, at(kDay, 0, 0, 1));
    const int later = f.addPeriod(4, at(kDay, 10));
    f.addPeriod(3, at(kDay.addDays(-5), 9));
    Archiving a(f.db, f.ui);
    a.FormShow(kDay);
    choose(a, QStringLiteral("Ada Berg (4)"));
    a.dtpCopy = kDay;
    QVERIFY(a.CorelButton1Click());
    QCOMPARE(f.ui.questions.size(), 1);
    QVERIFY(f.ui.questions[0].contains(QStringLiteral("Ada Berg (4) före 2026-05-20")));
    QCOMPARE(f.ui.messages, QStringList { QStringLiteral("Data kopierades ok.") });
    QCOMPARE(a.lastMoved(), 2);
    QCOMPARE(f.ids(QStringLiteral("4Backup")), (QList<int> { early, midnight }));
    QCOMPARE(f.ids(QStringLiteral("4")), (QList<int> { second, later }));
    QCOMPARE(f.ids(QStringLiteral("3")).size(), 1);
    // The archived row keeps its values; Aktiv is always written as no.
    auto q = NewQuery(f.db);
    q->SetSQL(QStringLiteral("SELECT * FROM \"4Backup\" WHERE ID=:P1"));
    q->ParamInteger(QStringLiteral("P1"), early);
    q->Open();
    QCOMPARE(DayCount::toQDateTime(q->FieldDateTime(QStringLiteral("DatumTidIn"))), at(kDay.addDays(-1), 23));
    QCOMPARE(q->FieldText(QStringLiteral("Anteckning")), QStringLiteral("kväll\r\nmed rad"));
    QCOMPARE(q->FieldFloat(QStringLiteral("Kostnad")), 650.5);
    QCOMPARE(q->FieldInt(QStringLiteral("Aktiv")), 0);
}

void TestArchiving::secondRunAddsToTheBackup()
{
    MaintenanceFixture f;
    const int first = f.addPeriod(4, at(kDay.addDays(-10), 9));
    const int second = f.addPeriod(4, at(kDay.addDays(-3), 9));
    Archiving a(f.db, f.ui);
    a.FormShow(kDay);
    choose(a, QStringLiteral("Ada Berg (4)"));
    a.dtpCopy = kDay.addDays(-5);
    QVERIFY(a.CorelButton1Click());
    a.dtpCopy = kDay;
    QVERIFY(a.CorelButton1Click());
    QCOMPARE(f.ids(QStringLiteral("4Backup")), (QList<int> { first, second }));
    QVERIFY(f.ids(QStringLiteral("4")).isEmpty());
    // Nothing left before the day: the run still succeeds and says so.
    QVERIFY(a.CorelButton1Click());
    QCOMPARE(a.lastMoved(), 0);
    QCOMPARE(f.ui.messages.size(), 3);
}

// "No" writes nothing at all; a row that cannot be copied (its ID is already
// in the backup table) leaves both tables exactly as they were.
void TestArchiving::declinedOrFailedRunChangesNothing()
{
    MaintenanceFixture f;
    const int one = f.addPeriod(4, at(kDay.addDays(-10), 9));
    const int two = f.addPeriod(4, at(kDay.addDays(-9), 9));
    Archiving a(f.db, f.ui);
    a.FormShow(kDay);
    choose(a, QStringLiteral("Ada Berg (4)"));
    a.dtpCopy = kDay;
    f.ui.answers = { false };
    QVERIFY(!a.CorelButton1Click());
    QVERIFY(!f.tableExists(QStringLiteral("4Backup")));

    f.db.execDirect(QStringLiteral("CREATE TABLE \"4Backup\" (ID INTEGER PRIMARY KEY, DatumTidIn DOUBLE, "
                                   "Uppdragsgivare INTEGER, Projekt INTEGER, DatumTidUt DOUBLE, Aktiv BOOLEAN, "
                                   "TotalTid DOUBLE, Anteckning TEXT, Kostnad DOUBLE, PauseTid DOUBLE)"));
    f.db.execDirect(QStringLiteral("INSERT INTO \"4Backup\" (ID) VALUES (%1)").arg(two));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:.*INSERT INTO")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^De gamla perioderna kopierades inte")));
    QVERIFY(!a.CorelButton1Click());
    QCOMPARE(f.ui.errors.size(), 1);
    // What failed in words, the reason, and never the statement.
    const QString error = f.ui.errors[0];
    QVERIFY2(error.startsWith(QStringLiteral("De gamla perioderna kopierades inte; ingenting har ändrats.\n\n"
                                             "Ändringen bryter mot en regel i databasen: ")),
        qPrintable(error));
    for (const char *sql : { "INSERT", "SELECT", "\"4", ":P1" })
        QVERIFY2(!error.contains(QLatin1String(sql)), qPrintable(error));
    QVERIFY(f.ui.messages.isEmpty());
    QCOMPARE(f.ids(QStringLiteral("4")), (QList<int> { one, two }));
    QCOMPARE(f.ids(QStringLiteral("4Backup")), QList<int> { two });
}

QTEST_GUILESS_MAIN(TestArchiving)
#include "tst_archiving.moc"
