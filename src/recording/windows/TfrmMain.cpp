// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/TfrmMain.h"

#include "common/FontScale.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "common/windows/TfrmPassword.h"
#include "platform/Autostart.h"
#include "platform/Borderless.h"
#include "platform/ColorCodes.h"
#include "platform/GlobalHotKey.h"
#include "platform/Hints.h"
#include "platform/ScreenGuard.h"
#include "recording/windows/MainIcons.h"
#include "recording/windows/TfrmAbout.h"
#include "settings/SettingsKeys.h"
#include "ui_TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSystemTrayIcon>

namespace {
// Each control is touched only when what it shows changed: the display
// tick changes the clocks alone.
void fill(QComboBox *box, const ListState &state, ListState &shown)
{
    // The box itself says which entry it shows: a choice the logic turned
    // down is put back.
    if (state.items == shown.items && box->count() == state.items.size() && box->currentIndex() == state.index
        && box->isEnabled() == state.enabled)
        return;
    // Blocking the box's signals keeps clear, addItems and setCurrentIndex from emitting index
    // changes back into the window while the box is being refilled.
    const QSignalBlocker block(box);
    QStringList current;
    for (int i = 0; i < box->count(); ++i)
        current << box->itemText(i);
    // The items are rebuilt only when their texts differ. A change of index or enabled state alone
    // keeps the existing list.
    if (current != state.items) {
        box->clear();
        box->addItems(state.items);
    }
    box->setCurrentIndex(state.index);
    box->setEnabled(state.enabled);
    // What is recorded here is compared with the logic's state on the next call, to decide whether
    // anything has changed.
    shown = state;
}

// The known flag is false until the first call, so the first call always sets the icon and hint,
// even when the default shown state equals the logic's state.
void setButton(QAbstractButton *b, const ButtonState &s, ButtonState &shown, bool &known)
{
    if (known && s.image == shown.image && s.hint == shown.hint)
        return;
    b->setIcon(mainIcon(s.image));
    b->setToolTip(s.hint);
    shown = s;
    known = true;
}

// The label is set only when the text differs, which spares a relayout and repaint on each display
// tick.
void setText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// Copies the widget's palette, changes one role and sets it back, so the other roles stay as they
// were.
void setColor(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}
} // namespace

