#include "platform/SingleInstance.h"

#include <QDir>

QString SingleInstance::markerPath()
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("ZURudoZavEZ"));
}

bool SingleInstance::acquire()
{
    m_lock = std::make_unique<QLockFile>(markerPath());
    // No stale time: a lock is stale only when its process is gone, which
    // QLockFile finds out from the process id it holds.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}
