#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

// One Horvo per machine: a lock file named after the marker "ZURudoZavEZ" in
// $XDG_RUNTIME_DIR (/tmp when unset). A lock left by a crashed instance is
// taken over.
class SingleInstance {
public:
    static QString markerPath();
    // True when this process is now the only instance.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
