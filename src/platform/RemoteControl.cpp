// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RemoteControl.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>
#include <cstdio>

Q_LOGGING_CATEGORY(lcRemote, "horvo.platform")

RemoteControl::RemoteControl(RemoteTarget &target, QObject *parent)
    : QObject(parent)
    , m_target(target)
{
}

RemoteControl::~RemoteControl()
{
    // An empty name means registerOn never succeeded, so there is nothing to undo.
    if (m_connectionName.isEmpty())
        return;
    // The connection is found again by the name saved in registerOn, so the registration is undone
    // on the bus that was given.
    QDBusConnection bus(m_connectionName);
    bus.unregisterObject(QLatin1String(kPath));
    bus.unregisterService(QLatin1String(kService));
}

bool RemoteControl::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected()) {
        qCWarning(lcRemote) << "no session bus; Horvo cannot be controlled from outside:" << bus.lastError().message();
        return false;
    }
    // ExportAllSlots publishes every public slot, Toggle through Status, as a method of the
    // interface named in Q_CLASSINFO.
    if (!bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportAllSlots)) {
        qCWarning(lcRemote) << "the object" << kPath << "could not be registered:" << bus.lastError().message();
        return false;
    }
    // When the name is taken, for example by another instance, the object is unregistered again so
    // that no half registration stays on the bus.
    if (!bus.registerService(QLatin1String(kService))) {
        qCWarning(lcRemote) << "the bus name" << kService << "could not be taken:" << bus.lastError().message();
        bus.unregisterObject(QLatin1String(kPath));
        return false;
    }
    // The name is saved only after both steps have succeeded; the destructor relies on this.
    m_connectionName = bus.name();
    return true;
}

void RemoteControl::Toggle()
{
    m_target.toggleWindow();
}
void RemoteControl::Show()
{
    m_target.showWindow();
}
void RemoteControl::Minimize()
{
    m_target.minimizeWindow();
}
// The lists and maps that the target returns become the D-Bus replies of these slots.
QStringList RemoteControl::StartStop()
{
    return m_target.startStop();
}
QStringList RemoteControl::Pause()
{
    return m_target.pause();
}
QVariantMap RemoteControl::Status()
{
    return m_target.status();
}

namespace RemoteClient {
namespace {
    // A blocking call to the running instance. After a timeout or a D-Bus error, the returned
    // message is an error message, not a reply.
    QDBusMessage call(const QString &method, int timeoutMs)
    {
        const QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(RemoteControl::kService),
            QLatin1String(RemoteControl::kPath), QLatin1String(RemoteControl::kInterface), method);
        return QDBusConnection::sessionBus().call(m, QDBus::Block, timeoutMs);
    }

    bool running()
    {
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        // A bus without an interface object counts as not running.
        return bus && bus->isServiceRegistered(QLatin1String(RemoteControl::kService)).value();
    }

    void print(FILE *to, const QString &text)
    {
        std::fprintf(to, "%s\n", qUtf8Printable(text));
    }
} // namespace

// The result drops the leading "--": "--start-stop" gives "start-stop", while "--show" or "-t"
// give an empty string.
QString commandOf(const QString &option)
{
    static const QStringList options { QStringLiteral("--toggle"), QStringLiteral("--start-stop"),
        QStringLiteral("--pause"), QStringLiteral("--status") };
    return options.contains(option) ? option.mid(2) : QString();
}

bool showRunning()
{
    // The name is checked first, so the call is attempted only when a registered instance answers
    // it, and it waits at most 5 s.
    return running() && call(QStringLiteral("Show"), 5000).type() == QDBusMessage::ReplyMessage;
}

int run(const QString &command)
{
    // Maps each command from commandOf to the name of the exported slot.
    static const QMap<QString, QString> methods { { QStringLiteral("toggle"), QStringLiteral("Toggle") },
        { QStringLiteral("start-stop"), QStringLiteral("StartStop") },
        { QStringLiteral("pause"), QStringLiteral("Pause") }, { QStringLiteral("status"), QStringLiteral("Status") } };
    const QString method = methods.value(command);
    if (method.isEmpty()) {
        print(stderr, QCoreApplication::translate("RemoteClient", "Okänt kommando: %1").arg(command));
        return 2;
    }
    if (!QDBusConnection::sessionBus().isConnected()) {
        print(stderr,
            QCoreApplication::translate("RemoteClient", "Horvo kan inte nås: det finns ingen D-Bus-session (%1).")
                .arg(QDBusConnection::sessionBus().lastError().message()));
        return 1;
    }
    if (!running()) {
        print(stderr, QCoreApplication::translate("RemoteClient", "Horvo är inte startat."));
        return 1;
    }
    // A handler may wait on the user (a password prompt): allow it time.
    const QDBusMessage reply = call(method, 120000);
    // Timeouts, a missing method and other D-Bus errors all end here with exit code 1.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        print(stderr, QCoreApplication::translate("RemoteClient", "Horvo svarade inte: %1").arg(reply.errorMessage()));
        return 1;
    }
    // value(0) gives an invalid QVariant when the reply has no arguments, as with Toggle.
    const QVariant answer = reply.arguments().value(0);
    if (command == QLatin1String("status")) {
        // The map arrives as a D-Bus argument, and qdbus_cast unpacks it into a QVariantMap.
        const QVariantMap s = qdbus_cast<QVariantMap>(answer);
        // Paused wins over running: a map with both true prints "paused", and a map with neither
        // prints "idle".
        const QString state = s.value(QStringLiteral("paused")).toBool() ? QStringLiteral("paused")
            : s.value(QStringLiteral("running")).toBool()                ? QStringLiteral("running")
                                                                         : QStringLiteral("idle");
        print(stdout, QStringLiteral("state: ") + state);
        // A key missing from the map prints an empty value after the colon.
        for (const char *name : { "user", "client", "task", "worked", "today" })
            print(stdout, QLatin1String(name) + QStringLiteral(": ") + s.value(QLatin1String(name)).toString());
        return 0;
    }
    // Toggle returns nothing, so the list is empty and the exit code is 0. StartStop and Pause
    // print each message the handler showed, and any message makes the exit code 1.
    const QStringList messages = answer.toStringList();
    for (const QString &m : messages)
        print(stderr, m);
    return messages.isEmpty() ? 0 : 1;
}
} // namespace RemoteClient
