// The period engine: start, pause, resume and stop of the period shown, its
// registry state, today's total, the display tick and the user change that
// restores a running or paused period.
#include "recording/MainLogic.h"
#include "recording/OpenPeriods.h"

#include "common/Duration.h"
#include "common/EntryLabel.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Statements.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace {
const QString kZero = QStringLiteral("00:00:00");
const QString &S = OpenPeriods::kStart;
const QString &C = OpenPeriods::kPrice;
const QString &PS = OpenPeriods::kPauseStart;
const QString &P = OpenPeriods::kPauses;
const QString &A = OpenPeriods::kNote;

using OpenPeriods::activeName;

std::optional<DayTime> readTime(TRegistry &reg, const QString &name)
{
    if (!reg.ValueExists(name))
        return std::nullopt;
    return DayCount::parseDateTimeText(reg.ReadString(name));
}

// The store changes that remove a period's state: its five values, and the
// user's Active value when it points at this period.
QList<std::pair<QString, std::optional<QString>>> stateRemoval(TRegistry &reg, const QString &key, const QString &userNr)
{
    QList<std::pair<QString, std::optional<QString>>> gone;
    for (const QString &suffix : {S, C, PS, P, A})
        gone.append({key + suffix, std::nullopt});
    const QString active = activeName(userNr);
    if (reg.ReadString(active) == key + S)
        gone.append({active, std::nullopt});
    return gone;
}
} // namespace

QString MainLogic::PeriodKey() const
{
    if (!m_restoredKey.isEmpty())
        return m_restoredKey;
    return cbCurrentUser.text() + QStringLiteral(";;") + cbUppdragsgivare.text() + QStringLiteral(";;") + cbProjekt.text();
}

bool MainLogic::StatusWindowWanted()
{
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Settings, false) && reg->ReadInteger(Val::Status).value_or(0) == 1;
}

QString MainLogic::PasswordOf(int userNr)
{
    auto q = NewQuery(dbMain);
    q->SetSQL(Sql::UserPassword());
    q->ParamInteger(QStringLiteral("P1"), userNr);
    q->Open();
    return q->FieldText(QStringLiteral("psw"));
}

QString MainLogic::StatusText() const
{
    return StrArgs(65123, {lblCurrentUser, cbProjekt.text(), lblCurrent});
}

DayTime MainLogic::GetTodayTotal(const QString &userNr)
{
    const auto table = PeriodTable::fromText(userNr);
    if (!table)
        return 0;
    try {
        auto q = NewQuery(dbMain);
        q->SetSQL(Sql::PeriodTodayTotals(*table));
        q->ParamDate(QStringLiteral("P1"), DayCount::dateOnly(now()));
        q->ParamBool(QStringLiteral("P2"), false);
        q->Open();
        double sum = 0;
        for (q->First(); !q->Eof(); q->Next())
            sum += q->FieldFloat(QStringLiteral("TotalTid"));
        return sum;
    } catch (const DbError &) {
        return 0; // a user without a period table has no saved time today
    }
}

void MainLogic::setRunningButtons()
{
    btnStartStop = {1, BtnImage::Stop, Str(65120)};
    btnPause = {0, BtnImage::Pause, Str(65121)};
}

void MainLogic::btnStartStopClick()
{
    if (!CheckConnection()) {
        m_ui.message(Str(65192));
        return;
    }
    if (btnStartStop.Tag == 0) {
        if (cbCurrentUser.index <= 0 || !Numbers::parseInt(CurrentUserNr) || !Numbers::parseInt(CurrentClientNr)
            || !Numbers::parseInt(CurrentTaskNr)) {
            m_ui.message(Str(65193));
            return;
        }
        StartTime = now();
        if (!StartPeriod()) {
            StartTime = 0;
            return;
        }
        setRunningButtons();
        TodayTotal = GetTodayTotal(CurrentUserNr);
        PauseTotal = 0;
        timerRunning = true;
        Caption = Str(65127);
        setListsEnabled(false);
        btnmemoVisible = true;
        if (StatusWindowWanted())
            m_ui.statusShow();
        tmrKeepCurrentTimer();
    } else {
        if (!SavePeriod()) {
            emit changed();
            return; // the period stays open; SavePeriod has said why
        }
        endShownPeriod();
    }
    m_ui.pausedRebuildIfVisible();
    emit changed();
}

