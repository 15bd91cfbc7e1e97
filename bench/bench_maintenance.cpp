// SPDX-License-Identifier: GPL-3.0-or-later
// Archiving, compaction, repair check and synchronisation on SQLite with
// years of data. Prints the median of several runs in ms, each against a
// baseline measured in the same run:
//   archiving   vs one INSERT ... SELECT plus DELETE in SQL (the least work
//               a move of the same rows can take);
//   compaction  vs copying the file;
//   sync        vs reading both period tables.
//
//   bench/bench_maintenance [periods] [runs]
#include "BenchData.h"
#include "BenchTiming.h"
#include "common/Password.h"
#include "data/Query.h"
#include "data/SqliteTools.h"
#include "maintenance/Archiving.h"
#include "maintenance/SyncLogic.h"
#include "maintenance/SyncPreview.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Measures four maintenance jobs on copies of one filled SQLite file, each against a plain
// baseline timed on the same data. A master file is filled once. Before each timed run the work
// file is replaced by a fresh copy, and the shared dbMain connection is closed around the swap so
// it never holds the old file. QuietUi answers yes to every question and every preview, so the
// jobs run through without a person. The sync runs use a second file in a subfolder, with each
// side missing a different quarter of the periods.
struct QuietUi : SyncUi {
    void message(const QString &) override { }
    bool askYesNo(const QString &, const QString &, DefaultAnswer = DefaultYes) override { return true; }
    int askPassword(int) override { return 1; }
    bool preview(const QString &, const SyncPreview &, const QString &, const SyncPreview &) override { return true; }
};

using BenchTiming::measure;
using BenchTiming::median;

