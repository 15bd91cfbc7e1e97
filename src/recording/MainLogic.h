// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/Clock.h"
#include "common/DayCount.h"
#include "data/Database.h"
#include "data/SchemaUpgrade.h"
#include "recording/Language.h"
#include "recording/MainUi.h"
#include "recording/OpenPeriods.h"
#include "recording/PeriodEngine.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <optional>

// A drop-down list as the logic sees it: entries, the selected one, enabled.
struct ListState {
    QStringList items;
    int index = -1;
    bool enabled = true;

    QString text() const { return index >= 0 && index < items.size() ? items.at(index) : QString(); }
    void reset(const QString &first)
    {
        items = QStringList { first };
        index = 0;
    }
};

// Images of the main window's image list, by index.
enum class BtnImage { Start = 0, Stop = 1, Pause = 2, PauseInactive = 3, Memo = 4 };

struct ButtonState {
    int Tag = 0;
    BtnImage image = BtnImage::Start;
    QString hint;
};

// The main window without widgets: its lists, buttons, clocks and caption, the
// database connection, the show-time initialisation and the period engine.
// The window (TfrmMain) forwards its control events here and redraws its
// controls from these fields whenever changed() is emitted.
//
// Running and paused periods live in the settings store's Time key, named by
// their period key "user label;;client label;;task label":
//   key;;-S start, key;;-C hourly price, key;;-PS start of the current pause,
//   key;;-P finished pauses, key;;-A note, Active<user nr> = key;;-S of the
//   user's running period.
class MainLogic : public QObject {
    Q_OBJECT
public:
    MainLogic(MainUi &ui, const Clock &clock, QObject *parent = nullptr);
    ~MainLogic() override;

    // --- controls ---
    ListState cbCurrentUser, cbUppdragsgivare, cbProjekt, cbDefaultCom, cbDefaultProject;
    ButtonState btnStartStop, btnPause;
    QString lblCurrentUser, lblCurrent, lblTotal, Caption;
    bool lblCurrentVisible = true, lblTotalVisible = true;
    bool btnmemoVisible = false;
    QString noteText; // the note field of the note window
    bool cbLoggaInMed = false;
    bool timerRunning = false; // tmrKeepCurrent

    // --- fields of the period shown ---
    DayTime StartTime = 0, TodayTotal = 0, PauseTotal = 0;
    QString CurrentUserNr, CurrentClientNr, CurrentTaskNr;

    TDatabase dbMain;

    // Creation: default colours written when missing, then the connection
    // (two attempts, then message 65187). False when not connected.
    bool FormCreate();
    // Show-time initialisation (the parts without widgets); also the refresh
    // the editors call after their changes.
    void FormShow();
    void LoadLists();
    bool CheckConnection();
    // False when the user cancels the close because of paused periods.
    bool FormCloseQuery();
    void FormClose();

    // Handlers of the controls.
    void cbCurrentUserChange();
    void cbUppdragsgivareChange();
    void cbProjektChange();
    void cbLoggaInMedClick();
    void cbDefaultComChange();
    void cbDefaultProjectChange();
    void btnStartStopClick();
    void btnPauseClick();
    void tmrKeepCurrentTimer();
    // Ends the running or paused period shown without saving it, after the
    // user confirmed. For a period started by mistake, or one that can no
    // longer be saved. True when it was discarded.
    bool DiscardPeriod();
    // Shows the paused period of the current user for these labels (the
    // paused-periods window's jump). Labels no longer in the lists (renamed or
    // deleted entries) are added, so such a period can still be shown and stopped.
    void JumpTo(const QString &clientLabel, const QString &taskLabel);
    // Today's saved total read again after saved periods were corrected.
    void RefreshTodayTotal();
    // The note of the period shown as stored; the note window opens with it.
    QString StoredNote() const;
    // The note window writes the note while it is typed.
    void NoteChanged(const QString &text);

    // The period key of the selection shown.
    QString PeriodKey() const;
    DayTime GetTodayTotal(const QString &userNr);
    bool StatusWindowWanted();
    // The stored (scrambled) password of a user; throws DbError.
    QString PasswordOf(int userNr);
    // The status window's text for the period shown.
    QString StatusText() const;

    void setUpgradeMessages(UpgradeMessages *m) { m_upgradeMessages = m; }

    // --- away time: answers to the idle, sleep and forgotten-timer question ---
    // Adds from..to to the finished pauses (";;-P") of the running period shown,
    // in one checked write. False, after a message, when no period runs, the
    // span is empty or lies outside the period, or the store cannot be written.
    bool CountAsPause(DayTime from, DayTime to);
    // The stop of the start/stop button with the given end instead of now.
    // False, after a message, when no period is open or end lies outside it.
    bool StopAt(DayTime end);

    // --- settings of the window, each written as soon as its control changes ---
    // The entry of hotKeys to select at a showing: F5 when HotKey is missing,
    // the entry equal to HotKey, or -1 (no selection) when none is equal.
    static int HotKeyIndex(const QStringList &hotKeys);
    // Writes HotKey; the caller registers the key.
    static void cbHotKeyChange(const QString &text);
    // ShowHint: true unless stored as 0.
    static bool ShowHintSetting();
    static void cbShowHintClick(bool on);
    static bool ShortcutsSetting();
    static void StoreShortcuts(bool on);
    static void StoreStatus(bool on);
    static void StoreLanguage(Language language);
    static void StoreColor(const QString &name, int code);
    static void StorePosition(const QPoint &topLeft);
    // PosX/PosY where stored, the other coordinate taken from current.
    static QPoint StoredPosition(const QPoint &current);

signals:
    void changed();
    // The main window's colours from the settings store (FormCreate).
    void colorsLoaded(int currentColor, int pnlColor, int bkColor);

private:
    bool StartPeriod();
    void PausePeriod();
    bool ResumePeriod();
    // The stop of the period shown, at now or at the given moment.
    bool SavePeriod(std::optional<DayTime> at = std::nullopt);
    void checkFutureStart();
    bool passwordAccepted(const QString &userNr);
    void setIdleDisplay();
    void endShownPeriod();
    void setIdleControls();
    void setRunningButtons();
    void restoreRunning(const QString &key, const PeriodEngine::Stored &stored);
    void restorePaused(const QString &key, const PeriodEngine::Stored &stored);
    void reloadTasks();
    void selectClient();
    void selectLabelOrAdd(ListState &list, const QString &label);
    void setListsEnabled(bool on);
    DayTime now() const;

    MainUi &m_ui;
    const Clock &m_clock;
    UpgradeMessages *m_upgradeMessages = nullptr;
    PeriodEngine m_engine;
    // The key of the open period shown, as stored: it holds the labels the
    // period was started with, which may no longer be those of the lists.
    // Empty when the selection is idle.
    QString m_shownKey;
    QString m_askedFuture; // the period whose future start was asked about
    bool m_noteWarned = false;
};
