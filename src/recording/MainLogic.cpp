// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without widgets: creation, the lists, the settings of the
// window, and the period shown (the window's side of the period engine).
#include "recording/MainLogic.h"
#include "recording/OpenPeriods.h"
#include "recording/PeriodTimes.h"

#include "common/Duration.h"
#include "common/EntryLabel.h"
#include "common/LogCategories.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "data/Query.h"
#include "data/RegisterLabels.h"
#include "data/Schema.h"
#include "data/Statements.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace {
// This is the text both clocks show when nothing has been counted.
const QString kZero = QStringLiteral("00:00:00");
} // namespace

MainLogic::MainLogic(MainUi &ui, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_clock(clock)
    , m_engine(dbMain, ui, clock)
{
    // Each list is reset to the none-chosen text; elsewhere an index of 0 or less counts as
    // nothing chosen.
    const QString none = Str(TextId::NoneChosen);
    cbCurrentUser.reset(none);
    cbUppdragsgivare.reset(none);
    cbProjekt.reset(none);
    cbDefaultCom.reset(none);
    cbDefaultProject.reset(none);
    // The default lists stay disabled until cbLoggaInMedClick() enables them from the stored
    // setting.
    cbDefaultCom.enabled = cbDefaultProject.enabled = false;
    // Tag 0 on both buttons means that no period is open and none is paused.
    btnStartStop = { 0, BtnImage::Start, Str(TextId::HintStart) };
    btnPause = { 0, BtnImage::PauseInactive, Str(TextId::HintPause) };
    lblCurrentUser = Str(TextId::NoneLabel);
    lblCurrent = lblTotal = kZero;
    Caption = Str(TextId::StatusInactive);
}

MainLogic::~MainLogic() = default;

DayTime MainLogic::now() const
{
    return DayCount::fromQDateTime(m_clock.now());
}

// Opens the settings key for writing; if that fails, the window gets neither colours nor a
// database.
bool MainLogic::FormCreate()
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Settings, true))
        return false;
    // A missing colour is written back with its default, so the store holds every colour after the
    // first start.
    auto colour = [&](const QString &name, int def) {
        std::optional<int> v = reg->ReadInteger(name);
        if (!v) {
            reg->WriteInteger(name, def);
            v = def;
        }
        return *v;
    };
    const int current = colour(Val::CurrentColor, SysColor::clWindowText);
    const int panel = colour(Val::pnlColor, SysColor::clBtnFace);
    const int back = colour(Val::bkColor, SysColor::clBtnFace);
    // The colours are sent before the connection is tried, so they apply even when the connection
    // fails.
    emit colorsLoaded(current, panel, back);

    dbMain.setDatabaseName(reg->ReadString(Val::dbPath));
    QString error;
    bool noSchema = false;
    // The second attempt gets past a share or server that was slow to answer.
    for (int attempt = 0; attempt < 2 && !dbMain.connected() && !noSchema; ++attempt) {
        try {
            dbMain.connect();
        } catch (const DbError &e) {
            error = e.message();
            noSchema = e.kind() == DbError::Kind::NoSchema;
        }
    }
    // A new, empty database (a fresh server database, typically) gets Horvo's
    // tables only when the user says so.
    if (noSchema
        && m_ui.askYesNo(Str(TextId::Confirm), error + QStringLiteral("\n\n") + tr("Vill du skapa tabellerna nu?"))) {
        try {
            Schema::CreateRegisterTables(dbMain);
            dbMain.connect();
        } catch (const DbError &e) {
            error = e.message();
        }
    }
    // Every path that ends without a connection reports here, with the last error appended when
    // there is one.
    if (!dbMain.connected()) {
        m_ui.message(Str(TextId::CouldNotConnect) + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error));
        return false;
    }
    return true;
}

// A connection that was lost (a server restart, a network that came back)
// is made again here, so the next action works without a restart of Horvo.
bool MainLogic::CheckConnection()
{
    // Without a database path there is nothing to connect to, and no attempt is made.
    if (dbMain.databaseName().isEmpty())
        return false;
    // A real query on the users table shows whether the connection works; the connected flag alone
    // can be stale after a server restart.
    const auto probe = [this] {
        auto q = NewQuery(dbMain);
        q->SetSQL(Sql::UsersCheck());
        q->Open();
    };
    const bool wasConnected = dbMain.connected();
    try {
        if (!wasConnected)
            dbMain.connect();
        probe();
        return true;
    } catch (const DbError &first) {
        qCWarning(lcData) << "database check failed, connecting again:" << first.message();
        try {
            // Disconnecting first makes the second connect start afresh rather than reuse a broken
            // handle.
            dbMain.disconnect();
            dbMain.connect();
            probe();
            return true;
        } catch (const DbError &e) {
            qCWarning(lcData) << "connecting again failed:" << e.message();
            if (wasConnected) // otherwise the caller says there is no connection
                m_ui.message(tr("Förbindelsen med databasen är bruten och kunde inte tas upp igen.\n%1\n\n"
                                "Försök igen när databasen går att nå; Horvo ansluter då av sig själv.")
                                 .arg(e.message()));
            return false;
        }
    }
}

