// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingFixture.h"

#include "common/StringTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>

// The number in the label is the user's number: the running marker is named Active3 and rows(3)
// reads this user's saved periods, just as priceLookup reads rows(4) for "Ada Berg (4)".
const QString kUser = QStringLiteral("Zore Vedu (3)");
const QString kClient = QStringLiteral("Kontor AB (12)");
const QString kTask = QStringLiteral("Konsult (5)");
// A period's entries in the settings store are named by this key, with user, client and task
// joined by ";;", plus a suffix: ";;-S" holds the start, ";;-C" the price, ";;-PS" the start of a
// running pause and ";;-P" the finished pauses.
const QString kKey = kUser + QStringLiteral(";;") + kClient + QStringLiteral(";;") + kTask;

// Qt Test runs each private slot as one test function. A slot ending in _data fills the table of
// rows that its partner reads through QFETCH, and the partner runs once per row.
class TestPeriodEngine : public QObject {
    Q_OBJECT
private slots:
    void stopRoundsToClockMinutes_data();
    void stopRoundsToClockMinutes();
    void pausesAreSubtracted();
    void shortPausedPeriodIsNeverNegative();
    void stopWhilePausedCountsPauseToStop();
    void acrossMidnight();
    void otherUserAndBack();
    void restartShowsPeriodStillCounting();
    void priceLookup_data();
    void priceLookup();
    void priceFromOtherLocale();
    void incompleteSelectionRefused();
    void failedInsertKeepsPeriodOpen();
    void startIsAllOrNothing();
    void staleLabelsStillStoppable();
    void stalePausedPeriodReachedByJump();
    void discardRemovesOnlyThatPeriod();
    void unreadableStartGoesIdle();
    void todayTotalFollowsCorrections();
    void wrongPasswordGoesBackToNone();
    void pausedRestoreShowsTodayPlusWorked();
    void todayTotalExcludesMidnightStart();
    void daylightSavingCountsRealTime();
    void emptyDatabaseGetsTablesWhenConfirmed_data();
    void emptyDatabaseGetsTablesWhenConfirmed();
};

// The start is always 10:00:30. The saved end takes the stop's date and minute with the start's
// second, and the worked time counts whole clock minutes between the two, so a stop at 10:05:50 is
// stored as 10:05:30 and counts 5 minutes.
void TestPeriodEngine::stopRoundsToClockMinutes_data()
{
    QTest::addColumn<QTime>("stop");
    QTest::addColumn<QTime>("storedEnd");
    QTest::addColumn<int>("workedMinutes");
    QTest::newRow("10:05:10") << QTime(10, 5, 10) << QTime(10, 5, 30) << 5;
    QTest::newRow("10:05:50") << QTime(10, 5, 50) << QTime(10, 5, 30) << 5;
    QTest::newRow("10:00:50") << QTime(10, 0, 50) << QTime(10, 0, 30) << 0;
    // This stop comes only 40 seconds after the start, but the clock minute changed from 10:00 to
    // 10:01, so one minute counts. The 10:00:50 row, 20 seconds in, counts none.
    QTest::newRow("10:01:10") << QTime(10, 1, 10) << QTime(10, 1, 30) << 1;
}

void TestPeriodEngine::stopRoundsToClockMinutes()
{
    QFETCH(QTime, stop);
    QFETCH(QTime, storedEnd);
    QFETCH(int, workedMinutes);
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    // at() sets the fixture's clock to that time on 2026-03-10, the date the comparisons below
    // expect.
    f.at(10, 0, 30);
    m->btnStartStopClick();
    // Tag 1 marks a running period and 0 an idle window; btnPause's Tag marks paused and not
    // paused the same way.
    QCOMPARE(m->btnStartStop.Tag, 1);
    // Starting writes Active plus the user's number, holding the name of the running period's
    // start entry.
    QCOMPARE(RecordingFixture::timeValue(QStringLiteral("Active3")), kKey + QStringLiteral(";;-S"));
    f.clock.set(QDateTime(QDate(2026, 3, 10), stop));
    m->btnStartStopClick();
    QCOMPARE(m->btnStartStop.Tag, 0);
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(DayCount::toQDateTime(rows[0].in), QDateTime(QDate(2026, 3, 10), QTime(10, 0, 30)));
    QCOMPARE(DayCount::toQDateTime(rows[0].out), QDateTime(QDate(2026, 3, 10), storedEnd));
    QCOMPARE(secondsOf(rows[0].total), qint64(workedMinutes) * 60);
    // 650,5 is the price stored for this user, client and task, read with a comma as the decimal
    // separator (see the first priceLookup row).
    QCOMPARE(rows[0].price, 650.5);
    QVERIFY(!rows[0].aktiv);
    // A stop that saves its row leaves no period entries in the store.
    QVERIFY(RecordingFixture::timeNames().isEmpty());
}

