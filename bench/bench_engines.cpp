// SPDX-License-Identifier: GPL-3.0-or-later
// Stop-a-period and today's-total latency on SQLite and on PostgreSQL, with
// 100,000 saved periods in the user's table, without and with an index on
// DatumTidIn. Prints the median (and slowest) of several runs in ms.
//
//   bench/bench_engines [runs]
//
// PostgreSQL: the server named by HORVO_BENCH_PG_URL (its user must be able
// to create databases), or else a private cluster started with
// scripts/pg-cluster.sh for the run. The SQLite file lies in a temporary
// folder on disk.
#include "../tests/data/ServerDatabase.h"
#include "common/Clock.h"
#include "common/DayCount.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "data/Statements.h"
#include "recording/MainLogic.h"
#include "recording/MainUi.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Times the work behind the stop button through the real main logic on each engine. A period table
// of kRows rows is filled once. Then, for each engine, without and then with the DatumTidIn index,
// it times four things over the chosen runs: the two statements of a stop, today's total, and a
// whole button press. The SQLite file is filled and measured first. The PostgreSQL side then needs
// a server URL, taken from the environment or from a cluster that the script starts and later
// stops.
constexpr int kRows = 100000;
// This is the table of user 3, the user that fill inserts and run selects.
const PeriodTable kTable(3);
// The fixed now serves both the filled data and the fake clock, so every filled row ends before
// today and only the benchmark's own periods count for today.
const QDateTime kNow(QDate(2026, 3, 10), QTime(15, 0, 30));

// Answers every question with yes and every password prompt with 1, and prints messages to stderr,
// so MainLogic runs without a person.
struct Ui : MainUi {
    void message(const QString &text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    bool askYesNo(const QString &, const QString &, DefaultAnswer = DefaultYes) override { return true; }
    int askPassword(int) override { return 1; }
};

struct Figures {
    double median = 0, slowest = 0;
};

// Like the shared timing helper, but it also keeps the slowest time. After sorting, 21 runs give
// the median at index 10 and the slowest last. runs is at least 3 here, so the list is never
// empty.
Figures measure(int runs, const std::function<void()> &prepare, const std::function<void()> &timed)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer t;
        t.start();
        timed();
        ms << t.nsecsElapsed() / 1e6;
    }
    std::sort(ms.begin(), ms.end());
    return { ms[ms.size() / 2], ms.last() };
}

void fill(TDatabase &db)
{
    db.execDirect(
        "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')");
    db.execDirect("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)");
    db.execDirect("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)");
    // Links client 12 to user 3 in the price list, naming the user in the same "name (Nr)" text
    // that run later picks from the user combo.
    db.execDirect("INSERT INTO Prislista (Uppdragsgivare, Typ, UppgiftORUser, TimKostnad) "
                  "VALUES (12, 0, 'Zore Vedu (3)', '650,5')");
    Schema::CreatePeriodTable(db, kTable);
    // One period every two hours, back from yesterday: some 23 years of work.
    const double yesterday = DayCount::fromDate(kNow.date()) - 1;
    // The recursive CTE counts i from 1 to kRows. Row i starts i/12 of a day (2 hours each) before
    // yesterday and lasts 1/24 day, so row 1 starts 2 hours before yesterday and ends an hour
    // before it. The day number is formatted with one decimal, so the SQL receives a plain number.
    db.execDirect(QStringLiteral("WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < %1) "
                                 "INSERT INTO %2 (DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, TotalTid, "
                                 "Anteckning, Kostnad, PauseTid) "
                                 "SELECT %3 - i / 12.0, 12, 5, %3 - i / 12.0 + 1 / 24.0, FALSE, 1 / 24.0, 'fylld', "
                                 "650.5, 0 FROM s")
                      .arg(kRows)
                      .arg(kTable.quoted())
                      .arg(yesterday, 0, 'f', 1));
    // Refreshes the planner statistics after the bulk insert, so both engines plan on the real row
    // count.
    db.execDirect(QStringLiteral("ANALYZE"));
}