// All five lists are reset before filling. The clients go into both client lists and the tasks
// into both task lists, so each pair has the same order, which FormShow() relies on. A DbError
// partway leaves the later lists holding only the none entry.
void MainLogic::LoadLists()
{
    const QString none = Str(TextId::NoneChosen);
    const auto fill = [&](const QStringList &labels, std::initializer_list<ListState *> lists) {
        for (ListState *l : lists)
            l->items << labels;
    };
    for (ListState *l : { &cbUppdragsgivare, &cbDefaultCom, &cbCurrentUser, &cbProjekt, &cbDefaultProject })
        l->reset(none);
    try {
        fill(RegisterLabels::clients(dbMain), { &cbUppdragsgivare, &cbDefaultCom });
        fill(RegisterLabels::users(dbMain), { &cbCurrentUser });
        fill(RegisterLabels::tasks(dbMain), { &cbProjekt, &cbDefaultProject });
    } catch (const DbError &e) {
        m_ui.message(e.message());
    }
    emit changed();
}

void MainLogic::FormShow()
{
    // The schema upgrade and the lists need a connection, but the stored window settings below are
    // restored either way.
    const bool connected = CheckConnection();
    if (connected) {
        if (m_upgradeMessages)
            RunSchemaUpgrade(dbMain, *m_upgradeMessages);
        LoadLists();
    }
    {
        auto reg = NewRegistry();
        if (reg->OpenKey(Keys::Settings, false)) {
            if (reg->ValueExists(Val::UserId)) {
                const QString id = reg->ReadString(Val::UserId);
                // The stored user is selected only when found in the list; CurrentUserNr takes the
                // stored number even when it is not there.
                const int i = EntryLabel::find(cbCurrentUser.items, id);
                if (i >= 0)
                    cbCurrentUser.index = i;
                CurrentUserNr = id;
            }
            // A stored 1 turns the setting on and any other number turns it off; a missing value
            // leaves the setting as it is.
            if (auto on = reg->ReadInteger(Val::DefaultOn))
                cbLoggaInMed = (*on == 1);
            if (reg->ValueExists(Val::DefaultCom)) {
                const int i = EntryLabel::find(cbDefaultCom.items, reg->ReadString(Val::DefaultCom));
                if (i >= 0)
                    cbDefaultCom.index = i;
            }
            if (reg->ValueExists(Val::DefaultProject)) {
                const int i = EntryLabel::find(cbDefaultProject.items, reg->ReadString(Val::DefaultProject));
                if (i >= 0)
                    cbDefaultProject.index = i;
            }
            // This brings the enabled state of the default lists in line with the setting and
            // writes the setting back.
            cbLoggaInMedClick();
        }
    }
    if (connected && cbLoggaInMed) {
        // Both pairs of lists were loaded in the same order.
        if (cbDefaultCom.index < cbUppdragsgivare.items.size())
            cbUppdragsgivare.index = cbDefaultCom.index;
        // selectClient() rebuilds cbProjekt for the chosen client, so the task index is set only
        // after it.
        selectClient();
        if (cbDefaultProject.index < cbProjekt.items.size())
            cbProjekt.index = cbDefaultProject.index;
        CurrentTaskNr = EntryLabel::numberText(cbProjekt.text());
    }
    // This looks up the open period of the chosen user and restores it.
    if (connected)
        cbCurrentUserChange();
    emit changed();
}

bool MainLogic::FormCloseQuery()
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, false))
        return true;
    const QStringList names = reg->GetValueNames();
    // Any value whose name holds the pause-start marker means a paused period, whatever its user.
    const bool paused = std::any_of(
        names.begin(), names.end(), [](const QString &n) { return n.contains(OpenPeriods::kPauseStart); });
    return !paused || m_ui.askYesNo(Str(TextId::Confirm), Str(TextId::QuitWithPaused));
}

void MainLogic::FormClose()
{
    timerRunning = false;
    m_ui.statusClose();
    dbMain.disconnect();
    emit changed();
}

