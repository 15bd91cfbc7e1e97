// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopIdle.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

Q_LOGGING_CATEGORY(lcIdle, "horvo.platform")

namespace {
// Idle queries run on the window thread every few seconds: never wait long.
constexpr int kCallTimeoutMs = 500;
}

// The source stays unusable when Qt is not on xcb, the screen-saver extension is absent, or the
// setup lists no screen. Otherwise it queries the first screen's root window.
X11IdleSource::X11IdleSource()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_screensaver_id);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    if (!ext || !ext->present || !it.rem)
        return;
    m_connection = c;
    m_root = it.data->root;
}

// Each call makes a synchronous round trip to the X server. A null reply, which includes an error,
// gives nullopt. xcb allocates the reply with malloc, so it is freed with free().
std::optional<qint64> X11IdleSource::idleMsecs()
{
    if (!m_connection)
        return std::nullopt;
    auto *c = static_cast<xcb_connection_t *>(m_connection);
    xcb_screensaver_query_info_reply_t *reply
        = xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, m_root), nullptr);
    if (!reply)
        return std::nullopt;
    const qint64 ms = reply->ms_since_user_input;
    free(reply);
    return ms;
}

// The call blocks for at most kCallTimeoutMs. An error reply, a timeout, an empty answer or a
// first argument that is not a number all give nullopt.
std::optional<qint64> DBusIdleSource::idleMsecs()
{
    const bool gnome = m_service == Service::GnomeMutter;
    const QDBusMessage m = gnome
        ? QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
            QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), QStringLiteral("org.gnome.Mutter.IdleMonitor"),
            QStringLiteral("GetIdletime"))
        : QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(m, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = reply.arguments().first().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Mutter answers milliseconds; KDE's screen saver answers seconds.
    return gnome ? value : value * 1000;
}

namespace DesktopIdle {

// Probes each source by asking it once. The first one that answers at all wins, even with an idle
// time of 0, because the test is on the optional's presence. The two bus probes can each block up
// to 500 ms before X11 is tried.
std::unique_ptr<IdleSource> forThisDesktop(QString *name)
{
    for (auto service : { DBusIdleSource::Service::GnomeMutter, DBusIdleSource::Service::FreedesktopScreenSaver }) {
        auto source = std::make_unique<DBusIdleSource>(service);
        if (source->idleMsecs()) {
            if (name)
                *name = service == DBusIdleSource::Service::GnomeMutter ? QStringLiteral("GNOME idle monitor")
                                                                        : QStringLiteral("session screen saver (KDE)");
            return source;
        }
    }
    auto x11 = std::make_unique<X11IdleSource>();
    if (x11->available() && x11->idleMsecs()) {
        if (name)
            *name = QStringLiteral("X11 screen-saver extension");
        return x11;
    }
    // Reached when no bus service answers and X11 is absent, lacks the extension or returns no
    // reply.
    qCInfo(lcIdle) << "this desktop tells no idle time; idle time is not asked about";
    return nullptr;
}

} // namespace DesktopIdle
