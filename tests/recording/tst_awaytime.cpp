// SPDX-License-Identifier: GPL-3.0-or-later
// Away time: a fake clock, a fake monotonic clock and a fake idle source drive
// the decisions; the answers go through the period engine into the database.
#include "RecordingFixture.h"

#include "recording/AwayTime.h"

namespace {
const QString kUser = QStringLiteral("Zore Vedu (3)");
const QString kClient = QStringLiteral("Kontor AB (12)");
const QString kTask = QStringLiteral("Konsult (5)");
// Joined with ";;" in the same form as span->periodKey; the tests append ";;-P" and ";;-S" to it
// to read the stored pause and start values.
const QString kKey = kUser + QStringLiteral(";;") + kClient + QStringLiteral(";;") + kTask;

QDateTime at(int h, int m, int s, int day = 0)
{
    return QDateTime(QDate(2026, 3, 10).addDays(day), QTime(h, m, s));
}
DayTime dayTime(const QDateTime &t)
{
    return DayCount::fromQDateTime(t);
}
QDateTime asDateTime(DayTime t)
{
    return DayCount::toQDateTime(t);
}
} // namespace

// Needed so AwayAnswer can be used as a QTest data column.
Q_DECLARE_METATYPE(AwayAnswer)

// A started period of Zore Vedu with the watcher beside it. Each look() moves
// both clocks as a machine that stays awake would, and polls.
struct AwayFixture : RecordingFixture {
    // Declared before away, so both clocks and the idle source are constructed before away takes
    // them.
    FakeMonotonicClock mono;
    FakeIdleSource idle;
    AwayTime away { clock, mono, &idle };
    std::unique_ptr<MainLogic> m;

    void start(const QDateTime &t)
    {
        // The entries are chosen before the clock is set, so the period starts exactly at t; Tag 1
        // is the started state that shown() tests for.
        m = startProgram();
        choose(*m, kUser, kClient, kTask);
        clock.set(t);
        m->btnStartStopClick();
        QCOMPARE(m->btnStartStop.Tag, 1);
    }
    ShownPeriod shown() const
    {
        // The period counts as running only while started and not paused.
        return { m->btnStartStop.Tag == 1 && m->btnPause.Tag == 0, m->PeriodKey(), m->StartTime, m->PauseTotal };
    }
    std::optional<AwaySpan> look(const QDateTime &t, qint64 idleSeconds)
    {
        // The monotonic clock moves by the same milliseconds as the wall clock, so no sleep shows
        // up; the idle source is read in milliseconds.
        mono.now += clock.now().msecsTo(t);
        clock.set(t);
        idle.idle = idleSeconds * 1000;
        return away.poll(shown());
    }
    void stopAt(const QDateTime &t)
    {
        clock.set(t);
        m->btnStartStopClick();
    }
};

class TestAwayTime : public QObject {
    Q_OBJECT
private slots:
    void idleAnswersGiveRows_data();
    void idleAnswersGiveRows();
    void shortOrSwitchedOffIdleNotAsked_data();
    void shortOrSwitchedOffIdleNotAsked();
    void idleCountsOnlyFromPeriodStart();
    void sleepToldBySystem();
    void sleepSeenByClockJump();
    void forgottenPeriods_data();
    void forgottenPeriods();
    void answerForAnotherPeriodChangesNothing();
    void pauseOutsidePeriodRefused();
    void settingsStoredAndBounded();
};

void TestAwayTime::idleAnswersGiveRows_data()
{
    QTest::addColumn<AwayAnswer>("answer");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<int>("workedMinutes");
    // Worked plus pause always gives the stretch from 10:00:30 to the end: 60 + 0, 45 + 15, or 5 +
    // 0 minutes when the period stops at 10:05:30.
    QTest::addColumn<int>("pauseMinutes");
    // Idle 10:05:30 to 10:20:30; the period is stopped with the button at 11:00:30.
    QTest::newRow("keep") << AwayAnswer::Keep << at(11, 0, 30) << 60 << 0;
    QTest::newRow("count as pause") << AwayAnswer::CountAsPause << at(11, 0, 30) << 45 << 15;
    QTest::newRow("stop where it began") << AwayAnswer::StopAtStart << at(10, 5, 30) << 5 << 0;
}

