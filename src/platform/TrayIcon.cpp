// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayIcon.h"

TrayIcon::TrayIcon(const QIcon &icon, QObject *parent)
    : QObject(parent)
    , m_icon(icon)
{
    m_icon.setToolTip(QStringLiteral("Horvo"));
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a double click and the context request are forwarded; single and middle clicks are
        // ignored, so the icon itself does nothing on them.
        if (reason == QSystemTrayIcon::DoubleClick)
            emit doubleClicked();
        else if (reason == QSystemTrayIcon::Context)
            emit rightClicked();
    });
}
