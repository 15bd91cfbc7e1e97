// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>

// "Now" for everything that records time. The program uses SystemClock; tests
// put a FakeClock in its place and move it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0; // local time
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime t = QDateTime(QDate(2026, 1, 15), QTime(10, 0, 0)))
        : m_now(std::move(t))
    {
    }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &t) { m_now = t; }
    void advanceSecs(qint64 s) { m_now = m_now.addSecs(s); }

private:
    QDateTime m_now;
};
