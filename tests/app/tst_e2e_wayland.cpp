// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a Wayland compositor (weston, headless): without a
// notification area a minimised window keeps its way back, "Horvo --toggle"
// hides and shows it, what Wayland cannot do is said once, nothing crashes.
#include "ProgramHarness.h"

#include "data/Schema.h"
#include "platform/RemoteControl.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// One weston, one private bus and one Horvo process serve every case. Horvo's standard error is
// collected in m_horvoErr across cases, so saysOnceWhatWaylandCannotDo sees everything written
// since start-up.
class TestE2eWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void saysOnceWhatWaylandCannotDo();
    void minimisedWindowComesBack();
    void toggleHidesAndShows();

private:
    QProcessEnvironment env() const;
    QString stateFile() const { return m_dir.filePath(QStringLiteral("state.json")); }
    // Starts a second, short-lived Horvo with one option in the same environment and returns how
    // it ended.
    RunResult horvo(const QString &option)
    {
        return runProgram(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), { option }, env());
    }
    QString horvoErrors();

    QTemporaryDir m_dir;
    PrivateBus m_bus;
    QProcess m_weston, m_horvo;
    // readAllStandardError drains the buffer, so each read is appended here; without this, later
    // calls would lose text read earlier.
    QByteArray m_horvoErr;
};

// WAYLAND_DISPLAY names the socket that weston creates in XDG_RUNTIME_DIR, the temporary
// directory. DISPLAY is removed so nothing can reach an X server.
QProcessEnvironment TestE2eWayland::env() const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    e.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("horvo-test"));
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    e.remove(QStringLiteral("DISPLAY"));
    e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    e.insert(QStringLiteral("HORVO_REGISTRY"), m_dir.filePath(QStringLiteral("test.registry")));
    e.insert(QStringLiteral("HORVO_STATE_FILE"), stateFile());
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    return e;
}

QString TestE2eWayland::horvoErrors()
{
    m_horvoErr += m_horvo.readAllStandardError();
    return QString::fromUtf8(m_horvoErr);
}

void TestE2eWayland::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
        QSKIP("weston is not installed (Debian package weston): the Wayland session cannot be tried");
    QVERIFY2(m_bus.start(), "dbus-daemon is not installed or did not start");

    // weston gets the same environment so its socket lands in m_dir. Merged channels let one
    // readAll show all its output when it fails.
    m_weston.setProcessEnvironment(env());
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    m_weston.start(QStringLiteral("weston"),
        { QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=horvo-test"),
            QStringLiteral("--idle-time=0"), QStringLiteral("--no-config") });
    QVERIFY(m_weston.waitForStarted());
    // The socket file appearing is the sign that weston is ready; if it never appears, weston's
    // output is the failure message.
    QVERIFY2(waitUntil([&] { return QFileInfo::exists(m_dir.filePath(QStringLiteral("horvo-test"))); }, 15000),
        qPrintable(QString::fromLocal8Bit(m_weston.readAll())));

    qputenv("HORVO_REGISTRY", m_dir.filePath(QStringLiteral("test.registry")).toUtf8());
    const QString db = m_dir.filePath(QStringLiteral("TimeData.mdb"));
    Schema::CreateNewDatabaseFile(db);
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, true));
    reg->WriteString(Val::dbPath, db);
    // Swedish is chosen because saysOnceWhatWaylandCannotDo looks for Swedish text.
    reg->WriteString(Val::Language, QStringLiteral("Swedish"));
    reg.reset();

    m_horvo.setProcessEnvironment(env());
    m_horvo.start(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {});
    QVERIFY(m_horvo.waitForStarted());
    QVERIFY2(waitState(stateFile(), [](const QJsonObject &o) { return o.value("visible").toBool(); }),
        qPrintable(horvoErrors()));
    // --status is retried until it returns 0, so the running instance answers before any case uses
    // --toggle.
    QVERIFY(waitUntil([&] { return horvo(QStringLiteral("--status")).exitCode == 0; }, 10000));
}

void TestE2eWayland::cleanupTestCase()
{
    // Whether Horvo is still alive is read before stopProcess, and the check comes after both
    // stops, so both processes end even when it fails.
    const bool alive = m_horvo.state() == QProcess::Running;
    stopProcess(m_horvo);
    stopProcess(m_weston);
    QVERIFY2(alive, qPrintable(QStringLiteral("Horvo ended during the test: ") + horvoErrors()));
}

void TestE2eWayland::saysOnceWhatWaylandCannotDo()
{
    const QJsonObject o = readState(stateFile());
    QVERIFY(!o.value("hotKeyAvailable").toBool());
    QVERIFY(!o.value("trayAvailable").toBool());
    const QString wayland = QStringLiteral("Skrivbordet använder Wayland");
    QVERIFY2(waitUntil([&] { return horvoErrors().contains(wayland); }, 10000), qPrintable(horvoErrors()));
    const QString said = horvoErrors();
    // The message must be written exactly once, not repeated.
    QCOMPARE(said.count(wayland), 1);
    QVERIFY(said.contains(QStringLiteral("Horvo --toggle")));
    QVERIFY(said.contains(QStringLiteral("aktivitetsfältet"))); // no tray here: the task bar is the way back
}

void TestE2eWayland::minimisedWindowComesBack()
{
    // A named connection to the private bus; it is closed under the same name at the end of the
    // case.
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("test"));
    QVERIFY(bus.isConnected());
    const QDBusMessage minimize = QDBusMessage::createMethodCall(QLatin1String(RemoteControl::kService),
        QLatin1String(RemoteControl::kPath), QLatin1String(RemoteControl::kInterface), QStringLiteral("Minimize"));
    // A ReplyMessage, as opposed to an error reply, means the Minimize call was accepted.
    QCOMPARE(bus.call(minimize).type(), QDBusMessage::ReplyMessage);
    // Minimised, not hidden: the window keeps its task-bar entry.
    QVERIFY(waitState(stateFile(),
        [](const QJsonObject &o) { return o.value("minimized").toBool() && o.value("visible").toBool(); }));
    // On a minimised window, --toggle brings the window back without hiding it.
    QCOMPARE(horvo(QStringLiteral("--toggle")).exitCode, 0);
    QVERIFY(waitState(stateFile(),
        [](const QJsonObject &o) { return !o.value("minimized").toBool() && o.value("visible").toBool(); }));
    QDBusConnection::disconnectFromBus(QStringLiteral("test"));
    QCOMPARE(m_horvo.state(), QProcess::Running);
}

void TestE2eWayland::toggleHidesAndShows()
{
    // Each round hides and then shows the window, so it ends visible for the next round and the
    // final check.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(horvo(QStringLiteral("--toggle")).exitCode, 0);
        QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return !o.value("visible").toBool(); }));
        QCOMPARE(horvo(QStringLiteral("--toggle")).exitCode, 0);
        QVERIFY(waitState(stateFile(), [](const QJsonObject &o) { return o.value("visible").toBool(); }));
        // The window keeps its 200-pixel width after being hidden and shown.
        QCOMPARE(readState(stateFile()).value("width").toInt(), 200);
    }
    QCOMPARE(m_horvo.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestE2eWayland)
#include "tst_e2e_wayland.moc"
