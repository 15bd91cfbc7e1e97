// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/BackgroundRun.h"
#include "common/LogCategories.h"

#include "data/Database.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <thread>

// The job is shared by the runner and its thread. Once the thread ends its work, it also sets
// cancelled, which then means "finished, may be joined".
struct BackgroundRun::Job {
    std::atomic<bool> cancelled { false };
    std::thread thread;
};

BackgroundRun::BackgroundRun(QObject *parent)
    : QObject(parent)
{
}

BackgroundRun::~BackgroundRun()
{
    // Every flag is set before any join, so all workers can stop at the same time rather than one
    // after another.
    for (const auto &j : m_jobs)
        j->cancelled = true;
    for (const auto &j : m_jobs) {
        if (j->thread.joinable())
            j->thread.join();
    }
}

void BackgroundRun::cancel()
{
    if (m_current)
        m_current->cancelled = true;
    // Clearing m_current makes a result still queued from the old job fail its m_current check, so
    // it is dropped.
    m_current.reset();
    m_running = false;
    if (m_waitLoop)
        m_waitLoop->quit();
}

void BackgroundRun::start(const QString &databaseName, Work work)
{
    cancel();
    // Finished jobs are joined here, on the thread that started them.
    for (qsizetype i = m_jobs.size() - 1; i >= 0; --i) {
        // A use count of 1 means the thread's closure and any queued report are gone, so the join
        // does not block.
        if (m_jobs[i]->cancelled && m_jobs[i]->thread.joinable() && m_jobs[i].use_count() == 1) {
            m_jobs[i]->thread.join();
            m_jobs.removeAt(i);
        }
    }
    auto job = std::make_shared<Job>();
    m_current = job;
    m_jobs.append(job);
    m_running = true;
    // The runner's address plus a serial number gives each job its own connection name, even while
    // an older job is still running.
    const QString connection = QStringLiteral("background-%1-%2").arg(quintptr(this)).arg(++m_serial);
    job->thread = std::thread([this, job, databaseName, connection, work = std::move(work)] {
        bool ok = true;
        QString error;
        {
            // The inner scope closes the connection before the result is reported.
            TDatabase db(connection);
            try {
                db.setDatabaseName(databaseName);
                db.connect(TDatabase::Tables::Optional);
                work(db, job->cancelled);
            } catch (const DbError &e) {
                ok = false;
                error = e.message();
                qCWarning(lcData).noquote() << "background work failed:" << e.message() << "|" << e.detail();
            } catch (const std::exception &e) {
                ok = false;
                error = QString::fromLocal8Bit(e.what());
                qCWarning(lcData) << "background work failed:" << error;
            }
        }
        // The flag is read before it is reused to mark the job finished.
        const bool wanted = !job->cancelled;
        job->cancelled = true; // finished: may be joined
        if (!wanted)
            return;
        // The destructor joins this thread before the runner goes, so the
        // queued call finds it alive or is dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this, job, ok, error] {
                // A later start or cancel has replaced this job; its result is dropped.
                if (m_current != job)
                    return;
                m_current.reset();
                m_running = false;
                emit finished(ok, error);
            },
            Qt::QueuedConnection);
    });
}

void BackgroundRun::wait()
{
    if (!m_running)
        return;
    QEventLoop loop;
    // Nested waits save and restore the outer loop, so cancel always quits the innermost one.
    QEventLoop *outer = m_waitLoop;
    m_waitLoop = &loop;
    const auto c = connect(this, &BackgroundRun::finished, &loop, &QEventLoop::quit);
    // m_running is checked after each return from exec, so a loop that quit while the work is
    // still running enters again.
    while (m_running)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(c);
    m_waitLoop = outer;
}