void MainLogic::cbUppdragsgivareChange()
{
    // The tasks are rebuilt first; cbProjektChange() then updates the task number and runs the
    // user handler, which looks up the period for the new selection.
    selectClient();
    cbProjektChange();
}

// The client shown changed: its number, and the tasks offered with it.
void MainLogic::selectClient()
{
    CurrentClientNr = EntryLabel::numberText(cbUppdragsgivare.text());
    reloadTasks();
}

void MainLogic::reloadTasks()
{
    // The selection is kept by its label. Searching from the end of the list finds the same label
    // again after the reload.
    const QString kept = cbProjekt.text();
    const auto client = EntryLabel::number(cbUppdragsgivare.text());
    cbProjekt.reset(Str(TextId::NoneChosen));
    try {
        // With nothing chosen (index 0) no client number is passed, and RegisterLabels decides
        // which tasks that offers.
        cbProjekt.items << RegisterLabels::tasksForClient(dbMain, cbUppdragsgivare.index > 0 ? client : std::nullopt);
    } catch (const DbError &e) {
        m_ui.message(e.message());
    }
    const int i = cbProjekt.items.lastIndexOf(kept);
    // A label that is gone (-1), or one found only at the none entry, falls back to index 0.
    cbProjekt.index = i >= 1 ? i : 0;
}

void MainLogic::cbProjektChange()
{
    CurrentTaskNr = EntryLabel::numberText(cbProjekt.text());
    cbCurrentUserChange();
}

void MainLogic::cbLoggaInMedClick()
{
    // Both default lists follow the check box, and the value is written as 1 or 0 at once.
    cbDefaultCom.enabled = cbDefaultProject.enabled = cbLoggaInMed;
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(Val::DefaultOn, cbLoggaInMed ? 1 : 0);
    emit changed();
}

void MainLogic::cbDefaultComChange()
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::DefaultCom, EntryLabel::numberText(cbDefaultCom.text()));
}

void MainLogic::cbDefaultProjectChange()
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::DefaultProject, EntryLabel::numberText(cbDefaultProject.text()));
}

void MainLogic::setListsEnabled(bool on)
{
    cbUppdragsgivare.enabled = cbProjekt.enabled = on;
}

void MainLogic::JumpTo(const QString &clientLabel, const QString &taskLabel)
{
    // While a period runs the lists are disabled, so a jump cannot change the period shown.
    if (!cbUppdragsgivare.enabled)
        return;
    selectLabelOrAdd(cbUppdragsgivare, clientLabel);
    selectClient();
    selectLabelOrAdd(cbProjekt, taskLabel);
    cbProjektChange();
}

// Selects the entry equal to label, searching from the last entry. A label
// that is no longer in the list (a renamed or deleted entry of a period that
// is still open) is added, so that the period can be shown and stopped.
void MainLogic::selectLabelOrAdd(ListState &list, const QString &label)
{
    // An empty label that is not found is not added, and the index ends at -1, which means no
    // selection.
    int i = EntryLabel::findExact(list.items, label);
    if (i < 0 && !label.isEmpty()) {
        list.items.append(label);
        i = list.items.size() - 1;
    }
    list.index = i;
}

int MainLogic::HotKeyIndex(const QStringList &hotKeys)
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Settings, false) || !reg->ValueExists(Val::HotKey))
        return hotKeys.isEmpty() ? -1 : 0;
    // A stored key that is no longer offered gives -1.
    return hotKeys.lastIndexOf(reg->ReadString(Val::HotKey));
}

void MainLogic::cbHotKeyChange(const QString &text)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::HotKey, text);
}

bool MainLogic::ShowHintSetting()
{
    auto reg = NewRegistry();
    // Hints default to on, both when the store cannot be opened and when the value is missing.
    return !reg->OpenKey(Keys::Settings, false) || reg->ReadInteger(Val::ShowHint).value_or(1) != 0;
}

void MainLogic::cbShowHintClick(bool on)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(Val::ShowHint, on ? 1 : 0);
}

bool MainLogic::ShortcutsSetting()
{
    auto reg = NewRegistry();
    // Unlike hints, shortcuts default to off: only a stored 1 turns them on.
    return reg->OpenKey(Keys::Settings, false) && reg->ReadInteger(Val::Shortcuts).value_or(0) == 1;
}

void MainLogic::StoreShortcuts(bool on)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(Val::Shortcuts, on ? 1 : 0);
}

void MainLogic::StoreStatus(bool on)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(Val::Status, on ? 1 : 0);
}

void MainLogic::StoreLanguage(Language language)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::Language, Languages::settingText(language));
}

void MainLogic::StoreColor(const QString &name, int code)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(name, code);
}