void TestAwayTime::idleAnswersGiveRows()
{
    QFETCH(AwayAnswer, answer);
    QFETCH(QDateTime, end);
    QFETCH(int, workedMinutes);
    QFETCH(int, pauseMinutes);
    AwayFixture f;
    f.start(at(10, 0, 30));
    QVERIFY(!f.look(at(10, 5, 30), 0));
    // 10:15:35 minus 605 seconds is 10:05:30; at 10:20:25, 895 seconds leads back to the same
    // moment. A span comes only once idle drops to 0.
    QVERIFY(!f.look(at(10, 15, 35), 605)); // away since 10:05:30; not back yet
    QVERIFY(!f.look(at(10, 20, 25), 895));
    const auto span = f.look(at(10, 20, 30), 0);
    QVERIFY(span);
    QCOMPARE(span->kind, AwayKind::Idle);
    QCOMPARE(asDateTime(span->from), at(10, 5, 30));
    QCOMPARE(asDateTime(span->to), at(10, 20, 30));
    QCOMPARE(span->periodKey, kKey);

    QVERIFY(f.away.apply(*f.m, *span, answer));
    QVERIFY(f.ui.messages.isEmpty());
    // While the period runs, the pause is kept in the registry under the period key with ";;-P".
    if (answer == AwayAnswer::CountAsPause) {
        QCOMPARE(secondsOf(f.m->PauseTotal), 15 * 60);
        QCOMPARE(RecordingFixture::timeValue(kKey + QStringLiteral(";;-P")),
            DayCount::dateTimeText(DayCount::fromSeconds(15 * 60)));
    }
    // StopAtStart has already stopped the period at 10:05:30, so only the other answers need the
    // button.
    if (answer != AwayAnswer::StopAtStart)
        f.stopAt(at(11, 0, 30));
    QCOMPARE(f.m->btnStartStop.Tag, 0);
    // After the stop, no Time values of the period are left behind.
    QVERIFY(RecordingFixture::timeNames().isEmpty());
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(asDateTime(rows[0].in), at(10, 0, 30));
    QCOMPARE(asDateTime(rows[0].out), end);
    QCOMPARE(secondsOf(rows[0].total), qint64(workedMinutes) * 60);
    QCOMPARE(secondsOf(rows[0].pause), qint64(pauseMinutes) * 60);
    // Zore Vedu's price for Kontor AB in the fixture's price list.
    QCOMPARE(rows[0].price, 650.5);
    // The same stretch is not asked about again.
    QVERIFY(!f.look(at(11, 0, 35), 0));
}

void TestAwayTime::shortOrSwitchedOffIdleNotAsked_data()
{
    QTest::addColumn<int>("idleMinutes");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("asked");
    QTest::newRow("15 of 10 minutes") << 10 << true << true;
    QTest::newRow("15 of 20 minutes") << 20 << true << false;
    QTest::newRow("switched off") << 10 << false << false;
}

void TestAwayTime::shortOrSwitchedOffIdleNotAsked()
{
    QFETCH(int, idleMinutes);
    QFETCH(bool, on);
    QFETCH(bool, asked);
    AwayFixture f;
    AwaySettings s;
    s.idleMinutes = idleMinutes;
    s.idleOn = on;
    f.away.setSettings(s);
    f.start(at(10, 0, 30));
    // Idle grows one minute per minute until it reaches 15 minutes at 10:20:30; the look at
    // 10:20:35 reports the user back. A 10 minute limit is passed, a 20 minute limit is not, and a
    // switched-off check never asks.
    for (int minute = 1; minute <= 15; ++minute)
        QVERIFY(!f.look(at(10, 5 + minute, 30), minute * 60));
    QCOMPARE(bool(f.look(at(10, 20, 35), 0)), asked);
}

