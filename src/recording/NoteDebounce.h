// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// Writes the note after a pause of typing instead of at every key: edited()
// (re)starts the pause, and write() runs once it has passed or when flush()
// asks for it at once (a stop, a pause, another window, the end of the
// program). At most the last pause of typing is lost at a kill.
class NoteDebounce : public QObject {
    Q_OBJECT
public:
    static constexpr int kPauseMs = 300;

    explicit NoteDebounce(std::function<void()> write, int pauseMs = kPauseMs, QObject *parent = nullptr);

    void edited();
    void flush(); // writes now when an edit waits
    void discard(); // the edit waiting is replaced by the program: nothing to write
    bool pending() const { return m_pending; }

private:
    std::function<void()> m_write;
    QTimer m_timer;
    bool m_pending = false;
};