void MainLogic::StorePosition(const QPoint &topLeft)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true)) {
        reg->WriteInteger(Val::PosX, topLeft.x());
        reg->WriteInteger(Val::PosY, topLeft.y());
    }
}

QPoint MainLogic::StoredPosition(const QPoint &current)
{
    // Each coordinate is replaced independently when stored; otherwise the current position stays.
    QPoint p = current;
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, false)) {
        if (auto x = reg->ReadInteger(Val::PosX))
            p.setX(*x);
        if (auto y = reg->ReadInteger(Val::PosY))
            p.setY(*y);
    }
    return p;
}

// --- the period shown: the window's side of the period engine ---

QString MainLogic::PeriodKey() const
{
    // While a period is shown its stored key wins over the lists, so changing the lists during a
    // pause does not change which period the buttons act on.
    if (!m_shownKey.isEmpty())
        return m_shownKey;
    // The key is the user, client and task labels joined with ";;", the form that AwayTexts and
    // restoreRunning() split again.
    return cbCurrentUser.text() + QStringLiteral(";;") + cbUppdragsgivare.text() + QStringLiteral(";;")
        + cbProjekt.text();
}

bool MainLogic::StatusWindowWanted()
{
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Settings, false) && reg->ReadInteger(Val::Status).value_or(0) == 1;
}

QString MainLogic::PasswordOf(int userNr)
{
    // Errors from the query reach the caller; passwordAccepted() catches DbError around this call.
    auto q = NewQuery(dbMain);
    q->SetSQL(Sql::UserPassword());
    q->ParamInteger(QStringLiteral("P1"), userNr);
    q->Open();
    return q->FieldText(QStringLiteral("psw"));
}

QString MainLogic::StatusText() const
{
    return StrArgs(TextId::StatusWorksOn, { lblCurrentUser, cbProjekt.text(), lblCurrent });
}

DayTime MainLogic::GetTodayTotal(const QString &userNr)
{
    return m_engine.todayTotal(userNr);
}

void MainLogic::setRunningButtons()
{
    // Tag 1 on start/stop marks an open period; pause Tag 0 means it is counting.
    btnStartStop = { 1, BtnImage::Stop, Str(TextId::HintStop) };
    btnPause = { 0, BtnImage::Pause, Str(TextId::HintPause) };
}

void MainLogic::btnStartStopClick()
{
    // The note is flushed before the connection check, so it is written even when the click then
    // fails.
    m_ui.noteFlush(); // the note typed so far goes with the period
    if (!CheckConnection()) {
        m_ui.message(Str(TextId::NoConnection));
        return;
    }
    if (btnStartStop.Tag == 0) {
        // Starting needs a chosen user and numbers that parse from all three choices.
        if (cbCurrentUser.index <= 0 || !Numbers::parseInt(CurrentUserNr) || !Numbers::parseInt(CurrentClientNr)
            || !Numbers::parseInt(CurrentTaskNr)) {
            m_ui.message(Str(TextId::StartNotSet));
            return;
        }
        // The start time is set before StartPeriod(), which hands it to the engine, and it is
        // cleared again when the engine refuses.
        StartTime = now();
        if (!StartPeriod()) {
            StartTime = 0;
            return;
        }
        setRunningButtons();
        // The day's total is read before the new period has counted anything, and the timer tick
        // right after shows the first figures.
        TodayTotal = GetTodayTotal(CurrentUserNr);
        PauseTotal = 0;
        timerRunning = true;
        Caption = Str(TextId::StatusActive);
        setListsEnabled(false);
        btnmemoVisible = true;
        if (StatusWindowWanted())
            m_ui.statusShow();
        tmrKeepCurrentTimer();
    } else {
        if (!SavePeriod()) {
            emit changed();
            return; // the period stays open; the engine has said why
        }
        endShownPeriod();
    }
    // The paused-periods view is rebuilt after both a start and a stop.
    m_ui.pausedRebuildIfVisible();
    emit changed();
}

// The controls of a window that shows no open period: buttons, caption,
// lists, note. The clocks are left to the caller.
void MainLogic::setIdleControls()
{
    // The timer is stopped, both buttons go back to Tag 0, the lists are enabled again, and the
    // note is cleared and closed.
    timerRunning = false;
    btnStartStop = { 0, BtnImage::Start, Str(TextId::HintStart) };
    btnPause = { 0, BtnImage::PauseInactive, Str(TextId::HintPause) };
    Caption = Str(TextId::StatusInactive);
    setListsEnabled(true);
    btnmemoVisible = false;
    lblCurrentVisible = lblTotalVisible = true;
    noteText.clear();
    m_ui.noteClose();
}

