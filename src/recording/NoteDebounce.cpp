// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/NoteDebounce.h"

// Defers note writes until typing pauses. edited() marks an edit as pending and restarts a
// single-shot timer. When the timer fires or flush() is called, the write runs once.
NoteDebounce::NoteDebounce(std::function<void()> write, int pauseMs, QObject *parent)
    : QObject(parent)
    , m_write(std::move(write))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(pauseMs);
    connect(&m_timer, &QTimer::timeout, this, &NoteDebounce::flush);
}

void NoteDebounce::edited()
{
    m_pending = true;
    m_timer.start();
}

void NoteDebounce::flush()
{
    m_timer.stop();
    if (!m_pending)
        return;
    // Cleared before the write, so an edited() caused by the write stays pending and is written
    // later.
    m_pending = false;
    m_write();
}

void NoteDebounce::discard()
{
    m_timer.stop();
    m_pending = false;
}
