// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// What the control interface on the session bus reaches in the program: the
// main window's own handlers. Each answers the messages the handler showed
// (empty when it went through without one).
class RemoteTarget {
public:
    virtual ~RemoteTarget() = default;
    virtual void toggleWindow() = 0; // the hot key's path
    virtual void showWindow() = 0; // the tray icon's double click
    virtual void minimizeWindow() = 0; // the minimise command
    virtual QStringList startStop() = 0; // btnStartStop
    virtual QStringList pause() = 0; // btnPause
    // running, paused (bools), user, client, task, worked, today (texts).
    virtual QVariantMap status() = 0;
};

// The object /Horvo of the service org.vimbrel.Horvo on the session bus.
class RemoteControl : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vimbrel.Horvo")
public:
    static constexpr const char *kService = "org.vimbrel.Horvo";
    static constexpr const char *kPath = "/Horvo";
    static constexpr const char *kInterface = "org.vimbrel.Horvo";

    explicit RemoteControl(RemoteTarget &target, QObject *parent = nullptr);
    ~RemoteControl() override;
    // Registers the object and takes the service name. False, with the reason
    // on the log, when there is no session bus or the name is taken.
    bool registerOn(QDBusConnection bus);

public slots:
    void Toggle();
    void Show();
    void Minimize();
    QStringList StartStop();
    QStringList Pause();
    QVariantMap Status();

private:
    RemoteTarget &m_target;
    QString m_connectionName;
};

// The thin clients behind "Horvo --toggle | --start-stop | --pause | --status".
namespace RemoteClient {
// The command of a command-line option, or empty for none of ours.
QString commandOf(const QString &option);
// Runs one command against the running instance and prints its answer.
// Exit code 0 when done, 1 when the program answered with a message or is not
// running, 2 for an unknown command.
int run(const QString &command);
// Asks a running instance to show its main window; false when there is none.
bool showRunning();
} // namespace RemoteClient
