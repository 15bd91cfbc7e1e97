// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server (Xvfb) with a tray host (trayer), driven
// with xdotool: the global hot key hides and shows the main window, the icon
// sits in the tray with its menu and double click, a second start is refused.
#include "ProgramHarness.h"

#include "common/StringTable.h"
#include "data/Schema.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

class TestE2eX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void hotKeyHidesAndShows();
    void trayIcon();
    void secondStartRefused();

private:
    QProcessEnvironment env() const;
    QString run(const QString &program, const QStringList &args);
    QStringList visibleWindows(qint64 pid, const QString &name = QString())
    {
        return ::visibleWindows(env(), pid, name);
    }
    QString stateFile() const { return m_dir.filePath(QStringLiteral("state.json")); }
    QJsonObject state() const { return readState(stateFile()); }
    bool waitState(const std::function<bool(const QJsonObject &)> &ok) { return ::waitState(stateFile(), ok); }
    QRect trayIconRect();
    void startTrayHost();

    QTemporaryDir m_dir;
    QString m_display;
    QProcess m_xvfb, m_trayer, m_horvo;
    QString m_trayProblem; // empty once the tray host's panel is up
};

QProcessEnvironment TestE2eX11::env() const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), m_display);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    e.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // the icon goes to the XEmbed tray host
    e.insert(QStringLiteral("HORVO_REGISTRY"), m_dir.filePath(QStringLiteral("test.registry")));
    e.insert(QStringLiteral("HORVO_STATE_FILE"), m_dir.filePath(QStringLiteral("state.json")));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    return e;
}

QString TestE2eX11::run(const QString &program, const QStringList &args)
{
    return runProgram(program, args, env(), 10000).out;
}

// The icon's window, embedded in the tray host's panel.
QRect TestE2eX11::trayIconRect()
{
    const QString tree = run(
        QStringLiteral("xwininfo"), { QStringLiteral("-tree"), QStringLiteral("-name"), QStringLiteral("panel") });
    static const QRegularExpression child(
        QStringLiteral(R"("Horvo": \("Horvo" "Horvo"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+))"));
    const auto m = child.match(tree);
    if (!m.hasMatch())
        return {};
    return QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
}

// The tray host is a foreign program; when it cannot be brought up in this
// session the tray case is skipped with its output, the other cases still run.
void TestE2eX11::startTrayHost()
{
    m_trayer.setProcessEnvironment(env());
    m_trayer.setProcessChannelMode(QProcess::MergedChannels);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        m_trayer.start(QStringLiteral("trayer"),
            { QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
                QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"),
                QStringLiteral("24") });
        if (!m_trayer.waitForStarted()) {
            m_trayProblem = QStringLiteral("trayer did not start: ") + m_trayer.errorString();
            continue;
        }
        if (waitUntil(
                [&] {
                    return m_trayer.state() != QProcess::Running
                        || run(QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-tree") })
                               .contains(QLatin1String("\"panel\""));
                },
                10000)
            && m_trayer.state() == QProcess::Running) {
            m_trayProblem.clear();
            return;
        }
        stopProcess(m_trayer);
        m_trayProblem = QStringLiteral("attempt %1: trayer showed no panel (exit code %2): %3")
                            .arg(attempt)
                            .arg(m_trayer.exitCode())
                            .arg(QString::fromLocal8Bit(m_trayer.readAll()).trimmed());
        qWarning("%s", qPrintable(m_trayProblem));
    }
}

void TestE2eX11::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("Xvfb or xdotool is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty(), "trayer is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty(), "xwininfo is not installed");

    // Xvfb picks a free display itself and writes its number to stdout.
    m_display = startXvfb(m_xvfb);
    QVERIFY2(!m_display.isEmpty(), "Xvfb did not start");

    startTrayHost();

    qputenv("HORVO_REGISTRY", m_dir.filePath(QStringLiteral("test.registry")).toUtf8());
    const QString db = m_dir.filePath(QStringLiteral("TimeData.mdb"));
    Schema::CreateNewDatabaseFile(db);
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, true));
    reg->WriteString(Val::dbPath, db);
    reg->WriteString(Val::HotKey, QStringLiteral("F8"));
    reg->WriteString(Val::Language, QStringLiteral("Swedish"));
    reg.reset();

    m_horvo.setProcessEnvironment(env());
    m_horvo.start(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {});
    QVERIFY(m_horvo.waitForStarted());
    QVERIFY2(
        waitState([](const QJsonObject &o) { return o.value("visible").toBool() && o.value("hotKey").toInt() == 8; }),
        qPrintable(QString::fromLocal8Bit(m_horvo.readAllStandardError())));
}

