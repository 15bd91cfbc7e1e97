// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace SafeFile {
namespace {

    QByteArray native(const QString &path)
    {
        return QFile::encodeName(path);
    }

    QString systemText(int error)
    {
        return QString::fromLocal8Bit(std::strerror(error));
    }

    // errno is read when failed is called, so callers that make other system calls after the
    // failure pass the saved error instead.
    Outcome failed(const QString &path, int error = errno)
    {
        return { Outcome::Failed, path, systemText(error) };
    }

    // write may store fewer bytes than asked. The loop advances past what was written until size
    // reaches 0, retries on EINTR and returns false on any other error with errno left set.
    bool writeAll(int fd, const char *data, qint64 size)
    {
        while (size > 0) {
            const ssize_t n = ::write(fd, data, size_t(size));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            data += n;
            size -= n;
        }
        return true;
    }

    // The ".part" file beside target, created anew. A leftover regular file of
    // that name (an earlier run that stopped) is removed first; a link is refused.
    int createPart(const QString &part, mode_t mode, Outcome *outcome)
    {
        struct stat st;
        // lstat, not stat, so a link at the part name is seen as a link rather than as its target.
        if (::lstat(native(part).constData(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) {
                *outcome = { Outcome::Link, part, {} };
                return -1;
            }
            // A non-regular entry such as a folder is reported with EEXIST, since errno says
            // nothing then. A failed unlink reports its own errno.
            if (!S_ISREG(st.st_mode) || ::unlink(native(part).constData()) != 0) {
                *outcome = failed(part, S_ISREG(st.st_mode) ? errno : EEXIST);
                return -1;
            }
        }
        // The exclusive create also fails if something took the part name between the unlink and
        // the open.
        return createExclusive(part, mode, outcome);
    }

    // Copies source into the open file fd; answers source's permission bits.
    bool copyInto(const QString &source, int fd, mode_t *mode, Outcome *outcome)
    {
        const int in = ::open(native(source).constData(), O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            *outcome = failed(source);
            return false;
        }
        // The mode is taken from the open descriptor, so it belongs to the file actually read.
        // 07777 keeps the permission, set-id and sticky bits and drops the file type.
        struct stat st;
        if (::fstat(in, &st) != 0) {
            *outcome = failed(source);
            ::close(in);
            return false;
        }
        *mode = st.st_mode & 07777;
        char buffer[1 << 16];
        for (;;) {
            // read returns 0 at end of file. EINTR is retried; any other error, or a failed write,
            // ends the copy.
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || !writeAll(fd, buffer, n)) {
                *outcome = failed(source);
                ::close(in);
                return false;
            }
        }
        ::close(in);
        return true;
    }

    // Finishes a part file: mode, data on disk, closed. Removes it on failure.
    bool finishPart(int fd, const QString &part, mode_t mode, Outcome *outcome)
    {
        // fchmod gives the final mode regardless of the 0600 and umask used at creation. fsync
        // puts the data on disk before the name is switched to it.
        if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
            *outcome = failed(part);
            ::close(fd);
            ::unlink(native(part).constData());
            return false;
        }
        // close can report a write error that surfaced late, so a failure here also removes the
        // part.
        if (::close(fd) != 0) {
            *outcome = failed(part);
            ::unlink(native(part).constData());
            return false;
        }
        return true;
    }

    // target's ".part" beside it, made anew (never through a link), filled by
    // fill and made durable with *mode (which fill may set); its name, or an
    // empty one with *outcome saying why and nothing left behind.
    QString filledPart(const QString &target, mode_t *mode, Outcome *outcome,
        const std::function<bool(int fd, mode_t *mode, Outcome *outcome)> &fill)
    {
        // The part is created with 0600, so no one else can read it while it is filled. Its real
        // mode is set only in finishPart.
        const QString part = target + QStringLiteral(".part");
        const int fd = createPart(part, 0600, outcome);
        if (fd < 0)
            return {};
        // On a fill failure the outcome comes from fill; the descriptor is closed and the part
        // removed here.
        if (!fill(fd, mode, outcome)) {
            ::close(fd);
            ::unlink(native(part).constData());
            return {};
        }
        if (!finishPart(fd, part, *mode, outcome))
            return {};
        return part;
    }

    Outcome replaceWithPart(const QString &part, const QString &target)
    {
        // Target is checked again because a link may have appeared there while the part was being
        // filled. The part is then removed.
        if (isLink(target)) {
            ::unlink(native(part).constData());
            return { Outcome::Link, target, {} };
        }
        // rename() replaces the name itself and never follows a link there.
        if (::rename(native(part).constData(), native(target).constData()) != 0) {
            // The error is captured before unlink can overwrite errno.
            const Outcome out = failed(target);
            ::unlink(native(part).constData());
            return out;
        }
        // Syncing the folder makes the rename itself durable, not just the file data.
        syncFolder(QFileInfo(target).absolutePath());
        return {};
    }

    QString userName(uid_t uid)
    {
        // getpwuid gives null when the uid has no account entry, and the number is shown instead.
        if (const passwd *pw = ::getpwuid(uid))
            return QString::fromLocal8Bit(pw->pw_name);
        return QString::number(uid);
    }

    QString groupName(gid_t gid)
    {
        if (const group *gr = ::getgrgid(gid))
            return QString::fromLocal8Bit(gr->gr_name);
        return QString::number(gid);
    }

} // namespace