// setupUi must run before btnGuide is made and before scaleToFont. btnGuide is made before
// scaleToFont so that it is scaled along with the other children. m_trayAvailable holds a function
// that is asked again on each use, not a value fixed at construction.
TfrmMain::TfrmMain(const Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
    , WindowDialogs<MainUi>(this)
    , m_ui(std::make_unique<Ui::TfrmMain>())
    , m_logic(*this, clock)
    , m_trayAvailable(&QSystemTrayIcon::isSystemTrayAvailable)
{
    m_ui->setupUi(this);
    Borderless::makeDraggable(this);
    btnGuide = new QPushButton(this);
    btnGuide->setObjectName(QStringLiteral("btnGuide"));
    // btnGuide takes the place of pnlTime; updateGuide shows exactly one of the two.
    btnGuide->setGeometry(m_ui->pnlTime->geometry());
    btnGuide->setText(FirstStart::guideLine(FirstStart::Step::Users));
    btnGuide->hide();
    connect(btnGuide, &QPushButton::clicked, this, &TfrmMain::btnGuideClick);
    scaleToFont();
    // The window starts at the wide width, set after the scaling so that its size matches the
    // scaled children.
    setFixedSize(wideWidth(), scaled(kHeight));
    setAutoFillBackground(true);
    m_ui->btnmemo->setIcon(mainIcon(BtnImage::Memo));
    m_ui->btnExit->setIcon(frameIcon(FrameIcon::Exit));
    m_ui->btnMinimize->setIcon(frameIcon(FrameIcon::Minimize));
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(scaled(16));
    big.setBold(true);
    m_ui->lblCurrent->setFont(big);
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(scaled(13));
    m_ui->lblTotal->setFont(small);
    ScreenGuard::keepOnScreen(this);
    m_logic.setUpgradeMessages(this);
    m_hotKey = new GlobalHotKey(this);
    connect(m_hotKey, &GlobalHotKey::activated, this, &TfrmMain::hotKeyMessage);
    // A held-down hot key only refreshes the state file; it does not toggle the window again.
    connect(m_hotKey, &GlobalHotKey::repeated, this, &TfrmMain::writeStateFile);

    // The one-second tick calls the logic. syncFromLogic starts and stops this timer to follow the
    // logic's timerRunning.
    tmrKeepCurrent.setInterval(1000);
    connect(&tmrKeepCurrent, &QTimer::timeout, this, [this] { m_logic.tmrKeepCurrentTimer(); });
    connect(&m_logic, &MainLogic::changed, this, &TfrmMain::syncFromLogic);
    connect(&m_logic, &MainLogic::colorsLoaded, this, &TfrmMain::applyColors);

    // A user's choice is written straight into the logic's ListState before its handler runs. The
    // sync that follows then shows whatever the logic kept or put back. The ListState is captured
    // by reference, so it must outlive the connection; it is a member of m_logic.
    auto onList = [this](QComboBox *box, ListState &state, void (MainLogic::*handler)()) {
        connect(box, &QComboBox::activated, this, [this, &state, handler](int i) {
            state.index = i;
            (m_logic.*handler)();
            syncFromLogic();
        });
    };
    onList(m_ui->cbCurrentUser, m_logic.cbCurrentUser, &MainLogic::cbCurrentUserChange);
    onList(m_ui->cbUppdragsgivare, m_logic.cbUppdragsgivare, &MainLogic::cbUppdragsgivareChange);
    onList(m_ui->cbProjekt, m_logic.cbProjekt, &MainLogic::cbProjektChange);
    onList(m_ui->cbDefaultCom, m_logic.cbDefaultCom, &MainLogic::cbDefaultComChange);
    onList(m_ui->cbDefaultProject, m_logic.cbDefaultProject, &MainLogic::cbDefaultProjectChange);
    // clicked fires only for the user, not for setChecked in syncFromLogic, so the sync cannot
    // call the handler again.
    connect(m_ui->cbLoggaInMed, &QCheckBox::clicked, this, [this](bool on) {
        m_logic.cbLoggaInMed = on;
        m_logic.cbLoggaInMedClick();
    });
    connect(m_ui->cbAutostart, &QCheckBox::clicked, this, &TfrmMain::cbAutostartClick);
    connect(m_ui->cbShowHint, &QCheckBox::clicked, this, &TfrmMain::cbShowHintClick);
    connect(m_ui->cbHotKey, &QComboBox::activated, this, &TfrmMain::cbHotKeyChange);
    connect(m_ui->btnStartStop, &QToolButton::clicked, this, [this] {
        // noteFlush runs before the logic handles the click. Focus then moves to btnMore.
        noteFlush();
        m_logic.btnStartStopClick();
        m_ui->btnMore->setFocus();
    });
    connect(m_ui->btnPause, &QToolButton::clicked, this, [this] {
        noteFlush();
        m_logic.btnPauseClick();
        m_ui->btnMore->setFocus();
    });
    connect(m_ui->btnmemo, &QToolButton::clicked, this, [this] { noteToggle(); });
    connect(m_ui->btnMore, &QPushButton::clicked, this, &TfrmMain::btnMoreClick);
    connect(m_ui->btnSettings, &QPushButton::clicked, this, &TfrmMain::btnSettingsClick);
    connect(m_ui->btnExit, &QToolButton::clicked, this, &TfrmMain::endProgram);
    connect(m_ui->btnMinimize, &QToolButton::clicked, this, &TfrmMain::minimizeCommand);

    // Presses on these five widgets choose which colour the colour menu changes; eventFilter
    // handles them.
    for (QWidget *w : { static_cast<QWidget *>(m_ui->pnlTime), static_cast<QWidget *>(m_ui->Label1),
             static_cast<QWidget *>(m_ui->lblCurrent), static_cast<QWidget *>(m_ui->Label2),
             static_cast<QWidget *>(m_ui->lblTotal) })
        w->installEventFilter(this);
    // The window sees keys before its controls.
    qApp->installEventFilter(this);

    // The colour dialog is built when first asked for: it is costly and
    // seldom used.
    buildMenus();

    // The controls first show the logic's state as it is before FormCreate runs.
    syncFromLogic();
    m_logic.FormCreate();
}

TfrmMain::~TfrmMain()
{
    // The application-wide filter must be removed, or events would keep being sent to a destroyed
    // window.
    qApp->removeEventFilter(this);
}

// The window is laid out by hand for a 9 pt desktop font; a larger font
// scales every place and size by its line height, so labels are neither cut
// nor overlap, and the narrow and wide forms keep their relation.
void TfrmMain::scaleToFont()
{
    // The factor comes from the font's line height and the width of a sample text. A factor of
    // exactly 1.0 means the design font, and nothing is moved.
    m_scale = FontScale::factor(
        fontMetrics().height(), fontMetrics().horizontalAdvance(QString::fromLatin1(FontScale::kSample)));
    if (m_scale == 1.0)
        return;
    // findChildren also finds nested widgets. Children that are windows of their own are left at
    // their size.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!w->isWindow())
            w->setGeometry(FontScale::scaled(w->geometry(), m_scale));
    }
}

int TfrmMain::scaled(int designLength) const
{
    return FontScale::scaled(designLength, m_scale);
}
int TfrmMain::narrowWidth() const
{
    return scaled(kNarrowWidth);
}
int TfrmMain::wideWidth() const
{
    return scaled(kWideWidth);
}

// A database whose registers are empty cannot start a period; the line tells
// the newcomer so and opens the editor of the first empty register.
void TfrmMain::updateGuide()
{
    // The step comes from m_registers, which FormShow reads. The accessible name drops the '&'
    // mnemonic marker from the text, so "&Users" is read as "Users".
    m_guideStep = FirstStart::next(m_registers);
    const bool show = m_guideStep != FirstStart::Step::None;
    if (show) {
        btnGuide->setText(FirstStart::guideLine(m_guideStep));
        btnGuide->setToolTip(FirstStart::guideHint(m_guideStep));
        btnGuide->setAccessibleName(btnGuide->text().remove(QLatin1Char('&')));
    }
    btnGuide->setVisible(show);
    m_ui->pnlTime->setVisible(!show);
}

