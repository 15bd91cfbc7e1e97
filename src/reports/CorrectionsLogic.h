// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/DayCount.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TDatabase;

// The corrections window without widgets: a user's saved periods of one day,
// and the correction or deletion of one of them. Database failures throw DbError.
namespace KorrCol {
enum : int { TimeIn, TimeOut, Worked, Client, Task, Price, Fee, Note, Paused, Count };
}

// One saved period of the list: its values, and its texts as the list shows them.
struct CorrectionRow {
    std::array<QString, KorrCol::Count> cells;
    int id = 0; // the period's Id in its user's table
    DayTime start = 0;
    DayTime stop = 0;
    DayTime paused = 0; // a duration
    QString clientLabel; // "Name (Nr)", as the choice lists hold it
    QString taskLabel;
    QString priceText; // the hourly price as its field shows it
    QString note;
};

struct Correction {
    int listUser = 0; // whose table holds the period now
    int id = 0; // the period's Id there
    std::optional<int> periodUser; // whose table receives it; nullopt: none chosen
    DayTime start = 0;
    DayTime stop = 0;
    DayTime paused = 0; // a duration
    int client = 0;
    int task = 0;
    double price = 0;
    QString note;
};

namespace Corrections {

bool hasPassword(TDatabase &db, int userNr);

// Saved periods of the user that start on the day, or exactly at the
// midnight that ends it, by start.
QList<CorrectionRow> list(TDatabase &db, int userNr, const QDate &day);

// Decimal hours with seconds (h + m/60 + s/3600) times the price, no
// decimals, halves away from zero.
QString feeText(DayTime worked, double price);

enum class SaveResult { Saved, NoPeriodUser, StopBeforeStart, PauseLongerThanPeriod };

// The real time that passed between start and stop, as the stop of a period
// counts it: across a daylight-saving change a wall-clock stop an hour later
// is not an hour more. Zero or more once checkTimes has passed.
DayTime elapsed(const Correction &c);
// elapsed less the paused time: what is stored as TotalTid.
DayTime worked(const Correction &c);
// Saved when start, stop and pause make a period a clock could have measured;
// otherwise the reason to refuse it.
SaveResult checkTimes(const Correction &c);

// Replaces the period by the corrected one in one transaction, so a failure
// leaves the old row in place. The times (checkTimes) and the period's user
// (and its period table) are checked before anything is written: any answer
// but Saved writes nothing. newId receives the Id of the inserted row.
SaveResult save(TDatabase &db, const Correction &c, int *newId = nullptr);

void remove(TDatabase &db, int listUser, int id);

// The list row of a period just saved with the list user, texts as the
// window shows them right after a save (the fee is written even when 0).
CorrectionRow savedRow(
    const Correction &c, int newId, const QString &clientLabel, const QString &taskLabel, const QString &priceText);

} // namespace Corrections
