// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PortalShortcut.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPortal, "horvo.platform")

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
// The interface of the per-call request objects; the portal answers each call with a Response
// signal on one of them.
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
} // namespace

// Writes the entry as the D-Bus structure (sa{sv}) that BindShortcuts takes in its list.
QDBusArgument &operator<<(QDBusArgument &arg, const PortalShortcutEntry &s)
{
    arg.beginStructure();
    arg << s.id << s.properties;
    arg.endStructure();
    return arg;
}

// Reads the same structure back, in the same field order as operator<<.
const QDBusArgument &operator>>(const QDBusArgument &arg, PortalShortcutEntry &s)
{
    arg.beginStructure();
    arg >> s.id >> s.properties;
    arg.endStructure();
    return arg;
}

PortalShortcut::PortalShortcut(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    // Both types must be registered before sessionCreated sends the list inside a QVariant.
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
    // QtDBus connects signals to slots by signature only.
    if (!m_bus.connect(
            kService, kPath, kInterface, QStringLiteral("Activated"), this, SLOT(shortcutActivated(QDBusMessage))))
        qCWarning(lcPortal) << "the portal's Activated signal cannot be received:" << m_bus.lastError().message();
}

bool PortalShortcut::offered(QDBusConnection bus)
{
    // The checks short-circuit. A Properties.Get of the interface's version then proves that the
    // portal object implements GlobalShortcuts; an error reply or a wait longer than 1000 ms gives
    // false.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kService).value())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kInterface << QStringLiteral("version");
    return bus.call(get, QDBus::Block, 1000).type() == QDBusMessage::ReplyMessage;
}

QString PortalShortcut::expectResponse(const QString &token, const char *slot)
{
    // The request path is built from the unique bus name without its leading ':' and with '.'
    // turned into '_'. For example, ":1.42" with token "horvo1" gives ".../request/1_42/horvo1".
    // Connecting before the call is made means a quick Response is not missed.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString request = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    m_bus.connect(kService, request, kRequest, QStringLiteral("Response"), this, slot);
    return request;
}

void PortalShortcut::bind(const QString &trigger, const QString &description)
{
    m_trigger = trigger;
    m_description = description;
    // Each call needs a fresh token so that its request path is distinct. The first bind uses
    // "horvo1" here and "horvo2" for BindShortcuts.
    const QString token = QStringLiteral("horvo%1").arg(++m_tokens);
    expectResponse(token, SLOT(sessionCreated(uint, QVariantMap)));
    QDBusMessage create = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CreateSession"));
    create << QVariantMap { { QStringLiteral("handle_token"), token },
        { QStringLiteral("session_handle_token"), QStringLiteral("horvo") } };
    // The call's own reply is not awaited; the result arrives in sessionCreated through the
    // Response signal.
    m_bus.asyncCall(create);
}

void PortalShortcut::sessionCreated(uint response, const QVariantMap &results)
{
    // A nonzero response means the session was not created; the code is passed on in the message.
    if (response != 0) {
        emit failed(QStringLiteral("the desktop refused a global shortcuts session (%1)").arg(response));
        return;
    }
    m_session = results.value(QStringLiteral("session_handle")).toString();
    // The handle may come as a string or as an object path; this second read covers the object
    // path.
    if (m_session.isEmpty())
        m_session = qvariant_cast<QDBusObjectPath>(results.value(QStringLiteral("session_handle"))).path();
    const QString token = QStringLiteral("horvo%1").arg(++m_tokens);
    expectResponse(token, SLOT(shortcutsBound(uint, QVariantMap)));
    PortalShortcutEntry toggle { QLatin1String(kShortcutId),
        { { QStringLiteral("description"), m_description }, { QStringLiteral("preferred_trigger"), m_trigger } } };
    QDBusMessage bindCall
        = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("BindShortcuts"));
    // The arguments follow BindShortcuts in order: the session as an object path, the list of
    // shortcuts, an empty parent window identifier, and options carrying the token.
    bindCall << QVariant::fromValue(QDBusObjectPath(m_session))
             << QVariant::fromValue(QList<PortalShortcutEntry> { toggle }) << QString()
             << QVariantMap { { QStringLiteral("handle_token"), token } };
    m_bus.asyncCall(bindCall);
}

void PortalShortcut::shortcutsBound(uint response, const QVariantMap &)
{
    // Any nonzero response leaves m_bound false, so later activations are ignored. boundChanged is
    // emitted in both cases.
    m_bound = response == 0;
    if (!m_bound) {
        qCInfo(lcPortal) << "the global shortcut was not confirmed by the desktop" << response;
        emit failed(QStringLiteral("the global shortcut was not confirmed (%1)").arg(response));
    }
    emit boundChanged(m_bound);
}

// Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
void PortalShortcut::shortcutActivated(const QDBusMessage &signal)
{
    const QList<QVariant> args = signal.arguments();
    // A signal with fewer than two arguments carries no session and id to match.
    if (args.size() < 2)
        return;
    const QString session = qvariant_cast<QDBusObjectPath>(args.at(0)).path();
    // Activated is broadcast for every session on the bus. Only this object's session and the id
    // "toggle" count, and only once binding has been confirmed.
    if (m_bound && session == m_session && args.at(1).toString() == QLatin1String(kShortcutId))
        emit activated();
}