void TfrmMain::btnGuideClick()
{
    // openMenuWindow still checks the connection and the opener. Step None does nothing.
    switch (m_guideStep) {
    case FirstStart::Step::Users:
        openMenuWindow(MenuWindow::Users);
        break;
    case FirstStart::Step::Clients:
        openMenuWindow(MenuWindow::Clients);
        break;
    case FirstStart::Step::Tasks:
        openMenuWindow(MenuWindow::Tasks);
        break;
    case FirstStart::Step::None:
        break;
    }
}

// The exit commands end the message loop at once: no close routine, no
// question about paused periods (they live on in the settings store).
// QApplication::quit would first close every window and run it.
void TfrmMain::endProgram()
{
    QCoreApplication::exit(0);
}

// The entries that open other windows start disabled, are stored by MenuWindow, and are enabled
// only by setMenuWindow. This must run before any call to setMenuWindow, and the constructor makes
// sure it does.
void TfrmMain::buildMenus()
{
    pmnuSettings = new QMenu(this);
    pmnuSettings->setObjectName(QStringLiteral("pmnuSettings"));
    pmnuSettings->setToolTipsVisible(true);
    auto entry = [this](QMenu *menu, const char *name, const QString &caption, const QString &hint,
                     void (TfrmMain::*handler)()) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!hint.isEmpty())
            a->setToolTip(hint);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto windowEntry = [this](const char *name, const QString &caption, const QString &hint, MenuWindow which) {
        QAction *a = pmnuSettings->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!hint.isEmpty())
            a->setToolTip(hint);
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, which] { openMenuWindow(which); });
        m_menuEntries[which] = a;
    };
    windowEntry("mnuAnvandare", tr("&Användare..."), tr("Redigera användare"), MenuWindow::Users);
    windowEntry("test21", tr("Ar&betsuppgifter..."), tr("Redigera arbetsuppgifter"), MenuWindow::Tasks);
    windowEntry("est11", tr("&Uppdragsgivare..."), tr("Redigera uppdragsgivare"), MenuWindow::Clients);
    windowEntry("Databas1", tr("&Databas..."), tr("Inställningar och databasverktyg"), MenuWindow::Database);
    windowEntry("Korrigera1", tr("&Korrigera..."), tr("Ändra sparade tidsperioder"), MenuWindow::Corrections);
    windowEntry("Rapporter1", tr("&Rapporter..."), tr("Skriv ut rapporter"), MenuWindow::Reports);
    // The check marks of the status and shortcut entries are kept in step by their click handlers
    // and by FormShow.
    m_statusEntry
        = entry(pmnuSettings, "Status1", tr("S&tatus"), tr("Visa eller dölj statusfönstret"), &TfrmMain::Status1Click);
    m_statusEntry->setCheckable(true);
    windowEntry("Synkronisera1", tr("S&ynkronisera..."), QString(), MenuWindow::Sync);
    m_shortcutsEntry = entry(pmnuSettings, "Genvgar1", tr("&Genvägar"), QString(), &TfrmMain::Genvgar1Click);
    m_shortcutsEntry->setCheckable(true);
    QMenu *language = pmnuSettings->addMenu(tr("&Språk"));
    language->setObjectName(QStringLiteral("Sprk1"));
    // Both the submenu and its action carry the object name Sprk1.
    language->menuAction()->setObjectName(QStringLiteral("Sprk1"));
    m_englishEntry = entry(language, "Engelska1", tr("&Engelska"), QString(), &TfrmMain::Engelska1Click);
    m_englishEntry->setCheckable(true);
    m_swedishEntry = entry(language, "Svenska1", tr("&Svenska"), QString(), &TfrmMain::Svenska1Click);
    m_swedishEntry->setCheckable(true);
    m_aboutEntry = entry(pmnuSettings, "Om1", Str(TextId::AboutItem), tr("Om Horvo"), &TfrmMain::Om1Click);
    // About stays disabled until setAboutBox or setAboutMaker supplies a box.
    m_aboutEntry->setEnabled(false);
    QAction *exit = pmnuSettings->addAction(tr("A&vsluta"));
    exit->setObjectName(QStringLiteral("Exit1"));
    exit->setToolTip(tr("Avsluta Horvo"));
    connect(exit, &QAction::triggered, this, &TfrmMain::endProgram);

    pmnuTray = new QMenu(this);
    pmnuTray->setObjectName(QStringLiteral("pmnuTray"));
    // The tray menu's open state goes into the state file both when it opens and when it closes.
    connect(pmnuTray, &QMenu::aboutToShow, this, [this] {
        m_trayMenuShown = true;
        writeStateFile();
    });
    connect(pmnuTray, &QMenu::aboutToHide, this, [this] {
        m_trayMenuShown = false;
        writeStateFile();
    });
    entry(pmnuTray, "Visastatus1", tr("&Status"), QString(), &TfrmMain::Visastatus1Click);
    QAction *quit = pmnuTray->addAction(tr("&Avsluta"));
    quit->setObjectName(QStringLiteral("Avsluta1"));
    connect(quit, &QAction::triggered, this, &TfrmMain::endProgram);

    pmnuColors = new QMenu(this);
    pmnuColors->setObjectName(QStringLiteral("pmnuColors"));
    entry(pmnuColors, "Frg1", tr("&Färg..."), QString(), &TfrmMain::Frg1Click);

    // The start/stop button's own menu: discarding the period shown.
    pmnuPeriod = new QMenu(this);
    pmnuPeriod->setObjectName(QStringLiteral("pmnuPeriod"));
    QAction *discard = pmnuPeriod->addAction(tr("&Kassera tidsperioden..."));
    discard->setObjectName(QStringLiteral("Kassera1"));
    connect(discard, &QAction::triggered, this, [this] {
        m_logic.DiscardPeriod();
        m_ui->btnMore->setFocus();
    });
    // Discard is enabled only while a period is open (Tag 1). This is checked again at each popup,
    // so the menu always matches the current state.
    m_ui->btnStartStop->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->btnStartStop, &QWidget::customContextMenuRequested, this, [this, discard](const QPoint &at) {
        discard->setEnabled(m_logic.btnStartStop.Tag == 1);
        pmnuPeriod->popup(m_ui->btnStartStop->mapToGlobal(at));
    });
}

