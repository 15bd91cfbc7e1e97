// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/Clock.h"
#include "common/DayCount.h"
#include "recording/OpenPeriods.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class MainUi;
class TDatabase;
class TRegistry;

// The store and database side of running and paused periods: what start,
// pause, resume and stop write to the settings store's Time key and to the
// user's period table, today's total, and the price of a selection. It keeps
// no state of its own between calls and knows nothing of the window; the main
// window's logic shows what it answers.
//
// A period is named by its key "user label;;client label;;task label" (see
// OpenPeriods). Every store write is checked: when one fails, the user is told
// through MainUi::message and the stored state is as it was before the call.
class PeriodEngine {
    Q_DECLARE_TR_FUNCTIONS(PeriodEngine)
public:
    PeriodEngine(TDatabase &db, MainUi &ui, const Clock &clock);

    DayTime now() const;

    // An open period as stored.
    struct Stored {
        DayTime start = 0;
        DayTime pauses = 0; // finished pauses, never negative
        std::optional<DayTime> pauseStart; // set while it is paused
        QString note;
        bool stopPending = false; // a stop was begun but not finished
    };
    // nullopt when its start is missing or no clock could have written it.
    std::optional<Stored> read(const QString &key) const;

    // Writes start, Active value and price in one change, clearing what an
    // earlier period of the same key left. False (the user told) when the
    // store refused or an earlier stop of this key is not finished.
    bool start(const QString &key, const QString &userNr, DayTime at, const QString &price);
    // The pause starts now and the Active value goes, together.
    bool pause(const QString &key, const QString &userNr);
    // Folds the pause into the finished pauses and makes the period the
    // user's running one; the new total of pauses, or nullopt when refused.
    std::optional<DayTime> resume(const QString &key, const QString &userNr);
    // Adds seconds to the finished pauses (time away from the keyboard counted
    // as a pause); the new total, or nullopt when the store refused.
    std::optional<DayTime> addPause(const QString &key, qint64 seconds);
    // A paused period shown again: the pause so far is folded and a new one
    // starts now (the stored meaning is the same either way, so a refusal is
    // only logged). The total of pauses up to now.
    DayTime foldPause(const QString &key, const Stored &stored);

    enum class StopResult { Saved, Failed, Unreadable };
    // Saves the period into the user's period table (client and task numbers
    // as given) and removes its values. The end is now, or at when given.
    // Saved also when only the clean-up of the store failed: the stop mark
    // keeps the period from being saved twice. pause receives the saved pause.
    StopResult stop(const QString &key, const QString &userNr, int client, int task,
        std::optional<DayTime> at = std::nullopt, DayTime *pause = nullptr);
    // Stops begun and not finished (the program died, the database or the
    // store refused) are finished; failures are logged, not shown.
    void finishPendingStops();

    // Removes the period's values without saving it.
    bool discard(const QString &key, const QString &userNr);
    // A start ahead of the clock made now: the period counts from now on.
    bool restartFromNow(const QString &key);
    // The note as typed; false when the store refused (logged, not shown).
    bool writeNote(const QString &key, const QString &text);
    QString storedNote(const QString &key) const;

    // The sum of the user's saved worked time of today (0 when unreadable).
    DayTime todayTotal(const QString &userNr);
    // The ";;-C" text of a selection: the price list's TimKostnad as stored,
    // "0" when there is none or it cannot be read.
    QString priceOf(int client, const QString &userLabel, const QString &taskLabel);

private:
    bool finishStop(TRegistry &reg, const QString &key, const QString &userNr, int client, int task, DayTime start,
        const OpenPeriods::StopMark &mark, bool loud);
    template <typename Step> void withReconnect(Step step);
    bool reconnect();

    TDatabase &m_db;
    MainUi &m_ui;
    const Clock &m_clock;
};
