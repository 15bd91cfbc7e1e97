// SPDX-License-Identifier: GPL-3.0-or-later
// The away-time windows offscreen: the question's three buttons give the three
// answers; the settings window loads and stores its values; the watcher asks
// when the fake idle source reports the user back, and the answer reaches the
// engine. With HORVO_SHOTS_DIR set, both windows are saved in both languages.
#include "RecordingFixture.h"
#include "WidgetTest.h"

#include "recording/windows/AwayWatch.h"
#include "recording/windows/TfrmAway.h"
#include "recording/windows/TfrmAwaySettings.h"
#include "recording/windows/TfrmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTranslator>

namespace {
// Same ";;"-joined key as the recording tests, so the span matches their running period.
const QString kKey = QStringLiteral("Zore Vedu (3);;Kontor AB (12);;Konsult (5)");

AwaySpan idleSpan()
{
    // An idle span from 10:05:30 to 10:20:30 of a period started at 10:00:30, given as kind, from,
    // to, key and period start.
    return { AwayKind::Idle, DayCount::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(10, 5, 30))),
        DayCount::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(10, 20, 30))), kKey,
        DayCount::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(10, 0, 30))) };
}

// Clicks a button of the question window as soon as it is open.
void clickWhenShown(const char *button)
{
    // ask() blocks in the question's own loop, so the click comes from a 10 ms timer parented to
    // qApp. The timer stops before clicking, so the click happens once, and deleteLater waits
    // until the lambda has returned. The button name must outlive the timer; string literals do.
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *away = qobject_cast<TfrmAway *>(w); away && away->isVisible()) {
                timer->deleteLater();
                timer->stop();
                control<QPushButton>(*away, button)->click();
                return;
            }
    });
    timer->start();
}
} // namespace

Q_DECLARE_METATYPE(AwayAnswer)

class TestAwayWindows : public QObject {
    Q_OBJECT
private slots:
    void questionButtons_data();
    void questionButtons();
    void settingsLoadAndStore();
    void watcherAsksAndAppliesAnswer();
    void screenshotsInBothLanguages();
};

void TestAwayWindows::questionButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<AwayAnswer>("answer");
    QTest::newRow("keep") << "btnKeep" << AwayAnswer::Keep;
    QTest::newRow("pause") << "btnPause" << AwayAnswer::CountAsPause;
    QTest::newRow("stop") << "btnStop" << AwayAnswer::StopAtStart;
    // Esc closes the question with the Keep answer.
    QTest::newRow("Esc") << "" << AwayAnswer::Keep;
}

void TestAwayWindows::questionButtons()
{
    QFETCH(QString, button);
    QFETCH(AwayAnswer, answer);
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    TfrmAway w;
    w.setSpan(idleSpan());
    QVERIFY(control<QLabel>(w, "lblQuestion")->text().contains(QStringLiteral("Kontor AB (12), Konsult (5)")));
    // 00:15:00 is the span's length, and the stop button names the span's start, 10:05:30.
    QVERIFY(control<QLabel>(w, "lblQuestion")->text().contains(QStringLiteral("00:15:00")));
    QVERIFY(control<QPushButton>(w, "btnStop")->text().contains(QStringLiteral("10:05:30")));
    // Runs inside ask()'s blocking loop once it has started.
    QTimer::singleShot(0, &w, [&] {
        if (button.isEmpty())
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            control<QPushButton>(w, qPrintable(button))->click();
    });
    QCOMPARE(w.ask(idleSpan()), answer);
    QVERIFY(!w.isVisible());
}

void TestAwayWindows::settingsLoadAndStore()
{
    RecordingFixture f;
    TfrmAwaySettings w;
    w.prepare();
    QVERIFY(
        control<QCheckBox>(w, "cbIdleCheck")->isChecked() && control<QCheckBox>(w, "cbForgottenCheck")->isChecked());
    QCOMPARE(control<QSpinBox>(w, "edIdleMinutes")->value(), 10);
    QCOMPARE(control<QSpinBox>(w, "edForgottenHours")->value(), 10);
    control<QCheckBox>(w, "cbIdleCheck")->setChecked(false);
    // Unchecking the idle check disables its minutes field.
    QVERIFY(!control<QSpinBox>(w, "edIdleMinutes")->isEnabled());
    control<QSpinBox>(w, "edForgottenHours")->setValue(12);
    // Cancel stores nothing.
    QTimer::singleShot(0, &w, [&] { control<QPushButton>(w, "btnCancel")->click(); });
    w.exec();
    QVERIFY(AwaySettings::load().idleOn);
    control<QCheckBox>(w, "cbIdleCheck")->setChecked(false);
    control<QSpinBox>(w, "edForgottenHours")->setValue(12);
    AwaySettings told;
    // The stored signal must carry the same values that were written to the settings.
    connect(&w, &TfrmAwaySettings::stored, this, [&](const AwaySettings &s) { told = s; });
    w.btnOKClick();
    const AwaySettings s = AwaySettings::load();
    QVERIFY(!s.idleOn && s.forgottenOn);
    QCOMPARE(s.forgottenHours, 12);
    QCOMPARE(told.forgottenHours, 12);
    QVERIFY(!told.idleOn);
    // prepare() reads the stored values back into the controls.
    w.prepare();
    QVERIFY(!control<QCheckBox>(w, "cbIdleCheck")->isChecked());
    QCOMPARE(control<QSpinBox>(w, "edForgottenHours")->value(), 12);
}