void TfrmMain::setAboutBox(TfrmAbout *about)
{
    m_about = about;
    // Passing null disables the entry, whatever maker has been set.
    m_aboutEntry->setEnabled(about != nullptr);
}

void TfrmMain::setAboutMaker(std::function<TfrmAbout *()> make)
{
    m_makeAbout = std::move(make);
    // The entry is enabled when there is either a box or a way to make one.
    m_aboutEntry->setEnabled(m_about || m_makeAbout);
}

void TfrmMain::setMenuWindow(MenuWindow which, std::function<void()> open)
{
    // An empty opener disables the entry, and openMenuWindow then does nothing for it.
    m_menuEntries[which]->setEnabled(bool(open));
    m_menuWindows[which] = std::move(open);
}

void TfrmMain::openMenuWindow(MenuWindow which)
{
    const auto it = m_menuWindows.find(which);
    // A window with no opener, or an empty one, is ignored without a message.
    if (it == m_menuWindows.end() || !it->second)
        return;
    // The database settings exist to repair a missing connection.
    if (which != MenuWindow::Database && !m_logic.CheckConnection()) {
        message(Str(TextId::NoConnection));
        return;
    }
    it->second();
}

void TfrmMain::Rapporter1Click()
{
    openMenuWindow(MenuWindow::Reports);
}
void TfrmMain::Databas1Click()
{
    openMenuWindow(MenuWindow::Database);
}
void TfrmMain::Korrigera1Click()
{
    openMenuWindow(MenuWindow::Corrections);
}
void TfrmMain::Synkronisera1Click()
{
    openMenuWindow(MenuWindow::Sync);
}

// Toggles the status window, stores the choice and moves the check mark to match. This differs
// from Visastatus1Click, the tray entry, which stores nothing.
void TfrmMain::Status1Click()
{
    const bool show = !statusVisible();
    if (show)
        statusShow();
    else
        statusClose();
    MainLogic::StoreStatus(show);
    m_statusEntry->setChecked(show);
}

void TfrmMain::Visastatus1Click()
{
    if (statusVisible())
        statusClose();
    else
        statusShow();
}

// The same toggle-store-check sequence for the shortcuts bar.
void TfrmMain::Genvgar1Click()
{
    const bool show = !shortcutsVisible();
    if (show)
        shortcutsShow();
    else
        shortcutsHide();
    m_shortcutsEntry->setChecked(show);
    MainLogic::StoreShortcuts(show);
}

void TfrmMain::setLanguageChecked(Language language)
{
    m_englishEntry->setChecked(language == Language::English);
    m_swedishEntry->setChecked(language == Language::Swedish);
}

// Only the check marks and the stored setting change now; the message tells the user that the
// language applies after a restart.
void TfrmMain::chooseLanguage(Language language)
{
    setLanguageChecked(language);
    MainLogic::StoreLanguage(language);
    message(Str(TextId::RestartToApply));
}

void TfrmMain::Engelska1Click()
{
    chooseLanguage(Language::English);
}
void TfrmMain::Svenska1Click()
{
    chooseLanguage(Language::Swedish);
}

void TfrmMain::Om1Click()
{
    // The box is made on first use from the maker and then reused. With neither a box nor a maker,
    // nothing opens.
    if (!m_about && m_makeAbout)
        m_about = m_makeAbout();
    if (m_about)
        m_about->exec();
}

void TfrmMain::btnSettingsClick()
{
    // The menu opens 10 and 23 pixels from the settings button's corner in window coordinates,
    // mapped to screen coordinates.
    const QPoint at(m_ui->btnSettings->x() + 10, m_ui->btnSettings->y() + 23);
    pmnuSettings->popup(mapToGlobal(at));
}

