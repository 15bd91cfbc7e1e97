// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CorrectionsLogic.h"

#include "common/Duration.h"
#include "common/EntryLabel.h"
#include "common/Numbers.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Statements.h"
#include "reports/ReportSelection.h"

namespace Corrections {

namespace {

    // The user row must exist first. Errors from that lookup propagate; only a failing probe of
    // the user's period table turns into false.
    bool userHasTable(TDatabase &db, int userNr)
    {
        auto q = NewQuery(db);
        q->SetSQL(Sql::UserByNr());
        q->ParamInteger(QStringLiteral("P1"), userNr);
        q->Open();
        if (q->Eof())
            return false;
        try {
            auto probe = NewQuery(db);
            probe->SetSQL(Sql::PeriodPauseProbe(PeriodTable(userNr)));
            probe->Open();
        } catch (const DbError &) {
            return false;
        }
        return true;
    }

} // namespace

bool hasPassword(TDatabase &db, int userNr)
{
    auto q = NewQuery(db);
    q->SetSQL(Sql::UserPassword());
    q->ParamInteger(QStringLiteral("P1"), userNr);
    q->Open();
    // False when no user has the number, or when the stored password is empty.
    return !q->Eof() && !q->FieldText(QStringLiteral("psw")).isEmpty();
}

QString feeText(DayTime worked, double price)
{
    // The duration is split into hours, minutes and seconds, each read back as an integer (0 if
    // the text is no number). For 1:30:00 at a price of 200: 1 + 30/60 + 0 = 1.5, and 1.5 × 200
    // gives "300".
    const int h = FormatDuration(1, 0, worked, 0).toInt();
    const int m = FormatDuration(2, 0, worked, 0).toInt();
    const int s = FormatDuration(3, 0, worked, 0).toInt();
    return ReportSelection::fixedText((h + m / 60.0 + s / 3600.0) * price, 0);
}

QList<CorrectionRow> list(TDatabase &db, int userNr, const QDate &day)
{
    auto q = NewQuery(db);
    q->SetSQL(Sql::PeriodCorrections(PeriodTable(userNr)));
    // The range runs from the day to the next day, so the rows cover that day.
    q->ParamDate(QStringLiteral("P1"), DayCount::fromDate(day));
    q->ParamDate(QStringLiteral("P2"), DayCount::fromDate(day.addDays(1)));
    q->Open();
    QList<CorrectionRow> rows;
    for (q->First(); !q->Eof(); q->Next()) {
        CorrectionRow r;
        // TotalTid and Kostnad feed only the worked, price and fee texts; the row does not keep
        // them as numbers.
        const DayTime total = q->FieldDateTime(QStringLiteral("TotalTid"));
        const double price = q->FieldFloat(QStringLiteral("Kostnad"));
        r.id = q->FieldInt(QStringLiteral("Id"));
        r.start = q->FieldDateTime(QStringLiteral("DatumTidIn"));
        r.stop = q->FieldDateTime(QStringLiteral("DatumTidUt"));
        r.paused = q->FieldDateTime(QStringLiteral("PauseTid"));
        r.clientLabel = EntryLabel::make(
            q->FieldText(QStringLiteral("Uppdragsgivare.Namn")), q->FieldText(QStringLiteral("Uppdragsgivare.Nr")));
        r.taskLabel = EntryLabel::make(
            q->FieldText(QStringLiteral("Arbetsuppgifter.Namn")), q->FieldText(QStringLiteral("Arbetsuppgifter.Nr")));
        r.priceText = Numbers::toText(price);
        r.note = q->FieldText(QStringLiteral("Anteckning"));
        r.cells[KorrCol::TimeIn] = DayCount::dateTimeText(r.start);
        r.cells[KorrCol::TimeOut] = DayCount::dateTimeText(r.stop);
        r.cells[KorrCol::Worked] = FormatDuration(0, 0, total, 0);
        r.cells[KorrCol::Client] = r.clientLabel;
        r.cells[KorrCol::Task] = r.taskLabel;
        r.cells[KorrCol::Price] = r.priceText;
        const QString fee = feeText(total, price);
        // A fee of "0" is shown as an empty cell here, while savedRow writes it.
        r.cells[KorrCol::Fee] = fee == QLatin1String("0") ? QString() : fee;
        r.cells[KorrCol::Note] = r.note;
        r.cells[KorrCol::Paused] = FormatDuration(0, 0, r.paused, 0);
        rows.append(r);
    }
    return rows;
}

DayTime elapsed(const Correction &c)
{
    // The elapsed seconds are turned back into a DayTime, so they can be compared and subtracted
    // with the stored pause.
    return DayCount::fromSeconds(double(DayCount::elapsedSeconds(c.start, c.stop)));
}

DayTime worked(const Correction &c)
{
    // For example, 8 hours elapsed with a half-hour pause is stored as 7.5 hours worked.
    return elapsed(c) - c.paused;
}

SaveResult checkTimes(const Correction &c)
{
    const DayTime e = elapsed(c);
    // A stop before the start is reported first, even when the pause is also out of range.
    if (e < 0)
        return SaveResult::StopBeforeStart;
    // A pause equal to the whole period is accepted and gives zero worked time; a negative pause
    // or a longer one is refused.
    if (c.paused < 0 || c.paused > e)
        return SaveResult::PauseLongerThanPeriod;
    return SaveResult::Saved;
}

SaveResult save(TDatabase &db, const Correction &c, int *newId)
{
    if (const SaveResult times = checkTimes(c); times != SaveResult::Saved)
        return times;
    // A missing choice, an unknown user and a user whose period table cannot be read all answer
    // NoPeriodUser, before the transaction starts.
    if (!c.periodUser || !userHasTable(db, *c.periodUser))
        return SaveResult::NoPeriodUser;
    // The old row is deleted from the list user's table, and the new one is inserted into the
    // chosen user's table, so a save can move a period between users.
    const PeriodTable from(c.listUser);
    const PeriodTable to(*c.periodUser);
    // Nothing is committed before commit below, so a query that throws leaves the old row where it
    // was.
    Transaction t(db);
    auto del = NewQuery(db);
    del->SetSQL(Sql::PeriodDelete(from));
    del->ParamInteger(QStringLiteral("P1"), c.id);
    del->ExecSQL();

    auto ins = NewQuery(db);
    ins->SetSQL(Sql::PeriodCorrectionInsert(to));
    ins->ParamDateTime(QStringLiteral("P1"), c.start);
    ins->ParamDateTime(QStringLiteral("P2"), c.stop);
    ins->ParamDateTime(QStringLiteral("P3"), worked(c));
    ins->ParamInteger(QStringLiteral("P4"), c.client);
    ins->ParamInteger(QStringLiteral("P5"), c.task);
    ins->ParamFloat(QStringLiteral("P6"), c.price);
    ins->ParamText(QStringLiteral("P7"), c.note);
    ins->ParamBool(QStringLiteral("P8"), false);
    ins->ParamDateTime(QStringLiteral("P9"), c.paused);
    ins->ExecSQL();

    // The new row is the newest one with its start, client and task.
    auto find = NewQuery(db);
    find->SetSQL(Sql::PeriodFindSaved(to));
    find->ParamDateTime(QStringLiteral("P1"), c.start);
    find->ParamInteger(QStringLiteral("P2"), c.client);
    find->ParamInteger(QStringLiteral("P3"), c.task);
    find->Open();
    // The id stays 0 when no row matches.
    int id = 0;
    for (find->First(); !find->Eof(); find->Next())
        id = qMax(id, find->FieldInt(QStringLiteral("ID")));
    t.commit();
    // newId is optional; a null pointer skips it.
    if (newId)
        *newId = id;
    return SaveResult::Saved;
}

void remove(TDatabase &db, int listUser, int id)
{
    // The delete is by Id in the list user's table, with no check and no transaction of its own.
    auto q = NewQuery(db);
    q->SetSQL(Sql::PeriodDelete(PeriodTable(listUser)));
    q->ParamInteger(QStringLiteral("P1"), id);
    q->ExecSQL();
}

// The row is built from the correction and the given texts alone, with no query, so the window can
// show it at once after a save.
CorrectionRow savedRow(
    const Correction &c, int newId, const QString &clientLabel, const QString &taskLabel, const QString &priceText)
{
    CorrectionRow r;
    const DayTime w = worked(c);
    r.id = newId;
    r.start = c.start;
    r.stop = c.stop;
    r.paused = c.paused;
    r.clientLabel = clientLabel;
    r.taskLabel = taskLabel;
    r.priceText = priceText;
    r.note = c.note;
    r.cells[KorrCol::TimeIn] = DayCount::dateTimeText(c.start);
    r.cells[KorrCol::TimeOut] = DayCount::dateTimeText(c.stop);
    r.cells[KorrCol::Worked] = FormatDuration(0, 0, w, 0);
    r.cells[KorrCol::Client] = clientLabel;
    r.cells[KorrCol::Task] = taskLabel;
    r.cells[KorrCol::Price] = priceText;
    // The fee is written only when a price text is present; unlike list(), a fee of "0" is kept.
    if (!priceText.isEmpty())
        r.cells[KorrCol::Fee] = feeText(w, c.price);
    r.cells[KorrCol::Note] = c.note;
    // The pause is written with timeText here, while list() uses FormatDuration.
    r.cells[KorrCol::Paused] = DayCount::timeText(c.paused);
    return r;
}

} // namespace Corrections
