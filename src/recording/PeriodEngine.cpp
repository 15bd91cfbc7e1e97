// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/PeriodEngine.h"
#include "recording/MainUi.h"
#include "recording/PeriodTimes.h"

#include "common/LogCategories.h"
#include "common/Numbers.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Statements.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace {
const QString &S = OpenPeriods::kStart;
const QString &C = OpenPeriods::kPrice;
const QString &PS = OpenPeriods::kPauseStart;
const QString &P = OpenPeriods::kPauses;
const QString &A = OpenPeriods::kNote;
const QString &E = OpenPeriods::kStopMark;

using Changes = QList<std::pair<QString, std::optional<QString>>>;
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
Changes stateRemoval(TRegistry &reg, const QString &key, const QString &userNr)
{
    Changes gone;
    for (const QString &suffix : { S, C, PS, P, A, E })
        gone.append({ key + suffix, std::nullopt });
    const QString active = activeName(userNr);
    if (reg.ReadString(active) == key + S)
        gone.append({ active, std::nullopt });
    return gone;
}
} // namespace

PeriodEngine::PeriodEngine(TDatabase &db, MainUi &ui, const Clock &clock)
    : m_db(db)
    , m_ui(ui)
    , m_clock(clock)
{
}

DayTime PeriodEngine::now() const
{
    return DayCount::fromQDateTime(m_clock.now());
}

std::optional<PeriodEngine::Stored> PeriodEngine::read(const QString &key) const
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, false))
        return std::nullopt;
    const auto start = readStart(*reg, key);
    if (!start)
        return std::nullopt;
    Stored s;
    s.start = *start;
    s.pauses = std::max(0.0, readTime(*reg, key + P).value_or(0));
    s.pauseStart = readTime(*reg, key + PS);
    s.note = reg->ReadString(key + A);
    s.stopPending = reg->ValueExists(key + E);
    return s;
}

bool PeriodEngine::start(const QString &key, const QString &userNr, DayTime at, const QString &price)
{
    auto reg = NewRegistry();
    const bool open = reg->OpenKey(Keys::Time, true);
    if (open && reg->ValueExists(key + E)) {
        m_ui.message(tr("Den förra tidsperioden med samma användare, uppdragsgivare och arbetsuppgift är ännu inte "
                        "färdigsparad. Försök igen när databasen och inställningarna går att skriva."));
        return false;
    }
    // A period is either fully started or not at all, whenever the program
    // may die; values an earlier period of the key left go in the same change.
    if (open
        && reg->WriteStrings({ { key + PS, std::nullopt }, { key + P, std::nullopt }, { key + A, std::nullopt },
            { key + S, DayCount::dateTimeText(at) }, { activeName(userNr), key + S }, { key + C, price } }))
        return true;
    qCWarning(lcSettings) << "start of" << key << "not stored:" << reg->LastError();
    m_ui.message(
        tr("Tidsperioden kunde inte startas: den gick inte att spara i inställningarna.\n%1").arg(reg->LastError()));
    return false;
}

bool PeriodEngine::pause(const QString &key, const QString &userNr)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Time, true)
        && reg->WriteStrings({ { key + PS, DayCount::dateTimeText(now()) }, { activeName(userNr), std::nullopt } }))
        return true;
    qCWarning(lcSettings) << "pause of" << key << "not stored:" << reg->LastError();
    m_ui.message(tr("Pausen kunde inte sparas i inställningarna; tidsperioden fortsätter.\n%1").arg(reg->LastError()));
    return false;
}

std::optional<DayTime> PeriodEngine::resume(const QString &key, const QString &userNr)
{
    auto reg = NewRegistry();
    const DayTime t = now();
    const bool open = reg->OpenKey(Keys::Time, true);
    const DayTime start = open ? readStart(*reg, key).value_or(t) : t;
    const DayTime pauseStart = open ? std::max(start, readTime(*reg, key + PS).value_or(t)) : t;
    const DayTime total = std::max(0.0, open ? readTime(*reg, key + P).value_or(0) : 0) + span(pauseStart, t);
    // The finished pause and the end of the pause change together, so a crash
    // can never count the same pause twice.
    if (open
        && reg->WriteStrings({ { key + P, DayCount::dateTimeText(total) }, { key + PS, std::nullopt },
            { activeName(userNr), key + S } }))
        return readTime(*reg, key + P).value_or(total); // whole seconds, as stored
    qCWarning(lcSettings) << "resume of" << key << "not stored:" << reg->LastError();
    m_ui.message(tr("Tidsperioden kunde inte återupptas: det gick inte att spara i inställningarna. "
                    "Den är fortfarande pausad.\n%1")
                     .arg(reg->LastError()));
    return std::nullopt;
}