// The display after the period shown was saved: the clocks keep its last
// figures.
void MainLogic::endShownPeriod()
{
    // lblCurrent and lblTotal are not touched, so they keep the saved period's figures.
    setIdleControls();
    m_shownKey.clear();
    StartTime = TodayTotal = PauseTotal = 0;
}

bool MainLogic::DiscardPeriod()
{
    // There is nothing to discard without an open period.
    if (btnStartStop.Tag == 0)
        return false;
    const QString key = PeriodKey();
    const auto stored = m_engine.read(key);
    // When the stored values cannot be read, the question shows "?" for the start.
    const QString since = stored
        ? DayCount::dateText(stored->start) + QLatin1Char(' ') + DayCount::timeText(stored->start)
        : QStringLiteral("?");
    // No is the default: Enter must never throw recorded time away.
    if (!m_ui.askYesNo(Str(TextId::Confirm),
            tr("Tidsperioden för %1, %2, startad %3, tas bort utan att sparas. "
               "Den tid den har räknat går förlorad.\n\nVill du kassera tidsperioden?")
                .arg(cbUppdragsgivare.text(), cbProjekt.text(), since),
            MainUi::DefaultNo))
        return false;
    // If the engine refuses, the window stays as it was.
    if (!m_engine.discard(key, CurrentUserNr))
        return false;
    m_shownKey.clear();
    StartTime = PauseTotal = 0;
    setIdleDisplay(); // today's total without the discarded time
    m_ui.pausedRebuildIfVisible();
    emit changed();
    return true;
}

bool MainLogic::StartPeriod()
{
    // The price is looked up with the client number (0 when it does not parse) and the user and
    // task labels.
    const QString key = PeriodKey();
    const QString price
        = m_engine.priceOf(Numbers::parseInt(CurrentClientNr).value_or(0), cbCurrentUser.text(), cbProjekt.text());
    if (!m_engine.start(key, CurrentUserNr, StartTime, price))
        return false;
    // The key is fixed only once the engine has accepted the start.
    m_shownKey = key;
    return true;
}

void MainLogic::PausePeriod()
{
    // If the engine refuses, the buttons and the lists stay unchanged.
    if (!m_engine.pause(PeriodKey(), CurrentUserNr))
        return;
    btnPause = { 1, BtnImage::Pause, Str(TextId::HintResume) };
    // The lists are enabled during a pause while the key stays fixed in m_shownKey, so browsing
    // other choices does not change the paused period.
    setListsEnabled(true);
    Caption = Str(TextId::StatusPaused);
    btnmemoVisible = false;
    m_ui.noteClose();
}

bool MainLogic::ResumePeriod()
{
    // The engine returns the new pause total, or nothing when it refuses.
    const auto pauses = m_engine.resume(PeriodKey(), CurrentUserNr);
    if (!pauses)
        return false;
    // Only the tag and the hint go back; the image is already Pause.
    btnPause.Tag = 0;
    btnPause.hint = Str(TextId::HintPause);
    PauseTotal = *pauses;
    // The note is reloaded from the store because it was closed at the pause.
    noteText = m_engine.storedNote(PeriodKey());
    btnmemoVisible = true;
    Caption = Str(TextId::StatusActive);
    return true;
}

QString MainLogic::StoredNote() const
{
    return btnStartStop.Tag == 0 ? QString() : m_engine.storedNote(PeriodKey());
}

void MainLogic::btnPauseClick()
{
    if (btnStartStop.Tag == 0)
        return;
    m_ui.noteFlush();
    // Tag 1 means paused, so this click resumes; the lists are locked again only when the resume
    // succeeded.
    if (btnPause.Tag == 1) {
        if (ResumePeriod())
            setListsEnabled(false);
    } else {
        PausePeriod();
    }
    m_ui.pausedRebuildIfVisible();
    emit changed();
}

bool MainLogic::SavePeriod(std::optional<DayTime> at)
{
    // The numbers of the lists' labels: the period key's labels are names
    // that may hold anything.
    const int client = EntryLabel::number(cbUppdragsgivare.text(), 10).value_or(0);
    const int task = EntryLabel::number(cbProjekt.text(), 10).value_or(0);
    DayTime pause = 0;
    // The engine writes the stopping pause total through the pointer; with at empty the engine
    // chooses the end.
    switch (m_engine.stop(PeriodKey(), CurrentUserNr, client, task, at, &pause)) {
    case PeriodEngine::StopResult::Saved:
        // On success the engine's pause total replaces the window's own.
        PauseTotal = pause;
        if (m_ui.statusVisible())
            m_ui.statusClose();
        return true;
    case PeriodEngine::StopResult::Unreadable:
        // The values stay for a later look; the window goes idle instead of
        // offering the same failing stop again.
        m_shownKey.clear();
        setIdleDisplay();
        return false;
    case PeriodEngine::StopResult::Failed:
        // A failed stop leaves the display and the shown key as they were, and returns false
        // below.
        break;
    }
    return false;
}