void TfrmMain::cbAutostartClick()
{
    // Autostart is set up with the path of the running executable.
    if (m_ui->cbAutostart->isChecked())
        Autostart::enable(QCoreApplication::applicationFilePath());
    else
        Autostart::disable();
}

// Stores the setting, applies it to this window and to the about box if one exists, and emits the
// signal so that other windows follow.
void TfrmMain::cbShowHintClick()
{
    const bool on = m_ui->cbShowHint->isChecked();
    MainLogic::cbShowHintClick(on);
    ApplyShowHint(this, on);
    if (m_about)
        ApplyShowHint(m_about, on);
    emit showHintChanged(on);
}

void TfrmMain::cbHotKeyChange()
{
    const QString text = m_ui->cbHotKey->currentText();
    MainLogic::cbHotKeyChange(text);
    // The chosen text is stored and also turned into the function key that is registered.
    m_hotKey->setKey(GlobalHotKey::functionKeyOf(text));
}

QColorDialog *TfrmMain::colorDialog()
{
    // The dialog is made once, on first use, with its colour signal connected at that time.
    if (!cdColors) {
        cdColors = new QColorDialog(this);
        cdColors->setObjectName(QStringLiteral("cdColors"));
        connect(cdColors, &QColorDialog::colorSelected, this, &TfrmMain::colorChosen);
    }
    return cdColors;
}

void TfrmMain::Frg1Click()
{
    colorDialog();
    // The dialog is preset to the target's current colour. With no target, it keeps the last
    // colour it showed. open() returns at once, and the choice arrives through colorSelected in
    // colorChosen.
    if (m_colorTarget == ColorTarget::Panel)
        cdColors->setCurrentColor(m_ui->pnlTime->palette().color(QPalette::Window));
    else if (m_colorTarget == ColorTarget::Current)
        cdColors->setCurrentColor(m_ui->lblCurrent->palette().color(QPalette::WindowText));
    cdColors->open();
}

void TfrmMain::colorChosen(const QColor &color)
{
    // With no target, the chosen colour is neither applied nor stored.
    if (m_colorTarget == ColorTarget::Panel) {
        setColor(m_ui->pnlTime, QPalette::Window, color);
        MainLogic::StoreColor(Val::pnlColor, ColorCodes::fromColor(color));
    } else if (m_colorTarget == ColorTarget::Current) {
        setColor(m_ui->lblCurrent, QPalette::WindowText, color);
        MainLogic::StoreColor(Val::CurrentColor, ColorCodes::fromColor(color));
    }
}

void TfrmMain::applyColors(int current, int panel, int back)
{
    // Each stored code is decoded with the application palette as its base.
    const QPalette base = QApplication::palette();
    setColor(m_ui->lblCurrent, QPalette::WindowText, ColorCodes::toColor(current, base));
    setColor(m_ui->pnlTime, QPalette::Window, ColorCodes::toColor(panel, base));
    setColor(this, QPalette::Window, ColorCodes::toColor(back, base));
}

// Runs on the logic's changed signal, after each list choice, and at the end of construction and
// FormShow. Each helper compares before it touches a control. It also refreshes the state file and
// starts or stops the tick.
void TfrmMain::syncFromLogic()
{
    const MainLogic &l = m_logic;
    fill(m_ui->cbCurrentUser, l.cbCurrentUser, m_shown.cbCurrentUser);
    fill(m_ui->cbUppdragsgivare, l.cbUppdragsgivare, m_shown.cbUppdragsgivare);
    fill(m_ui->cbProjekt, l.cbProjekt, m_shown.cbProjekt);
    fill(m_ui->cbDefaultCom, l.cbDefaultCom, m_shown.cbDefaultCom);
    fill(m_ui->cbDefaultProject, l.cbDefaultProject, m_shown.cbDefaultProject);
    if (m_ui->cbLoggaInMed->isChecked() != l.cbLoggaInMed)
        m_ui->cbLoggaInMed->setChecked(l.cbLoggaInMed);
    // buttonsKnown[0] belongs to start/stop and buttonsKnown[1] to pause.
    setButton(m_ui->btnStartStop, l.btnStartStop, m_shown.btnStartStop, m_shown.buttonsKnown[0]);
    setButton(m_ui->btnPause, l.btnPause, m_shown.btnPause, m_shown.buttonsKnown[1]);
    setText(m_ui->lblCurrentUser, l.lblCurrentUser);
    // Blinking empties the labels instead of hiding them, so the panel keeps its layout.
    setText(m_ui->lblCurrent, l.lblCurrentVisible ? l.lblCurrent : QString());
    setText(m_ui->lblTotal, l.lblTotalVisible ? l.lblTotal : QString());
    // isVisibleTo(this) gives the button's own visibility even while the window itself is hidden,
    // where isVisible would report false.
    if (m_ui->btnmemo->isVisibleTo(this) != l.btnmemoVisible)
        m_ui->btnmemo->setVisible(l.btnmemoVisible);
    if (windowTitle() != l.Caption)
        setWindowTitle(l.Caption);
    writeStateFile();
    if (l.timerRunning && !tmrKeepCurrent.isActive())
        tmrKeepCurrent.start();
    else if (!l.timerRunning && tmrKeepCurrent.isActive())
        tmrKeepCurrent.stop();
}

