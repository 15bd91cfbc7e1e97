// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/AwayWatch.h"

#include "platform/SleepNotifier.h"
#include "recording/windows/TfrmAway.h"
#include "recording/windows/TfrmMain.h"

#include <QApplication>
#include <QEvent>
#include <QWindowStateChangeEvent>

namespace {
// Polling interval of five seconds for the away check.
constexpr int kPollMs = 5000;
}

AwayWatch::AwayWatch(TfrmMain &main, const Clock &clock, const MonotonicClock &monotonic,
    std::unique_ptr<IdleSource> idle, SleepNotifier *sleep, QObject *parent)
    : QObject(parent)
    , m_main(main)
    , m_idle(std::move(idle))
    , m_away(clock, monotonic, m_idle.get())
{
    // Away settings are loaded once, here.
    m_away.setSettings(AwaySettings::load());
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &AwayWatch::poll);
    m_timer.start();
    // Without a sleep notifier, only polling and window showings trigger questions.
    if (sleep) {
        connect(sleep, &SleepNotifier::sleeping, this, [this] { m_away.sleepStarted(); });
        connect(sleep, &SleepNotifier::woke, this, [this] {
            // wokeUp yields a span only when the time asleep should be asked about.
            if (const auto span = m_away.wokeUp(shown()))
                ask(*span);
        });
    }
    main.installEventFilter(this);
}

AwayWatch::~AwayWatch()
{
    m_main.removeEventFilter(this);
}

TfrmAway &AwayWatch::question()
{
    // The question window is created on first use and then reused.
    if (!m_question)
        m_question = std::make_unique<TfrmAway>();
    return *m_question;
}

ShownPeriod AwayWatch::shown() const
{
    MainLogic &l = m_main.logic();
    // The first field is true only when the start/stop tag is 1 and the pause tag is 0.
    return { l.btnStartStop.Tag == 1 && l.btnPause.Tag == 0, l.PeriodKey(), l.StartTime, l.PauseTotal };
}

void AwayWatch::poll()
{
    // The question blocks in ask() while the timer keeps firing; this flag keeps a second question
    // from opening over the first.
    if (m_asking)
        return;
    if (const auto span = m_away.poll(shown()))
        ask(*span);
}

void AwayWatch::checkForgotten()
{
    if (m_asking)
        return;
    // A message of the showing itself (a failed upgrade, say) may still be
    // open, with the period not yet restored: look once it is answered.
    if (QApplication::activeModalWidget()) {
        // Retries every second until no modal window is open.
        QTimer::singleShot(1000, this, &AwayWatch::checkForgotten);
        return;
    }
    if (const auto span = m_away.forgotten(shown()))
        ask(*span);
}

void AwayWatch::ask(const AwaySpan &span)
{
    m_asking = true;
    const AwayAnswer answer = question().ask(span);
    // A refused answer is reported only when the main window has moved to another period;
    // otherwise nothing is shown.
    if (!m_away.apply(m_main.logic(), span, answer) && m_main.logic().PeriodKey() != span.periodKey)
        m_main.message(tr("Svaret gäller en tidsperiod som huvudfönstret inte längre visar; ingenting har ändrats."));
    m_asking = false;
}

// Each showing of the main window (also back from the task bar) looks for a
// forgotten period, after the window has restored it.
bool AwayWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_main) {
        const bool shownNow = event->type() == QEvent::Show
            || (event->type() == QEvent::WindowStateChange
                && (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized)
                && !(m_main.windowState() & Qt::WindowMinimized));
        if (shownNow)
            QTimer::singleShot(0, this, &AwayWatch::checkForgotten);
    }
    // Always false: the main window still receives every event.
    return false;
}