// A start later than now: the clock was set back (or the value was edited).
// The user decides once per period whether it counts from now on.
void MainLogic::checkFutureStart()
{
    // The question comes only for an open period whose start is ahead of now and that was not
    // asked about before.
    const DayTime t = now();
    const QString key = PeriodKey();
    if (btnStartStop.Tag == 0 || DayCount::elapsedSeconds(StartTime, t) >= 0 || m_askedFuture == key)
        return;
    // The key is recorded before asking, so an answer of No is not asked again at the next tick.
    m_askedFuture = key;
    const QString startText = DayCount::dateText(StartTime) + QLatin1Char(' ') + DayCount::timeText(StartTime);
    const QString nowText = DayCount::dateText(t) + QLatin1Char(' ') + DayCount::timeText(t);
    if (!m_ui.askYesNo(Str(TextId::Confirm),
            tr("Tidsperioden startade %1, men datorns klocka visar nu %2. Klockan kan ha ställts om.\n\n"
               "Vill du att tidsperioden räknas från och med nu?\n\n"
               "Svarar du Nej behålls starttiden: tidsperioden står på 00:00:00 tills klockan når den, "
               "och den sparade perioden kan rättas i fönstret för korrigeringar.")
                .arg(startText, nowText)))
        return;
    // If the engine refuses, the start time is left as it was.
    if (!m_engine.restartFromNow(key))
        return;
    // The new start is taken from the store, and the pauses are dropped because counting begins
    // anew.
    if (const auto stored = m_engine.read(key))
        StartTime = stored->start;
    PauseTotal = 0;
}

void MainLogic::tmrKeepCurrentTimer()
{
    // Nothing is counted after FormClose() or before a period is open.
    if (!timerRunning)
        return;
    if (btnPause.Tag == 0) {
        checkFutureStart();
        lblCurrentVisible = lblTotalVisible = true;
        m_ui.statusSetLabelVisible(true);
        btnPause.image = BtnImage::Pause;
        // Worked time is the span less the pauses, never below zero. A start at 09:00, now 10:30
        // and 15 minutes of pause give 1 h 15 min; the total adds the day's earlier work.
        const DayTime worked = std::max(0.0, PeriodTimes::span(StartTime, now()) - PauseTotal);
        lblCurrent = FormatDuration(0, 0, worked, 0);
        lblTotal = FormatDuration(0, 0, worked + TodayTotal, 0);
        if (m_ui.statusVisible())
            m_ui.statusSetText(StatusText());
    } else {
        // While paused, each tick flips the visibility of the clocks and the status label, so they
        // blink.
        if (m_ui.statusVisible()) {
            m_ui.statusSetText(StatusText());
            m_ui.statusSetLabelVisible(!m_ui.statusLabelVisible());
        }
        lblCurrentVisible = !lblCurrentVisible;
        lblTotalVisible = !lblTotalVisible;
    }
    emit changed();
}

void MainLogic::RefreshTodayTotal()
{
    // Without a chosen user, a user number or a connection there is no total to read.
    if (cbCurrentUser.index <= 0 || CurrentUserNr.isEmpty() || !dbMain.connected())
        return;
    TodayTotal = GetTodayTotal(CurrentUserNr);
    // The idle window shows the day's total directly, and a counting period refreshes through a
    // tick.
    if (btnStartStop.Tag == 0)
        lblTotal = DayCount::timeText(TodayTotal);
    else if (btnPause.Tag == 0)
        tmrKeepCurrentTimer();
    // A paused period's frozen total follows at its resume.
    emit changed();
}

void MainLogic::NoteChanged(const QString &text)
{
    // The text is kept even without an open period, so the note field stays as typed.
    noteText = text;
    if (btnStartStop.Tag == 0)
        return; // no open period to keep it with
    // A successful write clears the warned flag, so a later failure warns again.
    if (m_engine.writeNote(PeriodKey(), text)) {
        m_noteWarned = false;
    } else if (!m_noteWarned) { // once, not at every key typed
        m_noteWarned = true;
        m_ui.message(tr("Anteckningen kunde inte sparas i inställningarna."));
    }
}