// With HORVO_STATE_FILE set, the window's state is written there after every
// change, so that end-to-end tests can see what a user would see.
void TfrmMain::writeStateFile()
{
    // The environment is read once per process. An empty path turns the file off.
    static const QString path = qEnvironmentVariable("HORVO_STATE_FILE");
    if (path.isEmpty())
        return;
    const MainLogic &l = m_logic;
    QJsonObject o { { QStringLiteral("caption"), l.Caption }, { QStringLiteral("user"), l.cbCurrentUser.text() },
        { QStringLiteral("client"), l.cbUppdragsgivare.text() }, { QStringLiteral("task"), l.cbProjekt.text() },
        { QStringLiteral("startStopTag"), l.btnStartStop.Tag }, { QStringLiteral("pauseTag"), l.btnPause.Tag },
        { QStringLiteral("start"), DayCount::dateTimeText(l.StartTime) },
        { QStringLiteral("pauseSeconds"), qRound64(DayCount::toSeconds(l.PauseTotal)) },
        { QStringLiteral("lblCurrent"), l.lblCurrent }, { QStringLiteral("visible"), isVisible() },
        { QStringLiteral("minimized"), isMinimized() || m_minimizedByUs }, { QStringLiteral("width"), width() },
        { QStringLiteral("hotKey"), m_hotKey ? m_hotKey->key() : 0 },
        { QStringLiteral("hotKeyAvailable"), m_hotKey && m_hotKey->available() },
        { QStringLiteral("hotKeyPresses"), m_hotKey ? m_hotKey->presses() : 0 },
        { QStringLiteral("hotKeyRepeats"), m_hotKey ? m_hotKey->repeats() : 0 },
        { QStringLiteral("trayMenuShown"), m_trayMenuShown },
        { QStringLiteral("trayAvailable"), QSystemTrayIcon::isSystemTrayAvailable() } };
    // The screen position of the start/stop button's centre, so that a test can click it.
    const QPoint startStop = m_ui->btnStartStop->mapToGlobal(m_ui->btnStartStop->rect().center());
    o.insert(QStringLiteral("startStopX"), startStop.x());
    o.insert(QStringLiteral("startStopY"), startStop.y());
    // QSaveFile writes to a temporary file and replaces the target on commit, so a reader never
    // sees a half-written state. If it cannot open the file, nothing is written.
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(o).toJson());
        f.commit();
    }
}

// The x positions are design values that are scaled here; the buttons keep their y.
void TfrmMain::placeFrameButtons(int exitLeft, int minimizeLeft)
{
    m_ui->btnExit->move(scaled(exitLeft), m_ui->btnExit->y());
    m_ui->btnMinimize->move(scaled(minimizeLeft), m_ui->btnMinimize->y());
}