// Prints one result with its ratio to the baseline; a baseline of 0 prints a ratio of 0 instead of
// dividing.
void line(const char *what, double ms, double baseline)
{
    std::printf(
        "%-44s %10.1f ms   baseline %9.1f ms   ratio %5.2f\n", what, ms, baseline, baseline > 0 ? ms / baseline : 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Periods and runs come from the arguments, with defaults of 100000 and 5; text that is not a
    // number gives 0.
    const int periods = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100000;
    const int runs = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 5;
    QTemporaryDir dir;
    qputenv("HORVO_REGISTRY", dir.filePath(QStringLiteral("bench.registry")).toUtf8());
    const QString master = dir.filePath(QStringLiteral("master.mdb"));
    const QString file = dir.filePath(QStringLiteral("TimeData.mdb"));
    {
        Schema::CreateNewDatabaseFile(master);
        TDatabase db(QStringLiteral("fill"));
        db.setDatabaseName(master);
        db.connect();
        BenchData::fill(db, 1, periods);
    }
    std::printf("SQLite, one user with %d periods (%.1f MB), median of %d runs\n", periods,
        QFileInfo(master).size() / 1e6, runs);
    // QFile::copy does not overwrite an existing file, so the old copy is removed first; every run
    // then starts from the same master.
    const auto fresh = [&] {
        QFile::remove(file);
        QFile::copy(master, file);
    };

    // Archiving everything older than 120 days.
    TDatabase db(QStringLiteral("dbMain"));
    db.setDatabaseName(file);
    QuietUi ui;
    int moved = 0;
    const double archive = measure(
        runs,
        [&] {
            db.disconnect();
            fresh();
            db.connect();
        },
        [&] {
            Archiving a(db, ui);
            a.FormShow(QDate::currentDate());
            // Sets the form's copy-user index to 1 before the click, as a choice in the form
            // would.
            a.cbCopyUserIndex = 1;
            a.CorelButton1Click();
            moved = a.lastMoved();
        });
    // The baseline moves the same rows, using the cut-off that Archiving derives from the day 120
    // days back.
    const DayTime cut = DayCount::fromQDateTime(Archiving::cutOff(QDate::currentDate().addDays(-120)));
    const double archiveSql = measure(
        runs,
        [&] {
            db.disconnect();
            fresh();
            db.connect();
        },
        [&] {
            Transaction t(db);
            Schema::CreateBackupTable(db, PeriodTable(1));
            auto q = NewQuery(db);
            // Copies the rows older than the cut-off with 0 in the column after DatumTidUt, then
            // deletes them. All of this happens in one transaction, with the backup table created
            // inside it.
            q->SetSQL(
                QStringLiteral("INSERT INTO \"1Backup\" SELECT ID, DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, "
                               "0, TotalTid, Anteckning, Kostnad, PauseTid FROM \"1\" WHERE DatumTidIn < :P1"));
            q->ParamDateTime(QStringLiteral("P1"), cut);
            q->ExecSQL();
            q->SetSQL(QStringLiteral("DELETE FROM \"1\" WHERE DatumTidIn < :P1"));
            q->ParamDateTime(QStringLiteral("P1"), cut);
            q->ExecSQL();
            t.commit();
        });
    std::printf("archiving moved %d periods\n", moved);
    line("archiving (copy + delete, one transaction)", archive, archiveSql);

    // Compaction after deleting half of the periods, against a file copy.
    db.disconnect();
    // Deleting the even IDs leaves about half the rows and frees their pages, which the compaction
    // then has to reclaim.
    const auto halved = [&] {
        fresh();
        TDatabase d(QStringLiteral("halve"));
        d.setDatabaseName(file);
        d.connect();
        d.execDirect(QStringLiteral("DELETE FROM \"1\" WHERE ID % 2 = 0"));
    };
    const double compact = measure(runs, halved, [&] { SqliteTools::Compact(file); });
    // The copy floor copies whatever file the last compaction left; only the old copy is removed
    // before each run.
    const double copy = measure(
        runs, [&] { QFile::remove(file + QStringLiteral(".copy")); },
        [&] { QFile::copy(file, file + QStringLiteral(".copy")); });
    line("compaction (VACUUM in place)", compact, copy);
    const double check = measure(runs, fresh, [&] { SqliteTools::Repair(file); });
    line("repair of a sound file (integrity check)", check, copy);

    // Synchronising two databases that share half of their periods.
    const QString other = dir.filePath(QStringLiteral("other/TimeData.mdb"));
    QDir(dir.path()).mkdir(QStringLiteral("other"));
    // A deletes the IDs divisible by 4 and B the ones just above them. With IDs 1 to 8, A keeps 1,
    // 2, 3, 5, 6 and 7, and B keeps 2, 3, 4, 6, 7 and 8, so each lacks a quarter that the other
    // holds.
    const auto twoSides = [&] {
        fresh();
        QFile::remove(other);
        QFile::copy(master, other);
        TDatabase a(QStringLiteral("sideA")), b(QStringLiteral("sideB"));
        a.setDatabaseName(file);
        b.setDatabaseName(other);
        a.connect();
        b.connect();
        a.execDirect(QStringLiteral("DELETE FROM \"1\" WHERE ID % 4 = 0"));
        b.execDirect(QStringLiteral("DELETE FROM \"1\" WHERE ID % 4 = 1"));
    };
    const double sync = measure(
        runs,
        [&] {
            db.disconnect();
            twoSides();
            db.connect();
        },
        [&] {
            // With the preview off, the click goes straight to the sync after QuietUi's yes
            // answers; FormClose follows on every run.
            SyncLogic s(db);
            s.FormShow(ui);
            s.edsyncpath = other;
            s.type = SyncType::Sync;
            s.cbPreview = false;
            s.btnSyncClick(ui);
            s.FormClose();
        });
    // Reads both period tables in the state the last sync run left, with no prepare step.
    const double read = measure(
        runs, [] {},
        [&] {
            Sync::readPeriods(db, 1);
            TDatabase b(QStringLiteral("readB"));
            b.setDatabaseName(other);
            b.connect();
            Sync::readPeriods(b, 1);
        });
    line("sync both ways (a quarter missing on each side)", sync, read);
    return 0;
}
