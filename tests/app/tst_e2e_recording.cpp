// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in an X server, its stop button clicked with xdotool: a
// period started in the same second as a saved one is saved beside it, a
// settings store that refuses the stop is shown and loses nothing across a
// kill, and a start that lies ahead of the clock is asked about.
#include "ProgramHarness.h"

#include "common/DayCount.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kKey = QStringLiteral("Zore Vedu (3);;Kontor AB (12);;Konsult (5)");

DayTime wholeSecondsAgo(int seconds)
{
    const DayTime now = DayCount::fromQDateTime(QDateTime::currentDateTime());
    return DayCount::fromSeconds(std::floor(DayCount::toSeconds(now)) - seconds);
}
} // namespace

class TestE2eRecording : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void sameSecondAsSavedPeriod();
    void refusedStoreAtStopLosesNothing();
    void startAheadOfClockIsAsked();

private:
    QProcessEnvironment env() const;
    QString run(const QString &program, const QStringList &args);
    QStringList windows(const QString &title = QString());
    QJsonObject state() const;
    bool waitState(const std::function<bool(const QJsonObject &)> &ok);
    void startHorvo();
    void killHorvo();
    void clickStartStop();
    void answerDialog(const QString &title, const QString &key);
    void writeRunning(DayTime start);
    void storeSql(const QString &sql);
    QList<QPair<DayTime, DayTime>> rows(); // (in, out) of user 3

    QString m_display;
    QProcess m_xvfb, m_horvo;
    std::unique_ptr<QTemporaryDir> m_dir;
};

QProcessEnvironment TestE2eRecording::env() const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), m_display);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    e.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    e.insert(QStringLiteral("HORVO_REGISTRY"), m_dir->filePath(QStringLiteral("test.registry")));
    e.insert(QStringLiteral("HORVO_STATE_FILE"), m_dir->filePath(QStringLiteral("state.json")));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    return e;
}

QString TestE2eRecording::run(const QString &program, const QStringList &args)
{
    return runProgram(program, args, env(), 10000).out;
}

QStringList TestE2eRecording::windows(const QString &title)
{
    return visibleWindows(
        env(), m_horvo.processId(), title.isEmpty() ? QString() : QLatin1Char('^') + title + QLatin1Char('$'));
}

QJsonObject TestE2eRecording::state() const
{
    return readState(m_dir->filePath(QStringLiteral("state.json")));
}

bool TestE2eRecording::waitState(const std::function<bool(const QJsonObject &)> &ok)
{
    return ::waitState(m_dir->filePath(QStringLiteral("state.json")), ok);
}

void TestE2eRecording::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("Xvfb or xdotool is not installed");
    m_dir = std::make_unique<QTemporaryDir>();
    m_display = startXvfb(m_xvfb);
    QVERIFY2(!m_display.isEmpty(), "Xvfb did not start");
}

void TestE2eRecording::cleanupTestCase()
{
    m_xvfb.kill();
    m_xvfb.waitForFinished();
}

// A database with one user, client and task, chosen at start.
void TestE2eRecording::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("HORVO_REGISTRY", m_dir->filePath(QStringLiteral("test.registry")).toUtf8());
    const QString db = m_dir->filePath(QStringLiteral("TimeData.mdb"));
    Schema::CreateNewDatabaseFile(db);
    TDatabase d(QStringLiteral("seed"));
    d.setDatabaseName(db);
    d.connect();
    d.execDirect(QStringLiteral(
        "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')"));
    d.execDirect(QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)"));
    d.execDirect(QStringLiteral("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 0, -666)"));
    Schema::CreatePeriodTable(d, PeriodTable(3));
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, true));
    reg->WriteString(Val::dbPath, db);
    reg->WriteString(Val::UserId, QStringLiteral("3"));
    reg->WriteString(Val::Language, QStringLiteral("English"));
    reg->WriteInteger(Val::DefaultOn, 1);
    reg->WriteString(Val::DefaultCom, QStringLiteral("12"));
    reg->WriteString(Val::DefaultProject, QStringLiteral("5"));
}

void TestE2eRecording::cleanup()
{
    killHorvo();
}

void TestE2eRecording::startHorvo()
{
    QFile::remove(m_dir->filePath(QStringLiteral("state.json")));
    m_horvo.setProcessEnvironment(env());
    m_horvo.start(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {});
    QVERIFY(m_horvo.waitForStarted());
}

void TestE2eRecording::killHorvo()
{
    if (m_horvo.state() == QProcess::NotRunning)
        return;
    m_horvo.kill(); // SIGKILL: nothing is cleaned up, as after a crash
    m_horvo.waitForFinished();
}

void TestE2eRecording::clickStartStop()
{
    QTest::qWait(500); // the window mapped and placed: its state names the button's place
    const QJsonObject o = state();
    run(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(o.value("startStopX").toInt()),
            QString::number(o.value("startStopY").toInt()), QStringLiteral("click"), QStringLiteral("1") });
}