void TfrmMain::setTabStops(bool on)
{
    // On lets Tab reach these controls; off leaves them reachable by click only.
    for (QWidget *w : { static_cast<QWidget *>(m_ui->cbCurrentUser), static_cast<QWidget *>(m_ui->cbAutostart),
             static_cast<QWidget *>(m_ui->cbLoggaInMed), static_cast<QWidget *>(m_ui->cbDefaultCom),
             static_cast<QWidget *>(m_ui->cbDefaultProject), static_cast<QWidget *>(m_ui->btnSettings),
             static_cast<QWidget *>(m_ui->cbShowHint), static_cast<QWidget *>(m_ui->cbHotKey) })
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void TfrmMain::setNarrow(bool tabStopsOff, bool captionToMore)
{
    setFixedWidth(narrowWidth());
    // The frame buttons' design x positions in the narrow form.
    placeFrameButtons(179, 163);
    if (captionToMore)
        m_ui->btnMore->setText(Str(TextId::MoreButton));
    if (tabStopsOff)
        setTabStops(false);
}

void TfrmMain::btnMoreClick()
{
    // A width above the scaled 299 counts as wide and is narrowed, with tab stops off. Otherwise
    // the window widens and the tab stops come back.
    if (width() > scaled(299)) {
        setNarrow(true, true);
    } else {
        setFixedWidth(wideWidth());
        placeFrameButtons(365, 349);
        m_ui->btnMore->setText(Str(TextId::LessButton));
        setTabStops(true);
    }
    if (pausedVisible())
        pausedDock();
    update();
}

void TfrmMain::refreshAfterEdit()
{
    // FormShow leaves the window narrow, so it is widened again right after.
    FormShow();
    setFixedWidth(wideWidth());
    placeFrameButtons(365, 349);
    if (pausedVisible())
        pausedDock();
    update();
}

void TfrmMain::hotKeyMessage()
{
    // The window is always narrowed first. It counts as shown only when it is visible and
    // minimised neither by the desktop nor by this window; only then is its position stored and it
    // and its companions hidden.
    setNarrow(true, true);
    if (isVisible() && !isMinimized() && !m_minimizedByUs) {
        MainLogic::StorePosition(pos());
        hide();
        if (shortcutsVisible())
            shortcutsHide();
        if (pausedVisible())
            pausedHide();
    } else {
        bringBack();
        // The shortcuts bar comes back only if its menu entry is checked.
        if (m_shortcutsEntry->isChecked())
            shortcutsShow();
    }
    writeStateFile();
}

// Shown, restored when minimised, and in front. A minimised window is shown
// anew: Wayland lets only the desktop itself restore a minimised window.
void TfrmMain::bringBack()
{
    if (isMinimized() || m_minimizedByUs) {
        // The flag is cleared first. Hiding and then clearing the minimised state lets show bring
        // the window up again.
        m_minimizedByUs = false;
        hide();
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

// Hidden into the notification area; without one, minimised to a task-bar
// entry, since a hidden window could not be found again. A tool window has no
// task-bar entry, so the window becomes a normal one first.
void TfrmMain::hideOrMinimize()
{
    // The tray is asked at each call, since it can appear or disappear while the program runs.
    if (m_trayAvailable()) {
        hide();
        return;
    }
    if (windowType() == Qt::Tool)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    showMinimized();
    // The flag makes hotKeyMessage, bringBack and the state file treat the window as minimised
    // even when isMinimized does not report it.
    m_minimizedByUs = true;
}

void TfrmMain::minimizeCommand()
{
    if (shortcutsVisible())
        shortcutsHide();
    // Narrowed without touching the tab stops.
    setNarrow(false, true);
    MainLogic::StorePosition(pos());
    hideOrMinimize();
    writeStateFile();
}

void TfrmMain::trayDoubleClick()
{
    bringBack();
    if (m_shortcutsEntry->isChecked())
        shortcutsShow();
}

QStringList TfrmMain::runForRemote(const std::function<void()> &handler)
{
    // The outer collector is saved and restored, so that nested calls each collect only their own
    // messages. message appends to the innermost one while it is set.
    QStringList messages;
    QStringList *outer = m_remoteMessages;
    m_remoteMessages = &messages;
    handler();
    m_remoteMessages = outer;
    return messages;
}

void TfrmMain::trayRightClick()
{
    // The tray menu opens only while the window is hidden.
    if (isVisible())
        return;
    pmnuTray->popup(QCursor::pos());
}

void TfrmMain::FormShow()
{
    // Runs at each program-made showing and after a return from the task bar. The window is made
    // narrow before the logic prepares its state.
    setNarrow(false, false);
    m_logic.FormShow();
    m_ui->cbAutostart->setChecked(Autostart::exists());
    // A position stored on a monitor that is gone comes back onto a screen.
    move(ScreenGuard::visiblePosition(this, MainLogic::StoredPosition(pos())));
    m_ui->cbShowHint->setChecked(MainLogic::ShowHintSetting());
    m_statusEntry->setChecked(m_logic.StatusWindowWanted());
    if (MainLogic::ShortcutsSetting()) {
        m_shortcutsEntry->setChecked(true);
        shortcutsShow();
    }
    QStringList hotKeys;
    for (int i = 0; i < m_ui->cbHotKey->count(); ++i)
        hotKeys << m_ui->cbHotKey->itemText(i);
    // HotKeyIndex picks the stored key's place among the texts the box holds.
    m_ui->cbHotKey->setCurrentIndex(MainLogic::HotKeyIndex(hotKeys));
    // These two handlers run again to apply the settings just loaded: the hot key is registered,
    // and the hint setting is stored and spread to the other windows.
    cbHotKeyChange();
    cbShowHintClick();
    // Without a connection the registers are read as empty, and updateGuide works from that.
    m_registers = m_logic.dbMain.connected() ? FirstStart::read(m_logic.dbMain) : FirstStart::Registers {};
    updateGuide();
    syncFromLogic();
}

void TfrmMain::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Shows coming from the window system (spontaneous) do not run FormShow; only shows made by
    // the program do.
    if (!e->spontaneous())
        FormShow();
    writeStateFile();
}

void TfrmMain::closeEvent(QCloseEvent *e)
{
    // If the logic refuses, the window stays open. Otherwise the tick is stopped before FormClose
    // so that no tick runs in between; the position is stored, and the application quits.
    if (!m_logic.FormCloseQuery()) {
        e->ignore();
        return;
    }
    tmrKeepCurrent.stop();
    MainLogic::StorePosition(pos());
    m_logic.FormClose();
    e->accept();
    qApp->quit();
}

void TfrmMain::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Activation while this window minimised itself means the user came back through the task-bar
    // entry.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_minimizedByUs) {
        m_minimizedByUs = false; // back from the task bar
        writeStateFile();
    }
    if (e->type() != QEvent::WindowStateChange)
        return;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent *>(e)->oldState() & Qt::WindowMinimized;
    if (windowState() & Qt::WindowMinimized) {
        // The minimised state is cleared at once, and minimizeCommand is queued with a zero delay
        // so that it runs after this state change has been handled.
        if (m_trayAvailable()) {
            // A minimise request of the desktop hides the window like btnMinimize.
            setWindowState(windowState() & ~Qt::WindowMinimized);
            QTimer::singleShot(0, this, &TfrmMain::minimizeCommand);
        } else if (shortcutsVisible()) {
            shortcutsHide(); // minimised to the task bar; the bar goes with it
        }
    } else if (wasMinimized && isVisible()) {
        FormShow(); // back from the task bar: a showing like any other
    }
    writeStateFile();
}

