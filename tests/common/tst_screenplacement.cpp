// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows go on the screens there are, and how hand-made layouts follow
// the desktop font: pure geometry, no display needed.
#include "common/FontScale.h"
#include "common/ScreenPlacement.h"

#include <QTest>
#include <limits>

using Screens = QList<QRect>;
// Registers the QList<QRect> alias with the meta-type system so it can serve as a column type in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Screens)

class TestScreenPlacement : public QObject {
    Q_OBJECT

private slots:
    void onScreen_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QPoint>("placed");
        // Every row uses a 200 by 186 window; the laptop is 1280 by 800 at the origin, with 1920
        // by 1080 monitors to its right and left.
        const QSize main(200, 186);
        const QRect laptop(0, 0, 1280, 800);
        const QRect right(1280, 0, 1920, 1080);
        const QRect left(-1920, 0, 1920, 1080);
        const int maxInt = std::numeric_limits<int>::max();
        const int minInt = std::numeric_limits<int>::min();
        QTest::newRow("on the screen: kept") << QPoint(500, 300) << main << Screens { laptop } << QPoint(500, 300);
        QTest::newRow("top left corner: kept") << QPoint(0, 0) << main << Screens { laptop } << QPoint(0, 0);
        QTest::newRow("second monitor present: kept")
            << QPoint(3000, 100) << main << Screens { laptop, right } << QPoint(3000, 100);
        QTest::newRow("monitor to the left present: kept")
            << QPoint(-1500, 40) << main << Screens { left, laptop } << QPoint(-1500, 40);
        // With only the laptop left, x is held to 1280 minus 200, so the window's right edge meets
        // the screen's: 3000 becomes 1080, and likewise y 5000 becomes 800 minus 186, 614.
        QTest::newRow("removed monitor at the right")
            << QPoint(3000, 100) << main << Screens { laptop } << QPoint(1080, 100);
        QTest::newRow("removed monitor at the left")
            << QPoint(-1500, 40) << main << Screens { laptop } << QPoint(0, 40);
        QTest::newRow("far below") << QPoint(100, 5000) << main << Screens { laptop } << QPoint(100, 614);
        // The extreme integers clamp like any other value, to 1080,614 and 0,0, with no wraparound
        // in the expected corners.
        QTest::newRow("largest integers") << QPoint(maxInt, maxInt) << main << Screens { laptop } << QPoint(1080, 614);
        QTest::newRow("smallest integers") << QPoint(minInt, minInt) << main << Screens { laptop } << QPoint(0, 0);
        QTest::newRow("hanging over the right edge")
            << QPoint(1200, 10) << main << Screens { laptop } << QPoint(1080, 10);
        // At x 1200 the window covers 80 columns of the laptop and 120 of the right monitor, so it
        // goes onto the right one, at its left edge 1280.
        QTest::newRow("across two monitors: onto the one it overlaps most")
            << QPoint(1200, 10) << main << Screens { laptop, right } << QPoint(1280, 10);
        QTest::newRow("task bar at the top")
            << QPoint(50, 0) << main << Screens { QRect(0, 30, 1280, 770) } << QPoint(50, 30);
        // A window larger than the screen cannot fit, so its top left corner is put on the
        // screen's top left rather than past it.
        QTest::newRow("window larger than the screen keeps its corner on it")
            << QPoint(-50, -50) << QSize(1400, 900) << Screens { laptop } << QPoint(0, 0);
        // 4000,2000 is off both screens; the right monitor spans x 1280 to 3200 and y 0 to 1080,
        // giving 3200 minus 200 and 1080 minus 186.
        QTest::newRow("nearest of two screens")
            << QPoint(4000, 2000) << main << Screens { laptop, right } << QPoint(3000, 894);
        QTest::newRow("no screens: unchanged") << QPoint(3000, 100) << main << Screens {} << QPoint(3000, 100);
    }
    void onScreen()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, size);
        QFETCH(Screens, screens);
        QFETCH(QPoint, placed);
        const QPoint at = ScreenPlacement::onScreen(wanted, size, screens);
        QCOMPARE(at, placed);
        // Whatever was stored, the result lies on a screen.
        if (!screens.isEmpty()) {
            // Besides matching the expected point, the corner must lie inside some screen; the
            // empty list is skipped since no point could pass.
            bool visible = false;
            for (const QRect &s : screens)
                visible = visible || s.contains(at);
            QVERIFY(visible);
        }
    }

    // The shortcuts bar, 32 wide, docks 31 to the left of the main window.
    void roomForLeftBar_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<int>("shift");
        const QRect laptop(0, 0, 1280, 800);
        // The shift is how far the main window must move right for the bar to fit: 31 at x 0, 21
        // at x 10, nothing from x 31 on.
        QTest::newRow("default position 0,0") << QRect(0, 0, 200, 186) << Screens { laptop } << 31;
        QTest::newRow("ten pixels in") << QRect(10, 0, 200, 186) << Screens { laptop } << 21;
        QTest::newRow("exactly room") << QRect(31, 0, 200, 186) << Screens { laptop } << 0;
        QTest::newRow("plenty of room") << QRect(500, 300, 200, 186) << Screens { laptop } << 0;
        QTest::newRow("monitor to the left holds the bar")
            << QRect(0, 0, 200, 186) << Screens { QRect(-1920, 0, 1920, 1080), laptop } << 0;
        QTest::newRow("second monitor's left edge")
            << QRect(1280, 0, 200, 186) << Screens { laptop, QRect(1280, 0, 1920, 1080) } << 0;
        // At y 900 the main window is below the laptop's 800 rows, so the strip left of x 1280 is
        // on no screen and the full 31 is needed.
        QTest::newRow("second monitor lower, bar would hang off")
            << QRect(1280, 900, 200, 186) << Screens { laptop, QRect(1280, 0, 1920, 1080) } << 31;
    }
    void roomForLeftBar()
    {
        QFETCH(QRect, main);
        QFETCH(Screens, screens);
        QTEST(ScreenPlacement::roomForLeftBar(main, 32, screens), "shift");
    }

    void fontScale_data()
    {
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("sampleWidth");
        QTest::addColumn<double>("factor");
        const int h = FontScale::kDesignLineHeight;
        const int w = FontScale::kDesignSampleWidth;
        // The factor is never below 1, so a smaller desktop font leaves the layout at design size.
        QTest::newRow("smaller font keeps the design") << h - 3 << w - 40 << 1.0;
        QTest::newRow("design font") << h << w << 1.0;
        QTest::newRow("taller, same width") << h * 3 / 2 << w << 1.5;
        // Height grows by 1.25 and width by 1.5; the row expects 1.5, so the width's ratio decides
        // here.
        QTest::newRow("wider grows faster than taller") << h * 5 / 4 << w * 3 / 2 << 1.5;
        QTest::newRow("double") << h * 2 << w * 2 << 2.0;
    }
    void fontScale()
    {
        QFETCH(int, lineHeight);
        QFETCH(int, sampleWidth);
        QFETCH(double, factor);
        const double f = FontScale::factor(lineHeight, sampleWidth);
        QCOMPARE(f, factor);
        // Neighbours stay neighbours: scaled edges meet where the design's met.
        const QRect a(8, 80, 26, 24), b(34, 80, 30, 24);
        QCOMPARE(FontScale::scaled(a, f).right() + 1, FontScale::scaled(b, f).left());
        QCOMPARE(FontScale::scaled(QRect(0, 0, 387, 186), f).width(), FontScale::scaled(387, f));
    }
};

QTEST_GUILESS_MAIN(TestScreenPlacement)
#include "tst_screenplacement.moc"
