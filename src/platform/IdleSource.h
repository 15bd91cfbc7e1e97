// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QElapsedTimer>
#include <optional>

// How long the user has given no keyboard or mouse input, as the desktop
// knows it. nullopt when the desktop cannot tell at the moment.
class IdleSource {
public:
    virtual ~IdleSource() = default;
    virtual std::optional<qint64> idleMsecs() = 0;
};

class FakeIdleSource final : public IdleSource {
public:
    std::optional<qint64> idle = 0;
    std::optional<qint64> idleMsecs() override { return idle; }
};

// A clock that does not run while the machine sleeps and does not jump when
// the wall clock is set: compared with the wall clock it shows a suspend.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 msecs() const = 0;
};

// CLOCK_MONOTONIC on Linux, which stands still during a suspend.
class SystemMonotonicClock final : public MonotonicClock {
public:
    SystemMonotonicClock() { m_timer.start(); }
    qint64 msecs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

class FakeMonotonicClock final : public MonotonicClock {
public:
    qint64 now = 0;
    qint64 msecs() const override { return now; }
};