void TestAwayTime::idleCountsOnlyFromPeriodStart()
{
    AwayFixture f;
    f.start(at(10, 0, 30)); // started from outside (the session bus) while away since 09:50
    // 645 seconds before 10:00:35 is 09:49:50, before the period began. The span is cut at the
    // start, 10:00:30, so the pause comes to 20 minutes, not about 30.
    QVERIFY(!f.look(at(10, 0, 35), 645));
    const auto span = f.look(at(10, 20, 30), 0);
    QVERIFY(span);
    QCOMPARE(asDateTime(span->from), at(10, 0, 30));
    QVERIFY(f.away.apply(*f.m, *span, AwayAnswer::CountAsPause));
    QCOMPARE(secondsOf(f.m->PauseTotal), 20 * 60);
}

void TestAwayTime::sleepToldBySystem()
{
    AwayFixture f;
    f.start(at(10, 0, 30));
    QVERIFY(!f.look(at(10, 10, 30), 0));
    // Only the wall clock moves from here to 12:10:30, so the two hours asleep become the span.
    f.away.sleepStarted();
    // Asleep: the monotonic clock stands still, the wall clock goes on.
    f.clock.set(at(12, 10, 30));
    const auto span = f.away.wokeUp(f.shown());
    QVERIFY(span);
    QCOMPARE(span->kind, AwayKind::Sleep);
    QCOMPARE(asDateTime(span->from), at(10, 10, 30));
    QCOMPARE(asDateTime(span->to), at(12, 10, 30));
    QVERIFY(f.away.apply(*f.m, *span, AwayAnswer::CountAsPause));
    QCOMPARE(secondsOf(f.m->PauseTotal), 2 * 3600);
    // Neither the clocks nor the idle counter, which ran through the sleep, ask again.
    QVERIFY(!f.look(at(12, 10, 35), 7205));
    QVERIFY(!f.look(at(12, 10, 40), 0));
}

void TestAwayTime::sleepSeenByClockJump()
{
    AwayFixture f;
    f.start(at(10, 0, 30));
    QVERIFY(!f.look(at(10, 10, 30), 0));
    // Awake for 5 seconds, asleep for two hours: only the wall clock shows it.
    f.mono.now += 5000;
    f.clock.set(at(12, 10, 35));
    f.idle.idle = 0;
    const auto span = f.away.poll(f.shown());
    QVERIFY(span);
    QCOMPARE(span->kind, AwayKind::Sleep);
    QCOMPARE(asDateTime(span->from), at(10, 10, 30));
    QCOMPARE(asDateTime(span->to), at(12, 10, 30));
    QVERIFY(f.away.apply(*f.m, *span, AwayAnswer::CountAsPause));
    QCOMPARE(secondsOf(f.m->PauseTotal), 2 * 3600);
    // A late tick of half a minute is no sleep.
    f.mono.now += 5000;
    f.clock.set(at(12, 11, 10));
    QVERIFY(!f.away.poll(f.shown()));
}

void TestAwayTime::forgottenPeriods_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("shown");
    QTest::addColumn<QDateTime>("from"); // invalid: not pointed out
    QTest::addColumn<int>("workedMinutes"); // when stopped where the span begins
    QTest::newRow("9 hours") << at(8, 0, 30) << at(17, 0, 30) << QDateTime() << 0;
    QTest::newRow("past 10 hours") << at(8, 0, 30) << at(18, 0, 31) << at(18, 0, 30) << 600;
    QTest::newRow("past midnight first") << at(22, 0, 30) << at(0, 30, 0, 1) << at(0, 0, 0, 1) << 120;
    // With the default of 10 hours, 9 hours pass unnoticed and 18:00:31 is pointed out from
    // 18:00:30. When a midnight comes before the 10 hour mark, the span begins at the first
    // midnight. Over the weekend that gives 15:00 to 24:00 on the first day, 540 minutes.
    QTest::newRow("over a weekend") << at(15, 0, 0) << at(10, 40, 23, 2) << at(0, 0, 0, 1) << 540;
}

