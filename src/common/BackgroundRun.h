// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class TDatabase;
class QEventLoop;

// Runs database work on a worker thread with a connection of its own to the
// same database, so that the window's thread keeps painting. The work gets
// the connection and a flag that turns true when its result is no longer
// wanted; done() and failed() are delivered on the thread that started it,
// and never after the runner is gone (its destructor cancels and waits).
class BackgroundRun : public QObject {
    Q_OBJECT
public:
    using Work = std::function<void(TDatabase &db, const std::atomic<bool> &cancelled)>;

    explicit BackgroundRun(QObject *parent = nullptr);
    ~BackgroundRun() override;

    // Cancels the work still running (it stops at its next check) and starts
    // work on a new connection to databaseName. Only the newest work reports:
    // finished(true) after it returned, finished(false) with the message of a
    // DbError it threw.
    void start(const QString &databaseName, Work work);
    bool running() const { return m_running; }
    // Cancels the running work; it reports nothing.
    void cancel();
    // Runs the event loop (without user input, painting goes on) until the
    // newest work has reported.
    void wait();

signals:
    void finished(bool ok, const QString &error);

private:
    struct Job;
    std::shared_ptr<Job> m_current;
    QList<std::shared_ptr<Job>> m_jobs; // started and not yet joined
    bool m_running = false;
    QEventLoop *m_waitLoop = nullptr;
    quint64 m_serial = 0;
};
