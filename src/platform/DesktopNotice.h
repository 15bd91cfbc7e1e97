// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// What the session Horvo runs in offers for getting back to a hidden or
// minimised main window and for placing its borderless windows.
struct DesktopAbilities {
    bool wayland = false; // a Wayland session: no window placement, no always-on-top, no key grab
    bool hotKey = false; // the function key can be grabbed (X11)
    bool tray = false; // a notification area shows the icon
    bool remote = false; // the control interface is on the session bus (Horvo --toggle)
    bool portal = false; // the desktop's GlobalShortcuts portal takes the hot key instead

    static DesktopAbilities current(bool hotKeyAvailable, bool remoteRegistered);
};

namespace DesktopNotice {
// The one message about what this desktop cannot do, naming the ways back to
// the main window that exist here. Empty when the hot key works and nothing
// else is missing.
QString text(const DesktopAbilities &a);
} // namespace DesktopNotice