// Waits for the dialog with this title and presses key in it.
void TestE2eRecording::answerDialog(const QString &title, const QString &key)
{
    QStringList shown;
    QVERIFY2(waitUntil([&] { return !(shown = windows(title)).isEmpty(); }), qPrintable(title + " was not shown"));
    run(QStringLiteral("xdotool"), { QStringLiteral("windowfocus"), QStringLiteral("--sync"), shown.first() });
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), key });
    QVERIFY(waitUntil([&] { return windows(title).isEmpty(); }));
}

void TestE2eRecording::writeRunning(DayTime start)
{
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Time, true));
    QVERIFY(reg->WriteStrings({ { kKey + QStringLiteral(";;-S"), DayCount::dateTimeText(start) },
        { kKey + QStringLiteral(";;-C"), QStringLiteral("0") },
        { QStringLiteral("Active3"), kKey + QStringLiteral(";;-S") } }));
}

void TestE2eRecording::storeSql(const QString &sql)
{
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(RegistryFilePath());
        QVERIFY(raw.open());
        QVERIFY2(QSqlQuery(raw).exec(sql), qPrintable(sql));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

QList<QPair<DayTime, DayTime>> TestE2eRecording::rows()
{
    TDatabase d(QStringLiteral("reader"));
    d.setDatabaseName(m_dir->filePath(QStringLiteral("TimeData.mdb")));
    d.connect();
    TQuery q(d);
    q.SetSQL(QStringLiteral("SELECT DatumTidIn, DatumTidUt FROM \"3\" ORDER BY ID"));
    q.Open();
    QList<QPair<DayTime, DayTime>> out;
    for (q.First(); !q.Eof(); q.Next())
        out.append({ q.FieldDateTime(QStringLiteral("DatumTidIn")), q.FieldDateTime(QStringLiteral("DatumTidUt")) });
    return out;
}

static const auto kRunning
    = [](const QJsonObject &o) { return o.value("startStopTag").toInt() == 1 && o.value("visible").toBool(); };
static const auto kIdle = [](const QJsonObject &o) { return o.value("startStopTag").toInt() == 0; };

// A period saved a moment ago and a running one with the same start second,
// client and task (a double click on the start button): the stop saves the
// second period beside the first.
void TestE2eRecording::sameSecondAsSavedPeriod()
{
    const DayTime start = wholeSecondsAgo(125);
    {
        TDatabase d(QStringLiteral("seed"));
        d.setDatabaseName(m_dir->filePath(QStringLiteral("TimeData.mdb")));
        d.connect();
        TQuery q(d);
        q.SetSQL(QStringLiteral("INSERT INTO \"3\" (DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, TotalTid, "
                                "Anteckning, Kostnad, PauseTid) VALUES (:P1, 12, 5, :P1, 0, 0, '', 0, 0)"));
        q.ParamDateTime(QStringLiteral("P1"), start);
        q.ExecSQL();
    }
    writeRunning(start);
    startHorvo();
    QVERIFY(waitState(kRunning));
    clickStartStop();
    QVERIFY(waitState(kIdle));
    const auto saved = rows();
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved[1].first, start);
    QVERIFY(DayCount::toSeconds(saved[1].second - start) >= 120 - 1);
}

// The store refuses the stop: a message, the window stays running, nothing is
// saved; after a kill and a restart with a writable store the period is saved
// once.
void TestE2eRecording::refusedStoreAtStopLosesNothing()
{
    writeRunning(wholeSecondsAgo(180));
    storeSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON vals BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    startHorvo();
    QVERIFY(waitState(kRunning));
    clickStartStop();
    answerDialog(QStringLiteral("Horvo"), QStringLiteral("Return"));
    QVERIFY(kRunning(state()));
    QCOMPARE(rows().size(), 0);
    killHorvo();

    storeSql(QStringLiteral("DROP TRIGGER refuse"));
    startHorvo();
    QVERIFY(waitState(kRunning));
    clickStartStop();
    QVERIFY(waitState(kIdle));
    QCOMPARE(rows().size(), 1);
    auto reg = NewRegistry();
    reg->OpenKey(Keys::Time, false);
    QCOMPARE(reg->GetValueNames(), QStringList());
}

// A start ten minutes ahead of the clock (the clock was set back): the
// question comes at once; Return counts the period from now, and the saved
// row never ends before it starts.
void TestE2eRecording::startAheadOfClockIsAsked()
{
    writeRunning(wholeSecondsAgo(-600));
    startHorvo();
    answerDialog(QStringLiteral("Verify"), QStringLiteral("Return"));
    QVERIFY(waitState([](const QJsonObject &o) {
        return kRunning(o) && o.value("lblCurrent").toString().startsWith(QLatin1String("00:00:"));
    }));
    clickStartStop();
    QVERIFY(waitState(kIdle));
    const auto saved = rows();
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved[0].second >= saved[0].first);
    QVERIFY(saved[0].first < wholeSecondsAgo(-60));
}

QTEST_GUILESS_MAIN(TestE2eRecording)
#include "tst_e2e_recording.moc"
