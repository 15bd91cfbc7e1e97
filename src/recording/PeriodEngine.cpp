// The period engine: start, pause, resume and stop of the period shown, its
// registry state, today's total, the display tick and the user change that
// restores a running or paused period.
#include "recording/MainLogic.h"
#include "recording/OpenPeriods.h"
#include "recording/PeriodTimes.h"

#include "common/Duration.h"
#include "common/EntryLabel.h"
#include "common/Log.h"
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
const QString &E = OpenPeriods::kStopMark;

using OpenPeriods::activeName;
using OpenPeriods::StopMark;
using PeriodTimes::span;

std::optional<DayTime> readTime(TRegistry &reg, const QString &name)
{
    if (!reg.ValueExists(name))
        return std::nullopt;
    return DayCount::parseDateTimeText(reg.ReadString(name));
}

// A start before day zero is no time a clock could have written: it reads as
// unreadable, like a text that is no date at all.
std::optional<DayTime> readStart(TRegistry &reg, const QString &key)
{
    const auto t = readTime(reg, key + S);
    return t && *t >= 0 ? t : std::nullopt;
}

// The store changes that remove a period's state: its values, and the
// user's Active value when it points at this period.
QList<std::pair<QString, std::optional<QString>>> stateRemoval(TRegistry &reg, const QString &key, const QString &userNr)
{
    QList<std::pair<QString, std::optional<QString>>> gone;
    for (const QString &suffix : {S, C, PS, P, A, E})
        gone.append({key + suffix, std::nullopt});
    const QString active = activeName(userNr);
    if (reg.ReadString(active) == key + S)
        gone.append({active, std::nullopt});
    return gone;
}
} // namespace



QString MainLogic::PeriodKey() const
{
    if (!m_shownKey.isEmpty())
        return m_shownKey;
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
    } catch (const DbError &e) {
        qCInfo(lcRecording) << "today's total of user" << userNr << "not read:" << e.message();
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
    m_shownKey.clear();
    StartTime = TodayTotal = PauseTotal = 0;
}

bool MainLogic::DiscardPeriod()
{
    if (btnStartStop.Tag == 0)
        return false;
    const QString key = PeriodKey();
    auto reg = NewRegistry();
    const auto start = reg->OpenKey(Keys::Time, true) ? readTime(*reg, key + S) : std::nullopt;
    const QString since = start ? DayCount::dateText(*start) + QLatin1Char(' ') + DayCount::timeText(*start) : QStringLiteral("?");
    // No is the default: Enter must never throw recorded time away.
    if (!m_ui.askYesNo(Str(65153),
                       tr("Tidsperioden för %1, %2, startad %3, tas bort utan att sparas. "
                          "Den tid den har räknat går förlorad.\n\nVill du kassera tidsperioden?")
                           .arg(cbUppdragsgivare.text(), cbProjekt.text(), since),
                       MainUi::DefaultNo))
        return false;
    if (!reg->WriteStrings(stateRemoval(*reg, key, CurrentUserNr))) {
        qCWarning(lcSettings) << "discard of" << key << "not stored:" << reg->LastError();
        m_ui.message(tr("Tidsperioden kunde inte tas bort ur inställningarna.\n%1").arg(reg->LastError()));
        return false;
    }
    m_shownKey.clear();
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
    } catch (const DbError &e) {
        qCWarning(lcRecording) << "price of client" << CurrentClientNr << "not read:" << e.message();
        return QStringLiteral("0"); // no price could be read: the period is recorded at 0
    }
}

// Start, Active value and price are written together: a period is either
// fully started or not at all, whenever the program may die. Values left by
// an earlier period of the same selection (its pause, its note) go in the
// same change, so a new period never inherits them.
bool MainLogic::StartPeriod()
{
    const QString key = PeriodKey();
    const QString price = PriceOfSelection();
    auto reg = NewRegistry();
    const bool open = reg->OpenKey(Keys::Time, true);
    if (open && reg->ValueExists(key + E)) {
        // An earlier stop of this selection is not finished yet.
        m_ui.message(tr("Den förra tidsperioden med samma användare, uppdragsgivare och arbetsuppgift är ännu inte "
                        "färdigsparad. Försök igen när databasen och inställningarna går att skriva."));
        return false;
    }
    if (open
        && reg->WriteStrings({{key + PS, std::nullopt},
                              {key + P, std::nullopt},
                              {key + A, std::nullopt},
                              {key + S, DayCount::dateTimeText(StartTime)},
                              {activeName(CurrentUserNr), key + S},
                              {key + C, price}})) {
        m_shownKey = key;
        return true;
    }
    qCWarning(lcSettings) << "start of" << key << "not stored:" << reg->LastError();
    m_ui.message(tr("Tidsperioden kunde inte startas: den gick inte att spara i inställningarna.\n%1").arg(reg->LastError()));
    return false;
}

