// SPDX-License-Identifier: GPL-3.0-or-later
// Screens that change while windows are shown: a window on a monitor that was
// removed, or on one that became smaller, comes back onto a visible screen;
// a window that is still wholly on a screen keeps its place.
#include "platform/ScreenGuard.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// Screens the test sets, announcing each change as the desktop does.
class FakeScreens : public ScreenGuard::Screens {
public:
    QList<QRect> rects;
    QList<QRect> available() const override { return rects; }
    void set(const QList<QRect> &r)
    {
        rects = r;
        emit changed();
    }
};

bool onOneScreen(const QRect &window, const QList<QRect> &screens)
{
    for (const QRect &s : screens) {
        if (s.contains(window))
            return true;
    }
    return false;
}

const QRect kLeft(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024);

} // namespace

class TestScreenGuard : public QObject {
    Q_OBJECT

private slots:
    void screensChange_data()
    {
        QTest::addColumn<QList<QRect>>("before");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QList<QRect>>("after");
        QTest::addColumn<QPoint>("expected");
        const QList<QRect> both { kLeft, kRight };
        // The window is 400 x 300.
        QTest::newRow("right monitor removed")
            << both << QPoint(2200, 300) << QList<QRect> { kLeft } << QPoint(1520, 300);
        QTest::newRow("left monitor removed, window at its top left") << QList<QRect> { QRect(-1280, -200, 1280, 1024),
            kLeft } << QPoint(-1280, -200) << QList<QRect> { kLeft } << QPoint(0, 0);
        QTest::newRow("right monitor smaller, window beyond its new corner")
            << both << QPoint(2800, 900) << QList<QRect> { kLeft, QRect(1920, 0, 1024, 768) } << QPoint(2544, 468);
        QTest::newRow("right monitor smaller, window over its new edge")
            << both << QPoint(2600, 100) << QList<QRect> { kLeft, QRect(1920, 0, 1024, 768) } << QPoint(2544, 100);
        QTest::newRow("only screen, lower resolution") << QList<QRect> { kLeft } << QPoint(1500, 700)
                                                       << QList<QRect> { QRect(0, 0, 1280, 720) } << QPoint(880, 420);
        QTest::newRow("a panel takes the bottom of the screen")
            << QList<QRect> { kLeft } << QPoint(100, 1000 - 300 + 60) << QList<QRect> { QRect(0, 0, 1920, 1040) }
            << QPoint(100, 740);
        // Windows still wholly on a screen stay where the user put them.
        QTest::newRow("kept: the other monitor removed")
            << both << QPoint(100, 120) << QList<QRect> { kLeft } << QPoint(100, 120);
        QTest::newRow("kept: the other monitor smaller")
            << both << QPoint(1500, 700) << QList<QRect> { kLeft, QRect(1920, 0, 800, 600) } << QPoint(1500, 700);
        QTest::newRow("kept: a monitor added")
            << QList<QRect> { kLeft } << QPoint(1510, 770) << both << QPoint(1510, 770);
        QTest::newRow("kept: on the right monitor, the left one removed")
            << both << QPoint(2000, 50) << QList<QRect> { kRight } << QPoint(2000, 50);
    }
    void screensChange()
    {
        QFETCH(QList<QRect>, before);
        QFETCH(QPoint, at);
        QFETCH(QList<QRect>, after);
        FakeScreens screens;
        screens.rects = before;
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.setFixedSize(400, 300);
        ScreenGuard::keepOnScreen(&w, screens);
        w.move(at);
        w.show();
        QCOMPARE(w.pos(), at);
        screens.set(after);
        QTEST(w.pos(), "expected");
        QVERIFY(onOneScreen(w.frameGeometry(), after));
    }

    // A hidden window is left alone: it is placed when it is shown again.
    void hiddenWindowNotMoved()
    {
        FakeScreens screens;
        screens.rects = { kLeft, kRight };
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.setFixedSize(400, 300);
        ScreenGuard::keepOnScreen(&w, screens);
        w.move(2200, 300);
        screens.set({ kLeft });
        QCOMPARE(w.pos(), QPoint(2200, 300));
        // Shown later, the program asks where it can go.
        const QPoint placed = ScreenGuard::visiblePosition(&w, w.pos());
        QVERIFY(onOneScreen(QRect(placed, w.frameGeometry().size()), ScreenGuard::availableScreens()));
    }

    // The screens of the desktop: a changed screen area, and a removed
    // screen (announced while it is still listed), bring a window that is off
    // every screen back; one on the screen is not moved.
    void desktopScreensChange_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("area changed") << false;
        QTest::newRow("screen removed") << true;
    }
    void desktopScreensChange()
    {
        QFETCH(bool, removed);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        QWidget off(nullptr, Qt::FramelessWindowHint);
        QWidget on(nullptr, Qt::FramelessWindowHint);
        for (QWidget *w : { &off, &on }) {
            w->setFixedSize(200, 100);
            ScreenGuard::keepOnScreen(w);
            w->show();
        }
        const QPoint kept = area.topLeft() + QPoint(30, 20);
        on.move(kept);
        off.move(area.right() + 5000, area.top() + 10);
        if (removed) {
            emit qGuiApp->screenRemoved(screen);
            // Moved once the screen is gone, not while it is still listed.
            QCOMPARE(off.x(), area.right() + 5000);
            QTRY_VERIFY(area.contains(off.frameGeometry()));
        } else {
            emit screen->availableGeometryChanged(area);
            QVERIFY(area.contains(off.frameGeometry()));
        }
        QCOMPARE(off.y(), area.top() + 10);
        QCOMPARE(on.pos(), kept);
    }
};

QTEST_MAIN(TestScreenGuard)
#include "tst_screenguard.moc"
