// SPDX-License-Identifier: GPL-3.0-or-later
// The main window offscreen: narrowing and widening, the client and task
// lists, the keys, colours, language, default selections, hot key, autostart
// and the settings menu, driven through its handlers and controls.
#include "RecordingFixture.h"

#include "common/EntryLabel.h"
#include "common/StringTable.h"
#include "platform/Autostart.h"
#include "platform/ColorCodes.h"
#include "platform/GlobalHotKey.h"
#include "platform/Hints.h"
#include "recording/windows/TfrmAbout.h"
#include "recording/windows/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

namespace {
// Looks a child up by its object name. A missing one calls qFatal, which stops the whole test
// program rather than failing one test function.
template <typename T> T *control(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// The main window's controls, found by their names.
struct Controls {
    // All controls are found once, at construction, so a renamed control aborts the first start.
    explicit Controls(QWidget *w)
        : cbCurrentUser(control<QComboBox>(w, "cbCurrentUser"))
        , cbUppdragsgivare(control<QComboBox>(w, "cbUppdragsgivare"))
        , cbProjekt(control<QComboBox>(w, "cbProjekt"))
        , cbDefaultCom(control<QComboBox>(w, "cbDefaultCom"))
        , cbDefaultProject(control<QComboBox>(w, "cbDefaultProject"))
        , cbHotKey(control<QComboBox>(w, "cbHotKey"))
        , cbAutostart(control<QCheckBox>(w, "cbAutostart"))
        , cbLoggaInMed(control<QCheckBox>(w, "cbLoggaInMed"))
        , cbShowHint(control<QCheckBox>(w, "cbShowHint"))
        , btnMore(control<QPushButton>(w, "btnMore"))
        , btnSettings(control<QPushButton>(w, "btnSettings"))
        , btnExit(control<QToolButton>(w, "btnExit"))
        , btnMinimize(control<QToolButton>(w, "btnMinimize"))
        , btnStartStop(control<QToolButton>(w, "btnStartStop"))
        , btnPause(control<QToolButton>(w, "btnPause"))
        , btnmemo(control<QToolButton>(w, "btnmemo"))
        , pnlTime(control<QWidget>(w, "pnlTime"))
        , Label1(control<QLabel>(w, "Label1"))
        , lblCurrent(control<QLabel>(w, "lblCurrent"))
        , lblTotal(control<QLabel>(w, "lblTotal"))
    {
    }
    QComboBox *cbCurrentUser, *cbUppdragsgivare, *cbProjekt, *cbDefaultCom, *cbDefaultProject, *cbHotKey;
    QCheckBox *cbAutostart, *cbLoggaInMed, *cbShowHint;
    QPushButton *btnMore, *btnSettings;
    QToolButton *btnExit, *btnMinimize, *btnStartStop, *btnPause, *btnmemo;
    QWidget *pnlTime;
    QLabel *Label1, *lblCurrent, *lblTotal;
};

// Replaces the window's hooks with recorders: messages are kept in a list, note toggles are
// counted and the shortcut bar's visibility is a plain bool, so nothing else opens on screen.
class MainUnderTest : public TfrmMain {
public:
    explicit MainUnderTest(const Clock &clock)
        : TfrmMain(clock)
        , m_controls(this)
    {
    }
    Controls *ui() { return &m_controls; }
    Controls m_controls;
    QStringList messages;
    int noteToggles = 0;
    bool shortcuts = false;
    void message(const QString &text) override { messages << text; }
    void noteToggle() override { ++noteToggles; }
    bool shortcutsVisible() const override { return shortcuts; }
    void shortcutsShow() override { shortcuts = true; }
    void shortcutsHide() override { shortcuts = false; }
};

// Chooses an entry of a list as the user does: selection, then the activation.
void choose(QComboBox *box, const QString &text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice, so it
    // is emitted here to run the window's handler.
    emit box->activated(i);
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QVariant setting(const QString &name)
{
    auto reg = NewRegistry();
    reg->OpenKey(Keys::Settings, false);
    // An absent value gives an invalid QVariant. Otherwise the result is an int when ReadInteger
    // yields one, and the string if not, so tests compare against QVariant(int) or
    // QVariant(QString) to match.
    if (!reg->ValueExists(name))
        return {};
    if (auto i = reg->ReadInteger(name))
        return *i;
    return reg->ReadString(name);
}

void store(const QString &name, const QVariant &value)
{
    auto reg = NewRegistry();
    reg->OpenKey(Keys::Settings, true);
    // Only an int variant is stored as an integer; any other value is stored as its string.
    if (value.typeId() == QMetaType::Int)
        reg->WriteInteger(name, value.toInt());
    else
        reg->WriteString(name, value.toString());
}

QWidgetList settingsControls(Controls *ui)
{
    return { ui->cbCurrentUser, ui->cbAutostart, ui->cbLoggaInMed, ui->cbDefaultCom, ui->cbDefaultProject,
        ui->btnSettings, ui->cbShowHint, ui->cbHotKey };
}

bool tabStops(Controls *ui)
{
    const QWidgetList controls = settingsControls(ui);
    // The first control's tab-focus state sets the expectation. Any control that differs aborts
    // the program, so the result describes all eight controls together.
    const bool first = controls.first()->focusPolicy() & Qt::TabFocus;
    for (QWidget *w : controls)
        if (bool(w->focusPolicy() & Qt::TabFocus) != first)
            qFatal("tab stops differ between the settings controls");
    return first;
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void narrowing_data();
    void narrowing();
    void hotKeyTwiceAfterExpanding();
    void withoutTrayMinimisingKeepsWayBack();
    void clientChangeKeepsOrResetsTask_data();
    void clientChangeKeepsOrResetsTask();
    void noClientLeavesGeneralTasks();
    void keys_data();
    void keys();
    void alt3TogglesNoteOnlyWhileRunning();
    void colorsStoredAndAppliedAtNextStart();
    void colorCodes_data();
    void colorCodes();
    void languageMenu();
    void defaultSelections();
    void hotKeySetting_data();
    void hotKeySetting();
    void autostartEntry();
    void autostartExecQuoting_data();
    void autostartExecQuoting();
    void settingsMenu();
    void showHint();
    void aboutBox();

private:
    // tray: whether the desktop has a notification area (offscreen has none).
    std::unique_ptr<MainUnderTest> start(bool tray = true)
    {
        auto w = std::make_unique<MainUnderTest>(m_fixture->clock);
        // Answers whether the desktop has a notification area. With false, hiding the window gives
        // way to minimising, as withoutTrayMinimisingKeepsWayBack checks.
        w->setTrayCheck([tray] { return tray; });
        w->show();
        return w;
    }
    std::unique_ptr<RecordingFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestMainWindow::init()
{
    // Each test gets a fresh fixture and configuration directory. XDG_CONFIG_HOME points there, so
    // autostartEntry expects the entry under this directory.
    m_fixture = std::make_unique<RecordingFixture>();
    m_config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
}

void TestMainWindow::cleanup()
{
    // The fixture is released before the directory it may have written into.
    m_fixture.reset();
    m_config.reset();
}

void TestMainWindow::narrowing_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("tabStopsOn");
    QTest::addColumn<bool>("visible");
    // Columns: how the wide form is left, the btnMore caption afterwards, whether the settings
    // controls stay tab stops, and whether the window is still visible.
    QTest::newRow("btnMore collapses") << "btnMore" << Str(TextId::MoreButton) << false << true;
    QTest::newRow("hot key") << "hotkey" << Str(TextId::MoreButton) << false << false;
    QTest::newRow("minimise") << "minimize" << Str(TextId::MoreButton) << true << false;
    QTest::newRow("showing") << "show" << Str(TextId::LessButton) << true << true;
}

void TestMainWindow::narrowing()
{
    QFETCH(QString, trigger);
    auto w = start();
    Controls *ui = w->ui();
    // The window starts narrow at 200 and widens to 387 on btnMore. Exit sits at 365 and minimise
    // 16 pixels to its left at 349; narrowing moves them to 179 and 163.
    QCOMPARE(w->width(), 200);
    QTest::mouseClick(ui->btnMore, Qt::LeftButton);
    QCOMPARE(w->width(), 387);
    QCOMPARE(ui->btnExit->x(), 365);
    QCOMPARE(ui->btnMinimize->x(), 349);
    QCOMPARE(ui->btnMore->text(), Str(TextId::LessButton));
    // In the wide form, the settings controls are tab stops.
    QVERIFY(tabStops(ui));

    if (trigger == QLatin1String("btnMore"))
        QTest::mouseClick(ui->btnMore, Qt::LeftButton);
    else if (trigger == QLatin1String("hotkey"))
        w->hotKeyMessage();
    else if (trigger == QLatin1String("minimize"))
        QTest::mouseClick(ui->btnMinimize, Qt::LeftButton);
    else {
        // The "showing" row hides and shows the window again.
        w->hide();
        w->show();
    }
    QCOMPARE(w->width(), 200);
    QCOMPARE(ui->btnExit->x(), 179);
    QCOMPARE(ui->btnMinimize->x(), 163);
    QTEST(ui->btnMore->text(), "caption");
    QTEST(tabStops(ui), "tabStopsOn");
    QTEST(w->isVisible(), "visible");
}

void TestMainWindow::hotKeyTwiceAfterExpanding()
{
    auto w = start();
    w->move(40, 50);
    w->btnMoreClick();
    QCOMPARE(w->width(), 387);
    w->hotKeyMessage();
    QVERIFY(!w->isVisible());
    // Hiding by the hot key stores the window's position; Esc does not, as keys checks.
    QCOMPARE(setting(Val::PosX), QVariant(w->x()));
    QCOMPARE(setting(Val::PosY), QVariant(w->y()));
    w->hotKeyMessage();
    QVERIFY(w->isVisible());
    QCOMPARE(w->width(), 200);
    // Shown again in the narrow form, the frame buttons are 12 by 12 at their narrow places and
    // lie inside the window.
    QCOMPARE(w->ui()->btnExit->geometry(), QRect(179, w->ui()->btnExit->y(), 12, 12));
    QCOMPARE(w->ui()->btnMinimize->geometry(), QRect(163, w->ui()->btnMinimize->y(), 12, 12));
    QVERIFY(w->ui()->btnExit->isVisibleTo(w.get()) && w->rect().contains(w->ui()->btnExit->geometry()));
}

// Without a notification area a hidden window could not be found again: the
// minimise command, a minimise of the desktop and Esc leave a task-bar entry,
// and the hot key (or Horvo --toggle) brings the window back.
void TestMainWindow::withoutTrayMinimisingKeepsWayBack()
{
    auto w = start(false);
    w->btnMoreClick();
    QTest::mouseClick(w->ui()->btnMinimize, Qt::LeftButton);
    QVERIFY(w->isVisible() && w->isMinimized());
    QCOMPARE(w->windowType(), Qt::Window); // a tool window has no task-bar entry
    QCOMPARE(w->width(), 200);
    w->hotKeyMessage();
    QVERIFY(w->isVisible() && !w->isMinimized());
    // Without a notification area, Esc also minimises instead of hiding.
    QTest::keyClick(w->ui()->btnMore, Qt::Key_Escape);
    QVERIFY(w->isVisible() && w->isMinimized());
    w->showNormal(); // the task-bar entry
    QVERIFY(!w->isMinimized());
    w->setWindowState(Qt::WindowMinimized); // the desktop's own minimise
    QTest::qWait(10);
    QVERIFY(w->isVisible() && w->isMinimized());
    // trayDoubleClick restores the window from its minimised state.
    w->trayDoubleClick();
    QVERIFY(w->isVisible() && !w->isMinimized());
}

void TestMainWindow::clientChangeKeepsOrResetsTask_data()
{
    QTest::addColumn<QString>("firstClient");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("secondClient");
    QTest::addColumn<QString>("expectedTask");
    // A task with no client of its own stays across a client change. A task of one client falls
    // back to NoneChosen for another client and stays for the same client.
    QTest::newRow("general task kept") << "Bygg HB (13)"
                                       << "Konsult (5)"
                                       << "Kontor AB (12)"
                                       << "Konsult (5)";
    QTest::newRow("own task gone") << "Bygg HB (13)"
                                   << "Ritning (6)"
                                   << "Kontor AB (12)" << Str(TextId::NoneChosen);
    QTest::newRow("own task kept for same client") << "Bygg HB (13)"
                                                   << "Ritning (6)"
                                                   << "Bygg HB (13)"
                                                   << "Ritning (6)";
}

void TestMainWindow::clientChangeKeepsOrResetsTask()
{
    QFETCH(QString, firstClient);
    QFETCH(QString, task);
    QFETCH(QString, secondClient);
    QFETCH(QString, expectedTask);
    auto w = start();
    Controls *ui = w->ui();
    choose(ui->cbUppdragsgivare, firstClient);
    choose(ui->cbProjekt, task);
    choose(ui->cbUppdragsgivare, secondClient);
    QCOMPARE(ui->cbProjekt->currentText(), expectedTask);
    // The logic's numbers must follow the combo texts, as EntryLabel::numberText reads them.
    QCOMPARE(w->logic().CurrentTaskNr, EntryLabel::numberText(expectedTask));
    QCOMPARE(w->logic().CurrentClientNr, EntryLabel::numberText(secondClient));
}

void TestMainWindow::noClientLeavesGeneralTasks()
{
    auto w = start();
    Controls *ui = w->ui();
    // At first the list holds every task; choosing a client narrows it.
    QCOMPARE(
        itemsOf(ui->cbProjekt), (QStringList { Str(TextId::NoneChosen), "Konsult (5)", "Möte (7)", "Ritning (6)" }));
    choose(ui->cbUppdragsgivare, QStringLiteral("Bygg HB (13)"));
    choose(ui->cbProjekt, QStringLiteral("Ritning (6)"));
    // Clearing the client drops the task bound to the other client and selects index 0,
    // NoneChosen.
    choose(ui->cbUppdragsgivare, Str(TextId::NoneChosen));
    QCOMPARE(itemsOf(ui->cbProjekt), (QStringList { Str(TextId::NoneChosen), "Konsult (5)", "Möte (7)" }));
    QCOMPARE(ui->cbProjekt->currentIndex(), 0);
}

void TestMainWindow::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::newRow("Alt+1") << int(Qt::Key_1) << "cbUppdragsgivare";
    QTest::newRow("Alt+2") << int(Qt::Key_2) << "cbProjekt";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "cbCurrentUser";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << "cbAutostart";
    QTest::newRow("Alt+N") << int(Qt::Key_N) << "cbLoggaInMed";
    QTest::newRow("Alt+V") << int(Qt::Key_V) << "cbShowHint";
    QTest::newRow("Alt+L") << int(Qt::Key_L) << "cbHotKey";
}

void TestMainWindow::keys()
{
    QFETCH(int, key);
    QFETCH(QString, control);
    auto w = start();
    w->btnMoreClick();
    // The window must be active for its Alt keys to reach it.
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ui()->btnMore->setFocus();
    // The check states are recorded so the test can prove that Alt+T, Alt+N and Alt+V move the
    // focus to a box without toggling it.
    const bool autostart = w->ui()->cbAutostart->isChecked();
    const bool defaults = w->ui()->cbLoggaInMed->isChecked();
    const bool hints = w->ui()->cbShowHint->isChecked();

    QTest::keyClick(w->ui()->btnMore, Qt::Key(key), Qt::AltModifier);
    // The focus must land on the row's control.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), control);
    // The window takes the key before the controls' own mnemonics, which would toggle the boxes.
    QCOMPARE(w->ui()->cbAutostart->isChecked(), autostart);
    QCOMPARE(w->ui()->cbLoggaInMed->isChecked(), defaults);
    QCOMPARE(w->ui()->cbShowHint->isChecked(), hints);
    // No autostart entry is written, which shows that Alt+T did not tick the box.
    QVERIFY(!QFile::exists(Autostart::entryPath()));

    // With Shift or Ctrl held as well the key is not the window's.
    w->ui()->btnMore->setFocus();
    QTest::keyClick(w->ui()->btnMore, Qt::Key(key), Qt::AltModifier | Qt::ControlModifier);
    // With Ctrl also held, the focus stays on btnMore.
    QCOMPARE(QApplication::focusWidget(), w->ui()->btnMore);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(w->width(), 387); // Esc neither narrows
    QVERIFY(!setting(Val::PosX).isValid()); // nor stores the position
}

void TestMainWindow::alt3TogglesNoteOnlyWhileRunning()
{
    auto w = start();
    Controls *ui = w->ui();
    // Before anything runs there is no note to toggle, and Alt+3 does nothing.
    QTest::keyClick(ui->btnMore, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(w->noteToggles, 0);

    choose(ui->cbCurrentUser, QStringLiteral("Zore Vedu (3)"));
    choose(ui->cbUppdragsgivare, QStringLiteral("Kontor AB (12)"));
    choose(ui->cbProjekt, QStringLiteral("Konsult (5)"));
    // Starting the chosen entry shows btnmemo, and Alt+3 then calls noteToggle once.
    QTest::mouseClick(ui->btnStartStop, Qt::LeftButton);
    QVERIFY(ui->btnmemo->isVisible());
    QTest::keyClick(ui->btnMore, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(w->noteToggles, 1);

    QTest::mouseClick(ui->btnPause, Qt::LeftButton); // paused: no note button, Alt+3 does nothing
    QVERIFY(!ui->btnmemo->isVisible());
    QTest::keyClick(ui->btnMore, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(w->noteToggles, 1);
}

void TestMainWindow::colorsStoredAndAppliedAtNextStart()
{
    // The panel colour (10, 20, 30) is stored as 0x1E140A: blue 30 (0x1E) in the high byte, green
    // 20 (0x14) in the middle and red 10 (0x0A) in the low byte.
    const QColor panel(10, 20, 30), current(200, 0, 40), back(250, 240, 200);
    {
        auto w = start();
        Controls *ui = w->ui();
        // Defaults written at the first start, and applied from the theme.
        QCOMPARE(setting(Val::CurrentColor), QVariant(int(0x80000008u)));
        QCOMPARE(setting(Val::pnlColor), QVariant(int(0x8000000Fu)));
        QCOMPARE(setting(Val::bkColor), QVariant(int(0x8000000Fu)));
        QCOMPARE(
            ui->lblCurrent->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));

        // A right click on the total (in the panel) makes the panel the target and opens the menu.
        QTest::mousePress(ui->lblTotal, Qt::RightButton);
        QCOMPARE(w->colorTarget(), TfrmMain::ColorTarget::Panel);
        QVERIFY(w->pmnuColors->isVisible());
        // The menu is closed first; Frg1Click then opens the colour dialog for the chosen target.
        w->pmnuColors->close();
        w->Frg1Click();
        QVERIFY(w->cdColors->isVisible());
        w->cdColors->setCurrentColor(panel);
        w->cdColors->accept();
        QCOMPARE(setting(Val::pnlColor), QVariant(0x1E140A));

        QTest::mousePress(ui->Label1, Qt::LeftButton);
        QCOMPARE(w->colorTarget(), TfrmMain::ColorTarget::Current);
        w->Frg1Click();
        // The dialog opens with the target's present colour.
        QCOMPARE(w->cdColors->currentColor(), ui->lblCurrent->palette().color(QPalette::WindowText));
        w->cdColors->setCurrentColor(current);
        w->cdColors->accept();
        QCOMPARE(setting(Val::CurrentColor), QVariant(ColorCodes::fromColor(current)));

        // A press on the free area clears the target: the dialog then changes nothing.
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(100, 3));
        QCOMPARE(w->colorTarget(), TfrmMain::ColorTarget::None);
        w->Frg1Click();
        w->cdColors->setCurrentColor(Qt::green);
        w->cdColors->accept();
        QCOMPARE(setting(Val::pnlColor), QVariant(0x1E140A));
        QCOMPARE(setting(Val::CurrentColor), QVariant(ColorCodes::fromColor(current)));
    }
    // bkColor is written directly, since no press target here chooses the background. The next
    // start must apply all three stored colours.
    store(Val::bkColor, ColorCodes::fromColor(back));
    auto next = start();
    QCOMPARE(next->ui()->pnlTime->palette().color(QPalette::Window), panel);
    QCOMPARE(next->ui()->lblCurrent->palette().color(QPalette::WindowText), current);
    QCOMPARE(next->palette().color(QPalette::Window), back);
}

void TestMainWindow::colorCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("color");
    const QPalette p = QApplication::palette();
    // Plain codes keep red in the low byte and blue in the high one, so 0x123456 becomes red 0x56,
    // green 0x34 and blue 0x12. The high-bit codes resolve against the palette passed in.
    QTest::newRow("red") << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("blue") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("mixed") << 0x123456 << QColor(0x56, 0x34, 0x12);
    QTest::newRow("clWindowText") << int(0x80000008u) << p.color(QPalette::WindowText);
    QTest::newRow("clBtnFace") << int(0x8000000Fu) << p.color(QPalette::Window);
    QTest::newRow("clHighlight") << int(0x8000000Du) << p.color(QPalette::Highlight);
}

void TestMainWindow::colorCodes()
{
    QFETCH(int, code);
    QFETCH(QColor, color);
    QCOMPARE(ColorCodes::toColor(code, QApplication::palette()), color);
    // The round trip is checked only for plain codes, because a system code names a palette role,
    // not fixed values.
    if (!ColorCodes::isSystemColor(code))
        QCOMPARE(ColorCodes::fromColor(color), code);
}

void TestMainWindow::languageMenu()
{
    auto w = start();
    w->setLanguageChecked(Language::Swedish);
    auto *english = w->findChild<QAction *>(QStringLiteral("Engelska1"));
    auto *swedish = w->findChild<QAction *>(QStringLiteral("Svenska1"));
    QVERIFY(swedish->isChecked() && !english->isChecked());
    // Triggering English stores "English", moves the check mark, and adds one RestartToApply
    // message; Swedish then adds a second.
    english->trigger();
    QCOMPARE(setting(Val::Language), QVariant(QStringLiteral("English")));
    QVERIFY(english->isChecked() && !swedish->isChecked());
    QCOMPARE(w->messages, QStringList { Str(TextId::RestartToApply) });
    swedish->trigger();
    QCOMPARE(setting(Val::Language), QVariant(QStringLiteral("Swedish")));
    QVERIFY(swedish->isChecked() && !english->isChecked());
    QCOMPARE(w->messages.size(), 2);
}

void TestMainWindow::defaultSelections()
{
    {
        auto w = start();
        Controls *ui = w->ui();
        // The default lists stay disabled until cbLoggaInMed is ticked. Ticking it stores
        // DefaultOn 1 and enables both lists.
        QVERIFY(!ui->cbDefaultCom->isEnabled());
        QTest::mouseClick(ui->cbLoggaInMed, Qt::LeftButton);
        QCOMPARE(setting(Val::DefaultOn), QVariant(1));
        QVERIFY(ui->cbDefaultCom->isEnabled() && ui->cbDefaultProject->isEnabled());
        choose(ui->cbDefaultCom, Str(TextId::NoneChosen));
        // NoneChosen is stored as its text, while an entry is stored as its number only: "Bygg HB
        // (13)" gives "13".
        QCOMPARE(setting(Val::DefaultCom), QVariant(QStringLiteral("Ingen vald")));
        choose(ui->cbDefaultCom, QStringLiteral("Bygg HB (13)"));
        QCOMPARE(setting(Val::DefaultCom), QVariant(QStringLiteral("13")));
        choose(ui->cbDefaultProject, QStringLiteral("Möte (7)"));
        QCOMPARE(setting(Val::DefaultProject), QVariant(QStringLiteral("7")));
    }
    {
        // The next start selects the defaults in the client and task lists.
        auto w = start();
        Controls *ui = w->ui();
        QVERIFY(ui->cbLoggaInMed->isChecked());
        QCOMPARE(ui->cbDefaultCom->currentText(), QStringLiteral("Bygg HB (13)"));
        // The next start selects the defaults in the main client and task lists, and CurrentTaskNr
        // is the default task's "7".
        QCOMPARE(ui->cbUppdragsgivare->currentText(), QStringLiteral("Bygg HB (13)"));
        QCOMPARE(ui->cbProjekt->currentText(), QStringLiteral("Möte (7)"));
        QCOMPARE(w->logic().CurrentTaskNr, QStringLiteral("7"));
        QTest::mouseClick(ui->cbLoggaInMed, Qt::LeftButton);
        // Unticking stores 0 and disables the lists, so the third start leaves the client list at
        // index 0.
        QCOMPARE(setting(Val::DefaultOn), QVariant(0));
        QVERIFY(!ui->cbDefaultCom->isEnabled() && !ui->cbDefaultProject->isEnabled());
    }
    auto w = start();
    QCOMPARE(w->ui()->cbUppdragsgivare->currentIndex(), 0);
}

void TestMainWindow::hotKeySetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("written");
    // Columns: the stored value, the combo index expected at start and the value found afterwards.
    // A missing value writes F5 at index 0; F8 and F12 select indexes 3 and 7; F13, F1 and an
    // empty value select nothing and leave an empty value.
    QTest::newRow("missing") << QVariant() << 0 << "F5";
    QTest::newRow("F8") << QVariant(QStringLiteral("F8")) << 3 << "F8";
    QTest::newRow("F12") << QVariant(QStringLiteral("F12")) << 7 << "F12";
    QTest::newRow("F13") << QVariant(QStringLiteral("F13")) << -1 << "";
    QTest::newRow("F1") << QVariant(QStringLiteral("F1")) << -1 << "";
    QTest::newRow("empty") << QVariant(QString()) << -1 << "";
}

void TestMainWindow::hotKeySetting()
{
    QFETCH(QVariant, stored);
    if (stored.isValid())
        store(Val::HotKey, stored);
    auto w = start();
    QTEST(w->ui()->cbHotKey->currentIndex(), "index");
    QTEST(setting(Val::HotKey).toString(), "written");
    // The offscreen session has no X11: nothing is grabbed, nothing is said.
    QVERIFY(!w->hotKey().available());
    QCOMPARE(w->hotKey().key(), 0);
    QVERIFY(w->messages.isEmpty());
    // Choosing F9 in the list stores it at once.
    choose(w->ui()->cbHotKey, QStringLiteral("F9"));
    QCOMPARE(setting(Val::HotKey), QVariant(QStringLiteral("F9")));
}

void TestMainWindow::autostartEntry()
{
    // The entry's path lies under the directory that init set as XDG_CONFIG_HOME.
    const QString entry = m_config->filePath(QStringLiteral("autostart/horvo.desktop"));
    QCOMPARE(Autostart::entryPath(), entry);
    auto w = start();
    QCheckBox *box = w->ui()->cbAutostart;
    QVERIFY(!box->isChecked());
    // The wide form is opened so the box can be clicked.
    w->btnMoreClick();
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(QFile::exists(entry));
    QSettings desktop(entry, QSettings::IniFormat);
    QCOMPARE(desktop.value(QStringLiteral("Desktop Entry/Type")).toString(), QStringLiteral("Application"));
    QVERIFY(QFile(entry).open(QIODevice::ReadOnly));
    QFile f(entry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The entry must hold the Exec line that execLine builds from the running program's path.
    QVERIFY(f.readAll().contains(Autostart::execLine(QCoreApplication::applicationFilePath()).toUtf8()));

    // Each showing reads the box from the entry.
    QFile::remove(entry);
    w->hide();
    w->show();
    QVERIFY(!box->isChecked());
    // An entry made for another program path still ticks the box, so the box follows whether the
    // entry exists, not its contents.
    Autostart::enable(QStringLiteral("/somewhere/Horvo"));
    w->hide();
    w->show();
    QVERIFY(box->isChecked());
    w->btnMoreClick();
    QTest::mouseClick(box, Qt::LeftButton);
    // Unticking removes the entry file.
    QVERIFY(!QFile::exists(entry));
}

void TestMainWindow::autostartExecQuoting_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    // The path is put in double quotes, a '%' is doubled to "%%", and '$' and '"' each get two
    // backslashes in the expected text.
    QTest::newRow("plain") << "/opt/Horvo/Horvo"
                           << R"("/opt/Horvo/Horvo")";
    QTest::newRow("space") << "/home/a b/Horvo"
                           << R"("/home/a b/Horvo")";
    QTest::newRow("percent") << "/x/100%/Horvo"
                             << R"("/x/100%%/Horvo")";
    QTest::newRow("dollar") << "/x/$HOME/Horvo"
                            << R"("/x/\\$HOME/Horvo")";
    QTest::newRow("quote") << R"(/x/a"b/Horvo)"
                           << R"("/x/a\\"b/Horvo")";
}