bool MainLogic::PausePeriod()
{
    auto reg = NewRegistry();
    // The pause and the end of the running state change together.
    if (!reg->OpenKey(Keys::Time, true)
        || !reg->WriteStrings({{PeriodKey() + PS, DayCount::dateTimeText(now())}, {activeName(CurrentUserNr), std::nullopt}})) {
        qCWarning(lcSettings) << "pause of" << PeriodKey() << "not stored:" << reg->LastError();
        m_ui.message(tr("Pausen kunde inte sparas i inställningarna; tidsperioden fortsätter.\n%1").arg(reg->LastError()));
        return false;
    }
    btnPause = {1, BtnImage::Pause, Str(65122)};
    setListsEnabled(true);
    Caption = Str(65129);
    btnmemoVisible = false;
    m_ui.noteClose();
    return true;
}

bool MainLogic::ResumePeriod()
{
    const QString key = PeriodKey();
    auto reg = NewRegistry();
    const DayTime t = now();
    const bool open = reg->OpenKey(Keys::Time, true);
    const DayTime start = open ? readStart(*reg, key).value_or(t) : t;
    const DayTime pauseStart = open ? std::max(start, readTime(*reg, key + PS).value_or(t)) : t;
    const DayTime total = std::max(0.0, open ? readTime(*reg, key + P).value_or(0) : 0) + span(pauseStart, t);
    // The finished pause and the end of the pause change together, so a crash
    // can never count the same pause twice.
    if (!open
        || !reg->WriteStrings({{key + P, DayCount::dateTimeText(total)},
                               {key + PS, std::nullopt},
                               {activeName(CurrentUserNr), key + S}})) {
        qCWarning(lcSettings) << "resume of" << key << "not stored:" << reg->LastError();
        m_ui.message(tr("Tidsperioden kunde inte återupptas: det gick inte att spara i inställningarna. "
                        "Den är fortfarande pausad.\n%1")
                         .arg(reg->LastError()));
        return false;
    }
    btnPause.Tag = 0;
    btnPause.hint = Str(65121);
    PauseTotal = readTime(*reg, key + P).value_or(total);
    noteText = reg->ReadString(key + A);
    btnmemoVisible = true;
    Caption = Str(65127);
    return true;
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
        if (ResumePeriod())
            setListsEnabled(false);
    } else {
        PausePeriod();
    }
    m_ui.pausedRebuildIfVisible();
    emit changed();
}

// Runs a database step; a step that fails because the connection was lost
// (a server restart, a file that was read-only) runs once more on a new
// connection. Throws the step's DbError when that does not help.
template <typename Step>
void MainLogic::withReconnect(Step step)
{
    try {
        step();
    } catch (const DbError &e) {
        qCWarning(lcData) << "database step failed, connecting again:" << e.message();
        if (!reconnect())
            throw;
        step();
    }
}

bool MainLogic::reconnect()
{
    dbMain.disconnect();
    try {
        dbMain.connect();
        return true;
    } catch (const DbError &e) {
        qCWarning(lcData) << "connecting again failed:" << e.message();
        return false;
    }
}

