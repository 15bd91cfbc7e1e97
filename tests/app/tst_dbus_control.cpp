// SPDX-License-Identifier: GPL-3.0-or-later
// Control from outside on a private session bus: "Horvo --status |
// --start-stop | --pause | --toggle" drive the real program through the same
// handlers as its buttons; without a running Horvo they fail clearly; a second
// start brings the running window back. logind's sleep signal comes from a
// fake service on a private bus.
#include "ProgramHarness.h"

#include "common/StringTable.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "platform/SleepNotifier.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTemporaryDir>

// Drives the built Horvo program as a separate process over a private dbus-daemon, with its
// registry, state file, runtime and config directories all under one temporary directory. Each
// program test seeds a fresh database and registry, starts the program with startHorvo, then makes
// short client runs through horvo() and polls the JSON state file for visibility and button tags.
// cleanup stops the program and deletes that file, so the next test cannot read a stale state.
// logindSleepSignal needs no program: it checks SleepNotifier directly against a fake login1 name
// on the same bus.
class TestDBusControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void notRunningFailsClearly();
    void refusalMessageReachesCaller();
    void buttonsFromOutside();
    void secondStartBringsWindowBack();
    void logindSleepSignal();

private:
    // Starts from the system environment and adds the offscreen platform and the private bus
    // address; the long-running program and every client run get this same environment, so they
    // meet on one bus and one registry.
    QProcessEnvironment env() const;
    void seed(bool withDefaults);
    // Each call is its own short-lived process; a timeout yields exitCode -1 and err "<timed
    // out>".
    RunResult horvo(const QString &option) { return runProgram(program(), { option }, env()); }
    static QString program() { return QStringLiteral(HORVO_BUILD_DIR "/Horvo"); }
    void startHorvo();
    QString stateFile() const { return m_dir.filePath(QStringLiteral("state.json")); }
    // Counts the rows of user 3's period table, the one seed creates.
    int savedRows();

    // Members are destroyed in reverse order, so the bus outlives m_horvo and m_dir.
    PrivateBus m_bus;
    QTemporaryDir m_dir;
    QProcess m_horvo;
};

QProcessEnvironment TestDBusControl::env() const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    e.insert(QStringLiteral("HORVO_REGISTRY"), m_dir.filePath(QStringLiteral("test.registry")));
    e.insert(QStringLiteral("HORVO_STATE_FILE"), stateFile());
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    return e;
}

void TestDBusControl::initTestCase()
{
    // Without the private bus no test can reach the program, so the whole case stops here instead
    // of each test timing out.
    QVERIFY2(m_bus.start(), "dbus-daemon is not installed or did not start");
    // The test process writes the registry in seed, so it must use the same file the program gets
    // through env().
    qputenv("HORVO_REGISTRY", m_dir.filePath(QStringLiteral("test.registry")).toUtf8());
}

void TestDBusControl::cleanup()
{
    stopProcess(m_horvo);
    // Without this, the next startHorvo could see the old process's visible flag and go on too
    // early.
    QFile::remove(stateFile());
}

// A database with one user, client and task; with defaults the main window
// shows that selection at start.
void TestDBusControl::seed(bool withDefaults)
{
    const QString db = m_dir.filePath(QStringLiteral("TimeData.mdb"));
    // Each test gets a new, empty database that CreateNewDatabaseFile then builds.
    QFile::remove(db);
    Schema::CreateNewDatabaseFile(db);
    {
        // The inner scope ends the seed connection before the program opens the file.
        TDatabase d(QStringLiteral("seed"));
        d.setDatabaseName(db);
        d.connect();
        QVERIFY(d.connected());
        d.execDirect(QStringLiteral(
            "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')"));
        Schema::CreatePeriodTable(d, PeriodTable(3));
        d.execDirect(
            QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)"));
        d.execDirect(
            QStringLiteral("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)"));
        d.disconnect();
    }
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, true));
    reg->WriteString(Val::dbPath, db);
    reg->WriteString(Val::Language, QStringLiteral("Swedish"));
    reg->WriteString(Val::UserId, QStringLiteral("3"));
    // With 0 no client or task is chosen at start, which refusalMessageReachesCaller relies on;
    // with 1 the window selects client 12 and task 5.
    reg->WriteInteger(Val::DefaultOn, withDefaults ? 1 : 0);
    reg->WriteString(Val::DefaultCom, QStringLiteral("12"));
    reg->WriteString(Val::DefaultProject, QStringLiteral("5"));
    // The test fails if deleting the Keys::Time branch reports failure.
    QVERIFY(reg->DeleteKey(Keys::Time));
}

