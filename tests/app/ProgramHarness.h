// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the tests that run the real program: a private session bus, the
// program's state file, and short runs of its command-line clients.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <functional>

inline bool waitUntil(const std::function<bool()> &ok, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (ok())
            return true;
        QTest::qWait(50);
    }
    return ok();
}

inline void stopProcess(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished();
    }
}

// A session bus of the test's own (dbus-daemon), removed with the object.
class PrivateBus {
public:
    // Empty address when dbus-daemon is missing or did not start.
    bool start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return false;
        m_daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                QStringLiteral("--print-address=1") });
        if (!m_daemon.waitForStarted() || !waitUntil([&] { return m_daemon.canReadLine(); }, 10000))
            return false;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }
    ~PrivateBus() { stopProcess(m_daemon); }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

struct RunResult {
    int exitCode = -1;
    QString out, err;
};

inline RunResult runProgram(
    const QString &program, const QStringList &args, const QProcessEnvironment &env, int ms = 30000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    RunResult r;
    if (!p.waitForFinished(ms)) {
        stopProcess(p);
        r.err = QStringLiteral("<timed out>");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

inline QJsonObject readState(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

inline bool waitState(const QString &file, const std::function<bool(const QJsonObject &)> &ok, int ms = 20000)
{
    return waitUntil(
        [&] {
            const QJsonObject o = readState(file);
            return !o.isEmpty() && ok(o);
        },
        ms);
}

// Starts Xvfb on a display it picks itself; the display's name (":N"), or an
// empty text when it did not start.
inline QString startXvfb(QProcess &xvfb)
{
    xvfb.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    if (!xvfb.waitForStarted() || !waitUntil([&] { return xvfb.canReadLine(); }, 15000))
        return QString();
    const QString number = QString::fromLatin1(xvfb.readLine()).trimmed();
    return number.isEmpty() ? QString() : QLatin1Char(':') + number;
}

// The visible windows (xdotool's ids) of a process, with a title matching the
// regular expression name when one is given.
inline QStringList visibleWindows(const QProcessEnvironment &env, qint64 pid, const QString &name = QString())
{
    QStringList args { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
        QString::number(pid) };
    if (!name.isEmpty()) // criteria are or-ed without --all
        args << QStringLiteral("--all") << QStringLiteral("--name") << name;
    return runProgram(QStringLiteral("xdotool"), args, env).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