void TestE2eX11::cleanupTestCase()
{
    stopProcess(m_horvo);
    stopProcess(m_trayer);
    stopProcess(m_xvfb);
}

void TestE2eX11::hotKeyHidesAndShows()
{
    const QString caption = QStringLiteral("^Status: ");
    QCOMPARE(visibleWindows(m_horvo.processId(), caption).size(), 1);
    for (int round = 0; round < 2; ++round) {
        run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("F8") });
        QVERIFY(waitState([](const QJsonObject &o) { return !o.value("visible").toBool(); }));
        QVERIFY(waitUntil([&] { return visibleWindows(m_horvo.processId(), caption).isEmpty(); }));
        run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("F8") });
        QVERIFY(waitState([](const QJsonObject &o) { return o.value("visible").toBool(); }));
        QVERIFY(waitUntil([&] { return visibleWindows(m_horvo.processId(), caption).size() == 1; }));
        QCOMPARE(state().value("width").toInt(), 200);
    }
    // Holding the key down toggles once, however long it repeats; F9 is not
    // the hot key. The server delivers keys in order: when the last F8 has
    // toggled, the release and F9 before it have been handled too.
    const int presses = state().value("hotKeyPresses").toInt();
    run(QStringLiteral("xdotool"), { QStringLiteral("keydown"), QStringLiteral("F8") });
    QVERIFY(waitState([](const QJsonObject &o) { return !o.value("visible").toBool(); }));
    QVERIFY2(waitState([](const QJsonObject &o) { return o.value("hotKeyRepeats").toInt() >= 3; }),
        "the held key did not repeat");
    run(QStringLiteral("xdotool"), { QStringLiteral("keyup"), QStringLiteral("F8") });
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("F9") });
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("F8") });
    QVERIFY(waitState([](const QJsonObject &o) { return o.value("visible").toBool(); }));
    QCOMPARE(state().value("hotKeyPresses").toInt(), presses + 2);
}

void TestE2eX11::trayIcon()
{
    if (!m_trayProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no tray host in this X session: ") + m_trayProblem));
    QVERIFY(state().value("trayAvailable").toBool());
    QRect icon;
    QVERIFY2(waitUntil([&] { return !(icon = trayIconRect()).isEmpty(); }), "no icon in the tray host's panel");
    const QString x = QString::number(icon.center().x()), y = QString::number(icon.center().y());
    const qint64 pid = m_horvo.processId();

    // Hidden: a right click opens the tray menu; Escape closes it.
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("F8") });
    QVERIFY(waitState([](const QJsonObject &o) { return !o.value("visible").toBool(); }));
    const int hidden = visibleWindows(pid).size();
    run(QStringLiteral("xdotool"), { "mousemove", x, y, "click", "3" });
    QVERIFY2(waitState([](const QJsonObject &o) { return o.value("trayMenuShown").toBool(); }), "no tray menu");
    QVERIFY(waitUntil([&] { return visibleWindows(pid).size() == hidden + 1; }));
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Escape") });
    QVERIFY(waitState([](const QJsonObject &o) { return !o.value("trayMenuShown").toBool(); }));

    // A double click shows the window again.
    run(QStringLiteral("xdotool"), { "mousemove", x, y, "click", "--repeat", "2", "--delay", "80", "1" });
    QVERIFY(waitState([](const QJsonObject &o) { return o.value("visible").toBool(); }));

    // Visible: a right click opens nothing (the left clicks before it keep it
    // from counting as a double click). The hot key after it is handled after
    // the click, so a menu from the click would be up by then.
    run(QStringLiteral("xdotool"), { "click", "3" });
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("F8") });
    QVERIFY(waitState([](const QJsonObject &o) { return !o.value("visible").toBool(); }));
    QVERIFY(!state().value("trayMenuShown").toBool());
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("F8") });
    QVERIFY(waitState([](const QJsonObject &o) { return o.value("visible").toBool(); }));
}

void TestE2eX11::secondStartRefused()
{
    QProcess second;
    second.setProcessEnvironment(env());
    second.start(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {});
    QVERIFY(second.waitForStarted());
    // The refusal is a message box; Return dismisses it and the process ends.
    QStringList box;
    QVERIFY2(waitUntil([&] { return !(box = visibleWindows(second.processId())).isEmpty(); }),
        "the second start showed no message");
    run(QStringLiteral("xdotool"), { QStringLiteral("windowfocus"), QStringLiteral("--sync"), box.first() });
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Return") });
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains(Str(TextId::AlreadyRunning)));
    QCOMPARE(m_horvo.state(), QProcess::Running);
    QVERIFY(state().value("visible").toBool());
}

QTEST_GUILESS_MAIN(TestE2eX11)
#include "tst_e2e_x11.moc"