// Saves the period shown. Before anything is inserted, the stop's end and
// pause and the table's highest ID are written to the period's values (the
// stop mark); the row goes into the database next, and the period's values
// are removed only after that. A stop repeated after a crash anywhere in
// between uses the same times and finds the row it may have inserted, so a
// stopped period is saved exactly once and is always in one of the two places.
bool MainLogic::SavePeriod()
{
    const QString key = PeriodKey();
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, true)) {
        m_ui.message(tr("Tidsperioden kunde inte stoppas: inställningarna gick inte att öppna.\n%1").arg(reg->LastError()));
        return false;
    }
    const auto start = readStart(*reg, key);
    const auto table = PeriodTable::fromText(CurrentUserNr);
    if (!start || !table) {
        // Nothing is saved and its values stay for a later look; the window
        // goes idle instead of offering the same failing stop again.
        qCWarning(lcRecording) << "start of" << key << "unreadable:" << reg->ReadString(key + S);
        m_ui.message(tr("Tidsperioden kunde inte läsas från inställningarna och har inte sparats."));
        m_shownKey.clear();
        setIdleDisplay();
        return false;
    }
    auto mark = OpenPeriods::parseMark(reg->ReadString(key + E));
    if (!mark) {
        const auto times = PeriodTimes::atStop(*start, now(), readTime(*reg, key + P).value_or(0), readTime(*reg, key + PS));
        qint64 lastId = 0;
        try {
            withReconnect([&] {
                auto q = NewQuery(dbMain);
                q->SetSQL(Sql::PeriodLastId(*table));
                q->Open();
                lastId = q->Eof() || q->FieldIsNull(QStringLiteral("LastId")) ? 0 : q->FieldInt(QStringLiteral("LastId"));
            });
        } catch (const DbError &e) {
            qCWarning(lcData) << "stop of" << key << ": period table not read:" << e.message();
            m_ui.message(tr("Tidsperioden kunde inte sparas i databasen. Den är fortfarande öppen; försök att stoppa den igen.\n%1")
                             .arg(e.message()));
            return false;
        }
        mark = StopMark{times.end, times.pause, lastId};
        if (!reg->WriteString(key + E, OpenPeriods::markText(*mark))) {
            qCWarning(lcSettings) << "stop mark of" << key << "not stored:" << reg->LastError();
            m_ui.message(tr("Tidsperioden kunde inte stoppas: inställningarna gick inte att skriva. "
                            "Den är fortfarande öppen och har inte sparats.\n%1")
                             .arg(reg->LastError()));
            return false;
        }
    }
    // The numbers of the lists' labels: the period key's labels are names
    // that may hold anything.
    const int client = EntryLabel::number(cbUppdragsgivare.text()).value_or(0);
    const int task = EntryLabel::number(cbProjekt.text()).value_or(0);
    if (!finishStop(*reg, key, CurrentUserNr, client, task, *start, *mark, true))
        return false;
    PauseTotal = mark->pause;
    if (m_ui.statusVisible())
        m_ui.statusClose();
    return true;
}

// Inserts the row of a marked stop unless it is there already, then removes
// the period's values. loud: the user pressed Stop and is told every failure;
// otherwise (a stop finished later) failures are only logged.
bool MainLogic::finishStop(TRegistry &reg, const QString &key, const QString &userNr, int client, int task,
                           DayTime start, const OpenPeriods::StopMark &mark, bool loud)
{
    const PeriodTable table(Numbers::parseInt(userNr).value_or(0));
    const QString note = reg.ReadString(key + A);
    const QString priceText = reg.ReadString(key + C);
    const auto price = priceText.isEmpty() ? std::optional<double>(0.0) : Numbers::parse(priceText);
    const DayTime worked = PeriodTimes::worked(start, mark.end, mark.pause);
    try {
        withReconnect([&] {
            auto find = NewQuery(dbMain);
            find->SetSQL(Sql::PeriodFindStopped(table));
            find->ParamInteger(QStringLiteral("P0"), int(mark.lastId));
            find->ParamDateTime(QStringLiteral("P1"), start);
            find->ParamInteger(QStringLiteral("P2"), client);
            find->ParamInteger(QStringLiteral("P3"), task);
            find->Open();
            if (!find->Eof())
                return; // inserted before the program was interrupted
            auto q = NewQuery(dbMain);
            q->SetSQL(Sql::PeriodInsert(table));
            q->ParamDateTime(QStringLiteral("P1"), start);
            q->ParamInteger(QStringLiteral("P2"), client);
            q->ParamInteger(QStringLiteral("P3"), task);
            q->ParamDateTime(QStringLiteral("P4"), mark.end);
            q->ParamBool(QStringLiteral("P5"), false);
            q->ParamDateTime(QStringLiteral("P6"), worked);
            q->ParamText(QStringLiteral("P7"), note);
            q->ParamFloat(QStringLiteral("P8"), price.value_or(0.0));
            q->ParamDateTime(QStringLiteral("P9"), mark.pause);
            q->ExecSQL();
        });
    } catch (const DbError &e) {
        // The mark stays: the next stop saves these same times and first
        // looks for a row this attempt may have written after all.
        qCWarning(lcData) << "stop of" << key << "not saved:" << e.message();
        if (loud)
            m_ui.message(tr("Tidsperioden kunde inte sparas i databasen. Den är fortfarande öppen och sparas med "
                            "sluttiden %1 när du stoppar den igen.\n%2")
                             .arg(DayCount::timeText(mark.end), e.message()));
        return false;
    }
    if (!reg.WriteStrings(stateRemoval(reg, key, userNr))) {
        qCWarning(lcSettings) << "saved period" << key << "not removed from the store:" << reg.LastError();
        if (loud)
            m_ui.message(tr("Tidsperioden är sparad, men den kunde inte tas bort ur inställningarna. Horvo tar bort den "
                            "när inställningarna går att skriva igen; den sparas inte två gånger.\n%1")
                             .arg(reg.LastError()));
    }
    if (!price && loud)
        m_ui.message(tr("Timpriset \"%1\" för tidsperioden är inte ett tal. Tidsperioden sparades med priset 0; "
                        "rätta det i fönstret för korrigeringar.")
                         .arg(priceText));
    return true;
}

