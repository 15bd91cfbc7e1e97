// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/Clock.h"
#include "common/windows/WindowDialogs.h"
#include "data/SchemaUpgrade.h"
#include "recording/FirstStart.h"
#include "recording/Language.h"
#include "recording/MainLogic.h"
#include "recording/MainUi.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

namespace Ui {
class TfrmMain;
}
class QAction;
class QColorDialog;
class QMenu;
class QPushButton;
class GlobalHotKey;
class TfrmAbout;
class TfrmMemo;
class TfrmPassword;
class TfrmShortcuts;
class TfrmShowPaused;
class TfrmStatus;

// The main window: a borderless strip with the period controls on the left and
// the settings panel on the right. It only wires controls to MainLogic and
// redraws them from it.
class TfrmMain : public QWidget, public WindowDialogs<MainUi>, public UpgradeMessages {
    Q_OBJECT
public:
    explicit TfrmMain(const Clock &clock, QWidget *parent = nullptr);
    ~TfrmMain() override;

    MainLogic &logic() { return m_logic; }
    Ui::TfrmMain *ui() { return m_ui.get(); }
    GlobalHotKey &hotKey() { return *m_hotKey; }
    void setPasswordPrompt(TfrmPassword *prompt) { m_password = prompt; }
    void setAboutBox(TfrmAbout *about);
    // The four companion windows; the hooks of MainUi reach them.
    void setCompanions(TfrmStatus *status, TfrmMemo *memo, TfrmShowPaused *paused, TfrmShortcuts *shortcuts);
    // Or made when first needed: the start shows the window sooner. The
    // companions' maker calls setCompanions.
    void setPasswordMaker(std::function<TfrmPassword *()> make) { m_makePassword = std::move(make); }
    void setAboutMaker(std::function<TfrmAbout *()> make);
    void setCompanionMaker(std::function<void()> make) { m_makeCompanions = std::move(make); }

    // The windows the settings menu opens. An entry stays disabled until its
    // window is given; the entries marked in the table need the connection.
    enum class MenuWindow { Users, Tasks, Clients, Database, Corrections, Reports, Sync };
    void setMenuWindow(MenuWindow which, std::function<void()> open);

    // The show-time initialisation, run at each showing; also the refresh the
    // editors ask for after their changes.
    void FormShow();

    // Narrow (200) or wide (387); see btnMoreClick.
    void setNarrow(bool tabStopsOff, bool captionToMore);
    void btnMoreClick();
    // The editors' refresh: FormShow, then wide again with the caption and tab
    // stops the window had before.
    void refreshAfterEdit();

    // The global hot key: narrows, then hides a visible window or shows a hidden one.
    void hotKeyMessage();
    // The minimise command (btnMinimize, or a minimise request of the desktop).
    void minimizeCommand();
    void trayDoubleClick();
    void trayRightClick();
    // Without a notification area a hidden window has no way back: minimising
    // then keeps a task-bar entry. Tests replace the check.
    void setTrayCheck(std::function<bool()> check) { m_trayAvailable = std::move(check); }
    // Runs a handler for a caller outside the window (the session bus): its
    // messages are shown without waiting for OK and answered as a list.
    QStringList runForRemote(const std::function<void()> &handler);

    // Menu handlers, also called by the shortcuts bar.
    void Rapporter1Click();
    void Databas1Click();
    void Status1Click();
    void Korrigera1Click();
    void Synkronisera1Click();
    void Genvgar1Click();
    void Visastatus1Click();
    void Engelska1Click();
    void Svenska1Click();
    void Om1Click();
    // Checks the entry of the language chosen at start.
    void setLanguageChecked(Language language);

    void Frg1Click();
    void btnSettingsClick();
    void cbAutostartClick();
    void endProgram();
    void cbShowHintClick();
    void cbHotKeyChange();

    enum class ColorTarget { None, Panel, Current };
    ColorTarget colorTarget() const { return m_colorTarget; }