// The stop as the period engine makes it: look for a saved row, insert.
void stopStatements(TDatabase &db, DayTime start)
{
    // Looks for a saved row with the same start, client 12 and task 5. If one is found nothing is
    // inserted, which is why run gives each stop a new start.
    auto find = NewQuery(db);
    find->SetSQL(Sql::PeriodFindSaved(kTable));
    find->ParamDateTime("P1", start);
    find->ParamInteger("P2", 12);
    find->ParamInteger("P3", 5);
    find->Open();
    if (!find->Eof())
        return;
    auto q = NewQuery(db);
    q->SetSQL(Sql::PeriodInsert(kTable));
    q->ParamDateTime("P1", start);
    q->ParamInteger("P2", 12);
    q->ParamInteger("P3", 5);
    // This makes a one-minute period: the end is a minute after the start, the total is 1/1440 day
    // and there is no pause.
    q->ParamDateTime("P4", start + 1.0 / 1440);
    q->ParamBool("P5", false);
    q->ParamDateTime("P6", 1.0 / 1440);
    q->ParamText("P7", QString());
    q->ParamFloat("P8", 650.5);
    q->ParamDateTime("P9", 0);
    q->ExecSQL();
}

int rowCount(TDatabase &db)
{
    auto q = NewQuery(db);
    q->SetSQL(QStringLiteral("SELECT count(*) AS n FROM ") + kTable.quoted());
    q->Open();
    return q->FieldInt(QStringLiteral("n"));
}

void run(const QString &engine, const QString &name, int runs, const QString &settingsDir)
{
    // Each engine gets its own settings file. The database path is written in a block of its own,
    // so the registry object is gone before MainLogic reads the settings.
    qputenv("HORVO_REGISTRY", (settingsDir + QStringLiteral("/%1.registry").arg(engine)).toUtf8());
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, name);
    }
    Ui ui;
    FakeClock clock(kNow);
    MainLogic m(ui, clock);
    // If start-up fails, this engine is left out and prints no figures.
    if (!m.FormCreate())
        return;
    m.FormShow();
    // Picks the user, client and task by their shown text and calls each change handler, as a
    // user's choices in the three combos would.
    m.cbCurrentUser.index = m.cbCurrentUser.items.indexOf("Zore Vedu (3)");
    m.cbCurrentUserChange();
    m.cbUppdragsgivare.index = m.cbUppdragsgivare.items.indexOf("Kontor AB (12)");
    m.cbUppdragsgivareChange();
    m.cbProjekt.index = m.cbProjekt.items.indexOf("Konsult (5)");
    m.cbProjektChange();

    TDatabase &db = m.dbMain;
    int stops = 0;
    const QString index = QStringLiteral("\"%1_DatumTidIn\"").arg(kTable.name());
    // Both passes use the same table. The index is dropped first, so the first pass runs without
    // it even if it already exists; it is created for the second pass.
    for (const bool indexed : { false, true }) {
        db.execDirect(QStringLiteral("DROP INDEX IF EXISTS ") + index);
        if (indexed)
            db.execDirect(QStringLiteral("CREATE INDEX %1 ON %2 (DatumTidIn)").arg(index, kTable.quoted()));
        db.execDirect(QStringLiteral("ANALYZE"));

        // Earlier today than the stop button's periods, a minute apart.
        const Figures stop = measure(
            runs, [&] { ++stops; },
            [&] { stopStatements(db, DayCount::fromQDateTime(kNow.addSecs(-6 * 3600 + 60 * stops))); });
        const Figures total = measure(
            runs, [] {}, [&] { m.GetTodayTotal(QStringLiteral("3")); });
        // The whole stop button: registry state, the two statements, today's total.
        const int before = rowCount(db);
        // The untimed part advances the clock a minute, clicks once to start a period, then
        // advances another minute. The timed click stops it, so each run saves one period.
        const Figures button = measure(
            runs,
            [&] {
                clock.advanceSecs(60);
                m.btnStartStopClick();
                clock.advanceSecs(60);
            },
            [&] { m.btnStartStopClick(); });
        // Each timed click must have added exactly one row, or the figures would be timing
        // something else; if not, the program ends with exit code 1.
        if (rowCount(db) != before + runs) {
            std::fprintf(stderr, "the stop button did not save every period\n");
            std::exit(1);
        }
        std::printf("%-10s  %-15s  stop %8.2f (max %8.2f)  today's total %8.2f (max %8.2f)  "
                    "stop button %8.2f (max %8.2f)\n",
            qPrintable(engine), indexed ? "DatumTidIn index" : "no index", stop.median, stop.slowest, total.median,
            total.slowest, button.median, button.slowest);
        std::fflush(stdout);
    }
}