// The controls of a window that shows no open period: buttons, caption,
// lists, note. The clocks are left to the caller.
void MainLogic::setIdleControls()
{
    timerRunning = false;
    btnStartStop = {0, BtnImage::Start, Str(65151)};
    btnPause = {0, BtnImage::PauseInactive, Str(65121)};
    Caption = Str(65128);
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
    setIdleControls();
    m_restoredKey.clear();
    StartTime = TodayTotal = PauseTotal = 0;
}

bool MainLogic::DiscardPeriod()
{
    if (btnStartStop.Tag == 0)
        return false;
    const QString key = PeriodKey();
    const QStringList labels = key.split(QStringLiteral(";;"));
    auto reg = NewRegistry();
    const auto start = reg->OpenKey(Keys::Time, true) ? readTime(*reg, key + S) : std::nullopt;
    const QString since = start ? DayCount::dateText(*start) + QLatin1Char(' ') + DayCount::timeText(*start) : QStringLiteral("?");
    if (!m_ui.askYesNo(Str(65153), tr("Tidsperioden för %1, %2, startad %3, tas bort utan att sparas. "
                                      "Den tid den har räknat går förlorad.\n\nVill du kassera tidsperioden?")
                                       .arg(labels.value(1), labels.value(2), since)))
        return false;
    if (!reg->WriteStrings(stateRemoval(*reg, key, CurrentUserNr))) {
        m_ui.message(tr("Tidsperioden kunde inte tas bort ur inställningarna.\n%1").arg(reg->LastError()));
        return false;
    }
    m_restoredKey.clear();
    StartTime = PauseTotal = 0;
    setIdleDisplay(); // today's total without the discarded time
    m_ui.pausedRebuildIfVisible();
    emit changed();
    return true;
}

QString MainLogic::PriceOfSelection()
{
    try {
        const int client = Numbers::parseInt(CurrentClientNr).value_or(0);
        auto q = NewQuery(dbMain);
        q->SetSQL(Sql::ClientBillingType());
        q->ParamInteger(QStringLiteral("P1"), client);
        q->Open();
        const int type = q->Eof() ? 0 : q->FieldInt(QStringLiteral("Debiteringstyp"));
        if (type != 0 && type != 1)
            return QStringLiteral("0");
        auto p = NewQuery(dbMain);
        p->SetSQL(Sql::PriceForPeriod());
        p->ParamInteger(QStringLiteral("P1"), client);
        p->ParamInteger(QStringLiteral("P2"), type);
        p->ParamText(QStringLiteral("P3"), type == 0 ? cbCurrentUser.text() : cbProjekt.text());
        p->Open();
        const QString price = p->Eof() ? QString() : p->FieldText(QStringLiteral("TimKostnad"));
        return price.isEmpty() ? QStringLiteral("0") : price;
    } catch (const DbError &) {
        return QStringLiteral("0"); // no price could be read: the period is recorded at 0
    }
}

// Start, Active value and price are written together: a period is either
// fully started or not at all, whenever the program may die.
bool MainLogic::StartPeriod()
{
    const QString key = PeriodKey();
    const QString price = PriceOfSelection();
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Time, true)
        && reg->WriteStrings({{key + S, DayCount::dateTimeText(StartTime)},
                              {activeName(CurrentUserNr), key + S},
                              {key + C, price}}))
        return true;
    m_ui.message(tr("Tidsperioden kunde inte startas: den gick inte att spara i inställningarna.\n%1").arg(reg->LastError()));
    return false;
}

void MainLogic::PausePeriod()
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, true) || !reg->WriteString(PeriodKey() + PS, DayCount::dateTimeText(now()))) {
        m_ui.message(tr("Pausen kunde inte sparas i inställningarna; tidsperioden fortsätter.\n%1").arg(reg->LastError()));
        return;
    }
    if (reg->ValueExists(activeName(CurrentUserNr)))
        reg->DeleteValue(activeName(CurrentUserNr));
    btnPause = {1, BtnImage::Pause, Str(65122)};
    setListsEnabled(true);
    Caption = Str(65129);
    btnmemoVisible = false;
    m_ui.noteClose();
}