void TestMainWindow::autostartExecQuoting()
{
    QFETCH(QString, program);
    QTEST(Autostart::execLine(program), "exec");
}

void TestMainWindow::settingsMenu()
{
    auto w = start();
    QStringList names;
    for (QAction *a : w->pmnuSettings->actions())
        names << a->objectName();
    // Twelve actions, in this order.
    QCOMPARE(names,
        (QStringList { "mnuAnvandare", "test21", "est11", "Databas1", "Korrigera1", "Rapporter1", "Status1",
            "Synkronisera1", "Genvgar1", "Sprk1", "Om1", "Exit1" }));
    auto action = [&](const char *name) { return w->findChild<QAction *>(QLatin1String(name)); };
    // These stay disabled until an opener is set with setMenuWindow, and Om1 until setAboutBox.
    for (const char *name :
        { "mnuAnvandare", "test21", "est11", "Databas1", "Korrigera1", "Rapporter1", "Synkronisera1" })
        QVERIFY2(!action(name)->isEnabled(), name); // no window yet
    QVERIFY(!action("Om1")->isEnabled());
    TfrmAbout about;
    w->setAboutBox(&about);
    QVERIFY(action("Om1")->isEnabled());

    int opened = 0;
    // Setting the Reports opener enables Rapporter1, and triggering the action calls the opener
    // once.
    w->setMenuWindow(TfrmMain::MenuWindow::Reports, [&] { ++opened; });
    QVERIFY(action("Rapporter1")->isEnabled());
    action("Rapporter1")->trigger();
    QCOMPARE(opened, 1);
    // Without a connection that can be made again: message 65192, the window
    // is not opened.
    w->logic().dbMain.setDatabaseName(QStringLiteral("/nonexistent/TimeData.mdb"));
    w->logic().dbMain.disconnect();
    w->Rapporter1Click();
    QCOMPARE(opened, 1);
    QCOMPARE(w->messages, QStringList { Str(TextId::NoConnection) });

    // Genvgar1 shows the bar, checks itself and stores Shortcuts 1; a second trigger hides the bar
    // and stores 0.
    action("Genvgar1")->trigger();
    QVERIFY(w->shortcuts && action("Genvgar1")->isChecked());
    QCOMPARE(setting(Val::Shortcuts), QVariant(1));
    w->hotKeyMessage(); // hides the bar with the window
    QVERIFY(!w->shortcuts);
    w->hotKeyMessage(); // and shows it again, the entry being checked
    QVERIFY(w->shortcuts);
    action("Genvgar1")->trigger();
    QVERIFY(!w->shortcuts && !action("Genvgar1")->isChecked());
    QCOMPARE(setting(Val::Shortcuts), QVariant(0));

    // Status1 stores Status 1 and checks the action.
    action("Status1")->trigger();
    QCOMPARE(setting(Val::Status), QVariant(1)); // the status hook is not there: it never shows
    QVERIFY(action("Status1")->isChecked());

    // The tray menu opens on a right click only while the window is hidden.
    w->trayRightClick();
    QVERIFY(!w->pmnuTray->isVisible());
    w->hide();
    w->trayRightClick();
    QVERIFY(w->pmnuTray->isVisible());
    w->pmnuTray->close();
    QStringList tray;
    for (QAction *a : w->pmnuTray->actions())
        tray << a->objectName();
    // The tray menu holds two actions, in this order.
    QCOMPARE(tray, (QStringList { "Visastatus1", "Avsluta1" }));
    w->trayDoubleClick();
    QVERIFY(w->isVisible());
}

