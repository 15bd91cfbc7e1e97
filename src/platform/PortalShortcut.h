// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

// One shortcut as the XDG GlobalShortcuts portal takes it: (sa{sv}).
struct PortalShortcutEntry {
    QString id;
    QVariantMap properties; // description, preferred_trigger
};
Q_DECLARE_METATYPE(PortalShortcutEntry)
Q_DECLARE_METATYPE(QList<PortalShortcutEntry>)
QDBusArgument &operator<<(QDBusArgument &arg, const PortalShortcutEntry &s);
const QDBusArgument &operator>>(const QDBusArgument &arg, PortalShortcutEntry &s);

// The hot key through the desktop's GlobalShortcuts portal, where a Wayland
// desktop offers one: the desktop asks the user to confirm the key and tells
// Horvo when it is pressed. Binding is asynchronous; bound() tells when done.
class PortalShortcut : public QObject {
    Q_OBJECT
public:
    explicit PortalShortcut(QDBusConnection bus, QObject *parent = nullptr);
    // True when the session bus has the portal with the GlobalShortcuts interface.
    static bool offered(QDBusConnection bus);
    // Asks for the shortcut "toggle" with the preferred trigger (for example "F8").
    void bind(const QString &trigger, const QString &description);
    bool bound() const { return m_bound; }

    static constexpr const char *kShortcutId = "toggle";

signals:
    void activated();
    void boundChanged(bool bound);
    void failed(const QString &why);

private slots:
    void sessionCreated(uint response, const QVariantMap &results);
    void shortcutsBound(uint response, const QVariantMap &results);
    void shortcutActivated(const QDBusMessage &signal);

private:
    // The request object the portal answers on, subscribed before the call.
    QString expectResponse(const QString &token, const char *slot);
    QDBusConnection m_bus;
    QString m_session, m_trigger, m_description;
    bool m_bound = false;
    int m_tokens = 0;
};
