// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded time is never lost, merged or falsified: stops interrupted at any
// point, a settings store or database that refuses writes, clocks that jump,
// absurd stored values and registers renamed elsewhere.
#include "RecordingFixture.h"

#include "recording/PausedPeriods.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
const QString kUser = QStringLiteral("Zore Vedu (3)");
const QString kClient = QStringLiteral("Kontor AB (12)");
const QString kTask = QStringLiteral("Konsult (5)");
const QString kKey = kUser + QStringLiteral(";;") + kClient + QStringLiteral(";;") + kTask;

// Runs statements on a SQLite file behind the program's back: triggers that
// refuse writes as a full disk or a read-only file would.
void sqlOn(const QString &file, const QStringList &statements)
{
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(file);
        QVERIFY(raw.open());
        for (const QString &sql : statements)
            QVERIFY2(QSqlQuery(raw).exec(sql), qPrintable(sql));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

QString refuse(const QString &when) // a trigger that refuses a write to a table
{
    return QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(when);
}
const QString kAllow = QStringLiteral("DROP TRIGGER refuse");

void writeTime(const QString &name, const QString &value)
{
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Time, true));
    QVERIFY(reg->WriteString(name, value));
}
} // namespace

class TestRecordedTime : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    void periodsInOneSecondStayApart();
    void stopInterruptedSavesOnce_data();
    void stopInterruptedSavesOnce();
    void refusedStoreWritesAreShown_data();
    void refusedStoreWritesAreShown();
    void clockSetBackWhileRunning_data();
    void clockSetBackWhileRunning();
    void absurdStoredTimes_data();
    void absurdStoredTimes();
    void separatorInsideNames();
    void renamedElsewhereStillReachable();
    void unreadablePasswordRefusesUser();
    void lostConnectionIsMadeAgain();
};

// Start, stop and start again within one clock second, then two minutes of
// work: two rows, never one taken for the other.
void TestRecordedTime::periodsInOneSecondStayApart()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(10, 0, 30);
    m->btnStartStopClick();
    m->btnStartStopClick();
    m->btnStartStopClick();
    QCOMPARE(m->btnStartStop.Tag, 1);
    f.at(10, 2, 40);
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(secondsOf(rows[0].total), qint64(0));
    QCOMPARE(secondsOf(rows[1].total), qint64(120));
    QCOMPARE(rows[0].in, rows[1].in);
    QVERIFY(RecordingFixture::timeNames().isEmpty());
    QVERIFY(f.ui.messages.isEmpty());
}

// A stop cut off after its mark (the insert refused, as by a crash before it)
// or after the insert (the store's clean-up refused, as by a crash before it):
// the next start of the program finishes it with the first stop's times, and
// exactly one row exists.
void TestRecordedTime::stopInterruptedSavesOnce_data()
{
    QTest::addColumn<bool>("insertRefused");
    QTest::newRow("before the insert") << true;
    QTest::newRow("after the insert") << false;
}

void TestRecordedTime::stopInterruptedSavesOnce()
{
    QFETCH(bool, insertRefused);
    RecordingFixture f;
    {
        auto m = f.startProgram();
        RecordingFixture::choose(*m, kUser, kClient, kTask);
        f.at(9, 0, 0);
        m->btnStartStopClick();
        if (insertRefused)
            sqlOn(f.dbFile, { refuse(QStringLiteral("BEFORE INSERT ON \"3\"")) });
        else
            sqlOn(RegistryFilePath(), { refuse(QStringLiteral("BEFORE DELETE ON vals")) });
        f.at(9, 20, 0);
        m->btnStartStopClick();
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.rows(3).size(), insertRefused ? 0 : 1);
        QVERIFY(RecordingFixture::timeNames().contains(kKey + QStringLiteral(";;-S")));
        sqlOn(insertRefused ? f.dbFile : RegistryFilePath(), { kAllow });
    } // the program dies here
    f.at(9, 45, 0);
    auto again = f.startProgram();
    QCOMPARE(again->btnStartStop.Tag, 0);
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(secondsOf(rows[0].total), qint64(20 * 60));
    QCOMPARE(DayCount::toQDateTime(rows[0].out), QDateTime(QDate(2026, 3, 10), QTime(9, 20, 0)));
    QVERIFY(RecordingFixture::timeNames().isEmpty());
    QCOMPARE(again->lblTotal, QStringLiteral("00:20:00")); // counted once
}

// Every write of the period engine is checked: the user is told, and the
// window and the store stay as they were. After the store is writable again
// the period is saved once with its true times.
void TestRecordedTime::refusedStoreWritesAreShown_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("stop") << QStringLiteral("stop");
    QTest::newRow("pause") << QStringLiteral("pause");
    QTest::newRow("resume") << QStringLiteral("resume");
}

