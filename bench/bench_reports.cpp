// SPDX-License-Identifier: GPL-3.0-or-later
// Pre-list rebuild and sort with 20 users x 10,000 saved periods (all users,
// all dates): median of several runs. Prints figures; never fails.
#include "BenchData.h"

#include "data/Query.h"
#include "data/Schema.h"
#include "data/Statements.h"
#include "reports/PreListModel.h"
#include "reports/ReportSelection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

// Times two things for 20 users over a date range that covers every period. The first is
// ReportSelection building the pre-list and handing it to the model, compared with only opening
// the same per-user report queries. The second is a model reset followed by a sort on each of four
// columns. medianMs times every call, including the first, sorts the times and takes index runs/2,
// so 5 runs give the third fastest.
static double medianMs(int runs, const std::function<void()> &f)
{
    QList<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t << timer.nsecsElapsed() / 1e6;
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("TimeData.mdb"));
    Schema::CreateNewDatabaseFile(file);
    TDatabase db(QStringLiteral("bench"));
    db.setDatabaseName(file);
    db.connect();
    // Periods per user come from the first argument, at least 100, with a default of 10000.
    const int users = 20, periods = argc > 1 ? std::max(100, atoi(argv[1])) : 10000, runs = 5;
    BenchData::fill(db, users, periods);

    ReportCriteria c;
    // The range runs from 1990 to tomorrow. The filled data reaches back 0.15 day per period,
    // which is 1500 days at 10000 periods, so every period falls inside.
    c.from = QDate(1990, 1, 1);
    c.to = QDate::currentDate().addDays(1);
    PreList list;
    PreListModel model;
    const double rebuild = medianMs(runs, [&] {
        list = ReportSelection::build(db, c);
        model.setList(list);
    });
    const double readOnly = medianMs(runs, [&] {
        for (int u = 1; u <= users; ++u) {
            auto q = NewQuery(db);
            q->SetSQL(Sql::PeriodReport(PeriodTable(u)));
            q->ParamDate(QStringLiteral("P1"), DayCount::fromDate(c.from));
            q->ParamDate(QStringLiteral("P2"), DayCount::fromDate(c.to.addDays(1)));
            q->Open();
        }
    });
    std::printf("reading the periods alone (the database's share): median %.0f ms\n", readOnly);
    std::printf("pre-list rebuild, %d users x %d periods = %lld rows: median %.0f ms (%d runs)\n", users, periods,
        static_cast<long long>(list.rows.size()), rebuild, runs);
    struct {
        int column;
        const char *name;
    } sorts[]
        = { { PreCol::Date, "date" }, { PreCol::Fee, "fee" }, { PreCol::Note, "note" }, { PreCol::Client, "client" } };
    // Every run resets the model with the built list before sorting, so each sort starts from the
    // unsorted list.
    for (const auto &s : sorts) {
        const double ms = medianMs(runs, [&] {
            model.setList(list);
            model.sort(s.column);
        });
        std::printf("sort by %-6s (incl. model reset): median %.0f ms (%d runs)\n", s.name, ms, runs);
    }
    return 0;
}