bool isLink(const QString &path)
{
    struct stat st;
    // A name that does not exist makes lstat fail and gives false.
    return ::lstat(native(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

int createExclusive(const QString &path, mode_t mode, Outcome *outcome)
{
    // O_EXCL with O_CREAT fails on any existing name, a dangling link included.
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0)
        return fd;
    // errno is saved because isLink calls lstat, which may change it.
    const int error = errno;
    // With O_NOFOLLOW and O_EXCL, a link at path makes open fail. The lstat check reports it as
    // Link rather than Exists or Failed.
    if (isLink(path))
        *outcome = { Outcome::Link, path, {} };
    else if (error == EEXIST)
        *outcome = { Outcome::Exists, path, {} };
    else
        *outcome = failed(path, error);
    return -1;
}

Outcome writeReplacing(const QString &target, const QByteArray &data, mode_t mode)
{
    Outcome outcome;
    // Refusing before filledPart means no part file is ever created for a linked target.
    if (isLink(target))
        return { Outcome::Link, target, {} };
    // The lambda ignores the mode pointer, so the mode the caller passed stays the final mode. A
    // write failure names the part path.
    const QString part = filledPart(target, &mode, &outcome, [&](int fd, mode_t *, Outcome *out) {
        if (writeAll(fd, data.constData(), data.size()))
            return true;
        *out = failed(target + QStringLiteral(".part"));
        return false;
    });
    // An empty part name means the outcome was already set and nothing was left behind.
    return part.isEmpty() ? outcome : replaceWithPart(part, target);
}

Outcome copyReplacing(const QString &source, const QString &target)
{
    Outcome outcome;
    if (isLink(target))
        return { Outcome::Link, target, {} };
    // copyInto replaces this value with the source's bits before the part is finished. If it fails
    // earlier, the part is removed and the value is unused.
    mode_t mode = 0644; // then the source's
    const QString part = filledPart(target, &mode, &outcome,
        [&](int fd, mode_t *sourceMode, Outcome *out) { return copyInto(source, fd, sourceMode, out); });
    return part.isEmpty() ? outcome : replaceWithPart(part, target);
}

Outcome copyKeeping(const QString &source, const QString &target, mode_t mode)
{
    Outcome outcome;
    struct stat st;
    // lstat sees any entry, a dangling link included, so nothing at all may exist at target.
    if (::lstat(native(target).constData(), &st) == 0)
        return { S_ISLNK(st.st_mode) ? Outcome::Link : Outcome::Exists, target, {} };
    const QString part = filledPart(target, &mode, &outcome, [&](int fd, mode_t *, Outcome *out) {
        // The source's bits go into a discarded variable, so mode stays as the caller asked.
        mode_t sourceMode = 0; // the copy gets the mode asked for instead
        return copyInto(source, fd, &sourceMode, out);
    });
    if (part.isEmpty())
        return outcome;
    // link() fails on any existing name, so what appeared meanwhile stays.
    if (::link(native(part).constData(), native(target).constData()) != 0) {
        const int error = errno;
        // EEXIST means an entry appeared between the lstat and the link. The part is removed and
        // that entry is left untouched.
        if (error == EEXIST) {
            ::unlink(native(part).constData());
            return { isLink(target) ? Outcome::Link : Outcome::Exists, target, {} };
        }
        // File systems without hard links: a rename that never replaces.
        if (::renameat2(AT_FDCWD, native(part).constData(), AT_FDCWD, native(target).constData(), RENAME_NOREPLACE)
            != 0) {
            // RENAME_NOREPLACE makes the rename fail with EEXIST rather than replace an entry that
            // appeared meanwhile.
            const int again = errno;
            ::unlink(native(part).constData());
            if (again == EEXIST)
                return { isLink(target) ? Outcome::Link : Outcome::Exists, target, {} };
            return failed(target, again);
        }
    } else {
        ::unlink(native(part).constData());
    }
    // On the link path, the part name was unlinked in the else branch, so only target remains
    // either way.
    syncFolder(QFileInfo(target).absolutePath());
    return {};
}

QStringList keepOwnership(int fd, const struct stat &reference)
{
    QStringList notKept;
    struct stat now;
    // If the current state cannot be read, nothing is changed and a single message is returned.
    if (::fstat(fd, &now) != 0)
        return { QCoreApplication::translate("SafeFile", "Filens rättigheter kunde inte läsas.") };
    // groupKept starts true only when the group already matches, and stays so if no change is
    // attempted.
    bool groupKept = now.st_gid == reference.st_gid;
    if (now.st_uid != reference.st_uid || now.st_gid != reference.st_gid) {
        // Changing the owner needs privilege under POSIX, so this usually succeeds only for a
        // privileged process.
        if (::fchown(fd, reference.st_uid, reference.st_gid) == 0) {
            groupKept = true;
        } else {
            // Not allowed to give the file away: keep at least the group.
            groupKept = ::fchown(fd, uid_t(-1), reference.st_gid) == 0;
            // The owner is reported only if it actually differed; a group-only mismatch adds no
            // owner message.
            if (now.st_uid != reference.st_uid)
                notKept << QCoreApplication::translate("SafeFile", "ägaren %1 (filen ägs nu av %2)")
                               .arg(userName(reference.st_uid), userName(::geteuid()));
            if (!groupKept)
                notKept << QCoreApplication::translate("SafeFile", "gruppen %1 (gruppens rättigheter togs bort)")
                               .arg(groupName(reference.st_gid));
        }
    }
    // Example: reference mode 02775 with the group not kept clears 070 and the set-group-id bit,
    // giving 0705.
    mode_t mode = reference.st_mode & 07777;
    if (!groupKept)
        mode &= ~mode_t(S_IRWXG | S_ISGID);
    if (::fchmod(fd, mode) != 0)
        notKept << QCoreApplication::translate("SafeFile", "rättigheterna %1").arg(QString::number(mode, 8));
    return notKept;
}

void syncFolder(const QString &folder)
{
    // O_DIRECTORY makes the open fail on a non-folder. Failures to open or sync are ignored.
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace SafeFile