void TestPeriodEngine::pausesAreSubtracted()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    // Start at 9:00, pauses from 9:30 to 9:40 and from 10:00 to 10:05, tick at 10:20: 80 minutes
    // less the 15 paused shows 01:05:00, and the saved row holds those 15 and 65 minutes.
    f.at(9, 0, 0);
    m->btnStartStopClick();
    f.at(9, 30, 0);
    m->btnPauseClick(); // 10 minutes
    QCOMPARE(m->btnPause.Tag, 1);
    QCOMPARE(m->Caption, Str(TextId::StatusPaused));
    // While paused, no Active marker is stored.
    QVERIFY(RecordingFixture::timeValue(QStringLiteral("Active3")) == QStringLiteral("<missing>"));
    f.at(9, 40, 0);
    m->btnPauseClick();
    QCOMPARE(m->btnPause.Tag, 0);
    // The ended pause's 600 seconds are now part of PauseTotal.
    QCOMPARE(secondsOf(m->PauseTotal), qint64(600));
    f.at(10, 0, 0);
    m->btnPauseClick(); // 5 minutes
    f.at(10, 5, 0);
    m->btnPauseClick();
    f.at(10, 20, 0);
    // The timer tick is what recomputes lblCurrent from the clock.
    m->tmrKeepCurrentTimer();
    QCOMPARE(m->lblCurrent, QStringLiteral("01:05:00"));
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(secondsOf(rows[0].pause), qint64(15 * 60));
    QCOMPARE(secondsOf(rows[0].total), qint64(65 * 60));
}

void TestPeriodEngine::shortPausedPeriodIsNeverNegative()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(10, 0, 30);
    m->btnStartStopClick();
    f.at(10, 0, 35);
    m->btnPauseClick();
    f.at(10, 0, 45);
    m->btnPauseClick();
    f.at(10, 0, 50);
    m->btnStartStopClick(); // no whole clock minute passed, 10 s paused
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    // The saved period is 0 minutes long; its pause is never longer.
    QCOMPARE(secondsOf(rows[0].pause), qint64(0));
    // The total is 0 too: zero clock minutes less a 10-second pause is held at zero rather than
    // going below it.
    QCOMPARE(secondsOf(rows[0].total), qint64(0));
}

void TestPeriodEngine::stopWhilePausedCountsPauseToStop()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    // A stop while paused closes the pause at the stop: paused from 9:50 to 10:30 is 40 minutes,
    // leaving 90 − 40 = 50 worked.
    f.at(9, 0, 0);
    m->btnStartStopClick();
    f.at(9, 50, 0);
    m->btnPauseClick();
    f.at(10, 30, 0);
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(secondsOf(rows[0].pause), qint64(40 * 60));
    QCOMPARE(secondsOf(rows[0].total), qint64(50 * 60));
    // The stop also clears the paused state and the status text, and removes every entry of the
    // period.
    QCOMPARE(m->btnPause.Tag, 0);
    QCOMPARE(m->Caption, Str(TextId::StatusInactive));
    QVERIFY(RecordingFixture::timeNames().isEmpty());
}