std::optional<DayTime> PeriodEngine::addPause(const QString &key, qint64 seconds)
{
    auto reg = NewRegistry();
    const bool open = reg->OpenKey(Keys::Time, true);
    const DayTime total
        = std::max(0.0, open ? readTime(*reg, key + P).value_or(0) : 0) + DayCount::fromSeconds(double(seconds));
    if (open && reg->WriteString(key + P, DayCount::dateTimeText(total)))
        return readTime(*reg, key + P).value_or(total);
    qCWarning(lcSettings) << "pause added to" << key << "not stored:" << reg->LastError();
    m_ui.message(
        tr("Pausen kunde inte sparas i inställningarna; tidsperioden är oförändrad.\n%1").arg(reg->LastError()));
    return std::nullopt;
}

DayTime PeriodEngine::foldPause(const QString &key, const Stored &stored)
{
    if (!stored.pauseStart)
        return stored.pauses;
    const DayTime t = now();
    const DayTime total = stored.pauses + span(std::max(*stored.pauseStart, stored.start), t);
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, true)
        || !reg->WriteStrings({ { key + P, DayCount::dateTimeText(total) }, { key + PS, DayCount::dateTimeText(t) } }))
        qCWarning(lcSettings) << "pause of" << key << "not folded:" << reg->LastError();
    return total;
}

// Runs a database step; a step that fails because the connection was lost
// (a server restart, a file that was read-only) runs once more on a new
// connection. Throws the step's DbError when that does not help.
template <typename Step> void PeriodEngine::withReconnect(Step step)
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

bool PeriodEngine::reconnect()
{
    m_db.disconnect();
    try {
        m_db.connect();
        return true;
    } catch (const DbError &e) {
        qCWarning(lcData) << "connecting again failed:" << e.message();
        return false;
    }
}

// Before anything is inserted, the stop's end and pause and the table's
// highest ID are written to the period's values (the stop mark); the row goes
// into the database next, and the period's values are removed only after
// that. A stop repeated after a crash anywhere in between uses the same times
// and finds the row it may have inserted, so a stopped period is saved
// exactly once and is always in one of the two places.
PeriodEngine::StopResult PeriodEngine::stop(
    const QString &key, const QString &userNr, int client, int task, std::optional<DayTime> at, DayTime *pause)
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, true)) {
        m_ui.message(
            tr("Tidsperioden kunde inte stoppas: inställningarna gick inte att öppna.\n%1").arg(reg->LastError()));
        return StopResult::Failed;
    }
    const auto start = readStart(*reg, key);
    const auto table = PeriodTable::fromText(userNr);
    if (!start || !table) {
        // Nothing is saved and its values stay for a later look.
        qCWarning(lcRecording) << "start of" << key << "unreadable:" << reg->ReadString(key + S);
        m_ui.message(tr("Tidsperioden kunde inte läsas från inställningarna och har inte sparats."));
        return StopResult::Unreadable;
    }
    auto mark = OpenPeriods::parseMark(reg->ReadString(key + E));
    if (!mark) {
        const auto times = PeriodTimes::atStop(
            *start, at.value_or(now()), readTime(*reg, key + P).value_or(0), readTime(*reg, key + PS));
        qint64 lastId = 0;
        try {
            withReconnect([&] {
                auto q = NewQuery(m_db);
                q->SetSQL(Sql::PeriodLastId(*table));
                q->Open();
                lastId
                    = q->Eof() || q->FieldIsNull(QStringLiteral("LastId")) ? 0 : q->FieldInt(QStringLiteral("LastId"));
            });
        } catch (const DbError &e) {
            qCWarning(lcData) << "stop of" << key << ": period table not read:" << e.message();
            m_ui.message(tr(
                "Tidsperioden kunde inte sparas i databasen. Den är fortfarande öppen; försök att stoppa den igen.\n%1")
                             .arg(e.message()));
            return StopResult::Failed;
        }
        mark = StopMark { times.end, times.pause, lastId };
        if (!reg->WriteString(key + E, OpenPeriods::markText(*mark))) {
            qCWarning(lcSettings) << "stop mark of" << key << "not stored:" << reg->LastError();
            m_ui.message(tr("Tidsperioden kunde inte stoppas: inställningarna gick inte att skriva. "
                            "Den är fortfarande öppen och har inte sparats.\n%1")
                             .arg(reg->LastError()));
            return StopResult::Failed;
        }
    }
    if (!finishStop(*reg, key, userNr, client, task, *start, *mark, true))
        return StopResult::Failed;
    if (pause)
        *pause = mark->pause;
    return StopResult::Saved;
}