void TestAwayTime::forgottenPeriods()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, shown);
    QFETCH(QDateTime, from);
    QFETCH(int, workedMinutes);
    AwayFixture f;
    f.start(start);
    f.clock.set(shown);
    const auto span = f.away.forgotten(f.shown());
    QCOMPARE(bool(span), from.isValid());
    if (!span)
        return;
    QCOMPARE(span->kind, AwayKind::Forgotten);
    QCOMPARE(asDateTime(span->from), from);
    QCOMPARE(asDateTime(span->to), shown);
    QVERIFY(AwayTexts::question(*span).contains(QStringLiteral("Kontor AB (12)")));
    QVERIFY(f.away.apply(*f.m, *span, AwayAnswer::StopAtStart));
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(asDateTime(rows[0].in), start);
    QCOMPARE(secondsOf(rows[0].total), qint64(workedMinutes) * 60);
    // A stopped period is not pointed out again.
    QVERIFY(!f.away.forgotten(f.shown()));
}

void TestAwayTime::answerForAnotherPeriodChangesNothing()
{
    AwayFixture f;
    f.start(at(8, 0, 30));
    f.clock.set(at(19, 0, 0));
    const auto span = f.away.forgotten(f.shown());
    QVERIFY(span);
    f.m->btnPauseClick(); // meanwhile paused, then another task chosen
    RecordingFixture::choose(*f.m, QString(), QString(), QStringLiteral("Möte (7)"));
    // The span was taken for the running Konsult period; after a pause and a change of task, the
    // answer is refused, no row is written and the stored start under ";;-S" is kept.
    QVERIFY(!f.away.apply(*f.m, *span, AwayAnswer::StopAtStart));
    QVERIFY(f.rows(3).isEmpty());
    QVERIFY(RecordingFixture::timeValue(kKey + QStringLiteral(";;-S")) != QStringLiteral("<missing>"));
    // Still asked while it runs and was never answered.
    RecordingFixture::choose(*f.m, QString(), QString(), kTask);
    f.m->btnPauseClick();
    // Back on the same task and running again, the unanswered period is pointed out again.
    QVERIFY(f.away.forgotten(f.shown()));
}

void TestAwayTime::pauseOutsidePeriodRefused()
{
    AwayFixture f;
    f.start(at(10, 0, 30));
    f.clock.set(at(10, 30, 0));
    // The period runs from 10:00:30 and the clock shows 10:30:00. The first pause begins before
    // the start and the second ends after now; each refusal adds one message, and no pause is
    // stored.
    QVERIFY(!f.m->CountAsPause(dayTime(at(9, 50, 0)), dayTime(at(10, 20, 0))));
    QVERIFY(!f.m->CountAsPause(dayTime(at(10, 20, 0)), dayTime(at(10, 40, 0))));
    QCOMPARE(f.ui.messages.size(), 2);
    QCOMPARE(RecordingFixture::timeValue(kKey + QStringLiteral(";;-P")), QStringLiteral("<missing>"));
    // A stop before the period's start is refused too, and the period keeps running.
    QVERIFY(!f.m->StopAt(dayTime(at(10, 0, 0))));
    QCOMPARE(f.m->btnStartStop.Tag, 1);
    QVERIFY(f.rows(3).isEmpty());
}

void TestAwayTime::settingsStoredAndBounded()
{
    RecordingFixture f;
    const AwaySettings defaults = AwaySettings::load();
    QVERIFY(defaults.idleOn && defaults.forgottenOn);
    QCOMPARE(defaults.idleMinutes, 10);
    QCOMPARE(defaults.forgottenHours, 10);
    AwaySettings s;
    s.idleOn = false;
    s.idleMinutes = 25;
    s.forgottenHours = 12;
    // A store and load round trip changes only the values set here; forgottenOn keeps its default.
    QVERIFY(s.store());
    const AwaySettings back = AwaySettings::load();
    QVERIFY(!back.idleOn && back.forgottenOn);
    QCOMPARE(back.idleMinutes, 25);
    QCOMPARE(back.forgottenHours, 12);
    // A value set by hand outside the limits is brought inside them.
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, true));
    QVERIFY(reg->WriteInteger(Val::IdleMinutes, 0));
    // 0 is below the lower limit and loads as 1.
    QCOMPARE(AwaySettings::load().idleMinutes, 1);
}

QTEST_GUILESS_MAIN(TestAwayTime)
#include "tst_awaytime.moc"
