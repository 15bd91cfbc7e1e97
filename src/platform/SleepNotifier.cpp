// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SleepNotifier.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSleep, "horvo.platform")

SleepNotifier::SleepNotifier(QDBusConnection bus, QObject *parent)
    : QObject(parent)
{
    // QtDBus connects signals to slots by signature only.
    m_listening = bus.isConnected()
        && bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
            SLOT(prepareForSleep(bool)));
    // m_listening is false when the bus is not connected or the subscription failed; this is only
    // logged at info level.
    if (!m_listening)
        qCInfo(lcSleep) << "logind's sleep signal is not available; a sleep is found by the clocks instead";
}

void SleepNotifier::prepareForSleep(bool start)
{
    // logind sends PrepareForSleep(true) before a suspend and PrepareForSleep(false) after the
    // resume.
    if (start)
        emit sleeping();
    else
        emit woke();
}
