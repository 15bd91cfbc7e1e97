// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/Clock.h"
#include "common/DayCount.h"
#include "platform/IdleSource.h"

#include <QSet>
#include <QString>
#include <optional>

class MainLogic;

// The away-time settings, stored under the settings key.
struct AwaySettings {
    bool idleOn = true; // ask about idle time and sleep
    int idleMinutes = 10; // away this long before Horvo asks
    bool forgottenOn = true; // point out periods running too long or past midnight
    int forgottenHours = 10;

    static AwaySettings load();
    bool store() const; // false when the store could not be written
};

enum class AwayKind { Idle, Sleep, Forgotten };
enum class AwayAnswer { Keep, CountAsPause, StopAtStart };

// A stretch of a running period in which the user was probably not working.
struct AwaySpan {
    AwayKind kind = AwayKind::Idle;
    DayTime from = 0, to = 0;
    QString periodKey;
    DayTime periodStart = 0;
};

// The period the main window shows, as the watcher sees it.
struct ShownPeriod {
    bool running = false; // running, not paused
    QString key;
    DayTime start = 0, pauseTotal = 0;
};

// Decides when to ask about away time: idle input, a sleep of the machine
// (told by the system, or seen as the wall clock running ahead of the
// monotonic clock) and forgotten periods. Has no windows: the caller shows the
// question and hands the answer to apply().
class AwayTime {
public:
    AwayTime(const Clock &clock, const MonotonicClock &monotonic, IdleSource *idle);
    void setSettings(const AwaySettings &s) { m_settings = s; }
    const AwaySettings &settings() const { return m_settings; }

    // One look, every few seconds. A span when the user is back after an idle
    // stretch of at least the set minutes, or the clocks show a sleep.
    std::optional<AwaySpan> poll(const ShownPeriod &p);
    // The system is about to sleep / has woken (logind's PrepareForSleep).
    void sleepStarted();
    std::optional<AwaySpan> wokeUp(const ShownPeriod &p);
    // At start-up and at each showing: a running period longer than the set
    // hours or running past midnight, unless already answered in this run.
    std::optional<AwaySpan> forgotten(const ShownPeriod &p);

    // Applies the answer through the period engine, and remembers the span as
    // answered. False when the engine refused (it has said why) or the main
    // window no longer shows the period.
    bool apply(MainLogic &logic, const AwaySpan &span, AwayAnswer answer);

private:
    DayTime now() const { return DayCount::fromQDateTime(m_clock.now()); }
    std::optional<AwaySpan> span(AwayKind kind, DayTime from, DayTime to, const ShownPeriod &p) const;
    void resetBaseline();

    const Clock &m_clock;
    const MonotonicClock &m_monotonic;
    IdleSource *m_idle;
    AwaySettings m_settings;
    std::optional<DayTime> m_idleFrom; // input stopped here, with the period running
    std::optional<DayTime> m_sleepAt; // the system said it goes to sleep
    DayTime m_lastWall = 0;
    qint64 m_lastMono = -1;
    DayTime m_coveredUntil = 0; // nothing before this is asked about again
    QSet<QString> m_answeredPeriods; // key + start of forgotten periods answered
};

// The texts of the away-time question.
namespace AwayTexts {
QString question(const AwaySpan &span);
QString stopButton(const AwaySpan &span);
} // namespace AwayTexts
