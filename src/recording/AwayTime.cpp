// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/AwayTime.h"

#include "recording/MainLogic.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {
// A wall clock this far ahead of the monotonic one is a sleep, not a late tick.
constexpr qint64 kSleepJumpSeconds = 60;
// The limits keep idle minutes between 1 and 1440, which is one day, and forgotten hours between 1
// and 168, which is one week; load() and store() both clamp to them.
constexpr int kMinutesLimit = 24 * 60, kHoursLimit = 24 * 7;
} // namespace

// Starts from the struct's defaults and returns them untouched when the settings key cannot be
// opened. Each missing value keeps its own default, and stored integers are clamped into range, so
// 0 minutes becomes 1 and 5000 minutes becomes 1440.
AwaySettings AwaySettings::load()
{
    AwaySettings s;
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Settings, false))
        return s;
    s.idleOn = reg->ReadBool(Val::IdleCheck).value_or(s.idleOn);
    s.idleMinutes = std::clamp(reg->ReadInteger(Val::IdleMinutes).value_or(s.idleMinutes), 1, kMinutesLimit);
    s.forgottenOn = reg->ReadBool(Val::ForgottenCheck).value_or(s.forgottenOn);
    s.forgottenHours = std::clamp(reg->ReadInteger(Val::ForgottenHours).value_or(s.forgottenHours), 1, kHoursLimit);
    return s;
}

// The && chain stops at the first write that fails, so the values after it are not written and
// false comes back. Clamping here too means a round trip through load() stays in range.
bool AwaySettings::store() const
{
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Settings, true) && reg->WriteBool(Val::IdleCheck, idleOn)
        && reg->WriteInteger(Val::IdleMinutes, std::clamp(idleMinutes, 1, kMinutesLimit))
        && reg->WriteBool(Val::ForgottenCheck, forgottenOn)
        && reg->WriteInteger(Val::ForgottenHours, std::clamp(forgottenHours, 1, kHoursLimit));
}

// Holds references to both clocks, so they must outlive this object. idle may be null; poll() then
// still finds sleeps from the clocks but never reports idle stretches. m_lastMono starts at -1, so
// the first poll only sets the baseline.
AwayTime::AwayTime(const Clock &clock, const MonotonicClock &monotonic, IdleSource *idle)
    : m_clock(clock)
    , m_monotonic(monotonic)
    , m_idle(idle)
{
}

// Takes a fresh reading of both clocks, so the next poll() measures any jump from this moment on.
void AwayTime::resetBaseline()
{
    m_lastWall = now();
    m_lastMono = m_monotonic.msecs();
}

// The part of from..to that lies in the running period and was not answered
// before; none when it is shorter than the idle setting.
std::optional<AwaySpan> AwayTime::span(AwayKind kind, DayTime from, DayTime to, const ShownPeriod &p) const
{
    // The idle setting also governs sleep spans, since every sleep span passes through here.
    if (!p.running || !m_settings.idleOn)
        return std::nullopt;
    // The start is clipped to the latest of the given start, the period start and m_coveredUntil.
    // For example, from 09:00, a period that started 09:30 and coverage until 10:00 give 10:00.
    from = std::max({ from, p.start, m_coveredUntil });
    // The length is checked after clipping, so clipping can push a span below the minimum or below
    // zero. With 10 minutes set, 9 min 59 s gives no span.
    if (DayCount::elapsedSeconds(from, to) < qint64(m_settings.idleMinutes) * 60)
        return std::nullopt;
    return AwaySpan { kind, from, to, p.key, p.start };
}