void TestRecordedTime::refusedStoreWritesAreShown()
{
    QFETCH(QString, action);
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(9, 0, 0);
    m->btnStartStopClick();
    if (action == QLatin1String("resume")) {
        f.at(9, 10, 0);
        m->btnPauseClick();
    }
    const int pausedBefore = m->btnPause.Tag;
    const QStringList before = RecordingFixture::timeNames();
    sqlOn(RegistryFilePath(),
        { refuse(QStringLiteral("BEFORE INSERT ON vals")),
            QStringLiteral(
                "CREATE TRIGGER refuse2 BEFORE UPDATE ON vals BEGIN SELECT RAISE(ABORT, 'disk full'); END") });
    f.at(9, 30, 0);
    if (action == QLatin1String("stop"))
        m->btnStartStopClick();
    else
        m->btnPauseClick();
    QCOMPARE(f.ui.messages.size(), 1);
    QCOMPARE(m->btnStartStop.Tag, 1);
    QCOMPARE(m->btnPause.Tag, pausedBefore);
    QCOMPARE(RecordingFixture::timeNames(), before);
    QCOMPARE(f.rows(3).size(), 0);

    sqlOn(RegistryFilePath(), { kAllow, QStringLiteral("DROP TRIGGER refuse2") });
    f.at(10, 0, 0);
    auto again = f.startProgram(); // a restart shows what the store holds
    RecordingFixture::choose(*again, QString(), kClient, kTask);
    QCOMPARE(again->btnStartStop.Tag, 1);
    QCOMPARE(again->btnPause.Tag, pausedBefore);
    again->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    // Paused from 9:10 for the resume case, through the stop at 10:00.
    const qint64 pause = action == QLatin1String("resume") ? 50 * 60 : 0;
    QCOMPARE(secondsOf(rows[0].pause), pause);
    QCOMPARE(secondsOf(rows[0].total), 60 * 60 - pause);
}

// The clock set back behind the start of a running period: the user is
// asked once; either way nothing negative is shown or saved.
void TestRecordedTime::clockSetBackWhileRunning_data()
{
    QTest::addColumn<bool>("countFromNow");
    QTest::addColumn<qint64>("savedSeconds");
    QTest::newRow("count from now") << true << qint64(5 * 60);
    QTest::newRow("keep the start") << false << qint64(0);
}

void TestRecordedTime::clockSetBackWhileRunning()
{
    QFETCH(bool, countFromNow);
    QFETCH(qint64, savedSeconds);
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(10, 0, 30);
    m->btnStartStopClick();
    f.at(9, 50, 33); // an NTP step back
    f.ui.answer = countFromNow;
    m->tmrKeepCurrentTimer();
    m->tmrKeepCurrentTimer();
    QCOMPARE(f.ui.questions.size(), 1);
    QCOMPARE(m->lblCurrent, QStringLiteral("00:00:00"));
    f.at(9, 55, 40);
    m->tmrKeepCurrentTimer();
    QVERIFY(!m->lblCurrent.contains(QLatin1Char('-')));
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].out >= rows[0].in);
    QCOMPARE(secondsOf(rows[0].total), savedSeconds);
    QCOMPARE(secondsOf(rows[0].pause), qint64(0));
}

// Stored values no clock could have written: a start before day zero is
// unreadable; a start far ahead is asked about; a pause before the start or
// a negative finished pause never makes a negative or too long pause.
void TestRecordedTime::absurdStoredTimes_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pauses");
    QTest::addColumn<QString>("pauseStart");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("questions");
    QTest::newRow("start in year 1") << QStringLiteral("0001-01-01 10:00:00") << QString() << QString() << 0 << 0;
    QTest::newRow("start in 2999") << QStringLiteral("2999-01-01 10:00:00") << QString() << QString() << 1 << 1;
    QTest::newRow("pause started before the start")
        << QStringLiteral("2026-03-10 09:00:00") << QString() << QStringLiteral("2026-03-09 09:00:00") << 1 << 0;
    QTest::newRow("negative finished pause")
        << QStringLiteral("2026-03-10 09:00:00") << QStringLiteral("1899-12-29 23:00:00") << QString() << 1 << 0;
}