void MainLogic::setIdleDisplay()
{
    setIdleControls();
    lblCurrent = kZero;
    // The day's total is read again from the engine, so the figure reflects what is stored now.
    TodayTotal = GetTodayTotal(CurrentUserNr);
    lblTotal = DayCount::timeText(TodayTotal);
    m_ui.statusClose();
}

void MainLogic::restoreRunning(const QString &key, const PeriodEngine::Stored &stored)
{
    // A key that parses gives the labels directly. Otherwise the task is everything after the
    // second ";;", so a task label that itself holds ";;" stays whole.
    const auto parts = OpenPeriods::parseKey(key);
    const QStringList labels = key.split(QStringLiteral(";;"));
    selectLabelOrAdd(cbUppdragsgivare, parts ? parts->client : labels.value(1));
    selectClient();
    selectLabelOrAdd(cbProjekt, parts ? parts->task : labels.mid(2).join(QStringLiteral(";;")));
    // The task number is set directly; cbProjektChange() would run cbCurrentUserChange() again.
    CurrentTaskNr = EntryLabel::numberText(cbProjekt.text());
    m_shownKey = key;
    PauseTotal = stored.pauses;
    StartTime = stored.start;
    timerRunning = true;
    setRunningButtons();
    Caption = Str(TextId::StatusActive);
    setListsEnabled(false);
    // The day's total is read after the user is known, so the clocks show it at the first tick.
    TodayTotal = GetTodayTotal(CurrentUserNr);
    noteText = stored.note;
    btnmemoVisible = true;
    if (StatusWindowWanted())
        m_ui.statusShow();
    tmrKeepCurrentTimer();
}

void MainLogic::restorePaused(const QString &key, const PeriodEngine::Stored &stored)
{
    m_shownKey = key;
    StartTime = stored.start;
    // The pause total comes from the engine's foldPause() of the stored values, not from the
    // stored total alone.
    PauseTotal = m_engine.foldPause(key, stored);
    noteText = stored.note;
    // The clocks are computed once here, because while paused the timer tick only makes them
    // blink.
    const DayTime worked = std::max(0.0, PeriodTimes::span(StartTime, now()) - PauseTotal);
    lblCurrent = DayCount::timeText(worked);
    lblTotal = DayCount::timeText(worked + TodayTotal);
    btnPause = { 1, BtnImage::Pause, Str(TextId::HintResume) };
    btnStartStop = { 1, BtnImage::Stop, Str(TextId::HintStop) };
    Caption = Str(TextId::StatusPaused);
    btnmemoVisible = false;
    setListsEnabled(true);
    // The timer runs even while paused, so the clocks can blink.
    timerRunning = true;
    if (m_ui.statusVisible())
        m_ui.statusSetText(StatusText());
    if (StatusWindowWanted())
        m_ui.statusShow();
}

// True when the user may be chosen: no password, the right one, or the same
// user as before. A password that cannot be read refuses the user.
bool MainLogic::passwordAccepted(const QString &nr)
{
    const auto userNr = Numbers::parseInt(nr);
    // The same user as before, the none entry, or a number that does not parse is accepted without
    // any question.
    if (nr == CurrentUserNr || cbCurrentUser.index <= 0 || !userNr)
        return true;
    QString psw;
    try {
        psw = PasswordOf(*userNr);
    } catch (const DbError &e) {
        qCWarning(lcData) << "password of user" << *userNr << "not read:" << e.message();
        m_ui.message(
            tr("Användarens lösenord kunde inte läsas, så användaren kan inte väljas nu.\n%1").arg(e.message()));
        return false;
    }
    // Only an answer of 1 from the password dialog accepts the user; a user with an empty password
    // is not asked at all.
    if (!psw.isEmpty() && m_ui.askPassword(*userNr) != 1) {
        m_ui.message(Str(TextId::WrongPassword));
        return false;
    }
    return true;
}