void TfrmMain::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    Borderless::paintFrame(this);
}

void TfrmMain::mousePressEvent(QMouseEvent *e)
{
    // A press on the free area chooses no colour target (and starts a drag).
    m_colorTarget = ColorTarget::None;
    QWidget::mousePressEvent(e);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        ColorTarget target;
        // Presses on the watched panel widgets are consumed. They set the colour target, a right
        // press opens the colour menu there, and the window's mousePressEvent does not see them.
        // Presses on any other object pass on.
        if (watched == m_ui->pnlTime || watched == m_ui->Label2 || watched == m_ui->lblTotal)
            target = ColorTarget::Panel;
        else if (watched == m_ui->Label1 || watched == m_ui->lblCurrent)
            target = ColorTarget::Current;
        else
            return false;
        m_colorTarget = target;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
            pmnuColors->popup(mouse->globalPosition().toPoint());
        return true;
    }
    // The filter is installed on the whole application, so only key events aimed at widgets inside
    // this window are handled.
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Claiming the key in ShortcutOverride keeps it from the mnemonics of
        // the controls; the action runs on the KeyPress that follows.
        if (keyPreview(key, type == QEvent::KeyPress)) {
            event->accept();
            return true;
        }
    }
    return false;
}

bool TfrmMain::keyPreview(QKeyEvent *e, bool act)
{
    // Only Shift, Alt, Control and Meta are kept, so a keypad key with Alt still matches the Alt
    // cases.
    const Qt::KeyboardModifiers mods
        = e->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    // Esc with no modifier is claimed in both phases but acts only on KeyPress.
    if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (act)
            hideOrMinimize();
        return true;
    }
    if (mods != Qt::AltModifier)
        return false;
    // A disabled control still claims its key, but the focus does not move.
    auto focusIfEnabled = [act](QWidget *w) {
        if (act && w->isEnabled())
            w->setFocus(Qt::ShortcutFocusReason);
    };
    switch (e->key()) {
    case Qt::Key_1:
        focusIfEnabled(m_ui->cbUppdragsgivare);
        return true;
    case Qt::Key_2:
        focusIfEnabled(m_ui->cbProjekt);
        return true;
    case Qt::Key_3:
        // Alt+3 toggles the note only while the memo button is meant to be visible.
        if (act && m_logic.btnmemoVisible)
            noteToggle();
        return true;
    case Qt::Key_A:
        focusIfEnabled(m_ui->cbCurrentUser);
        return true;
    case Qt::Key_T:
        focusIfEnabled(m_ui->cbAutostart);
        return true;
    case Qt::Key_N:
        focusIfEnabled(m_ui->cbLoggaInMed);
        return true;
    case Qt::Key_V:
        focusIfEnabled(m_ui->cbShowHint);
        return true;
    case Qt::Key_L:
        focusIfEnabled(m_ui->cbHotKey);
        return true;
    default:
        // Any other Alt key passes on to the controls' own mnemonics.
        return false;
    }
}

void TfrmMain::message(const QString &text)
{
    const QString shown = messageText(text);
    if (m_remoteMessages) {
        // The caller is not at the screen's modal loop: the box must not block it.
        m_remoteMessages->append(shown);
        // The box is parented to the window only while the window is visible; otherwise it is
        // top-level. It deletes itself when closed.
        auto *box = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Horvo"), shown, QMessageBox::Ok, isVisible() ? this : nullptr);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
        return;
    }
    // Without a remote caller, the message goes through inform.
    inform(shown);
}

QString TfrmMain::messageText(const QString &text) const
{
    QString shown = text;
    // The refused start keeps its message and says what exactly is missing.
    if (text == Str(TextId::StartNotSet)) {
        const MainLogic &l = m_logic;
        // The user counts as chosen only with a list index above 0 and a number that parses. The
        // client and task need only a number that parses.
        const bool user = l.cbCurrentUser.index > 0 && Numbers::parseInt(l.CurrentUserNr).has_value();
        const QString missing = FirstStart::missingAtStart(user, Numbers::parseInt(l.CurrentClientNr).has_value(),
            Numbers::parseInt(l.CurrentTaskNr).has_value(), m_registers);
        if (!missing.isEmpty())
            shown += QLatin1String("\n\n") + missing;
    }
    return shown;
}

int TfrmMain::askPassword(int userNr)
{
    // The password dialog is made on first use from the maker. With no dialog, the answer is 0.
    if (!m_password && m_makePassword)
        m_password = m_makePassword();
    if (!m_password)
        return 0;
    return m_password->ask(userNr);
}

void TfrmMain::databaseMustBeUpdated()
{
    message(Str(TextId::DatabaseMustBeUpdated));
}
void TfrmMain::updateFailed()
{
    message(Str(TextId::DatabaseUpdateFailed));
}
