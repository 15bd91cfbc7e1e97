// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// Writing files in folders that other users may write too (a shared database
// folder, /opt as root). Every file is created anew with an exclusive create,
// which never follows a link nor opens a file someone else put there, and
// then renamed into place in one step: the target is either the old file or
// the complete new one, never missing and never half written. A link found
// at a name that is written is refused; its target is never touched.
namespace SafeFile {

struct Outcome {
    enum Kind { Ok, Link, Exists, Failed };
    Kind kind = Ok;
    QString path; // the name that was refused or failed
    QString system; // the system's reason (Failed)
    bool ok() const { return kind == Ok; }
};

// True when path itself is a symbolic link (whatever it points at).
bool isLink(const QString &path);

// Creates path exclusively for writing with mode (the umask applies).
// Answers the open descriptor, or -1 with outcome set.
int createExclusive(const QString &path, mode_t mode, Outcome *outcome);

// target's content becomes data: written to target + ".part" (created anew;
// a leftover regular file of that name is removed first, a link there is
// refused), synced, then renamed over target. A link at target is refused.
Outcome writeReplacing(const QString &target, const QByteArray &data, mode_t mode);

// As writeReplacing, with source's content and permission bits.
Outcome copyReplacing(const QString &source, const QString &target);

// Copies source to target only when nothing of that name exists (Exists
// otherwise, also for a link): written to target + ".part" as above, then
// linked to its name, which fails rather than replace what appeared there.
Outcome copyKeeping(const QString &source, const QString &target, mode_t mode);

// Gives the open file fd the owner, group and mode of reference as far as
// this process may: ownership first (changing it may clear set-id bits), then
// the mode. When the group cannot be kept the group's bits are dropped, so
// that another group never gets the access. Answers what could not be kept,
// in words for the user (empty when everything was kept).
QStringList keepOwnership(int fd, const struct stat &reference);

// Flushes a folder's entries (after a rename into it) to disk.
void syncFolder(const QString &folder);

} // namespace SafeFile
