// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TempStore.h"
// A temporary settings store and database with two users (3 with a password)
// and their period tables, and a fake window side that records what it was
// asked.
#include "RecordingDialogs.h"
#include "common/DayCount.h"
#include "common/Password.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"

#include <QLocale>
#include <QTest>

using FakeMaintenanceUi = RecordingDialogs<>;

class MaintenanceFixture : public TempStore {
public:
    TDatabase db { QStringLiteral("dbMain") };
    FakeMaintenanceUi ui;

    MaintenanceFixture()
    {
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        open(db);
        auto q = NewQuery(db);
        q->SetSQL(QStringLiteral(
            "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (:P1, :P2, :P3, :P4, :P5)"));
        const auto user = [&](int nr, const char *first, const char *last, const QString &psw) {
            q->ParamInteger(QStringLiteral("P1"), nr);
            q->ParamText(QStringLiteral("P2"), QString::fromUtf8(first));
            q->ParamText(QStringLiteral("P3"), QString::fromUtf8(last));
            q->ParamText(QStringLiteral("P4"), QString::fromUtf8(first) + QLatin1Char(' ') + QString::fromUtf8(last));
            q->ParamText(QStringLiteral("P5"), psw);
            q->ExecSQL();
            Schema::CreatePeriodTable(db, PeriodTable(nr));
        };
        user(3, "Zore", "Vedu", EncodePassword(QStringLiteral("hemligt")));
        user(4, "Ada", "Berg", QString());
    }

    // A saved period of user nr starting at start, one hour long.
    int addPeriod(int nr, const QDateTime &start, const QString &note = QString())
    {
        auto q = NewQuery(db);
        q->SetSQL(
            QStringLiteral("INSERT INTO \"%1\" (DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, "
                           "TotalTid, Anteckning, Kostnad, PauseTid) VALUES (:P1, 12, 5, :P2, :P3, :P4, :P5, 650.5, 0)")
                .arg(nr));
        q->ParamDateTime(QStringLiteral("P1"), DayCount::fromQDateTime(start));
        q->ParamDateTime(QStringLiteral("P2"), DayCount::fromQDateTime(start.addSecs(3600)));
        q->ParamBool(QStringLiteral("P3"), false);
        q->ParamDateTime(QStringLiteral("P4"), 1.0 / 24);
        q->ParamText(QStringLiteral("P5"), note);
        q->ExecSQL();
        return count(QStringLiteral("SELECT max(ID) AS n FROM \"%1\"").arg(nr));
    }

    int count(const QString &sql)
    {
        auto q = NewQuery(db);
        q->SetSQL(sql);
        q->Open();
        return q->Eof() ? 0 : q->FieldInt(q->FieldNames().value(0));
    }

    QList<int> ids(const QString &table)
    {
        QList<int> out;
        auto q = NewQuery(db);
        q->SetSQL(QStringLiteral("SELECT ID FROM \"%1\" ORDER BY ID").arg(table));
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            out << q->FieldInt(QStringLiteral("ID"));
        return out;
    }

    bool tableExists(const QString &table)
    {
        return count(QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE type='table' AND name='%1'")
                         .arg(table))
            == 1;
    }
};
