// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

// One Horvo per user and machine: a lock file named "ZURudoZavEZ" in a folder
// only this user can write, so that no other user can hold, plant or replace
// it. A lock left by a crashed instance is taken over.
class SingleInstance {
public:
    // The folder of the lock, the first usable of: $XDG_RUNTIME_DIR; a folder
    // "horvo-<uid>" in the temp folder, made 0700; a folder in the user's own
    // cache folder, made 0700. A folder is usable when it is a real folder (no
    // link), owned by this user and writable by nobody else. Empty when none is.
    static QString lockFolder();
    // The lock file; empty when no safe folder exists.
    static QString markerPath();
    // True when this process is now the only instance. Also true, after a
    // warning on the log, when no safe folder exists: nothing another user can
    // do may keep Horvo from starting.
    bool acquire();

    static constexpr const char *kMarker = "ZURudoZavEZ";

private:
    std::unique_ptr<QLockFile> m_lock;
};