// Inserts the row of a marked stop unless it is there already, then removes
// the period's values. loud: the user pressed Stop and is told every failure;
// otherwise (a stop finished later) failures are only logged.
bool PeriodEngine::finishStop(TRegistry &reg, const QString &key, const QString &userNr, int client, int task,
    DayTime start, const StopMark &mark, bool loud)
{
    const PeriodTable table(Numbers::parseInt(userNr).value_or(0));
    const QString note = reg.ReadString(key + A);
    const QString priceText = reg.ReadString(key + C);
    const auto price = priceText.isEmpty() ? std::optional<double>(0.0) : Numbers::parsePrice(priceText);
    const DayTime worked = PeriodTimes::worked(start, mark.end, mark.pause);
    try {
        withReconnect([&] {
            auto find = NewQuery(m_db);
            find->SetSQL(Sql::PeriodFindStopped(table));
            find->ParamInteger(QStringLiteral("P0"), int(mark.lastId));
            find->ParamDateTime(QStringLiteral("P1"), start);
            find->ParamInteger(QStringLiteral("P2"), client);
            find->ParamInteger(QStringLiteral("P3"), task);
            find->Open();
            if (!find->Eof())
                return; // inserted before the program was interrupted
            auto q = NewQuery(m_db);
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
            m_ui.message(
                tr("Tidsperioden är sparad, men den kunde inte tas bort ur inställningarna. Horvo tar bort den "
                   "när inställningarna går att skriva igen; den sparas inte två gånger.\n%1")
                    .arg(reg.LastError()));
    }
    if (!price && loud)
        m_ui.message(tr("Timpriset \"%1\" för tidsperioden är inte ett tal. Tidsperioden sparades med priset 0; "
                        "rätta det i fönstret för korrigeringar.")
                         .arg(priceText));
    return true;
}

void PeriodEngine::finishPendingStops()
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

bool PeriodEngine::discard(const QString &key, const QString &userNr)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Time, true) && reg->WriteStrings(stateRemoval(*reg, key, userNr)))
        return true;
    qCWarning(lcSettings) << "discard of" << key << "not stored:" << reg->LastError();
    m_ui.message(tr("Tidsperioden kunde inte tas bort ur inställningarna.\n%1").arg(reg->LastError()));
    return false;
}

bool PeriodEngine::restartFromNow(const QString &key)
{
    const QString t = DayCount::dateTimeText(now());
    auto reg = NewRegistry();
    Changes changes { { key + S, t }, { key + P, std::nullopt } };
    const bool open = reg->OpenKey(Keys::Time, true);
    if (open && reg->ValueExists(key + PS))
        changes.append({ key + PS, t });
    if (open && reg->WriteStrings(changes))
        return true;
    qCWarning(lcSettings) << "new start of" << key << "not stored:" << reg->LastError();
    m_ui.message(tr("Den nya starttiden kunde inte sparas i inställningarna.\n%1").arg(reg->LastError()));
    return false;
}

bool PeriodEngine::writeNote(const QString &key, const QString &text)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Time, false) && reg->WriteString(key + A, text))
        return true;
    qCWarning(lcSettings) << "note of" << key << "not stored:" << reg->LastError();
    return false;
}

QString PeriodEngine::storedNote(const QString &key) const
{
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Time, false) ? reg->ReadString(key + A) : QString();
}

DayTime PeriodEngine::todayTotal(const QString &userNr)
{
    const auto table = PeriodTable::fromText(userNr);
    if (!table)
        return 0;
    try {
        auto q = NewQuery(m_db);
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

QString PeriodEngine::priceOf(int client, const QString &userLabel, const QString &taskLabel)
{
    try {
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::ClientBillingType());
        q->ParamInteger(QStringLiteral("P1"), client);
        q->Open();
        const int type = q->Eof() ? 0 : q->FieldInt(QStringLiteral("Debiteringstyp"));
        if (type != 0 && type != 1)
            return QStringLiteral("0");
        auto p = NewQuery(m_db);
        p->SetSQL(Sql::PriceForPeriod());
        p->ParamInteger(QStringLiteral("P1"), client);
        p->ParamInteger(QStringLiteral("P2"), type);
        p->ParamText(QStringLiteral("P3"), type == 0 ? userLabel : taskLabel);
        p->Open();
        const QString price = p->Eof() ? QString() : p->FieldText(QStringLiteral("TimKostnad"));
        return price.isEmpty() ? QStringLiteral("0") : price;
    } catch (const DbError &e) {
        qCWarning(lcRecording) << "price of client" << client << "not read:" << e.message();
        return QStringLiteral("0"); // no price could be read: the period is recorded at 0
    }
}
