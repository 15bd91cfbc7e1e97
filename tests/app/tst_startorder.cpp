// SPDX-License-Identifier: GPL-3.0-or-later
// The start shows the main window before the windows it does not need: the
// companions the settings show at start appear with it, the others are made
// when first needed; work put after the first painting waits for it.
#include "app/AfterFirstPaint.h"
#include "app/AppWindows.h"
#include "recording/RecordingFixture.h"
#include "recording/windows/TfrmMain.h"
#include "recording/windows/TfrmMemo.h"
#include "recording/windows/TfrmShortcuts.h"
#include "recording/windows/TfrmShowPaused.h"
#include "recording/windows/TfrmStatus.h"

#include <QApplication>
#include <QTest>

namespace {
// Builds the application's windows in this process with RecordingFixture and AppWindows, with no
// child program. Registry settings are written first, then the main window is shown. The checks
// count, and test the visibility of, every live widget of each window class. The last two tests
// call AfterFirstPaint::run on a bare QWidget, once shown and once never shown.
const QString kKey = QStringLiteral("Zore Vedu (3);;Kontor AB (12);;Konsult (5)");

// Scans every widget of the application, parented or not, hidden or visible; qobject_cast needs T
// to carry Q_OBJECT.
template <typename T> QList<T *> windowsOf()
{
    QList<T *> found;
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *t = qobject_cast<T *>(w))
            found << t;
    }
    return found;
}

// True when any instance of T is visible; false also when none exists.
template <typename T> bool shown()
{
    const QList<T *> all = windowsOf<T>();
    return std::any_of(all.begin(), all.end(), [](T *w) { return w->isVisible(); });
}
} // namespace

class TestStartOrder : public QObject {
    Q_OBJECT
private slots:
    void companionsAtStart_data();
    void companionsAtStart();
    void companionsMadeOnFirstUse();
    void afterFirstPaint();
    void afterFirstPaintOfAWindowNeverShown();
};

void TestStartOrder::companionsAtStart_data()
{
    QTest::addColumn<bool>("shortcutsSetting");
    QTest::addColumn<bool>("statusSetting");
    QTest::addColumn<bool>("running");
    // The rows cover each setting alone and both together, with and without a running period,
    // including status wanted with nothing running.
    QTest::newRow("none wanted") << false << false << false;
    QTest::newRow("shortcuts bar") << true << false << false;
    QTest::newRow("status wanted, nothing running") << false << true << false;
    QTest::newRow("status with a running period") << false << true << true;
    QTest::newRow("both, running") << true << true << true;
    QTest::newRow("running, status not wanted") << false << false << true;
}

// What the settings show at start is shown with the main window, with the
// running period's time; nothing else is made.
void TestStartOrder::companionsAtStart()
{
    QFETCH(bool, shortcutsSetting);
    QFETCH(bool, statusSetting);
    QFETCH(bool, running);
    RecordingFixture f;
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Settings, true));
        reg->WriteString(Val::UserId, QStringLiteral("3"));
        reg->WriteInteger(Val::Shortcuts, shortcutsSetting ? 1 : 0);
        reg->WriteInteger(Val::Status, statusSetting ? 1 : 0);
        if (running) {
            QVERIFY(reg->OpenKey(Keys::Time, true));
            // An hour before the fixture clock's now, so the running label is expected to read
            // 01:00:00.
            const DayTime start = DayCount::fromQDateTime(f.clock.now()) - DayCount::fromSeconds(3600);
            reg->WriteString(kKey + QStringLiteral(";;-S"), DayCount::dateTimeText(start));
            reg->WriteString(kKey + QStringLiteral(";;-C"), QStringLiteral("0"));
            // A finished pause of zero.
            reg->WriteString(kKey + QStringLiteral(";;-P"), DayCount::dateTimeText(0));
            reg->WriteString(QStringLiteral("Active3"), kKey + QStringLiteral(";;-S"));
        }
    }
    AppWindows windows(f.clock, Language::Swedish);
    TfrmMain &main = windows.main();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.logic().btnStartStop.Tag, running ? 1 : 0);
    if (running)
        QCOMPARE(main.logic().lblCurrent, QStringLiteral("01:00:00"));
    QCOMPARE(shown<TfrmShortcuts>(), shortcutsSetting);
    // The status window shows only when it is wanted and a period is running. The "status wanted,
    // nothing running" row expects it not to exist at all.
    QCOMPARE(shown<TfrmStatus>(), statusSetting && running);
    const bool anyNeeded = shortcutsSetting || (statusSetting && running);
    // Memo and ShowPaused windows exist exactly once when any companion was made, and not at all
    // otherwise.
    QCOMPARE(windowsOf<TfrmMemo>().size(), anyNeeded ? 1 : 0);
    QCOMPARE(windowsOf<TfrmShowPaused>().size(), anyNeeded ? 1 : 0);
}

// A companion not made at start is there when first asked for, once.
void TestStartOrder::companionsMadeOnFirstUse()
{
    RecordingFixture f;
    AppWindows windows(f.clock, Language::Swedish);
    TfrmMain &main = windows.main();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // With the fixture's own settings, no status window exists before it is first asked for.
    QCOMPARE(windowsOf<TfrmStatus>().size(), 0);
    main.Status1Click();
    QVERIFY(shown<TfrmStatus>());
    main.Genvgar1Click();
    QVERIFY(shown<TfrmShortcuts>());
    // Opening two companions still leaves one of each, and only one memo window between them.
    QCOMPARE(windowsOf<TfrmStatus>().size(), 1);
    QCOMPARE(windowsOf<TfrmShortcuts>().size(), 1);
    QCOMPARE(windowsOf<TfrmMemo>().size(), 1);
}

void TestStartOrder::afterFirstPaint()
{
    QWidget window;
    window.resize(200, 100);
    int runs = 0;
    bool paintedBefore = false;
    // The callback records visibility at the moment it runs, to prove it came after the window was
    // shown.
    AfterFirstPaint::run(&window, [&] {
        ++runs;
        paintedBefore = window.isVisible();
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0); // not before the window is shown
    window.show();
    QCOMPARE(runs, 0); // nor within the showing
    // QTRY_COMPARE keeps processing events until the single run happens or its timeout passes.
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintedBefore);
    // A later repaint, and hiding and showing the window again, must not run the callback a second
    // time.
    window.update();
    QTest::qWait(50);
    window.hide();
    window.show();
    QTest::qWait(50);
    QCOMPARE(runs, 1);
}

void TestStartOrder::afterFirstPaintOfAWindowNeverShown()
{
    QWidget window;
    int runs = 0;
    // The third argument lets the work run after 100 ms even with no paint: not yet at 30 ms, once
    // later, and not again 150 ms after that.
    AfterFirstPaint::run(
        &window, [&] { ++runs; }, 100);
    QTest::qWait(30);
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
    QTest::qWait(150);
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestStartOrder)
#include "tst_startorder.moc"
