// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of a damaged database file, on a real disk (a folder in the build
// directory, not a RAM disk). Prints the median of several runs in ms against
// a floor measured in the same run on the same file: copying the file with
// its data synced to disk (the least a rewrite of the file can take).
//
//   bench/bench_repair [runs]
//
// Cases: a small file (about 188 KB) with one page overwritten, and 100,000
// periods (10 users x 10,000) with one page in the middle overwritten, and
// with the root page of a period table overwritten (its rows are found
// outside the table and put back).
#include "BenchData.h"
#include "BenchTiming.h"
#include "data/SqliteTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using BenchTiming::measure;
using BenchTiming::median;

double cpuMs()
{
    double ms = 0;
    for (int who : { RUSAGE_SELF, RUSAGE_CHILDREN }) {
        rusage u {};
        ::getrusage(who, &u);
        ms += (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    }
    return ms;
}

void copySynced(const QString &from, const QString &to)
{
    QFile::remove(to);
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        qFatal("cannot copy %s", qPrintable(from));
    out.write(in.readAll());
    out.flush();
    ::fsync(out.handle());
}

void overwritePage(const QString &file, qint64 page)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(file));
    f.seek(4096 * (page - 1));
    f.write(QByteArray(4096, char(0x5a)));
}

// A database of users x periods; answers its file.
QString makeDatabase(const QString &folder, const QString &name, int users, int periods)
{
    const QString file = folder + QLatin1Char('/') + name;
    Schema::CreateNewDatabaseFile(file);
    TDatabase db(QStringLiteral("bench"));
    db.setDatabaseName(file);
    db.connect();
    BenchData::fill(db, users, periods);
    db.disconnect();
    return file;
}

qint64 rootPage(const QString &file, const QString &table)
{
    TDatabase db(QStringLiteral("bench-root"));
    db.setDatabaseName(file);
    db.connect();
    QSqlQuery q(db.handle());
    q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
    q.addBindValue(table);
    const qint64 page = q.exec() && q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    db.disconnect();
    return page;
}

void run(const char *what, const QString &damaged, const QString &work, int runs)
{
    SqliteTools::RepairResult result;
    const auto fresh = [&] {
        for (const QString &f :
            QDir(QFileInfo(work).path()).entryList({ QFileInfo(work).fileName() + QStringLiteral("*") }))
            QFile::remove(QFileInfo(work).path() + QLatin1Char('/') + f);
        copySynced(damaged, work);
    };
    // CPU time of this process and its children (the sqlite3 shells): the
    // work itself, whatever else the machine is busy with.
    QList<double> cpu;
    const double repair = measure(runs, fresh, [&] {
        const double before = cpuMs();
        result = SqliteTools::Repair(work);
        cpu << cpuMs() - before;
    });
    const double floor = measure(
        runs, [] {}, [&] { copySynced(damaged, work + QStringLiteral(".copy")); });
    QFile::remove(work + QStringLiteral(".copy"));
    qint64 putBack = 0, missing = 0;
    for (const auto &t : result.tables) {
        putBack += t.putBack;
        missing += qMax<qint64>(0, t.missing());
    }
    std::printf(
        "%-46s %8.1f ms (cpu %7.1f ms)   floor (synced copy) %6.1f ms   ratio %6.1f   size %6lld KB   rows %lld, "
        "put back %lld, missing %lld, unassigned %lld\n",
        what, repair, median(cpu), floor, floor > 0 ? repair / floor : 0, QFileInfo(damaged).size() / 1024,
        result.rows(), putBack, missing, result.unassigned);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const bool onlyRoot = argc > 2 && QByteArray(argv[2]) == "root";
    QTemporaryDir dir(QStringLiteral(HORVO_BUILD_DIR "/bench-repair-XXXXXX"));
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("HORVO_BENCH_KEEP"));
    if (!dir.isValid())
        qFatal("no work folder");
    double load[3] = { 0, 0, 0 };
    ::getloadavg(load, 3);
    std::printf("repair, median of %d runs, in %s (load average %.1f on %ld cores)\n", runs, qPrintable(dir.path()),
        load[0], ::sysconf(_SC_NPROCESSORS_ONLN));

    // About 188 KB: 2 users with 720 periods each.
    if (!onlyRoot) {
        const QString small = makeDatabase(dir.path(), QStringLiteral("small.mdb"), 2, 720);
        const QString smallDamaged = dir.filePath(QStringLiteral("small-damaged.mdb"));
        copySynced(small, smallDamaged);
        overwritePage(smallDamaged, QFileInfo(small).size() / 4096 / 2);
        run("small file, one page overwritten", smallDamaged, dir.filePath(QStringLiteral("TimeData.mdb")), runs);
    }

    const QString large = makeDatabase(dir.path(), QStringLiteral("large.mdb"), 10, 10000);
    const QString largeDamaged = dir.filePath(QStringLiteral("large-damaged.mdb"));
    copySynced(large, largeDamaged);
    if (!onlyRoot) {
        overwritePage(largeDamaged, QFileInfo(large).size() / 4096 / 2);
        run("100,000 periods, one page overwritten", largeDamaged, dir.filePath(QStringLiteral("TimeData.mdb")), runs);
        copySynced(large, largeDamaged);
    }

    overwritePage(largeDamaged, rootPage(large, QStringLiteral("5")));
    run("100,000 periods, root page of a period table", largeDamaged, dir.filePath(QStringLiteral("TimeData.mdb")),
        runs);
    return 0;
}