void MainLogic::ResumePeriod()
{
    btnPause.Tag = 0;
    btnPause.hint = Str(65121);
    const QString key = PeriodKey();
    auto reg = NewRegistry();
    reg->OpenKey(Keys::Time, true);
    const DayTime t = now();
    const DayTime pauseStart = readTime(*reg, key + PS).value_or(t);
    const DayTime old = readTime(*reg, key + P).value_or(0);
    const DayTime total = old + DayCount::fromSeconds(double(DayCount::elapsedSeconds(pauseStart, t)));
    // The finished pause and the end of the pause change together, so a crash
    // can never count the same pause twice.
    reg->WriteStrings({{key + P, DayCount::dateTimeText(total)},
                       {key + PS, std::nullopt},
                       {activeName(CurrentUserNr), key + S}});
    PauseTotal = readTime(*reg, key + P).value_or(total);
    noteText = reg->ReadString(key + A);
    btnmemoVisible = true;
    Caption = Str(65127);
}

QString MainLogic::StoredNote() const
{
    if (btnStartStop.Tag == 0)
        return QString();
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Time, false) ? reg->ReadString(PeriodKey() + A) : QString();
}

void MainLogic::btnPauseClick()
{
    if (btnStartStop.Tag == 0)
        return;
    if (btnPause.Tag == 1) {
        ResumePeriod();
        setListsEnabled(false);
    } else {
        PausePeriod();
    }
    m_ui.pausedRebuildIfVisible();
    emit changed();
}

// Saves the period shown. The row goes into the database first; the registry
// state is removed only after that succeeded, so a stopped period is always in
// one of the two places. A stop repeated after a crash between the two steps
// finds its row and does not insert it again.
bool MainLogic::SavePeriod(std::optional<DayTime> endAt)
{
    const QString key = PeriodKey();
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, true))
        return false;
    const auto start = readTime(*reg, key + S);
    const auto table = PeriodTable::fromText(CurrentUserNr);
    if (!start || !table) {
        // Nothing is saved and its values stay for a later look; the window
        // goes idle instead of offering the same failing stop again.
        m_ui.message(tr("Tidsperioden kunde inte läsas från inställningarna och har inte sparats."));
        m_restoredKey.clear();
        setIdleDisplay();
        return false;
    }
    const QString note = reg->ReadString(key + A);
    const double price = Numbers::parse(reg->ReadString(key + C)).value_or(0.0);
    const QStringList labels = key.split(QStringLiteral(";;"));
    const int client = EntryLabel::number(labels.value(1), 10).value_or(0);
    const int task = EntryLabel::number(labels.value(2), 10).value_or(0);

    const DayTime t = endAt.value_or(now());
    DayTime pause = readTime(*reg, key + P).value_or(0);
    if (const auto pauseStart = readTime(*reg, key + PS))
        pause += DayCount::fromSeconds(double(std::max<qint64>(0, DayCount::elapsedSeconds(*pauseStart, t))));

    // The end is the stop's date, hour and minute with the start's second, so
    // that the period counts the whole clock minutes passed.
    const QTime st = DayCount::toTime(*start), nt = DayCount::toTime(t);
    DayTime end = DayCount::dateOnly(t) + DayCount::fromSeconds(nt.hour() * 3600 + nt.minute() * 60 + st.second());
    // Whole clock minutes less the pause: a short period with a pause would
    // come out below zero, and worked time is never negative.
    const DayTime worked = std::max(0.0, DayCount::fromSeconds(double(DayCount::elapsedSeconds(*start, end))) - pause);

    try {
        auto find = NewQuery(dbMain);
        find->SetSQL(Sql::PeriodFindSaved(*table));
        find->ParamDateTime(QStringLiteral("P1"), *start);
        find->ParamInteger(QStringLiteral("P2"), client);
        find->ParamInteger(QStringLiteral("P3"), task);
        find->Open();
        if (find->Eof()) {
            auto q = NewQuery(dbMain);
            q->SetSQL(Sql::PeriodInsert(*table));
            q->ParamDateTime(QStringLiteral("P1"), *start);
            q->ParamInteger(QStringLiteral("P2"), client);
            q->ParamInteger(QStringLiteral("P3"), task);
            q->ParamDateTime(QStringLiteral("P4"), end);
            q->ParamBool(QStringLiteral("P5"), false);
            q->ParamDateTime(QStringLiteral("P6"), worked);
            q->ParamText(QStringLiteral("P7"), note);
            q->ParamFloat(QStringLiteral("P8"), price);
            q->ParamDateTime(QStringLiteral("P9"), pause);
            q->ExecSQL();
        }
    } catch (const DbError &e) {
        m_ui.message(tr("Tidsperioden kunde inte sparas i databasen. Den är fortfarande öppen; försök att stoppa den igen.\n%1")
                         .arg(e.message()));
        return false;
    }

    reg->WriteStrings(stateRemoval(*reg, key, CurrentUserNr));
    PauseTotal = pause;
    if (m_ui.statusVisible())
        m_ui.statusClose();
    return true;
}