void TestPeriodEngine::acrossMidnight()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(23, 50, 20);
    m->btnStartStopClick();
    // The fourth argument moves the clock one day on, to 2026-03-11, as the stored end below
    // shows.
    f.at(0, 20, 5, 1);
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    // The stop's date and minute with the start's second: the 30 clock minutes 23:51 ... 00:20.
    QCOMPARE(DayCount::toQDateTime(rows[0].out), QDateTime(QDate(2026, 3, 11), QTime(0, 20, 20)));
    QCOMPARE(secondsOf(rows[0].total), qint64(30 * 60));
}

void TestPeriodEngine::otherUserAndBack()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(9, 0, 0);
    m->btnStartStopClick();
    f.at(9, 10, 0);
    m->btnPauseClick();
    f.at(9, 15, 0);
    m->btnPauseClick();
    // While a period runs, the client list is locked; it is enabled again once the window goes
    // idle.
    QVERIFY(!m->cbUppdragsgivare.enabled);
    f.at(9, 30, 0);
    // Choosing another user at 9:30 sets the window idle without stopping the period, which stays
    // in the store and keeps counting.
    RecordingFixture::choose(*m, QStringLiteral("Ada Berg (4)"), QString(), QString());
    QCOMPARE(m->btnStartStop.Tag, 0);
    QCOMPARE(m->lblCurrent, QStringLiteral("00:00:00"));
    QVERIFY(m->cbUppdragsgivare.enabled);
    f.at(9, 40, 0);
    // Back to the first user at 9:40, the running period is found again and restores its client,
    // task, start and its 5-minute pause.
    RecordingFixture::choose(*m, kUser, QString(), QString());
    QCOMPARE(m->btnStartStop.Tag, 1);
    QCOMPARE(m->btnPause.Tag, 0);
    QCOMPARE(m->cbUppdragsgivare.text(), kClient);
    QCOMPARE(m->cbProjekt.text(), kTask);
    QCOMPARE(DayCount::toQDateTime(m->StartTime), QDateTime(QDate(2026, 3, 10), QTime(9, 0, 0)));
    QCOMPARE(secondsOf(m->PauseTotal), qint64(300));
    // 9:00 to 9:40 is 40 minutes less the 5-minute pause, so the time spent on the other user
    // still counts.
    QCOMPARE(m->lblCurrent, QStringLiteral("00:35:00"));
}

void TestPeriodEngine::restartShowsPeriodStillCounting()
{
    RecordingFixture f;
    {
        auto m = f.startProgram();
        RecordingFixture::choose(*m, kUser, kClient, kTask);
        f.at(9, 0, 0);
        m->btnStartStopClick();
        m->NoteChanged(QStringLiteral("rad ett\nrad två"));
    } // the program ends without stopping anything
    f.at(10, 0, 0);
    // A new program at 10:00 reads the stored period back: its user, its running state, one hour
    // elapsed and the note with its line break.
    auto m = f.startProgram();
    QCOMPARE(m->cbCurrentUser.text(), kUser);
    QCOMPARE(m->btnStartStop.Tag, 1);
    QCOMPARE(m->lblCurrent, QStringLiteral("01:00:00"));
    QCOMPARE(m->noteText, QStringLiteral("rad ett\nrad två"));
    m->btnStartStopClick();
    // value(0) yields an empty row if nothing was saved, so the comparison fails instead of
    // reading out of range.
    QCOMPARE(f.rows(3).value(0).note, QStringLiteral("rad ett\nrad två"));
}

void TestPeriodEngine::priceLookup_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("storedPrice");
    QTest::addColumn<double>("savedPrice");
    QTest::addColumn<int>("messages"); // a price that cannot be read is named, never silently 0
    // storedPrice is the text put in the ;;-C entry at start, unconverted; savedPrice is the
    // number the saved row gets from that text.
    QTest::newRow("per user") << kUser << kClient << kTask << "650,5" << 650.5 << 0;
    // "abc" cannot be read, so 0 is saved and one message names that text.
    QTest::newRow("per user, not a number") << "Ada Berg (4)" << kClient << kTask << "abc" << 0.0 << 1;
    QTest::newRow("per task") << kUser << "Bygg HB (13)"
                              << "Ritning (6)"
                              << "800" << 800.0 << 0;
    // With no price row for this combination the entry holds "0" and nothing is reported.
    QTest::newRow("per task, no price row") << kUser << "Bygg HB (13)" << kTask << "0" << 0.0 << 0;
    QTest::newRow("per user, no price row") << kUser << "Tomt AB (14)" << kTask << "0" << 0.0 << 0;
}