void TestDBusControl::startHorvo()
{
    m_horvo.setProcessEnvironment(env());
    m_horvo.start(program(), {});
    QVERIFY(m_horvo.waitForStarted());
    // On failure, the program's standard error becomes the test message.
    QVERIFY2(waitState(stateFile(), [](const QJsonObject &o) { return o.value("visible").toBool(); }),
        qPrintable(QString::fromLocal8Bit(m_horvo.readAllStandardError())));
    // The service is taken right after the windows exist.
    QVERIFY(waitUntil([&] { return horvo(QStringLiteral("--status")).exitCode == 0; }, 10000));
}

int TestDBusControl::savedRows()
{
    TDatabase d(QStringLiteral("reader"));
    d.setDatabaseName(m_dir.filePath(QStringLiteral("TimeData.mdb")));
    d.connect();
    TQuery q(d);
    // The table's name is the number 3, so it must be quoted.
    q.SetSQL(QStringLiteral("SELECT COUNT(*) AS n FROM \"3\""));
    q.Open();
    return q.FieldInt(QStringLiteral("n"));
}

void TestDBusControl::notRunningFailsClearly()
{
    seed(false);
    for (const QString &option : { QStringLiteral("--toggle"), QStringLiteral("--start-stop"),
             QStringLiteral("--pause"), QStringLiteral("--status") }) {
        // With no program running, every option must exit with 1, print the Swedish notice on
        // standard error and nothing on standard output.
        const RunResult r = horvo(option);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Horvo är inte startat.")), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }
    // No session bus at all.
    QProcessEnvironment noBus = env();
    // A socket path in the temporary directory that nothing listens on, so the client cannot
    // connect and must name D-Bus in its error.
    noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")));
    const RunResult r = runProgram(program(), { QStringLiteral("--toggle") }, noBus);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("D-Bus")), qPrintable(r.err));
}

// The start's own check, with its own message, also from outside; the box
// the window shows meanwhile does not keep the program from answering.
void TestDBusControl::refusalMessageReachesCaller()
{
    seed(false);
    startHorvo();
    const RunResult r = horvo(QStringLiteral("--start-stop"));
    QCOMPARE(r.exitCode, 1);
    // Only the first 40 characters of the refusal text are compared.
    QVERIFY2(r.err.contains(Str(TextId::StartNotSet).left(40)), qPrintable(r.err));
    const RunResult status = horvo(QStringLiteral("--status"));
    QCOMPARE(status.exitCode, 0);
    QVERIFY2(status.out.contains(QStringLiteral("state: idle")), qPrintable(status.out));
}