    QMenu *pmnuSettings = nullptr;
    QMenu *pmnuTray = nullptr;
    QMenu *pmnuColors = nullptr;
    QMenu *pmnuPeriod = nullptr; // start/stop button's pop-up: discard
    // The settings menu's entries that show a state.
    QAction *m_statusEntry = nullptr;
    QAction *m_shortcutsEntry = nullptr;
    QAction *m_englishEntry = nullptr;
    QAction *m_swedishEntry = nullptr;
    QAction *m_aboutEntry = nullptr;
    bool m_trayMenuShown = false; // for the state file
    QColorDialog *cdColors = nullptr; // built by colorDialog() when first needed
    QColorDialog *colorDialog();
    // What the controls show now, so that a refresh touches only what changed.
    struct Shown {
        ListState cbCurrentUser, cbUppdragsgivare, cbProjekt, cbDefaultCom, cbDefaultProject;
        ButtonState btnStartStop, btnPause;
        bool buttonsKnown[2] = { false, false };
    } m_shown;

    // MainUi
    void message(const QString &text) override;
    // The text message() shows: a refused start also names what is missing.
    QString messageText(const QString &text) const;
    int askPassword(int userNr) override;
    bool statusVisible() const override;
    void statusShow() override;
    void statusClose() override;
    void statusSetText(const QString &text) override;
    void statusSetLabelVisible(bool on) override;
    bool statusLabelVisible() const override;
    void noteClose() override;
    void noteFlush() override;
    void noteToggle() override;
    void pausedRebuildIfVisible() override;
    bool shortcutsVisible() const override;
    void shortcutsShow() override;
    void shortcutsHide() override;
    bool pausedVisible() const override;
    void pausedHide() override;
    void pausedDock() override;
    // UpgradeMessages
    void databaseMustBeUpdated() override;
    void updateFailed() override;

    static constexpr int kNarrowWidth = 200;
    static constexpr int kWideWidth = 387;
    static constexpr int kHeight = 186;
    // The design sizes above and every control's place, scaled by the font.
    int narrowWidth() const;
    int wideWidth() const;
    double fontScale() const { return m_scale; }

    // The newcomer's line: shown while a register is empty; opens its editor.
    QPushButton *btnGuide = nullptr;
    FirstStart::Step guideStep() const { return m_guideStep; }
    void btnGuideClick();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The hint setting changed; the owner applies it to the other windows (ApplyShowHint).
    void showHintChanged(bool on);

private:
    void buildMenus();
    void syncFromLogic();
    void writeStateFile();
    void applyColors(int current, int panel, int back);
    void colorChosen(const QColor &color);
    void setTabStops(bool on);
    void placeFrameButtons(int exitLeft, int minimizeLeft);
    bool keyPreview(QKeyEvent *e, bool act);
    void openMenuWindow(MenuWindow which);
    void chooseLanguage(Language language);
    void scaleToFont();
    int scaled(int designLength) const;
    void updateGuide();
    void makeCompanions();

    std::unique_ptr<Ui::TfrmMain> m_ui;
    MainLogic m_logic;
    QTimer tmrKeepCurrent;
    GlobalHotKey *m_hotKey = nullptr;
    TfrmPassword *m_password = nullptr;
    TfrmAbout *m_about = nullptr;
    TfrmStatus *m_status = nullptr;
    TfrmMemo *m_memo = nullptr;
    TfrmShowPaused *m_paused = nullptr;
    TfrmShortcuts *m_shortcuts = nullptr;
    std::function<TfrmPassword *()> m_makePassword;
    std::function<TfrmAbout *()> m_makeAbout;
    std::function<void()> m_makeCompanions;
    std::map<MenuWindow, std::function<void()>> m_menuWindows;
    std::map<MenuWindow, QAction *> m_menuEntries;
    ColorTarget m_colorTarget = ColorTarget::None;
    std::function<bool()> m_trayAvailable;
    QStringList *m_remoteMessages = nullptr;
    // Minimised by the program itself until shown or activated again: Wayland
    // never reports a window as minimised.
    bool m_minimizedByUs = false;
    void bringBack();
    void hideOrMinimize();
    double m_scale = 1.0;
    FirstStart::Registers m_registers;
    FirstStart::Step m_guideStep = FirstStart::Step::None;
};
