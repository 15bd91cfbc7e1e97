// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "horvo.platform")

namespace {
// A real folder (lstat: a link does not count), owned by us, that no group or
// other user can write. With repair, a folder of our own that is too open is
// closed to 0700 first.
bool isPrivateFolder(const QString &path, bool repair)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st { };
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return true;
    return repair && ::chmod(p.constData(), 0700) == 0;
}

// Makes the folder 0700 when missing; then checks it.
QString privateFolder(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    if (isPrivateFolder(path, true))
        return path;
    qCWarning(lcInstance) << "not a private folder of this user, not used for the instance lock:" << path;
    return QString();
}
} // namespace

QString SingleInstance::lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime, false))
        return runtime;
    if (!runtime.isEmpty())
        qCWarning(lcInstance) << "XDG_RUNTIME_DIR is not a private folder of this user:" << runtime;
    const QString temp = privateFolder(QDir(QDir::tempPath()).filePath(QStringLiteral("horvo-%1").arg(::geteuid())));
    if (!temp.isEmpty())
        return temp;
    // Someone else holds the name in the temp folder: the home folder is ours.
    // The host name keeps machines that share a home folder apart.
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return QString();
    const QString vimbrel = privateFolder(QDir(cache).filePath(QStringLiteral("vimbrel")));
    if (vimbrel.isEmpty())
        return QString();
    return privateFolder(QDir(vimbrel).filePath(QStringLiteral("Horvo-") + QSysInfo::machineHostName()));
}

QString SingleInstance::markerPath()
{
    const QString folder = lockFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(kMarker));
}

bool SingleInstance::acquire()
{
    const QString path = markerPath();
    if (path.isEmpty()) {
        qCWarning(lcInstance) << "no private folder for the instance lock; starting without it";
        return true;
    }
    m_lock = std::make_unique<QLockFile>(path);
    // No stale time: a lock is stale only when its process is gone, which
    // QLockFile finds out from the process id it holds.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // Only this user can write here, so anything but a lock of a live Horvo
    // (a file that is no lock, a link) is debris of our own: remove and retry.
    if (m_lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        if (m_lock->getLockInfo(&pid, &host, &app))
            return false;
        const QFileInfo debris(path);
        if (debris.isSymLink() || !debris.isFile() ? QFile::remove(path) : m_lock->removeStaleLockFile())
            return m_lock->tryLock(0);
        return false;
    }
    qCWarning(lcInstance) << "the instance lock could not be made in" << path << "; starting without it";
    return true;
}
