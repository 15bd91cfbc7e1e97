// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a child process: a running or paused period survives
// kill -9 and is shown again with the same start and pause; a second start is
// refused while one runs; a session bus that never answers does not keep the
// window from showing.
#include "common/DayCount.h"
#include "common/StringTable.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Schema.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Runs the built program as a child process against a fresh temporary directory, then reads back
// what it shows. init seeds a copied database with user 3, client 12 and task 5, and points the
// registry at that directory. Each test writes period values under the Time key, named by kKey
// plus a suffix (-S, -C, -P, -PS). Program starts the binary with an offscreen platform and polls
// the JSON file named by HORVO_STATE_FILE until a condition on it holds. Program kills the child
// when it goes out of scope.
const QString kKey = QStringLiteral("Zore Vedu (3);;Kontor AB (12);;Konsult (5)");

// Owns one child process and its environment. The destructor kills a child that is still running,
// so a QVERIFY that returns early leaves no process behind.
class Program {
public:
    // The state file and XDG_RUNTIME_DIR both lie inside dir, so every instance of a test shares
    // them. A non-empty busAddress replaces the inherited DBUS_SESSION_BUS_ADDRESS; otherwise the
    // inherited one is kept.
    explicit Program(const QTemporaryDir &dir, const QString &busAddress = QString())
        : m_state(dir.filePath(QStringLiteral("state.json")))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!busAddress.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HORVO_STATE_FILE"), m_state);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        m_process.setProcessEnvironment(env);
        // Without this, waitFor could accept a file left by an earlier instance: survivesKill's
        // second round would match round one's file at once.
        QFile::remove(m_state);
    }
    ~Program()
    {
        // waitForFinished reaps the killed child before the QProcess is destroyed.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // HORVO_BUILD_DIR is a string literal joined at compile time with "/Horvo"; no arguments are
    // passed.
    void start() { m_process.start(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {}); }
    // The state once the window shows the condition, or an empty object.
    QJsonObject waitFor(const std::function<bool(const QJsonObject &)> &ok, int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        // Polls every 50 ms until ms (default 20 s) pass. A missing file, or JSON that is only
        // partly written, parses to an empty object and is simply tried again.
        while (t.elapsed() < ms) {
            QFile f(m_state);
            if (f.open(QIODevice::ReadOnly)) {
                const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
                if (!o.isEmpty() && ok(o))
                    return o;
            }
            // qWait keeps this process's event loop running between polls.
            QTest::qWait(50);
        }
        return {};
    }
    // The child runs no shutdown code, so anything that survives must already have been stored
    // when the condition was seen.
    void killHard()
    {
        m_process.kill(); // SIGKILL
        m_process.waitForFinished();
    }
    // Public so tests can set the channel mode and read standard error.
    QProcess m_process;

private:
    QString m_state;
};
} // namespace

class TestRestart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void survivesKill_data();
    void survivesKill();
    void secondStartRefused();
    void shownWhileSessionBusSilent();

private:
    // Replaced by init before every test function and data row; it holds the database, the
    // registry file and the state file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRestart::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Set in this process before any Program copies systemEnvironment(), so the child inherits the
    // same registry path.
    qputenv("HORVO_REGISTRY", m_dir->filePath(QStringLiteral("horvo.registry")).toUtf8());
    const QString db = m_dir->filePath(QStringLiteral("TimeData.mdb"));
    // Works from a copy of the built template database, so the seed rows never touch the template.
    QVERIFY(QFile::copy(QStringLiteral(HORVO_BUILD_DIR "/TimeData.mdb"), db));
    // QFile::copy carries over the source's permissions; owner read and write let the seed inserts
    // and the program change the file.
    QFile(db).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TDatabase d(QStringLiteral("seed"));
    d.setDatabaseName(db);
    d.connect();
    // These rows match the numbers inside kKey: user 3, client 12, task 5.
    d.execDirect(QStringLiteral(
        "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')"));
    d.execDirect(QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)"));
    d.execDirect(QStringLiteral("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 0, -666)"));
    Schema::CreatePeriodTable(d, PeriodTable(3));
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, true));
    reg->WriteString(Val::dbPath, db);
    reg->WriteString(Val::UserId, QStringLiteral("3"));
    // A paused period is shown for its selection: start with it chosen.
    reg->WriteInteger(Val::DefaultOn, 1);
    reg->WriteString(Val::DefaultCom, QStringLiteral("12"));
    reg->WriteString(Val::DefaultProject, QStringLiteral("5"));
}

void TestRestart::survivesKill_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
}