void MainLogic::cbCurrentUserChange()
{
    m_ui.noteFlush(); // before the period shown changes
    if (!CheckConnection())
        return;
    const QString nr = EntryLabel::numberText(cbCurrentUser.text());
    // A refused user turns the selection to none and runs this handler again; the none entry is
    // always accepted, so there is only one nested call.
    if (!passwordAccepted(nr)) {
        cbCurrentUser.index = 0;
        cbCurrentUserChange();
        return;
    }
    // With the key cleared, PeriodKey() follows the lists until a period is restored below.
    m_shownKey.clear();
    if (cbCurrentUser.index <= 0) {
        setIdleControls();
        lblCurrentUser = Str(TextId::NoneLabel);
        lblCurrent = lblTotal = kZero;
        m_ui.statusClose();
        m_ui.pausedRebuildIfVisible();
        emit changed();
        return;
    }
    if (nr != CurrentUserNr) {
        // An unwritable store only loses the choice for the next start.
        auto reg = NewRegistry();
        // A failed write is only logged; the choice still holds for this run.
        if (!reg->OpenKey(Keys::Settings, true) || !reg->WriteString(Val::UserId, nr))
            qCWarning(lcSettings) << "chosen user not stored:" << reg->LastError();
        CurrentUserNr = nr;
    }
    // Pending stops are finished before the time store is read, so a period that is being stopped
    // is not restored as open.
    m_engine.finishPendingStops();
    auto time = NewRegistry();
    const bool timeOpen = time->OpenKey(Keys::Time, false);
    const QString active = timeOpen ? time->ReadString(OpenPeriods::activeName(CurrentUserNr)) : QString();
    // The active value is a period key followed by the start suffix; removing the suffix gives the
    // key, and only a value that ends with it counts as running.
    const QString activeKey = active.left(active.size() - OpenPeriods::kStart.size());
    const auto running = active.endsWith(OpenPeriods::kStart) ? m_engine.read(activeKey) : std::nullopt;
    if (running)
        restoreRunning(activeKey, *running);
    else
        setIdleDisplay();
    lblCurrentUser = cbCurrentUser.text();
    // Without a running period, a paused one is looked for by the numbers in the three labels,
    // with -1 for a label without a number.
    if (!running && timeOpen) {
        // The selection's paused period, found by the numbers in its labels.
        const QString key
            = OpenPeriods::findKey(time->GetValueNames(), EntryLabel::number(cbCurrentUser.text()).value_or(-1),
                EntryLabel::number(cbUppdragsgivare.text()).value_or(-1),
                EntryLabel::number(cbProjekt.text()).value_or(-1));
        // Only a stored period with a pause start is restored as paused.
        if (const auto paused = key.isEmpty() ? std::nullopt : m_engine.read(key); paused && paused->pauseStart)
            restorePaused(key, *paused);
    }
    // A period restored as open has its start checked against the clock at once.
    if (btnStartStop.Tag == 1)
        checkFutureStart();
    m_ui.pausedRebuildIfVisible();
    emit changed();
}

// The away-time answers (idle, sleep, a forgotten period). Both check the
// period shown as the buttons would, and change the store in one write, so a
// crash leaves the period as it was or as answered.
bool MainLogic::CountAsPause(DayTime from, DayTime to)
{
    // A pause can be added only while a period is open and counting, not while it is paused.
    if (btnStartStop.Tag != 1 || btnPause.Tag != 0) {
        m_ui.message(tr("Tiden kunde inte räknas som paus: ingen tidsperiod pågår."));
        return false;
    }
    const qint64 seconds = DayCount::elapsedSeconds(from, to);
    // The span must have a positive length, start no earlier than the period and end no later than
    // now. For a start at 09:00, now 12:00 and a span of 10:00 to 10:45, 2700 seconds are added.
    if (seconds <= 0 || DayCount::elapsedSeconds(StartTime, from) < 0 || DayCount::elapsedSeconds(to, now()) < 0) {
        m_ui.message(tr("Tiden kunde inte räknas som paus: den ligger inte inom den pågående tidsperioden."));
        return false;
    }
    // The engine returns the new pause total, which replaces the window's own.
    const auto pauses = m_engine.addPause(PeriodKey(), seconds);
    if (!pauses)
        return false;
    PauseTotal = *pauses;
    tmrKeepCurrentTimer();
    m_ui.pausedRebuildIfVisible();
    emit changed();
    return true;
}

bool MainLogic::StopAt(DayTime end)
{
    // The note is flushed first, so it is stored with the period that is being stopped.
    m_ui.noteFlush();
    if (!CheckConnection()) {
        m_ui.message(Str(TextId::NoConnection));
        return false;
    }
    if (btnStartStop.Tag != 1) {
        m_ui.message(tr("Tidsperioden kunde inte stoppas: ingen tidsperiod pågår."));
        return false;
    }
    // The end must lie between the start and now, both ends included.
    if (DayCount::elapsedSeconds(StartTime, end) < 0 || DayCount::elapsedSeconds(end, now()) < 0) {
        m_ui.message(tr("Tidsperioden kunde inte stoppas vid %1: tiden ligger utanför tidsperioden.")
                         .arg(DayCount::dateTimeText(end)));
        return false;
    }
    // If the save fails, the period stays open and shown, as with the stop button.
    if (!SavePeriod(end)) {
        emit changed();
        return false;
    }
    endShownPeriod();
    m_ui.pausedRebuildIfVisible();
    emit changed();
    return true;
}
