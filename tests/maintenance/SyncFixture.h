// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TempStore.h"
// Two Horvo databases with the same users, clients and tasks: the one in use
// (db) and the other one (other), plus a fake UI that records what the
// synchronisation asked and answers as told.
#include "RecordingDialogs.h"
#include "common/DayCount.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "data/Statements.h"
#include "maintenance/SyncLogic.h"
#include "maintenance/SyncPreview.h"
#include "maintenance/SyncUi.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

struct FakeSyncUi : RecordingDialogs<SyncUi> {
    int previews = 0;
    bool previewAnswer = true;
    QString db1, db2;
    QStringList lb1, lb2;

    bool preview(const QString &lbldb1, const SyncPreview &l1, const QString &lbldb2, const SyncPreview &l2) override
    {
        ++previews;
        db1 = lbldb1;
        db2 = lbldb2;
        lb1 = l1.lines();
        lb2 = l2.lines();
        return previewAnswer;
    }
};

// One saved period as the tests write and read it.
struct Period {
    QDateTime in;
    int client = 12;
    int task = 5;
    int minutes = 60; // worked; out = in + minutes + paused
    QString note;
    double cost = 500;
    int pausedMinutes = 0;
};

class SyncFixture : public TempStore {
public:
    TDatabase db { QStringLiteral("dbMain") };
    TDatabase other { QStringLiteral("otherSide") };
    QString otherFile;
    FakeSyncUi ui;

    explicit SyncFixture(QLocale locale = QLocale(QLocale::Swedish, QLocale::Sweden))
    {
        QLocale::setDefault(locale);
        open(db);
        otherFile = dir.filePath(QStringLiteral("other/TimeData.mdb"));
        QDir().mkpath(QFileInfo(otherFile).absolutePath());
        Schema::CreateNewDatabaseFile(otherFile);
        other.setDatabaseName(otherFile);
        other.connect();
        for (TDatabase *d : { &db, &other }) {
            d->execDirect(QStringLiteral("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) "
                                         "VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')"));
            d->execDirect(QStringLiteral("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) "
                                         "VALUES (4, 'Ada', 'Berg', 'Ada Berg', '')"));
            d->execDirect(
                QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)"));
            d->execDirect(
                QStringLiteral("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)"));
        }
        for (int user : { 3, 4 }) {
            Schema::CreatePeriodTable(db, PeriodTable(user));
            Schema::CreatePeriodTable(other, PeriodTable(user));
        }
    }

    // The logic of a window on db, shown, aimed at the other database.
    SyncLogic &shown(SyncLogic &logic, SyncType type = SyncType::Sync)
    {
        logic.FormShow(ui);
        logic.edsyncpath = otherFile;
        logic.type = type;
        return logic;
    }

    static void add(TDatabase &d, int user, const Period &p, double extraSeconds = 0)
    {
        auto q = NewQuery(d);
        q->SetSQL(Sql::PeriodInsert(PeriodTable(user)));
        const DayTime in = DayCount::fromQDateTime(p.in) + DayCount::fromSeconds(extraSeconds);
        q->ParamDateTime(QStringLiteral(":P1"), in);
        q->ParamInteger(QStringLiteral(":P2"), p.client);
        q->ParamInteger(QStringLiteral(":P3"), p.task);
        q->ParamDateTime(QStringLiteral(":P4"), in + DayCount::fromSeconds((p.minutes + p.pausedMinutes) * 60.0));
        q->ParamBool(QStringLiteral(":P5"), false);
        q->ParamDateTime(QStringLiteral(":P6"), DayCount::fromSeconds(p.minutes * 60.0));
        q->ParamText(QStringLiteral(":P7"), p.note);
        q->ParamFloat(QStringLiteral(":P8"), p.cost);
        q->ParamDateTime(QStringLiteral(":P9"), DayCount::fromSeconds(p.pausedMinutes * 60.0));
        q->ExecSQL();
    }

    // A user's periods without ID, by start and note: equal lists mean the
    // same periods, each as often. Date-times to the second.
    static QStringList periods(TDatabase &d, int user)
    {
        auto q = NewQuery(d);
        q->SetSQL(QStringLiteral("SELECT * FROM %1 ORDER BY DatumTidIn, Anteckning").arg(PeriodTable(user).quoted()));
        q->Open();
        QStringList out;
        auto at = [&](const char *column) {
            return DayCount::toQDateTime(q->FieldDateTime(QLatin1String(column))).toString(Qt::ISODate);
        };
        for (q->First(); !q->Eof(); q->Next())
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|aktiv=%9")
                       .arg(at("DatumTidIn"), q->FieldText(QStringLiteral("Uppdragsgivare")),
                           q->FieldText(QStringLiteral("Projekt")), at("DatumTidUt"), at("TotalTid"),
                           q->FieldText(QStringLiteral("Anteckning")),
                           QString::number(q->FieldFloat(QStringLiteral("Kostnad"))), at("PauseTid"),
                           q->FieldText(QStringLiteral("Aktiv")));
        return out;
    }

    QStringList bothSides(int user)
    {
        return periods(db, user) + QStringList { QStringLiteral("--") } + periods(other, user);
    }

    QString registryText(const QString &name)
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        return reg->ValueExists(name) ? reg->ReadString(name) : QStringLiteral("<none>");
    }
};