std::optional<AwaySpan> AwayTime::poll(const ShownPeriod &p)
{
    const DayTime t = now();
    const qint64 mono = m_monotonic.msecs();
    std::optional<AwaySpan> found;

    // Fallback for systems that do not announce their sleep: the monotonic
    // clock stood still while the wall clock went on.
    if (m_lastMono >= 0 && !m_sleepAt) {
        const qint64 awake = (mono - m_lastMono) / 1000;
        // Wall seconds minus monotonic seconds since the last poll. With a last poll at 10:00,
        // wall time now 11:00 and only 5 s on the monotonic clock, jump is 3595, which is at least
        // 60, so a sleep is reported.
        const qint64 jump = DayCount::elapsedSeconds(m_lastWall, t) - awake;
        if (jump >= kSleepJumpSeconds) {
            // The estimated moment of waking is the wall time less the seconds the machine has
            // been awake. In the example above that is 10:59:55.
            const DayTime woke = t - DayCount::fromSeconds(double(awake));
            // An idle stretch that was already running when the machine slept is included by
            // starting at the earlier of the idle start and the last poll.
            found = span(AwayKind::Sleep, std::min(m_idleFrom.value_or(m_lastWall), m_lastWall), woke, p);
            // Clearing the idle start keeps the same stretch from being reported again as idle
            // time after the sleep.
            m_idleFrom.reset();
        }
    }
    // The baseline moves on every poll, including when a sleep was found but span() dropped it, so
    // one jump is judged only once.
    m_lastWall = t;
    m_lastMono = mono;
    if (found)
        return found;

    // Forgetting the idle start here keeps an idle stretch from reaching across a pause or a
    // period that has stopped.
    if (!p.running || !m_settings.idleOn || !m_idle) {
        m_idleFrom.reset();
        return std::nullopt;
    }
    const std::optional<qint64> idle = m_idle->idleMsecs();
    // With no reading the idle state stays as it was, to be judged at a later poll.
    if (!idle)
        return std::nullopt;
    // The idle milliseconds are truncated to whole seconds before they are turned back into the
    // moment of the last input.
    const DayTime lastInput = t - DayCount::fromSeconds(double(*idle / 1000));
    if (*idle >= qint64(m_settings.idleMinutes) * 60000) {
        // Only the first poll of a stretch records its start, so later polls during the same
        // idleness keep the earliest moment.
        if (!m_idleFrom)
            m_idleFrom = lastInput;
        return std::nullopt;
    }
    // Input came back before the threshold was reached, and no stretch was recorded.
    if (!m_idleFrom)
        return std::nullopt;
    // Input again: the stretch ran from the last input before it to this one.
    const DayTime from = *m_idleFrom;
    m_idleFrom.reset();
    // By now idle is short again, so lastInput is the moment input resumed. span() applies the
    // clipping and the minimum length again.
    return span(AwayKind::Idle, from, lastInput, p);
}

void AwayTime::sleepStarted()
{
    // Repeated notices of the same sleep do not move its start.
    if (!m_sleepAt)
        m_sleepAt = now();
}

std::optional<AwaySpan> AwayTime::wokeUp(const ShownPeriod &p)
{
    // A wake without an earlier sleepStarted() reports nothing; the clock-jump check in poll()
    // covers that case.
    if (!m_sleepAt)
        return std::nullopt;
    // Idleness that began before the sleep is counted with it, by taking the earlier of the two
    // starts.
    const DayTime from = std::min(m_idleFrom.value_or(*m_sleepAt), *m_sleepAt);
    // Clearing m_sleepAt switches the clock-jump check in poll() back on.
    m_sleepAt.reset();
    m_idleFrom.reset();
    resetBaseline(); // the clock jump of this sleep is accounted for
    return span(AwayKind::Sleep, from, now(), p);
}

std::optional<AwaySpan> AwayTime::forgotten(const ShownPeriod &p)
{
    // Answered periods are keyed by key plus start text, so a period answered once is not asked
    // about again in this run, while a new period with the same key still is.
    if (!p.running || !m_settings.forgottenOn || m_answeredPeriods.contains(p.key + DayCount::dateTimeText(p.start)))
        return std::nullopt;
    const DayTime t = now();
    // The period became suspicious at whichever came first: the set length
    // of worked time, or the midnight after its start.
    const DayTime tooLong = p.start + p.pauseTotal + DayCount::fromSeconds(m_settings.forgottenHours * 3600.0);
    // dateOnly + 1 is the midnight after the start. For a period started at 22:00 with 10 hours
    // set and no pause, tooLong is 08:00 the next day and midnight is 00:00, so the span starts at
    // 00:00. Pauses move tooLong later by their total.
    const DayTime midnight = DayCount::dateOnly(p.start) + 1;
    const DayTime from = std::max(std::min(tooLong, midnight), m_coveredUntil);
    // Nothing is reported while that moment is still now or in the future, for example before
    // midnight.
    if (DayCount::elapsedSeconds(from, t) <= 0)
        return std::nullopt;
    return AwaySpan { AwayKind::Forgotten, from, t, p.key, p.start };
}