void TestPeriodEngine::priceLookup()
{
    QFETCH(QString, user);
    QFETCH(QString, client);
    QFETCH(QString, task);
    QFETCH(QString, storedPrice);
    QFETCH(double, savedPrice);
    QFETCH(int, messages);
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, user, client, task);
    m->btnStartStopClick();
    QCOMPARE(RecordingFixture::timeValue(m->PeriodKey() + QStringLiteral(";;-C")), storedPrice);
    // Two minutes pass, so the stop saves a two-minute row.
    f.clock.advanceSecs(120);
    m->btnStartStopClick();
    // The saved rows are read from the table named by the chosen user's number.
    const int nr = user == kUser ? 3 : 4;
    QCOMPARE(f.rows(nr).value(0).price, savedPrice);
    QCOMPARE(f.ui.messages.size(), messages);
    // The message must carry the unreadable price text itself.
    if (messages)
        QVERIFY(f.ui.messages.last().contains(storedPrice));
}

// A price saved on a machine with the other decimal separator keeps its value.
void TestPeriodEngine::priceFromOtherLocale()
{
    RecordingFixture f;
    {
        // A separate connection edits the price list before the program starts, and it is closed
        // when db leaves the scope.
        TDatabase db(QStringLiteral("setup"));
        f.open(db);
        // 95.5 written with a point must come back as 95.5 with no message, while 650,5 with a
        // comma reads as 650.5, so both separators are accepted.
        RecordingFixture::exec(db, "UPDATE Prislista SET TimKostnad='95.5' WHERE UppgiftORUser='Zore Vedu (3)'");
    }
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    m->btnStartStopClick();
    f.clock.advanceSecs(120);
    m->btnStartStopClick();
    QCOMPARE(f.rows(3).value(0).price, 95.5);
    QVERIFY(f.ui.messages.isEmpty());
}

void TestPeriodEngine::incompleteSelectionRefused()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, QString());
    // Index 0 is the no-selection entry, so the selection lacks a task.
    QCOMPARE(m->cbProjekt.index, 0); // "(Ingen vald)"
    // The start is refused: one StartNotSet message, the window stays idle and no entry is
    // written.
    m->btnStartStopClick();
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::StartNotSet) });
    QCOMPARE(m->btnStartStop.Tag, 0);
    QVERIFY(RecordingFixture::timeNames().isEmpty());
}

void TestPeriodEngine::failedInsertKeepsPeriodOpen()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(9, 0, 0);
    m->btnStartStopClick();
    f.at(9, 30, 0);
    m->btnPauseClick();
    // Renaming the user's table makes the stop's insert fail while the period has been paused
    // since 9:30.
    m->dbMain.execDirect(QStringLiteral("ALTER TABLE \"3\" RENAME TO held"));
    f.at(9, 40, 0);
    m->btnStartStopClick();
    // The failed stop changes nothing: one message, the period still running and paused, its start
    // and its pause start kept.
    QCOMPARE(f.ui.messages.size(), 1);
    QCOMPARE(m->btnStartStop.Tag, 1);
    QCOMPARE(m->btnPause.Tag, 1); // still paused, the pause not closed
    QVERIFY(RecordingFixture::timeValue(kKey + QStringLiteral(";;-S")) != QStringLiteral("<missing>"));
    QVERIFY(RecordingFixture::timeValue(kKey + QStringLiteral(";;-PS")) != QStringLiteral("<missing>"));
    m->dbMain.execDirect(QStringLiteral("ALTER TABLE held RENAME TO \"3\""));
    // The real stop at 9:45 closes the pause there: 9:30 to 9:45 is 15 minutes paused, and 45
    // minutes less 15 gives 30 worked. The failed attempt at 9:40 leaves no mark.
    f.at(9, 45, 0);
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(secondsOf(rows[0].total), qint64(30 * 60));
    QCOMPARE(secondsOf(rows[0].pause), qint64(15 * 60));
}

