// SPDX-License-Identifier: GPL-3.0-or-later
// Away time in a real X server (Xvfb): the program reads the idle time from
// the X11 screen-saver extension and asks when input comes back; a period
// left running since yesterday is pointed out at start-up. The answers are
// given with the keyboard, as a user would.
#include "ProgramHarness.h"

#include "common/DayCount.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QTemporaryDir>

namespace {
// The names in parentheses match the rows seeded in initTestCase: user 3, client 12 and task 5.
// With ";;-S" appended the key holds the period's start, and with ";;-C" it holds "0".
const QString kKey = QStringLiteral("Zore Vedu (3);;Kontor AB (12);;Konsult (5)");
}

// One Xvfb, one private bus and one Horvo process serve both cases, and QtTest runs the slots in
// the order they are declared. idleTimeAskedWhenInputReturns can start a period with --start-stop
// only because forgottenPeriodPointedOutAtStart has already stopped the seeded one.
class TestE2eAway : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void forgottenPeriodPointedOutAtStart();
    void idleTimeAskedWhenInputReturns();

private:
    QProcessEnvironment env() const;
    // It runs with env(), so xdotool acts on the same Xvfb display as Horvo; only its standard
    // output is returned.
    QString xdotool(const QStringList &args) { return runProgram(QStringLiteral("xdotool"), args, env()).out; }
    QStringList questionWindows();
    void answer(const QString &key);
    QString stateFile() const { return m_dir.filePath(QStringLiteral("state.json")); }

    QTemporaryDir m_dir;
    QString m_display;
    PrivateBus m_bus;
    QProcess m_xvfb, m_horvo;
};

// Horvo, xdotool and the helper calls all get this environment, so they share one display, one
// bus, one registry file and one state file inside the temporary directory.
QProcessEnvironment TestE2eAway::env() const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), m_display);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    e.insert(QStringLiteral("HORVO_REGISTRY"), m_dir.filePath(QStringLiteral("test.registry")));
    e.insert(QStringLiteral("HORVO_STATE_FILE"), stateFile());
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    return e;
}

// The question is the program's window titled "Horvo" (the main window's
// title is its state).
QStringList TestE2eAway::questionWindows()
{
    return visibleWindows(env(), m_horvo.processId(), QStringLiteral("^Horvo$"));
}

void TestE2eAway::answer(const QString &key)
{
    QStringList windows;
    // The lambda keeps the last list it read, so the window found here is the one that gets
    // focused. The wait allows 20 s for the question to appear.
    QVERIFY2(waitUntil([&] { return !(windows = questionWindows()).isEmpty(); }, 20000), "no question was asked");
    // --sync waits until the focus has really moved, so the key goes to the question and not to
    // the main window.
    xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first() });
    xdotool({ QStringLiteral("key"), key });
    // Waiting for the question to close means the next step cannot see this answer's window still
    // on screen.
    QVERIFY(waitUntil([&] { return questionWindows().isEmpty(); }, 10000));
}

void TestE2eAway::initTestCase()
{
    // Missing tools make the whole case a skip rather than a failure.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("Xvfb or xdotool is not installed");
    QVERIFY2(m_bus.start(), "dbus-daemon is not installed or did not start");
    m_display = startXvfb(m_xvfb);
    QVERIFY2(!m_display.isEmpty(), "Xvfb did not start");

    // NewRegistry in this test process then writes the same file that env() hands to Horvo.
    qputenv("HORVO_REGISTRY", m_dir.filePath(QStringLiteral("test.registry")).toUtf8());
    const QString db = m_dir.filePath(QStringLiteral("TimeData.mdb"));
    Schema::CreateNewDatabaseFile(db);
    TDatabase d(QStringLiteral("seed"));
    d.setDatabaseName(db);
    d.connect();
    d.execDirect(QStringLiteral(
        "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')"));
    // The period table for user 3 is named "3"; forgottenPeriodPointedOutAtStart reads it as "3".
    Schema::CreatePeriodTable(d, PeriodTable(3));
    d.execDirect(QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)"));
    d.execDirect(QStringLiteral("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)"));
    d.disconnect();
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, true));
    reg->WriteString(Val::dbPath, db);
    reg->WriteString(Val::Language, QStringLiteral("English"));
    reg->WriteString(Val::UserId, QStringLiteral("3"));
    // One minute of idle time is the threshold that the 72 s wait in idleTimeAskedWhenInputReturns
    // goes past.
    reg->WriteInteger(Val::IdleMinutes, 1);
    // Left running since yesterday 16:00.
    const DayTime start = DayCount::fromQDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(16, 0, 0)));
    QVERIFY(reg->OpenKey(Keys::Time, true));
    reg->WriteString(kKey + QStringLiteral(";;-S"), DayCount::dateTimeText(start));
    reg->WriteString(kKey + QStringLiteral(";;-C"), QStringLiteral("0"));
    // "Active3" names the start value of user 3's running period, so Horvo finds this period at
    // start-up.
    reg->WriteString(QStringLiteral("Active3"), kKey + QStringLiteral(";;-S"));
    // This process's registry object is dropped before Horvo opens the same file.
    reg.reset();

    m_horvo.setProcessEnvironment(env());
    m_horvo.start(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {});
    QVERIFY(m_horvo.waitForStarted());
}

void TestE2eAway::cleanupTestCase()
{
    // Horvo is stopped before the X server it draws on.
    stopProcess(m_horvo);
    stopProcess(m_xvfb);
}

void TestE2eAway::forgottenPeriodPointedOutAtStart()
{
    // Alt+S: stop the period where the suspicious time began, yesterday at midnight.
    answer(QStringLiteral("alt+s"));
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return o.value("startStopTag").toInt() == 0; }));
    TDatabase d(QStringLiteral("reader"));
    d.setDatabaseName(m_dir.filePath(QStringLiteral("TimeData.mdb")));
    d.connect();
    TQuery q(d);
    q.SetSQL(QStringLiteral("SELECT TotalTid FROM \"3\""));
    q.Open();
    QVERIFY(!q.Eof());
    // TotalTid is kept in days, and 86400 turns it into seconds. From 16:00 yesterday to midnight
    // is 8 h, that is 28800 s. qRound64 absorbs the floating-point error.
    QCOMPARE(qRound64(q.FieldFloat(QStringLiteral("TotalTid")) * 86400), qint64(8 * 3600));
}

void TestE2eAway::idleTimeAskedWhenInputReturns()
{
    // A separate Horvo run with --start-stop must exit with 0; the running instance's state file
    // then shows startStopTag 1.
    QCOMPARE(
        runProgram(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), { QStringLiteral("--start-stop") }, env()).exitCode, 0);
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return o.value("startStopTag").toInt() == 1; }));
    // No input for a minute and a few polls, then the mouse moves.
    QTest::qWait(72000);
    // While input is still absent no question may appear; it is asked only once the mouse moves.
    QVERIFY(questionWindows().isEmpty());
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("300") });
    answer(QStringLiteral("alt+p")); // count it as a pause
    // At least the 60 s of idle time must have been booked as pause.
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return o.value("pauseSeconds").toInt() >= 60; }));
    QCOMPARE(m_horvo.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestE2eAway)
#include "tst_e2e_away.moc"