void TestDBusControl::buttonsFromOutside()
{
    seed(true);
    startHorvo();
    // Waits for the defaults to be applied, or --status could report an empty selection.
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return o.value("task").toString() == "Konsult (5)"; }));
    RunResult r = horvo(QStringLiteral("--status"));
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(
        r.out.contains(QStringLiteral("state: idle\nuser: Zore Vedu (3)\nclient: Kontor AB (12)\ntask: Konsult (5)\n")),
        qPrintable(r.out));

    QCOMPARE(horvo(QStringLiteral("--start-stop")).exitCode, 0);
    // A startStopTag of 1 marks the running state, as pauseTag 1 below marks paused; a second
    // --pause returns to running.
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return o.value("startStopTag").toInt() == 1; }));
    QVERIFY(horvo(QStringLiteral("--status")).out.startsWith(QStringLiteral("state: running\n")));
    QCOMPARE(horvo(QStringLiteral("--pause")).exitCode, 0);
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return o.value("pauseTag").toInt() == 1; }));
    QVERIFY(horvo(QStringLiteral("--status")).out.startsWith(QStringLiteral("state: paused\n")));
    QCOMPARE(horvo(QStringLiteral("--pause")).exitCode, 0);
    QVERIFY(horvo(QStringLiteral("--status")).out.startsWith(QStringLiteral("state: running\n")));
    // Nothing is saved while running or paused; the second --start-stop writes exactly one row.
    QCOMPARE(savedRows(), 0);
    QCOMPARE(horvo(QStringLiteral("--start-stop")).exitCode, 0);
    QVERIFY(horvo(QStringLiteral("--status")).out.startsWith(QStringLiteral("state: idle\n")));
    QCOMPARE(savedRows(), 1);

    // --toggle is the hot key: hides, then shows.
    QCOMPARE(horvo(QStringLiteral("--toggle")).exitCode, 0);
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return !o.value("visible").toBool(); }));
    QCOMPARE(horvo(QStringLiteral("--toggle")).exitCode, 0);
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return o.value("visible").toBool(); }));
    // Hiding through --toggle does not end the program.
    QCOMPARE(m_horvo.state(), QProcess::Running);
}

void TestDBusControl::secondStartBringsWindowBack()
{
    seed(false);
    startHorvo();
    QCOMPARE(horvo(QStringLiteral("--toggle")).exitCode, 0);
    QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return !o.value("visible").toBool(); }));
    // Same environment as the first instance, so it finds that one on the bus.
    QProcess second;
    second.setProcessEnvironment(env());
    second.start(program(), {});
    QVERIFY(second.waitForStarted());
    QVERIFY2(waitState(stateFile(), [](const QJsonObject &o) { return o.value("visible").toBool(); }),
        "the running instance was not brought back");
    // It still says why it ends; its box waits for an OK nobody gives here.
    QByteArray err;
    QVERIFY(waitUntil(
        [&] {
            // Standard error is gathered across polls, since each read drains what has arrived.
            err += second.readAllStandardError();
            return QString::fromUtf8(err).contains(Str(TextId::AlreadyRunning));
        },
        10000));
    // Stopped by hand because its box would otherwise wait forever.
    stopProcess(second);
    QCOMPARE(m_horvo.state(), QProcess::Running);
}

void TestDBusControl::logindSleepSignal()
{
    // Separate named connections make sender and listener different bus clients; only fake takes
    // the login1 name.
    QDBusConnection fake = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("fake-logind"));
    QDBusConnection listener = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("listener"));
    QVERIFY(fake.isConnected() && listener.isConnected());
    QVERIFY(fake.registerService(QStringLiteral("org.freedesktop.login1")));
    SleepNotifier notifier(listener);
    QVERIFY(notifier.listening());
    QSignalSpy sleeping(&notifier, &SleepNotifier::sleeping);
    QSignalSpy woke(&notifier, &SleepNotifier::woke);
    // Builds a PrepareForSleep signal whose bool argument is true going to sleep and false on
    // waking, matching the two spies.
    auto send = [&](QDBusConnection &from, bool start) {
        QDBusMessage m = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        m << start;
        QVERIFY(from.send(m));
    };
    send(fake, true);
    QVERIFY(sleeping.wait(5000));
    send(fake, false);
    QVERIFY(woke.wait(5000));
    // The same signal from anyone else is not believed.
    QDBusConnection other = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("other"));
    // This connection does not own the login1 name; after half a second sleeping must still hold
    // only the first emission.
    send(other, true);
    QTest::qWait(500);
    QCOMPARE(sleeping.size(), 1);
    // The named connections are closed so they do not linger after the test.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

// The test itself shows no windows; the program it starts runs offscreen in its own process.
QTEST_GUILESS_MAIN(TestDBusControl)
#include "tst_dbus_control.moc"
