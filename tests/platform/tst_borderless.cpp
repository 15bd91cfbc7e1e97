// SPDX-License-Identifier: GPL-3.0-or-later
// Borderless windows move by dragging their free area. Where the window system
// offers no move of its own (here: offscreen, as X11 without a window manager)
// the window follows the mouse; other events pass the drag filter untouched.
#include "platform/Borderless.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>

class TestBorderless : public QObject {
    Q_OBJECT
private slots:
    void dragOfFreeAreaMovesWindow();
    void otherEventsLeaveItAlone();
};

namespace {
void mouse(QWidget &w, QEvent::Type type, const QPoint &local, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, local, w.mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
        Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}
} // namespace

void TestBorderless::dragOfFreeAreaMovesWindow()
{
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.resize(200, 100);
    w.move(100, 100);
    Borderless::makeDraggable(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint start = w.pos();
    mouse(w, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    mouse(w, QEvent::MouseMove, QPoint(40, 30), Qt::LeftButton);
    QCOMPARE(w.pos(), start + QPoint(30, 20));
    mouse(w, QEvent::MouseButtonRelease, QPoint(40, 30), Qt::NoButton);
    // After the release a move of the mouse moves nothing.
    const QPoint dropped = w.pos();
    mouse(w, QEvent::MouseMove, QPoint(80, 80), Qt::LeftButton);
    QCOMPARE(w.pos(), dropped);
}

void TestBorderless::otherEventsLeaveItAlone()
{
    QWidget w(nullptr, Qt::FramelessWindowHint);
    w.resize(200, 100);
    w.move(50, 50);
    auto *button = new QPushButton(QStringLiteral("x"), &w);
    button->setGeometry(150, 10, 30, 30);
    Borderless::makeDraggable(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint start = w.pos();
    // A press on a control is the control's, not a drag.
    QTest::mousePress(button, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, QPoint(60, 60), Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(w.pos(), start);
    // Key, enter and leave events pass the filter as what they are.
    QTest::keyClick(&w, Qt::Key_A);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &enter);
    QCoreApplication::sendEvent(&w, &leave);
    QCOMPARE(w.pos(), start);
}

QTEST_MAIN(TestBorderless)
#include "tst_borderless.moc"