// Reads the source folder from the CMake cache in the build folder, taking everything after the
// first "=" on the CMAKE_HOME_DIRECTORY line. Without the cache or that line, it uses the parent
// of the build folder.
QString sourceDir()
{
    QFile cache(QStringLiteral(HORVO_BUILD_DIR "/CMakeCache.txt"));
    if (cache.open(QIODevice::ReadOnly)) {
        while (!cache.atEnd()) {
            const QString line = QString::fromUtf8(cache.readLine()).trimmed();
            if (line.startsWith(QLatin1String("CMAKE_HOME_DIRECTORY:")))
                return line.section(QLatin1Char('='), 1);
        }
    }
    return QStringLiteral(HORVO_BUILD_DIR "/..");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // The run count comes from the first argument, held between 3 and 101. Text that is not a
    // number gives 0 and so becomes 3. The default is 21.
    const int runs = argc > 1 ? std::clamp(atoi(argv[1]), 3, 101) : 21;
    QTemporaryDir dir;
    // The settings store and the database on the real disk, written durably,
    // as a user's are.
    QTemporaryDir settings(dir.filePath(QStringLiteral("settings-XXXXXX")));
    std::printf("%d saved periods in the user's table; median of %d runs, ms\n", kRows, runs);
    std::printf("settings store and SQLite file on disk (%s), synchronous writes\n", qPrintable(dir.path()));

    try {
        const QString file = dir.filePath(QStringLiteral("TimeData.mdb"));
        // The file is created and filled over a connection of its own, which is closed at the end
        // of the block before run opens the program's connection.
        Schema::CreateNewDatabaseFile(file);
        {
            TDatabase db(QStringLiteral("fill"));
            db.setDatabaseName(file);
            db.connect();
            fill(db);
        }
        run(QStringLiteral("SQLite"), file, runs, settings.path());

        QString server = qEnvironmentVariable("HORVO_BENCH_PG_URL");
        QString clusterDir;
        const QString script = sourceDir() + QStringLiteral("/scripts/pg-cluster.sh");
        // Outside the private temporary folder: the server may run as another user.
        QTemporaryDir pgDir(QDir::tempPath() + QStringLiteral("/horvo-bench-pg-XXXXXX"));
        // Without a URL, a private cluster is started in pgDir. The script prints the server's URL
        // on stdout; a non-zero exit or empty output ends the program.
        if (server.isEmpty()) {
            clusterDir = pgDir.path();
            QProcess p;
            // A durable server: fsync and synchronous commit as shipped.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HORVO_PG_DURABLE"), QStringLiteral("1"));
            p.setProcessEnvironment(env);
            p.start(script, { QStringLiteral("start"), clusterDir });
            p.waitForFinished(-1);
            server = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
            if (p.exitCode() != 0 || server.isEmpty()) {
                std::fprintf(stderr, "PostgreSQL cluster did not start: %s\n", p.readAllStandardError().constData());
                return 1;
            }
        }
        {
            ScratchDatabase scratch(server, QStringLiteral("horvo_bench"));
            {
                TDatabase db(QStringLiteral("fill"));
                db.setDatabaseName(scratch.url());
                // On the server, the register tables are created here before the same fill the
                // SQLite file got.
                Schema::CreateRegisterTables(db);
                fill(db);
            }
            std::printf("PostgreSQL: %s\n",
                clusterDir.isEmpty() ? "the server of HORVO_BENCH_PG_URL, as configured there"
                                     : "private cluster with fsync and synchronous_commit on");
            run(QStringLiteral("PostgreSQL"), scratch.url(), runs, settings.path());
        }
        // Only a cluster this program started is stopped; a server named by HORVO_BENCH_PG_URL is
        // left running.
        if (!clusterDir.isEmpty())
            QProcess::execute(script, { QStringLiteral("stop"), clusterDir });
    } catch (const DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
