// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusConnection>
#include <QObject>

// The machine's sleep as systemd-logind announces it on the system bus
// (org.freedesktop.login1.Manager.PrepareForSleep). Without logind nothing is
// told; the clock comparison of the away-time logic covers that case.
class SleepNotifier : public QObject {
    Q_OBJECT
public:
    // Listens on the given bus (the system bus; tests pass a private one).
    explicit SleepNotifier(QDBusConnection bus, QObject *parent = nullptr);
    bool listening() const { return m_listening; }

signals:
    void sleeping();
    void woke();

private slots:
    void prepareForSleep(bool start);

private:
    bool m_listening = false;
};
