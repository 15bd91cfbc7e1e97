// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TempStore.h"
// A temporary settings store and database with three users, clients (two of
// them sharing a name) and tasks, and helpers to add saved periods.
#include "common/DayCount.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Each test builds its own fixture, which opens db through TempStore::open and seeds it, so no
// state is shared between tests; every user has a period table named by the user's number.
class ReportsFixture : public TempStore {
public:
    TDatabase db { QStringLiteral("reports") };

    ReportsFixture()
    {
        open(db);
        exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')");
        exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (4, 'Ada', 'Berg', 'Ada Berg', '')");
        // Only user 5 has a non-empty psw; the hasPassword checks in the corrections test rely on
        // this.
        exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (5, 'Bo', 'Ek', 'Bo Ek', 'x')");
        Schema::CreatePeriodTable(db, PeriodTable(3));
        Schema::CreatePeriodTable(db, PeriodTable(4));
        Schema::CreatePeriodTable(db, PeriodTable(5));
        // 12 and 15 share a name; 99 is a client that was deleted.
        exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)");
        exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (13, 'Bygg HB', 1)");
        exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (15, 'Kontor AB', 0)");
        // Task 6 is bound to client 13 through spec; task 5 carries spec -666.
        exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)");
        exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (6, 'Ritning', 300, 13)");
    }

    // Runs fixed SQL without parameters, for setup statements only.
    void exec(const char *sql) { db.execDirect(QString::fromUtf8(sql)); }

    // Turns a local date and clock time into the day-count value stored in period tables, so
    // time-zone and daylight-saving rules apply.
    static DayTime at(const QDate &d, int h, int m = 0, int s = 0)
    {
        return DayCount::fromQDateTime(QDateTime(d, QTime(h, m, s)));
    }
    // Turns a length into the same unit, for example span(1, 20, 50) is 4850 seconds.
    static DayTime span(int h, int m, int s = 0) { return DayCount::fromSeconds(h * 3600 + m * 60 + s); }

    // A saved period; returns its ID.
    int addPeriod(int user, DayTime in, DayTime worked, int client, int task, double price, const QString &note = {},
        bool backup = false)
    {
        // With backup set, the row goes into the user's backup table with its ID given explicitly
        // as 1000; ordinary rows get the ID the database assigns.
        const PeriodTable t(user);
        TQuery q(db);
        q.SetSQL(QStringLiteral("INSERT INTO %1 (%2DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, TotalTid, "
                                "Anteckning, Kostnad, PauseTid) VALUES (%3:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9)")
                     .arg(backup ? t.quotedBackup() : t.quoted(), backup ? QStringLiteral("ID, ") : QString(),
                         backup ? QStringLiteral("1000, ") : QString()));
        q.ParamDateTime(QStringLiteral("P1"), in);
        q.ParamInteger(QStringLiteral("P2"), client);
        q.ParamInteger(QStringLiteral("P3"), task);
        // The stop time is start + worked, the pause is 0 and Aktiv is false: a finished period
        // with no pause.
        q.ParamDateTime(QStringLiteral("P4"), in + worked);
        q.ParamBool(QStringLiteral("P5"), false);
        q.ParamDateTime(QStringLiteral("P6"), worked);
        q.ParamText(QStringLiteral("P7"), note);
        q.ParamFloat(QStringLiteral("P8"), price);
        q.ParamDateTime(QStringLiteral("P9"), 0);
        q.ExecSQL();
        TQuery id(db);
        // The highest ID in the table is returned, which is the row just inserted as long as IDs
        // increase.
        id.SetSQL(QStringLiteral("SELECT MAX(ID) AS m FROM ") + (backup ? t.quotedBackup() : t.quoted()));
        id.Open();
        return id.FieldInt(QStringLiteral("m"));
    }

    // Every row of a period table as "ID in-text client task price note".
    QStringList rows(int user)
    {
        TQuery q(db);
        // Rows are read in ID order, so list comparisons do not depend on storage order; the start
        // is shown in a form such as "2026-03-10 09:00:00".
        q.SetSQL(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(PeriodTable(user).quoted()));
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(q.FieldText(QStringLiteral("ID")),
                           DayCount::dateTimeText(q.FieldDateTime(QStringLiteral("DatumTidIn"))),
                           q.FieldText(QStringLiteral("Uppdragsgivare")), q.FieldText(QStringLiteral("Projekt")),
                           q.FieldText(QStringLiteral("Kostnad")), q.FieldText(QStringLiteral("Anteckning")));
        }
        return out;
    }
};