void TestMainWindow::showHint()
{
    auto w = start();
    // Hints are on by default, and ShowHint is written as 1.
    QVERIFY(w->ui()->cbShowHint->isChecked());
    QCOMPARE(setting(Val::ShowHint), QVariant(1));
    w->btnMoreClick();
    QTest::mouseClick(w->ui()->cbShowHint, Qt::LeftButton);
    QCOMPARE(setting(Val::ShowHint), QVariant(0));
    // After unticking, ShowHintOf is false for the window and for a dialog created later as its
    // child, and the next start reads the stored 0.
    QVERIFY(!ShowHintOf(w.get()));
    QDialog later(w.get()); // a dialog a window makes when first needed
    QVERIFY(!ShowHintOf(&later));
    auto next = start();
    QVERIFY(!next->ui()->cbShowHint->isChecked());
    QVERIFY(!ShowHintOf(next.get()));
}

void TestMainWindow::aboutBox()
{
    TfrmAbout about;
    // The version label is cleared first, so the expected text must be set again when the box is
    // shown.
    control<QLabel>(&about, "lblVersion")->setText(QString());
    about.show();
    // The box has a fixed size of 293 by 193 and a 19-pixel name label. Close is the default
    // button, and both Esc and a click on it hide the box.
    QCOMPARE(about.size(), QSize(293, 193));
    QCOMPARE(control<QLabel>(&about, "lblVersion")->text(), QStringLiteral("v. 2.5"));
    QCOMPARE(control<QLabel>(&about, "lblName")->font().pixelSize(), 19);
    QVERIFY(control<QPushButton>(&about, "btnClose")->isDefault());
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
    about.show();
    QTest::mouseClick(control<QPushButton>(&about, "btnClose"), Qt::LeftButton);
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