void TestPeriodEngine::startIsAllOrNothing()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    {
        // The settings store refuses the Active value, as a full disk would refuse a write.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("store"));
        raw.setDatabaseName(RegistryFilePath());
        QVERIFY(raw.open());
        QVERIFY(
            QSqlQuery(raw).exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON vals WHEN NEW.name = 'Active3' "
                                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
        raw.close();
    }
    // removeDatabase runs only after raw has gone out of scope, because Qt warns when a
    // QSqlDatabase for the connection is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("store"));
    // The start then fails as a whole: one message, the window idle, the timer off and no period
    // entry left in the store.
    m->btnStartStopClick();
    QCOMPARE(f.ui.messages.size(), 1);
    QCOMPARE(m->btnStartStop.Tag, 0);
    QVERIFY(!m->timerRunning);
    QVERIFY(RecordingFixture::timeNames().isEmpty());
}

void TestPeriodEngine::staleLabelsStillStoppable()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(9, 0, 0);
    m->btnStartStopClick();
    // The client is renamed and the task deleted while the period runs.
    m->dbMain.execDirect(QStringLiteral("UPDATE Uppdragsgivare SET Namn='Kontor Nya AB' WHERE Nr=12"));
    m->dbMain.execDirect(QStringLiteral("DELETE FROM Arbetsuppgifter WHERE Nr=5"));
    f.at(9, 10, 0);
    // The refresh keeps the running period's labels although the lists have changed, and the saved
    // row still gets client 12 and task 5.
    m->FormShow(); // the refresh the editors run after a change
    QCOMPARE(m->btnStartStop.Tag, 1);
    QCOMPARE(m->cbUppdragsgivare.text(), kClient);
    QCOMPARE(m->cbProjekt.text(), kTask);
    QCOMPARE(m->lblCurrent, QStringLiteral("00:10:00"));
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].client, 12);
    QCOMPARE(rows[0].task, 5);
    QVERIFY(RecordingFixture::timeNames().isEmpty());
}

void TestPeriodEngine::stalePausedPeriodReachedByJump()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(9, 0, 0);
    m->btnStartStopClick();
    f.at(9, 30, 0);
    m->btnPauseClick();
    m->dbMain.execDirect(QStringLiteral("DELETE FROM Arbetsuppgifter WHERE Nr=5"));
    // The period is paused and its task is gone, so the refresh leaves the window idle because the
    // lists cannot show the selection.
    m->FormShow();
    QCOMPARE(m->btnStartStop.Tag, 0); // the lists no longer show its selection
    f.at(9, 40, 0);
    // JumpTo selects the period by its labels and shows it again as running and paused. The stop
    // at 9:50 counts 9:00 to 9:30 as worked and leaves out the 20 paused minutes.
    m->JumpTo(kClient, kTask);
    QCOMPARE(m->cbProjekt.text(), kTask);
    QCOMPARE(m->btnStartStop.Tag, 1);
    QCOMPARE(m->btnPause.Tag, 1);
    f.at(9, 50, 0);
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].task, 5);
    QCOMPARE(secondsOf(rows[0].total), qint64(30 * 60));
    QVERIFY(RecordingFixture::timeNames().isEmpty());
}

