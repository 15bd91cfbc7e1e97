// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenGuard.h"

#include "common/ScreenPlacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace ScreenGuard {

QList<QRect> availableScreens()
{
    QList<QRect> out;
    for (const QScreen *s : QGuiApplication::screens())
        out.append(s->availableGeometry());
    return out;
}

QPoint visiblePosition(const QWidget *window, const QPoint &wanted)
{
    return ScreenPlacement::onScreen(wanted, window->frameGeometry().size(), availableScreens());
}

void keepOnScreen(QWidget *window)
{
    QPointer<QWidget> guarded(window);
    auto replace = [guarded] {
        if (!guarded || !guarded->isVisible())
            return;
        const QPoint at = visiblePosition(guarded, guarded->pos());
        if (at != guarded->pos())
            guarded->move(at);
    };
    auto watch = [window, replace](QScreen *screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, window, replace);
    };
    for (QScreen *s : QGuiApplication::screens())
        watch(s);
    auto *app = qGuiApp;
    QObject::connect(app, &QGuiApplication::screenAdded, window, [watch, replace](QScreen *s) {
        watch(s);
        replace();
    });
    // The removed screen is still listed while the signal runs.
    QObject::connect(app, &QGuiApplication::screenRemoved, window,
        [window, replace] { QMetaObject::invokeMethod(window, replace, Qt::QueuedConnection); });
}

} // namespace ScreenGuard
