// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopNotice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QSystemTrayIcon>

// A platform name such as "wayland" or "wayland-egl" counts as Wayland. portal is left false here
// for the caller to set.
DesktopAbilities DesktopAbilities::current(bool hotKeyAvailable, bool remoteRegistered)
{
    DesktopAbilities a;
    a.wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    a.hotKey = hotKeyAvailable;
    a.tray = QSystemTrayIcon::isSystemTrayAvailable();
    a.remote = remoteRegistered;
    return a;
}

namespace DesktopNotice {

QString text(const DesktopAbilities &a)
{
    // A Wayland session always gets the message, even when hotKey is true, because window
    // placement and keeping a window on top are still missing.
    if (a.hotKey && !a.wayland)
        return QString();
    QStringList parts;
    // The Wayland paragraph joins three sentences with spaces, and only the middle one depends on
    // whether the portal takes the hot key. The else branch covers a non-Wayland session without a
    // hot key.
    if (a.wayland)
        parts << QCoreApplication::translate("DesktopNotice",
                     "Skrivbordet använder Wayland, som inte låter program fånga tangenter, "
                     "placera sina fönster eller hålla ett fönster överst.")
                + QLatin1Char(' ')
                + (a.portal ? QCoreApplication::translate("DesktopNotice",
                       "Snabbvalet lämnas därför till skrivbordets "
                       "globala kortkommandon, som ber dig godkänna det.")
                            : QCoreApplication::translate("DesktopNotice", "Därför fungerar inte snabbvalet (F5–F12)."))
                + QLatin1Char(' ')
                + QCoreApplication::translate("DesktopNotice",
                    "Statusfönstret hålls inte överst, och genvägsfältet och "
                    "fönstret med pausade perioder följer inte med huvudfönstret.");
    else
        parts << QCoreApplication::translate("DesktopNotice",
            "Snabbvalet (F5–F12) kan inte användas eftersom skrivbordet inte har någon X11-anslutning.");

    // Each listed way becomes one bullet. For example, with no tray and the remote interface
    // registered, there are three bullets: the taskbar button, the custom shortcut and starting
    // Horvo again.
    QStringList ways;
    if (a.tray)
        ways << QCoreApplication::translate("DesktopNotice", "ikonen i meddelandefältet");
    else
        ways << QCoreApplication::translate("DesktopNotice",
            "Horvos knapp i aktivitetsfältet (Horvo minimeras dit, eftersom det inte finns något meddelandefält)");
    if (a.remote) {
        ways << QCoreApplication::translate(
            "DesktopNotice", "ett eget kortkommando i skrivbordets inställningar som kör kommandot \"Horvo --toggle\"");
        ways << QCoreApplication::translate("DesktopNotice", "att starta Horvo en gång till");
    }
    parts << QCoreApplication::translate("DesktopNotice", "Visa Horvo igen med:") + QStringLiteral("\n• ")
            + ways.join(QStringLiteral("\n• "));
    // Paragraphs are separated by a blank line.
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace DesktopNotice