void TestRestart::survivesKill()
{
    QFETCH(bool, paused);
    // now is floored to whole seconds and then moved back one hour. The start therefore has no
    // fraction, survives the text round trip, and compares equal with the parsed value at the end.
    const DayTime now = DayCount::fromQDateTime(QDateTime::currentDateTime());
    const DayTime start = DayCount::fromSeconds(std::floor(DayCount::toSeconds(now)) - 3600);
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Time, true));
        // Every row gets a start, a -C of "0", and a finished pause of 600 s written as date-time
        // text.
        reg->WriteString(kKey + QStringLiteral(";;-S"), DayCount::dateTimeText(start));
        reg->WriteString(kKey + QStringLiteral(";;-C"), QStringLiteral("0"));
        reg->WriteString(kKey + QStringLiteral(";;-P"), DayCount::dateTimeText(DayCount::fromSeconds(600)));
        // The paused row adds a pause that began half an hour after the start and writes no
        // Active3. The running row points Active3 at the -S value name. The enclosing block closes
        // reg before any child starts.
        if (paused)
            reg->WriteString(
                kKey + QStringLiteral(";;-PS"), DayCount::dateTimeText(start + DayCount::fromSeconds(1800)));
        else
            reg->WriteString(QStringLiteral("Active3"), kKey + QStringLiteral(";;-S"));
    }
    // Matches once the period is shown as started, with the pause flag equal to the row's paused
    // value.
    const auto shown = [&](const QJsonObject &o) {
        return o.value(QStringLiteral("startStopTag")).toInt() == 1
            && o.value(QStringLiteral("pauseTag")).toInt() == (paused ? 1 : 0);
    };
    // Carries round one's pause into round two; starting at 0 lets round one pass this check
    // trivially.
    qint64 firstPause = 0;
    // Round two restores state from a program that had itself restored it before being killed.
    for (int round = 0; round < 2; ++round) {
        Program p(*m_dir);
        p.start();
        const QJsonObject o = p.waitFor(shown);
        QVERIFY2(!o.isEmpty(), "the period was not shown as open");
        QCOMPARE(o.value(QStringLiteral("user")).toString(), QStringLiteral("Zore Vedu (3)"));
        QCOMPARE(o.value(QStringLiteral("client")).toString(), QStringLiteral("Kontor AB (12)"));
        QCOMPARE(o.value(QStringLiteral("task")).toString(), QStringLiteral("Konsult (5)"));
        QCOMPARE(o.value(QStringLiteral("start")).toString(), DayCount::dateTimeText(start));
        const qint64 pause = o.value(QStringLiteral("pauseSeconds")).toInteger();
        if (!paused) {
            // A running period reports only its finished pause: 600 s.
            QCOMPARE(pause, qint64(600));
        } else {
            // A paused period's finished pauses grow by the pause still going on.
            QVERIFY(pause >= 600 + 1800);
            QVERIFY(pause >= firstPause);
            firstPause = pause;
        }
        p.killHard();
    }
    auto reg = NewRegistry();
    reg->OpenKey(Keys::Time, false);
    // value_or(-1) makes a missing or unparsable start fail the comparison instead of throwing.
    QCOMPARE(DayCount::parseDateTimeText(reg->ReadString(kKey + QStringLiteral(";;-S"))).value_or(-1), start);
    // Both kills must leave Active3 present for the running row and absent for the paused row.
    QCOMPARE(reg->ValueExists(QStringLiteral("Active3")), !paused);
}

void TestRestart::secondStartRefused()
{
    Program first(*m_dir);
    first.start();
    // Waits until the first instance's window is visible before any second instance is started.
    QVERIFY(!first.waitFor([](const QJsonObject &o) { return o.value(QStringLiteral("visible")).toBool(); }).isEmpty());
    // Each language is written to the registry before its second instance starts, so the refusal
    // text is checked in both.
    for (const char *language : { "Swedish", "English" }) {
        {
            auto reg = NewRegistry();
            reg->OpenKey(Keys::Settings, true);
            reg->WriteString(Val::Language, QString::fromLatin1(language));
        }
        Program second(*m_dir);
        // Keeps standard error apart from standard output, so err collects only the refusal.
        second.m_process.setProcessChannelMode(QProcess::SeparateChannels);
        second.start();
        QElapsedTimer t;
        t.start();
        QByteArray err;
        // Collects standard error in 100 ms waits until a full line has arrived or 20 s pass.
        while (t.elapsed() < 20000 && !err.contains("\n")) {
            second.m_process.waitForReadyRead(100);
            err += second.m_process.readAllStandardError();
        }
        const QString expected = qstrcmp(language, "Swedish") == 0 ? QStringLiteral("Horvo är redan startat!")
                                                                   : QStringLiteral("Horvo is already started!");
        // On failure, whatever was read is printed as the message.
        QVERIFY2(QString::fromUtf8(err).contains(expected), err.constData());
        // The refused start must leave the first instance running.
        QCOMPARE(first.m_process.state(), QProcess::Running);
    }
}

// A session bus that takes the connection and never answers (a hung
// daemon): D-Bus waits up to 25 s for it, and the window must not wait too.
void TestRestart::shownWhileSessionBusSilent()
{
    // The socket path lies inside the temporary directory, so it is removed with it.
    const QByteArray path = QFile::encodeName(m_dir->filePath(QStringLiteral("silent-bus")));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    // Closes the listening socket on every exit from the test, including a failed QVERIFY.
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // addr is zero-initialised, so a path shorter than sun_path keeps a terminating zero byte.
    QVERIFY(size_t(path.size()) < sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.constData(), path.size());
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0);
    // Connections wait in the backlog; none is ever accepted or answered.
    QVERIFY(::listen(fd, 16) == 0);
    // The child's session bus address points at the silent socket.
    Program p(*m_dir, QStringLiteral("unix:path=") + QFile::decodeName(path));
    QElapsedTimer t;
    // The timer starts before the process does, so the limit includes process launch.
    t.start();
    p.start();
    const QJsonObject o
        = p.waitFor([](const QJsonObject &state) { return state.value(QStringLiteral("visible")).toBool(); }, 8000);
    QVERIFY2(!o.isEmpty(), "the window did not show while the session bus was silent");
    QCOMPARE(o.value(QStringLiteral("user")).toString(), QStringLiteral("Zore Vedu (3)"));
    QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
}

QTEST_GUILESS_MAIN(TestRestart)
#include "tst_restart.moc"