// Stops that were marked but not finished (the program died, or the database
// or the store refused) are finished before anything else is shown.
void MainLogic::finishPendingStops()
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, true))
        return;
    for (const QString &name : reg->GetValueNames()) {
        if (!name.endsWith(E))
            continue;
        const QString key = name.left(name.size() - E.size());
        const auto parts = OpenPeriods::parseKey(key);
        const auto mark = OpenPeriods::parseMark(reg->ReadString(name));
        const auto start = readStart(*reg, key);
        if (!parts || !mark || !start) {
            qCWarning(lcRecording) << "unfinished stop" << key << "cannot be read; left as it is";
            continue;
        }
        finishStop(*reg, key, QString::number(parts->userNr), parts->clientNr, parts->taskNr, *start, *mark, false);
    }
}

// A start later than now: the clock was set back (or the value was edited).
// The user decides once per period whether it counts from now on.
void MainLogic::checkFutureStart()
{
    const DayTime t = now();
    const QString key = PeriodKey();
    if (btnStartStop.Tag == 0 || DayCount::elapsedSeconds(StartTime, t) >= 0 || m_askedFuture == key)
        return;
    m_askedFuture = key;
    const QString startText = DayCount::dateText(StartTime) + QLatin1Char(' ') + DayCount::timeText(StartTime);
    const QString nowText = DayCount::dateText(t) + QLatin1Char(' ') + DayCount::timeText(t);
    if (!m_ui.askYesNo(Str(65153),
                       tr("Tidsperioden startade %1, men datorns klocka visar nu %2. Klockan kan ha ställts om.\n\n"
                          "Vill du att tidsperioden räknas från och med nu?\n\n"
                          "Svarar du Nej behålls starttiden: tidsperioden står på 00:00:00 tills klockan når den, "
                          "och den sparade perioden kan rättas i fönstret för korrigeringar.")
                           .arg(startText, nowText)))
        return;
    auto reg = NewRegistry();
    QList<std::pair<QString, std::optional<QString>>> changes{{key + S, DayCount::dateTimeText(t)}, {key + P, std::nullopt}};
    if (reg->OpenKey(Keys::Time, true) && reg->ValueExists(key + PS))
        changes.append({key + PS, DayCount::dateTimeText(t)});
    if (!reg->WriteStrings(changes)) {
        qCWarning(lcSettings) << "new start of" << key << "not stored:" << reg->LastError();
        m_ui.message(tr("Den nya starttiden kunde inte sparas i inställningarna.\n%1").arg(reg->LastError()));
        return;
    }
    StartTime = readStart(*reg, key).value_or(t);
    PauseTotal = 0;
}