void TestRecordedTime::absurdStoredTimes()
{
    QFETCH(QString, start);
    QFETCH(QString, pauses);
    QFETCH(QString, pauseStart);
    QFETCH(int, rows);
    QFETCH(int, questions);
    RecordingFixture f;
    f.ui.answer = false; // keep what is stored
    writeTime(kKey + QStringLiteral(";;-S"), start);
    writeTime(kKey + QStringLiteral(";;-C"), QStringLiteral("100"));
    if (!pauses.isEmpty())
        writeTime(kKey + QStringLiteral(";;-P"), pauses);
    if (pauseStart.isEmpty())
        writeTime(QStringLiteral("Active3"), kKey + QStringLiteral(";;-S"));
    else
        writeTime(kKey + QStringLiteral(";;-PS"), pauseStart);
    f.at(10, 0, 0);
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    QCOMPARE(f.ui.questions.size(), questions);
    QVERIFY(!m->lblCurrent.contains(QLatin1Char('-')));
    m->btnStartStopClick();
    const auto saved = f.rows(3);
    QCOMPARE(saved.size(), rows);
    for (const SavedRow &r : saved) {
        QVERIFY(r.out >= r.in);
        QVERIFY(r.pause >= 0);
        QVERIFY(r.total >= 0);
        QVERIFY(secondsOf(r.pause) <= secondsOf(r.out - r.in));
    }
}

// A client named with the separator of the period's value names: the row
// gets the numbers of the lists' labels.
void TestRecordedTime::separatorInsideNames()
{
    RecordingFixture f;
    {
        TDatabase db(QStringLiteral("setup"));
        f.open(db);
        RecordingFixture::exec(db, "INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (15, 'A;;B', 0)");
    }
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, QStringLiteral("A;;B (15)"), kTask);
    f.at(9, 0, 0);
    m->btnStartStopClick();
    f.at(9, 5, 0);
    m->btnPauseClick();
    RecordingFixture::choose(*m, QString(), kClient, kTask); // away and back
    RecordingFixture::choose(*m, QString(), QStringLiteral("A;;B (15)"), kTask);
    QCOMPARE(m->btnPause.Tag, 1);
    m->btnPauseClick();
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].client, 15);
    QCOMPARE(rows[0].task, 5);
    QVERIFY(RecordingFixture::timeNames().isEmpty());
}

// The user renamed by another installation sharing the database: the paused
// period is still listed, shown and stopped.
void TestRecordedTime::renamedElsewhereStillReachable()
{
    RecordingFixture f;
    {
        auto m = f.startProgram();
        RecordingFixture::choose(*m, kUser, kClient, kTask);
        f.at(9, 0, 0);
        m->btnStartStopClick();
        f.at(9, 30, 0);
        m->btnPauseClick();
        m->dbMain.execDirect(QStringLiteral("UPDATE Users SET Fornamn='Zora', FullNamn='Zora Vedu' WHERE Nr=3"));
    }
    f.at(9, 40, 0);
    auto m = f.startProgram();
    const QString renamed = QStringLiteral("Zora Vedu (3)");
    QCOMPARE(m->cbCurrentUser.text(), renamed);
    QCOMPARE(PausedPeriods::find(RecordingFixture::timeNames(), renamed).size(), 1);
    RecordingFixture::choose(*m, QString(), kClient, kTask);
    QCOMPARE(m->btnStartStop.Tag, 1);
    QCOMPARE(m->btnPause.Tag, 1);
    f.at(9, 50, 0);
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(secondsOf(rows[0].total), qint64(30 * 60));
    QVERIFY(RecordingFixture::timeNames().isEmpty());
}

// A password that cannot be read keeps the user unchosen, as a wrong one does.
void TestRecordedTime::unreadablePasswordRefusesUser()
{
    RecordingFixture f;
    auto m = f.startProgram();
    m->dbMain.execDirect(QStringLiteral("ALTER TABLE Users RENAME COLUMN psw TO gone"));
    RecordingFixture::choose(*m, QString(), QString(), QString());
    m->cbCurrentUser.index = m->cbCurrentUser.items.indexOf(QStringLiteral("Ada Berg (4)"));
    m->cbCurrentUserChange();
    QCOMPARE(m->cbCurrentUser.index, 0);
    QCOMPARE(f.ui.passwordAsked, 0);
    QCOMPARE(f.ui.messages.size(), 1);
}

// The connection closed under the program (a server restart): the next stop
// connects again by itself and saves the period.
void TestRecordedTime::lostConnectionIsMadeAgain()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(9, 0, 0);
    m->btnStartStopClick();
    m->dbMain.handle().close();
    f.at(9, 10, 0);
    m->btnStartStopClick();
    QCOMPARE(f.ui.messages, QStringList());
    QCOMPARE(f.rows(3).size(), 1);
    QCOMPARE(m->btnStartStop.Tag, 0);
}

QTEST_GUILESS_MAIN(TestRecordedTime)
#include "tst_recordedtime.moc"
