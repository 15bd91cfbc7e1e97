// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenGuard.h"

#include "common/ScreenPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace ScreenGuard {

namespace {

    // Turns every screen change into changed(): a screen added or removed, or a screen's available
    // area changing.
    class DesktopScreens : public Screens {
    public:
        explicit DesktopScreens(QObject *parent)
            : Screens(parent)
        {
            // Screens present now are watched here; screens added later are watched in the
            // screenAdded handler before changed is emitted.
            for (QScreen *s : QGuiApplication::screens())
                watch(s);
            connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *s) {
                watch(s);
                emit changed();
            });
            // The removed screen is still listed while the signal runs.
            connect(qGuiApp, &QGuiApplication::screenRemoved, this,
                [this] { QMetaObject::invokeMethod(this, &Screens::changed, Qt::QueuedConnection); });
        }

        QList<QRect> available() const override
        {
            QList<QRect> out;
            for (const QScreen *s : QGuiApplication::screens())
                out.append(s->availableGeometry());
            return out;
        }

    private:
        // The connection ends when the screen object is destroyed, so removed screens need no
        // disconnecting.
        void watch(QScreen *s) { connect(s, &QScreen::availableGeometryChanged, this, &Screens::changed); }
    };

} // namespace

Screens &desktop()
{
    // Lives as long as the application object it belongs to.
    static QPointer<DesktopScreens> screens;
    // The QPointer becomes null if the application deletes the object, and a new one is then made
    // on the next call.
    if (!screens)
        screens = new DesktopScreens(qGuiApp);
    return *screens;
}

QList<QRect> availableScreens()
{
    return desktop().available();
}

QPoint visiblePosition(const QWidget *window, const QPoint &wanted)
{
    return ScreenPlacement::onScreen(wanted, window->frameGeometry().size(), availableScreens());
}

void keepOnScreen(QWidget *window, Screens &screens)
{
    // The QPointer guards against the Screens object being deleted before the window. Because
    // window is the connection context, the lambda also stops running once the window is
    // destroyed.
    QPointer<Screens> source(&screens);
    QObject::connect(&screens, &Screens::changed, window, [window, source] {
        // Hidden windows are left where they are.
        if (!source || !window->isVisible())
            return;
        const QPoint at = ScreenPlacement::onScreen(window->pos(), window->frameGeometry().size(), source->available());
        // The window is moved only when onScreen returns a different point, so a window wholly on
        // one screen stays put.
        if (at != window->pos())
            window->move(at);
    });
}

} // namespace ScreenGuard