void MainLogic::tmrKeepCurrentTimer()
{
    if (!timerRunning)
        return;
    if (btnPause.Tag == 0) {
        checkFutureStart();
        lblCurrentVisible = lblTotalVisible = true;
        m_ui.statusSetLabelVisible(true);
        btnPause.image = BtnImage::Pause;
        const DayTime worked = std::max(0.0, span(StartTime, now()) - PauseTotal);
        lblCurrent = FormatDuration(0, 0, worked, 0);
        lblTotal = FormatDuration(0, 0, worked + TodayTotal, 0);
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
    if (reg->OpenKey(Keys::Time, false) && reg->WriteString(PeriodKey() + A, text)) {
        m_noteWarned = false;
        return;
    }
    qCWarning(lcSettings) << "note of" << PeriodKey() << "not stored:" << reg->LastError();
    if (!m_noteWarned) { // once, not at every key typed
        m_noteWarned = true;
        m_ui.message(tr("Anteckningen kunde inte sparas i inställningarna.\n%1").arg(reg->LastError()));
    }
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
    const auto parts = OpenPeriods::parseKey(key);
    const QStringList labels = key.split(QStringLiteral(";;"));
    selectLabelOrAdd(cbUppdragsgivare, parts ? parts->client : labels.value(1));
    selectClient();
    selectLabelOrAdd(cbProjekt, parts ? parts->task : labels.mid(2).join(QStringLiteral(";;")));
    CurrentTaskNr = EntryLabel::numberText(cbProjekt.text());
    m_shownKey = key;

    auto reg = NewRegistry();
    reg->OpenKey(Keys::Time, false);
    PauseTotal = std::max(0.0, readTime(*reg, key + P).value_or(0));
    StartTime = readStart(*reg, key).value_or(now());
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
    const DayTime t = now();
    if (const auto start = readStart(*reg, key))
        StartTime = *start;
    // Fold the pause so far into the finished pauses and start a new pause
    // now; the Active value is not touched, the period stays paused. When the
    // store refuses, the values stay as they are and mean the same.
    DayTime pauses = std::max(0.0, readTime(*reg, key + P).value_or(0));
    if (const auto pauseStart = readTime(*reg, key + PS)) {
        pauses += span(std::max(*pauseStart, StartTime), t);
        if (!reg->WriteStrings({{key + P, DayCount::dateTimeText(pauses)}, {key + PS, DayCount::dateTimeText(t)}}))
            qCWarning(lcSettings) << "pause of" << key << "not folded:" << reg->LastError();
    }
    PauseTotal = pauses;
    noteText = reg->ReadString(key + A);
    const DayTime worked = std::max(0.0, span(StartTime, t) - PauseTotal);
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
            } catch (const DbError &e) {
                // Without the password check the user may not be chosen.
                qCWarning(lcData) << "password of user" << *userNr << "not read:" << e.message();
                m_ui.message(tr("Användarens lösenord kunde inte läsas, så användaren kan inte väljas nu.\n%1").arg(e.message()));
                cbCurrentUser.index = 0;
                cbCurrentUserChange();
                return;
            }
            if (!psw.isEmpty() && m_ui.askPassword(*userNr) != 1) {
                m_ui.message(Str(65142));
                cbCurrentUser.index = 0;
                cbCurrentUserChange();
                return;
            }
        }
    }
    m_shownKey.clear();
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
        if (!reg->OpenKey(Keys::Settings, true) || !reg->WriteString(Val::UserId, nr))
            qCWarning(lcSettings) << "chosen user not stored:" << reg->LastError();
        CurrentUserNr = nr;
    }
    finishPendingStops();
    auto time = NewRegistry();
    const bool timeOpen = time->OpenKey(Keys::Time, false);
    const QString active = timeOpen ? time->ReadString(activeName(CurrentUserNr)) : QString();
    const bool running = active.endsWith(S) && active.count(QStringLiteral(";;")) >= 3 && time->ValueExists(active);
    if (running)
        restoreRunning(active);
    else
        setIdleDisplay();
    lblCurrentUser = cbCurrentUser.text();
    if (!running && timeOpen) {
        // The selection's paused period, found by the numbers in its labels.
        const QString key = OpenPeriods::findKey(time->GetValueNames(), EntryLabel::number(cbCurrentUser.text()).value_or(-1),
                                                 EntryLabel::number(cbUppdragsgivare.text()).value_or(-1),
                                                 EntryLabel::number(cbProjekt.text()).value_or(-1));
        if (!key.isEmpty() && time->ValueExists(key + PS)) {
            m_shownKey = key;
            restorePaused();
        }
    }
    if (btnStartStop.Tag == 1)
        checkFutureStart();
    m_ui.pausedRebuildIfVisible();
    emit changed();
}