// A paused period with a deleted task is reached by the jump and discarded:
// "No" keeps it, "Yes" removes its state and nothing else; nothing is saved.
void TestPeriodEngine::discardRemovesOnlyThatPeriod()
{
    RecordingFixture f;
    auto m = f.startProgram();
    // With nothing running, DiscardPeriod returns false without asking.
    QVERIFY(!m->DiscardPeriod()); // nothing running: no question
    QCOMPARE(f.ui.questions.size(), 0);
    const QString meeting = QStringLiteral("Möte (7)");
    // A second period for task Möte (7) is started at 8:00 and paused at once; it must survive the
    // discard.
    RecordingFixture::choose(*m, kUser, kClient, meeting);
    f.at(8, 0, 0);
    m->btnStartStopClick();
    m->btnPauseClick(); // stays paused throughout
    RecordingFixture::choose(*m, QString(), kClient, kTask);
    f.at(9, 0, 0);
    m->btnStartStopClick();
    m->NoteChanged(QStringLiteral("started by mistake"));
    f.at(9, 30, 0);
    m->btnPauseClick();
    // The Konsult period is paused at 9:30, its task is deleted, and JumpTo reaches it again.
    m->dbMain.execDirect(QStringLiteral("DELETE FROM Arbetsuppgifter WHERE Nr=5"));
    m->FormShow();
    m->JumpTo(kClient, kTask);
    QCOMPARE(m->btnStartStop.Tag, 1);
    const QStringList before = RecordingFixture::timeNames();

    // Answer No: DiscardPeriod returns false and the store keeps exactly the names it had.
    f.ui.answer = false;
    QVERIFY(!m->DiscardPeriod());
    QCOMPARE(f.ui.lastDefault, MainUi::DefaultNo); // Enter keeps the period
    QCOMPARE(RecordingFixture::timeNames(), before);
    QCOMPARE(m->btnStartStop.Tag, 1);

    // Answer Yes: a second question, the window idle, the note cleared and only the four entries
    // of the Möte period left; no row is saved.
    f.ui.answer = true;
    QVERIFY(m->DiscardPeriod());
    QCOMPARE(f.ui.questions.size(), 2);
    QCOMPARE(m->btnStartStop.Tag, 0);
    QCOMPARE(m->btnPause.Tag, 0);
    QVERIFY(m->cbUppdragsgivare.enabled);
    QVERIFY(m->noteText.isEmpty());
    const QString meetingKey = kUser + QStringLiteral(";;") + kClient + QStringLiteral(";;") + meeting;
    QStringList left = RecordingFixture::timeNames();
    left.sort();
    QCOMPARE(left,
        (QStringList { meetingKey + QStringLiteral(";;-C"), meetingKey + QStringLiteral(";;-P"),
            meetingKey + QStringLiteral(";;-PS"), meetingKey + QStringLiteral(";;-S") }));
    QVERIFY(f.rows(3).isEmpty());
}

void TestPeriodEngine::unreadableStartGoesIdle()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    m->btnStartStopClick();
    {
        auto reg = NewRegistry();
        // The start entry is overwritten with text that is not a time.
        QVERIFY(reg->OpenKey(Keys::Time, true));
        QVERIFY(reg->WriteString(kKey + QStringLiteral(";;-S"), QStringLiteral("not a time")));
    }
    const QStringList before = RecordingFixture::timeNames();
    // The stop then cannot compute the period: one message, the window idle, the store unchanged
    // and no row saved.
    m->btnStartStopClick();
    QCOMPARE(f.ui.messages.size(), 1);
    QCOMPARE(m->btnStartStop.Tag, 0);
    QVERIFY(!m->timerRunning);
    QVERIFY(m->cbUppdragsgivare.enabled);
    QCOMPARE(RecordingFixture::timeNames(), before);
    QVERIFY(f.rows(3).isEmpty());
}

// A saved period corrected elsewhere: the main window's total follows, idle
// at once and while running at the next tick.
void TestPeriodEngine::todayTotalFollowsCorrections()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    f.at(8, 0, 0);
    m->btnStartStopClick();
    f.at(8, 30, 0);
    m->btnStartStopClick();
    f.at(8, 40, 0);
    // At 8:40 the total shows the 30 saved minutes.
    m->RefreshTodayTotal();
    QCOMPARE(m->lblTotal, QStringLiteral("00:30:00"));
    // TotalTid holds a fraction of a day, so 1.0 / 24 is one hour and the total shows 01:00:00.
    m->dbMain.execDirect(QStringLiteral("UPDATE \"3\" SET TotalTid = 1.0 / 24"));
    m->RefreshTodayTotal();
    QCOMPARE(m->lblTotal, QStringLiteral("01:00:00"));
    // Started again at 8:40 and read at 8:50: the corrected two hours plus 10 running minutes give
    // 02:10:00.
    m->btnStartStopClick();
    f.at(8, 50, 0);
    m->dbMain.execDirect(QStringLiteral("UPDATE \"3\" SET TotalTid = 2.0 / 24"));
    m->RefreshTodayTotal();
    QCOMPARE(m->lblTotal, QStringLiteral("02:10:00"));
}

