// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on the screens there are: positions stored on a monitor that is gone
// come back onto the screen, the shortcuts bar never hangs off its left edge,
// and positions on the screen are kept.
#include "TempStore.h"

#include "common/Clock.h"
#include "recording/windows/TfrmMain.h"
#include "recording/windows/TfrmShortcuts.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <limits>

namespace {
struct Store : TempStore {
    FakeClock clock { QDateTime(QDate(2026, 3, 10), QTime(10, 0, 30)) };
    Store(int x, int y)
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, dbFile);
        reg->WriteInteger(Val::PosX, x);
        reg->WriteInteger(Val::PosY, y);
    }
};
} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void storedMainPosition_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("kept");
        const int maxInt = std::numeric_limits<int>::max();
        QTest::newRow("on the screen") << 100 << 50 << true;
        QTest::newRow("removed monitor at the right") << 3000 << 100 << false;
        QTest::newRow("largest integer") << maxInt << maxInt << false;
        QTest::newRow("far to the left") << -5000 << 20 << false;
    }
    void storedMainPosition()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, kept);
        Store s(x, y);
        TfrmMain w(s.clock);
        w.show();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1,%2").arg(w.x()).arg(w.y())));
        if (kept)
            QCOMPARE(w.pos(), QPoint(x, y));
        // The place it was brought to is what a later hiding stores.
        w.minimizeCommand();
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, false);
        QVERIFY(screen.contains(QPoint(*reg->ReadInteger(Val::PosX), *reg->ReadInteger(Val::PosY))));
    }

    // The bar docks 31 to the left of the main window; at the screen's left
    // edge the main window makes room instead of the bar going to x = -31.
    void shortcutsBarOnScreen_data()
    {
        QTest::addColumn<int>("mainX");
        QTest::addColumn<int>("barX");
        QTest::newRow("default position") << 0 << 0;
        QTest::newRow("ten pixels in") << 10 << 0;
        QTest::newRow("room enough") << 200 << 169;
    }
    void shortcutsBarOnScreen()
    {
        QFETCH(int, mainX);
        QFETCH(int, barX);
        Store s(mainX, 0);
        TfrmMain w(s.clock);
        w.show();
        QCOMPARE(w.x(), mainX);
        TfrmShortcuts bar(&w);
        bar.show();
        QCOMPARE(bar.x(), barX);
        QCOMPARE(bar.geometry().right(), w.x());
        QCOMPARE(bar.height(), w.height());
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
