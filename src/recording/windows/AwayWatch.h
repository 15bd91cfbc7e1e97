// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/IdleSource.h"
#include "recording/AwayTime.h"

#include <QObject>
#include <QTimer>
#include <memory>

class TfrmMain;
class TfrmAway;
class SleepNotifier;

// Watches for away time while the main window's period runs: looks at the
// idle time every few seconds, listens for the machine's sleep, and checks for
// a forgotten period at start-up and at each showing of the main window. It
// asks with the question window and applies the answer through the engine.
class AwayWatch : public QObject {
    Q_OBJECT
public:
    // idle may be null (the desktop tells no idle time); sleep may be null.
    AwayWatch(TfrmMain &main, const Clock &clock, const MonotonicClock &monotonic, std::unique_ptr<IdleSource> idle,
        SleepNotifier *sleep, QObject *parent = nullptr);
    ~AwayWatch() override;

    AwayTime &logic() { return m_away; }
    // The question window, made when first asked.
    TfrmAway &question();
    void setSettings(const AwaySettings &s) { m_away.setSettings(s); }

    void poll();
    void checkForgotten();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShownPeriod shown() const;
    void ask(const AwaySpan &span);

    TfrmMain &m_main;
    std::unique_ptr<IdleSource> m_idle;
    AwayTime m_away;
    std::unique_ptr<TfrmAway> m_question;
    QTimer m_timer;
    bool m_asking = false;
};