void TestAwayWindows::watcherAsksAndAppliesAnswer()
{
    RecordingFixture f;
    QTemporaryDir config;
    // Points the configuration folder at an empty temporary folder for this test.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TfrmMain main(f.clock);
    main.setTrayCheck([] { return true; });
    main.show();
    MainLogic &m = main.logic();
    RecordingFixture::choose(
        m, QStringLiteral("Zore Vedu (3)"), QStringLiteral("Kontor AB (12)"), QStringLiteral("Konsult (5)"));
    f.at(10, 0, 30);
    m.btnStartStopClick();
    QCOMPARE(m.btnStartStop.Tag, 1);

    FakeMonotonicClock mono;
    // The watcher owns the idle source once it is moved in; source keeps a raw pointer so idle
    // times can still be set.
    auto idle = std::make_unique<FakeIdleSource>();
    FakeIdleSource *source = idle.get();
    AwayWatch watch(main, f.clock, mono, std::move(idle), nullptr);
    auto look = [&](int h, int min, int s, qint64 idleSeconds) {
        mono.now += f.clock.now().msecsTo(QDateTime(QDate(2026, 3, 10), QTime(h, min, s)));
        f.at(h, min, s);
        source->idle = idleSeconds * 1000;
        watch.poll();
    };
    look(10, 5, 30, 0);
    look(10, 20, 25, 895);
    // Set up before the poll that opens the question, because that poll blocks until a button is
    // clicked.
    clickWhenShown("btnPause");
    look(10, 20, 30, 0);
    QCOMPARE(secondsOf(m.PauseTotal), 15 * 60);
    QVERIFY(!watch.question().isVisible());

    // A forgotten period is pointed out when the window is shown again.
    f.at(21, 0, 0);
    main.hide();
    clickWhenShown("btnStop");
    main.show();
    // The stop comes from the timer's click, so the value is retried until it arrives.
    QTRY_COMPARE(m.btnStartStop.Tag, 0);
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 1);
    // 10 hours of work end at 20:15:30, counting the 15 minutes of pause.
    QCOMPARE(DayCount::toQDateTime(rows[0].out), QDateTime(QDate(2026, 3, 10), QTime(20, 15, 30)));
    QCOMPARE(secondsOf(rows[0].total), 10 * 3600);
}

void TestAwayWindows::screenshotsInBothLanguages()
{
    RecordingFixture f;
    QTranslator english;
    for (const bool inEnglish : { false, true }) {
        if (inEnglish) {
            QVERIFY(english.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
            QCoreApplication::installTranslator(&english);
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        }
        const QString lang = inEnglish ? QStringLiteral("en") : QStringLiteral("sv");
        TfrmAway question;
        for (const AwayKind kind : { AwayKind::Idle, AwayKind::Sleep, AwayKind::Forgotten }) {
            AwaySpan span = idleSpan();
            span.kind = kind;
            question.setSpan(span);
            question.show();
            // The label must be at least as tall as its wrapped text needs at its width, so no
            // line of the question is cut off.
            QVERIFY(control<QLabel>(question, "lblQuestion")->height()
                >= control<QLabel>(question, "lblQuestion")
                       ->heightForWidth(control<QLabel>(question, "lblQuestion")->width()));
            // File names carry the kind's number and the language.
            saveShot(question, QStringLiteral("away-question-%1-%2").arg(int(kind)).arg(lang));
        }
        QCOMPARE(control<QPushButton>(question, "btnKeep")->text(),
            inEnglish ? QStringLiteral("&Keep the time") : QStringLiteral("&Behåll tiden"));
        TfrmAwaySettings settings;
        settings.prepare();
        settings.show();
        saveShot(settings, QStringLiteral("away-settings-") + lang);
        QCOMPARE(settings.windowTitle(),
            inEnglish ? QStringLiteral("Away time and forgotten periods")
                      : QStringLiteral("Frånvaro och glömda tidsperioder"));
    }
    // Removed at the end, so the English texts do not outlast this test.
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TestAwayWindows)
#include "tst_awaywindows.moc"
