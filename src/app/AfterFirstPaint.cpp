// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

void AfterFirstPaint::run(QWidget *window, std::function<void()> f, int latestMs)
{
    // The object's parent is the window, and it deletes itself after firing, so the caller keeps
    // nothing.
    new AfterFirstPaint(window, std::move(f), latestMs);
}

AfterFirstPaint::AfterFirstPaint(QWidget *window, std::function<void()> f, int latestMs)
    : QObject(window)
    , m_window(window)
    , m_f(std::move(f))
{
    window->installEventFilter(this);
    m_latest.setSingleShot(true);
    connect(&m_latest, &QTimer::timeout, this, &AfterFirstPaint::fire);
    // Fallback for a window that is never painted.
    m_latest.start(latestMs);
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first paint of the window itself counts; returning false lets the painting go on.
    if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // The painting reaches the screen when this event is done.
        QTimer::singleShot(0, this, &AfterFirstPaint::fire);
    }
    return false;
}

void AfterFirstPaint::fire()
{
    // Both the paint's zero timer and the fallback timer can reach here; the second call finds m_f
    // empty and returns.
    if (!m_f)
        return;
    m_window->removeEventFilter(this);
    m_latest.stop();
    const auto f = std::move(m_f);
    // Cleared before the call, so a reentry during f() does nothing.
    m_f = nullptr;
    f();
    deleteLater();
}
