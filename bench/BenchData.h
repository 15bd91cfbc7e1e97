// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fills a Horvo database with users, clients, tasks and saved periods for the
// benchmarks: one period per user every few hours, going back in time.
#include "common/DayCount.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Schema.h"

#include <QRandomGenerator>
#include <QSqlQuery>

namespace BenchData {

// Seeds a database for the benchmarks in stages. First it writes 40 clients and 60 tasks in one
// transaction. Then, for each user, it writes a Users row, that user's own period table, and one
// transaction of prepared inserts into that table. Clients and tasks are numbered from 1, so the
// random references in each period always point at an existing row. The generator has a fixed
// seed, so every call with the same arguments writes the same sequence of clients, tasks and
// lengths.
inline void fill(TDatabase &db, int users, int periodsPerUser)
{
    QSqlQuery q(db.handle());
    db.beginTransaction();
    for (int c = 1; c <= 40; ++c)
        db.execDirect(
            QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (%1, 'Kund %1', 0)").arg(c));
    for (int t = 1; t <= 60; ++t)
        db.execDirect(
            QStringLiteral("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (%1, 'Uppgift %1', 500, -666)")
                .arg(t));
    db.commit();
    QRandomGenerator rng(42);
    const DayTime now = DayCount::fromQDateTime(QDateTime::currentDateTime());
    for (int u = 1; u <= users; ++u) {
        db.execDirect(QStringLiteral("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (%1, 'Namn%1', "
                                     "'Efter', 'Namn%1 Efter', '')")
                          .arg(u));
        Schema::CreatePeriodTable(db, PeriodTable(u));
        db.beginTransaction();
        q.prepare(QStringLiteral("INSERT INTO \"%1\" (DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, "
                                 "TotalTid, Anteckning, Kostnad, PauseTid) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(u));
        for (int i = 0; i < periodsPerUser; ++i) {
            // Starts step back 0.15 day (3.6 hours) per period from one day before now, so period
            // 10 starts 2.5 days ago.
            const DayTime in = now - 1 - i * 0.15;
            // The length is in days: 30 to 269 minutes, divided by the 1440 minutes of a day.
            const double len = (30 + rng.bounded(240)) / 1440.0;
            q.addBindValue(in);
            q.addBindValue(1 + rng.bounded(40));
            q.addBindValue(1 + rng.bounded(60));
            q.addBindValue(in + len);
            q.addBindValue(false);
            q.addBindValue(len);
            q.addBindValue(i % 7 == 0 ? QStringLiteral("Anteckning %1").arg(i) : QString(QLatin1String("")));
            q.addBindValue(500.0);
            q.addBindValue(0.0);
            q.exec();
        }
        db.commit();
    }
}

} // namespace BenchData
