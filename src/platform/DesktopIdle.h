// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/IdleSource.h"

#include <QString>
#include <memory>

// X11: the screen-saver extension's time since the last input on the display.
class X11IdleSource final : public IdleSource {
public:
    X11IdleSource(); // unusable (available() false) without X11 or the extension
    bool available() const { return m_connection != nullptr; }
    std::optional<qint64> idleMsecs() override;

private:
    void *m_connection = nullptr; // xcb_connection_t
    quint32 m_root = 0;
};

// GNOME (Mutter's idle monitor) or KDE (the session's screen saver service)
// over the session bus; Wayland sessions of both answer here.
class DBusIdleSource final : public IdleSource {
public:
    enum class Service { GnomeMutter, FreedesktopScreenSaver };
    explicit DBusIdleSource(Service service)
        : m_service(service)
    {
    }
    std::optional<qint64> idleMsecs() override;

private:
    Service m_service;
};

namespace DesktopIdle {
// The source this desktop answers on: GNOME's or KDE's monitor when it
// answers, else X11's extension; nullptr when none does. name says which.
std::unique_ptr<IdleSource> forThisDesktop(QString *name);
} // namespace DesktopIdle