void MainLogic::tmrKeepCurrentTimer()
{
    if (!timerRunning)
        return;
    if (btnPause.Tag == 0) {
        lblCurrentVisible = lblTotalVisible = true;
        m_ui.statusSetLabelVisible(true);
        btnPause.image = BtnImage::Pause;
        const DayTime worked = DayCount::fromSeconds(double(DayCount::elapsedSeconds(StartTime, now())));
        lblCurrent = FormatDuration(0, 0, worked, PauseTotal);
        lblTotal = FormatDuration(0, 0, worked + TodayTotal, PauseTotal);
        if (m_ui.statusVisible())
            m_ui.statusSetText(StatusText());
    } else {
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
    if (cbCurrentUser.index <= 0 || CurrentUserNr.isEmpty() || !dbMain.connected())
        return;
    TodayTotal = GetTodayTotal(CurrentUserNr);
    if (btnStartStop.Tag == 0)
        lblTotal = DayCount::timeText(TodayTotal);
    else if (btnPause.Tag == 0)
        tmrKeepCurrentTimer();
    // A paused period's frozen total follows at its resume.
    emit changed();
}

void MainLogic::NoteChanged(const QString &text)
{
    noteText = text;
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Time, false))
        reg->WriteString(PeriodKey() + A, text);
}

void MainLogic::setIdleDisplay()
{
    setIdleControls();
    lblCurrent = kZero;
    TodayTotal = GetTodayTotal(CurrentUserNr);
    lblTotal = DayCount::timeText(TodayTotal);
    m_ui.statusClose();
}

void MainLogic::restoreRunning(const QString &activeValue)
{
    // activeValue is "user;;client;;task;;-S".
    const QString key = activeValue.left(activeValue.size() - S.size());
    const QStringList labels = key.split(QStringLiteral(";;"));
    selectLabelOrAdd(cbUppdragsgivare, labels.value(1));
    selectClient();
    selectLabelOrAdd(cbProjekt, labels.mid(2).join(QStringLiteral(";;")));
    CurrentTaskNr = EntryLabel::numberText(cbProjekt.text());
    m_restoredKey = key;

    auto reg = NewRegistry();
    reg->OpenKey(Keys::Time, false);
    PauseTotal = readTime(*reg, key + P).value_or(0);
    StartTime = readTime(*reg, key + S).value_or(now());
    timerRunning = true;
    setRunningButtons();
    Caption = Str(65127);
    setListsEnabled(false);
    TodayTotal = GetTodayTotal(CurrentUserNr);
    noteText = reg->ReadString(key + A);
    btnmemoVisible = true;
    if (StatusWindowWanted())
        m_ui.statusShow();
    tmrKeepCurrentTimer();
}

void MainLogic::restorePaused()
{
    const QString key = PeriodKey();
    auto reg = NewRegistry();
    reg->OpenKey(Keys::Time, true);
    // Fold the pause so far into the finished pauses and start a new pause
    // now; the Active value is not touched, the period stays paused.
    const DayTime t = now();
    if (const auto pauseStart = readTime(*reg, key + PS)) {
        const DayTime total = readTime(*reg, key + P).value_or(0)
            + DayCount::fromSeconds(double(DayCount::elapsedSeconds(*pauseStart, t)));
        reg->WriteStrings({{key + P, DayCount::dateTimeText(total)}, {key + PS, DayCount::dateTimeText(t)}});
    }
    PauseTotal = readTime(*reg, key + P).value_or(0);
    noteText = reg->ReadString(key + A);
    if (const auto start = readTime(*reg, key + S))
        StartTime = *start;
    const DayTime worked = DayCount::fromSeconds(double(DayCount::elapsedSeconds(StartTime, t))) - PauseTotal;
    lblCurrent = DayCount::timeText(worked);
    lblTotal = DayCount::timeText(worked + TodayTotal);
    btnPause = {1, BtnImage::Pause, Str(65122)};
    btnStartStop = {1, BtnImage::Stop, Str(65120)};
    Caption = Str(65129);
    btnmemoVisible = false;
    setListsEnabled(true);
    timerRunning = true;
    if (m_ui.statusVisible())
        m_ui.statusSetText(StatusText());
    if (StatusWindowWanted())
        m_ui.statusShow();
}