void TestPeriodEngine::wrongPasswordGoesBackToNone()
{
    RecordingFixture f;
    {
        TDatabase db(QStringLiteral("pw"));
        f.open(db);
        // User 4 gets a password; the fixture's passwordAnswer decides what is entered for it.
        db.execDirect(QStringLiteral("UPDATE Users SET psw='x' WHERE Nr=4"));
    }
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, QString(), QString());
    // Choosing kUser asks no password.
    QCOMPARE(f.ui.passwordAsked, 0);
    // With answer 0 the password is refused: one WrongPassword message, the list back at index 0
    // and the label set to the none text.
    f.ui.passwordAnswer = 0;
    m->cbCurrentUser.index = m->cbCurrentUser.items.indexOf(QStringLiteral("Ada Berg (4)"));
    m->cbCurrentUserChange();
    QCOMPARE(f.ui.passwordAsked, 1);
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::WrongPassword) });
    QCOMPARE(m->cbCurrentUser.index, 0);
    QCOMPARE(m->lblCurrentUser, Str(TextId::NoneLabel));
    // With answer 1 the same choice goes through and CurrentUserNr becomes "4".
    f.ui.passwordAnswer = 1;
    m->cbCurrentUser.index = m->cbCurrentUser.items.indexOf(QStringLiteral("Ada Berg (4)"));
    m->cbCurrentUserChange();
    QCOMPARE(m->lblCurrentUser, QStringLiteral("Ada Berg (4)"));
    QCOMPARE(m->CurrentUserNr, QStringLiteral("4"));
}

void TestPeriodEngine::pausedRestoreShowsTodayPlusWorked()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    // 8:00 to 8:30 is saved first, so today's total starts at 30 minutes.
    f.at(8, 0, 0);
    m->btnStartStopClick();
    f.at(8, 30, 0);
    m->btnStartStopClick(); // 30 minutes saved today
    RecordingFixture::choose(*m, QString(), kClient, QStringLiteral("Möte (7)"));
    QCOMPARE(m->lblTotal, QStringLiteral("00:30:00"));
    f.at(9, 0, 0);
    // The Möte period runs from 9:00 to 9:20 and is then paused with a note.
    m->btnStartStopClick();
    m->NoteChanged(QStringLiteral("kund ringde"));
    f.at(9, 20, 0);
    m->btnPauseClick();
    RecordingFixture::choose(*m, QString(), kClient, kTask); // another selection: idle
    QVERIFY(m->noteText.isEmpty());
    QCOMPARE(m->btnStartStop.Tag, 0);
    f.at(9, 50, 0);
    // Back to Möte at 9:50: still paused, it shows its 20 worked minutes, and today's total is 30
    // saved plus 20, which gives 50 minutes.
    RecordingFixture::choose(*m, QString(), kClient, QStringLiteral("Möte (7)"));
    QCOMPARE(m->btnStartStop.Tag, 1);
    QCOMPARE(m->btnPause.Tag, 1);
    QCOMPARE(m->lblCurrent, QStringLiteral("00:20:00"));
    QCOMPARE(m->lblTotal, QStringLiteral("00:50:00"));
    f.at(10, 0, 0);
    m->btnPauseClick(); // resume: the whole 40 minutes were a pause
    QCOMPARE(secondsOf(m->PauseTotal), qint64(40 * 60));
    // The note came back with the period; typing goes on from it.
    QCOMPARE(m->StoredNote(), QStringLiteral("kund ringde"));
    QCOMPARE(m->noteText, QStringLiteral("kund ringde"));
    // Typing appends to the restored note, and the stop saves the whole note with the row.
    m->NoteChanged(m->noteText + QStringLiteral(" igen"));
    m->btnStartStopClick();
    QCOMPARE(f.rows(3).last().note, QStringLiteral("kund ringde igen"));
}