bool AwayTime::apply(MainLogic &logic, const AwaySpan &span, AwayAnswer answer)
{
    // The answer is refused when the window shows no open period, or shows another one (a
    // different key or start), so a span found for a period that has since been stopped never
    // touches its successor.
    if (logic.btnStartStop.Tag != 1 || logic.PeriodKey() != span.periodKey
        || DayCount::elapsedSeconds(logic.StartTime, span.periodStart) != 0)
        return false;
    // Keep changes nothing in the engine but still counts as done, so the span is remembered as
    // answered.
    bool done = true;
    if (answer == AwayAnswer::CountAsPause)
        done = logic.CountAsPause(span.from, span.to);
    else if (answer == AwayAnswer::StopAtStart)
        done = logic.StopAt(span.from);
    if (done) {
        // Coverage only moves forward; span() and forgotten() clip later spans so they start after
        // it.
        m_coveredUntil = std::max(m_coveredUntil, span.to);
        // Only forgotten periods are marked as answered, because idle and sleep spans are already
        // kept out by the coverage.
        if (span.kind == AwayKind::Forgotten)
            m_answeredPeriods.insert(span.periodKey + DayCount::dateTimeText(span.periodStart));
    }
    return done;
}

namespace AwayTexts {
namespace {
    // Always with the time: midnight is a likely moment here.
    QString when(DayTime t)
    {
        return DayCount::dateText(t) + QLatin1Char(' ') + DayCount::timeText(t);
    }
    QString hours(DayTime from, DayTime to)
    {
        // Negative lengths show as zero, and hours do not wrap at 24: 90061 s gives 25:01:01.
        const qint64 s = std::max<qint64>(0, DayCount::elapsedSeconds(from, to));
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600, 2, 10, QLatin1Char('0'))
            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    }
} // namespace

QString question(const AwaySpan &span)
{
    // Parts 1 and 2 of the period key are the client and task labels; value() gives an empty text
    // for a part that is missing.
    const QStringList labels = span.periodKey.split(QStringLiteral(";;"));
    const QString client = labels.value(1), task = labels.value(2);
    QString text;
    switch (span.kind) {
    case AwayKind::Idle:
        text = QCoreApplication::translate("AwayTexts",
            "Ingen inmatning från tangentbord eller mus kom mellan %1 och %2 (%3), "
            "medan tidsperioden för %4, %5 räknade.")
                   .arg(when(span.from), when(span.to), hours(span.from, span.to), client, task);
        break;
    case AwayKind::Sleep:
        text = QCoreApplication::translate(
            "AwayTexts", "Datorn sov mellan %1 och %2 (%3), medan tidsperioden för %4, %5 räknade.")
                   .arg(when(span.from), when(span.to), hours(span.from, span.to), client, task);
        break;
    // A forgotten period shows both its whole length since its start and the length of the span in
    // question.
    case AwayKind::Forgotten:
        text = QCoreApplication::translate("AwayTexts",
            "Tidsperioden för %1, %2 har räknat sedan %3 (%4). Den har räknat längre "
            "än den inställda tiden eller över midnatt och kan ha glömts. "
            "Tiden det gäller är från %5 till nu (%6).")
                   .arg(client, task, when(span.periodStart), hours(span.periodStart, span.to), when(span.from),
                       hours(span.from, span.to));
        break;
    }
    // Every kind ends with the same closing question after a blank line.
    return text + QStringLiteral("\n\n")
        + QCoreApplication::translate("AwayTexts", "Vad ska Horvo göra med den tiden?");
}

QString stopButton(const AwaySpan &span)
{
    // The time shown on the button is span.from, the moment where StopAtStart ends the period.
    return QCoreApplication::translate("AwayTexts", "&Stoppa tidsperioden vid %1").arg(when(span.from));
}
} // namespace AwayTexts