void MainLogic::cbCurrentUserChange()
{
    if (!CheckConnection())
        return;
    const QString nr = EntryLabel::numberText(cbCurrentUser.text());
    if (nr != CurrentUserNr && cbCurrentUser.index > 0) {
        if (const auto userNr = Numbers::parseInt(nr)) {
            QString psw;
            try {
                psw = PasswordOf(*userNr);
            } catch (const DbError &) {
            }
            if (!psw.isEmpty() && m_ui.askPassword(*userNr) != 1) {
                m_ui.message(Str(65142));
                cbCurrentUser.index = 0;
                cbCurrentUserChange();
                return;
            }
        }
    }
    m_restoredKey.clear();
    if (cbCurrentUser.index <= 0) {
        setIdleControls();
        lblCurrentUser = Str(65131);
        lblCurrent = lblTotal = kZero;
        m_ui.statusClose();
        m_ui.pausedRebuildIfVisible();
        emit changed();
        return;
    }
    if (nr != CurrentUserNr) {
        // An unwritable store only loses the choice for the next start.
        auto reg = NewRegistry();
        if (reg->OpenKey(Keys::Settings, true))
            reg->WriteString(Val::UserId, nr);
        CurrentUserNr = nr;
    }
    auto time = NewRegistry();
    const bool timeOpen = time->OpenKey(Keys::Time, false);
    const QString active = timeOpen ? time->ReadString(activeName(CurrentUserNr)) : QString();
    if (active.endsWith(S) && active.count(QStringLiteral(";;")) >= 3)
        restoreRunning(active);
    else
        setIdleDisplay();
    lblCurrentUser = cbCurrentUser.text();
    if (m_restoredKey.isEmpty() && timeOpen && time->ValueExists(PeriodKey() + PS))
        restorePaused();
    m_ui.pausedRebuildIfVisible();
    emit changed();
}

// The away-time answers. Both check the period shown as the buttons would, and
// change the store in one write, so a crash leaves the period as it was or as
// answered.
bool MainLogic::CountAsPause(DayTime from, DayTime to)
{
    if (btnStartStop.Tag != 1 || btnPause.Tag != 0) {
        m_ui.message(tr("Tiden kunde inte räknas som paus: ingen tidsperiod pågår."));
        return false;
    }
    const qint64 seconds = DayCount::elapsedSeconds(from, to);
    if (seconds <= 0 || DayCount::elapsedSeconds(StartTime, from) < 0 || DayCount::elapsedSeconds(to, now()) < 0) {
        m_ui.message(tr("Tiden kunde inte räknas som paus: den ligger inte inom den pågående tidsperioden."));
        return false;
    }
    const QString key = PeriodKey();
    auto reg = NewRegistry();
    const DayTime total = (reg->OpenKey(Keys::Time, true) ? readTime(*reg, key + P).value_or(0) : 0)
        + DayCount::fromSeconds(double(seconds));
    if (!reg->WriteString(key + P, DayCount::dateTimeText(total))) {
        m_ui.message(tr("Pausen kunde inte sparas i inställningarna; tidsperioden är oförändrad.\n%1").arg(reg->LastError()));
        return false;
    }
    PauseTotal = readTime(*reg, key + P).value_or(total);
    tmrKeepCurrentTimer();
    m_ui.pausedRebuildIfVisible();
    emit changed();
    return true;
}

bool MainLogic::StopAt(DayTime end)
{
    if (!CheckConnection()) {
        m_ui.message(Str(65192));
        return false;
    }
    if (btnStartStop.Tag != 1) {
        m_ui.message(tr("Tidsperioden kunde inte stoppas: ingen tidsperiod pågår."));
        return false;
    }
    if (DayCount::elapsedSeconds(StartTime, end) < 0 || DayCount::elapsedSeconds(end, now()) < 0) {
        m_ui.message(tr("Tidsperioden kunde inte stoppas vid %1: tiden ligger utanför tidsperioden.")
                         .arg(DayCount::dateTimeText(end)));
        return false;
    }
    if (!SavePeriod(end)) {
        emit changed();
        return false;
    }
    endShownPeriod();
    m_ui.pausedRebuildIfVisible();
    emit changed();
    return true;
}