void TestPeriodEngine::todayTotalExcludesMidnightStart()
{
    RecordingFixture f;
    {
        TDatabase db(QStringLiteral("seed"));
        f.open(db);
        // Three rows are written directly into user 3's table, with times given as DayTime values.
        TQuery q(db);
        q.SetSQL(QStringLiteral("INSERT INTO \"3\" (DatumTidIn, TotalTid, Aktiv) VALUES (:P1, :P2, :P3)"));
        const DayTime today = DayCount::fromDate(QDate(2026, 3, 10));
        // The first row starts exactly at midnight and lasts 60 minutes.
        q.ParamDateTime(QStringLiteral("P1"), today);
        q.ParamDateTime(QStringLiteral("P2"), minutes(60));
        q.ParamBool(QStringLiteral("P3"), false);
        q.ExecSQL();
        // The second row starts at 00:01 and lasts 25 minutes.
        q.ParamDateTime(QStringLiteral("P1"), today + minutes(1));
        q.ParamDateTime(QStringLiteral("P2"), minutes(25));
        q.ExecSQL();
        // The third row starts at 23:55 the day before and lasts 7 minutes.
        q.ParamDateTime(QStringLiteral("P1"), today - minutes(5));
        q.ParamDateTime(QStringLiteral("P2"), minutes(7));
        q.ExecSQL();
    }
    auto m = f.startProgram();
    // Only the 00:01 row counts, for 25 minutes: neither the row starting exactly at midnight nor
    // the one from the day before is included.
    QCOMPARE(secondsOf(m->GetTodayTotal(QStringLiteral("3"))), qint64(25 * 60));
}

void TestPeriodEngine::daylightSavingCountsRealTime()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kClient, kTask);
    // Clocks go forward at 02:00 on 2026-03-29 in Stockholm.
    f.clock.set(QDateTime(QDate(2026, 3, 29), QTime(1, 50, 0)));
    // 1:50 to 3:10 on the wall clock looks like 80 minutes, but an hour is skipped, so 20 real
    // minutes are shown and saved, and the end keeps its local 03:10.
    m->btnStartStopClick();
    f.clock.set(QDateTime(QDate(2026, 3, 29), QTime(3, 10, 0)));
    m->tmrKeepCurrentTimer();
    QCOMPARE(m->lblCurrent, QStringLiteral("00:20:00"));
    m->btnStartStopClick();
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(DayCount::toQDateTime(rows[0].out), QDateTime(QDate(2026, 3, 29), QTime(3, 10, 0)));
    QCOMPARE(secondsOf(rows[0].total), qint64(20 * 60));
}

void TestPeriodEngine::emptyDatabaseGetsTablesWhenConfirmed_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestPeriodEngine::emptyDatabaseGetsTablesWhenConfirmed()
{
    QFETCH(bool, confirm);
    RecordingFixture f;
    // A SQLite file holding only an unrelated table, so the program's own tables are missing.
    const QString empty = f.dir.filePath(QStringLiteral("empty.db"));
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(empty);
        QVERIFY(raw.open());
        QSqlQuery(raw).exec(QStringLiteral("CREATE TABLE other (x INTEGER)"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        // The settings point the program at that file.
        reg->WriteString(Val::dbPath, empty);
    }
    f.ui.answer = confirm;
    // The object is built directly and FormCreate is called by hand, so its return value can be
    // checked.
    MainLogic m(f.ui, f.clock);
    // The single question is answered by confirm. Yes creates the tables and the connection check
    // passes; no leaves the connection failing with a message that starts with CouldNotConnect.
    QCOMPARE(m.FormCreate(), confirm);
    QCOMPARE(f.ui.questions.size(), 1);
    QCOMPARE(m.CheckConnection(), confirm);
    if (!confirm)
        QVERIFY(f.ui.messages.value(0).startsWith(Str(TextId::CouldNotConnect)));
}

int main(int argc, char **argv)
{
    // Fixed zone with a daylight-saving change, whatever the machine runs in.
    qputenv("TZ", "Europe/Stockholm");
    // TZ is set before the application object exists, so every local time in the tests is read in
    // that zone.
    QCoreApplication app(argc, argv);
    TestPeriodEngine t;
    // qExec runs every slot of t and returns the number of failed tests.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_periodengine.moc"
