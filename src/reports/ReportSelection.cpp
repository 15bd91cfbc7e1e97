#include "reports/ReportSelection.h"

#include "common/Duration.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "data/DbError.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Statements.h"
#include "common/SortCompare.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace ReportSelection {

namespace {

    // Hours and minutes parts of a stored duration, as FormatDuration gives them.
    struct HoursMinutes {
        QString h, m;
    };
    HoursMinutes partsOf(DayTime totalTid)
    {
        const QString all = FormatDuration(0, 0, totalTid, 0);
        const qsizetype a = all.indexOf(QLatin1Char(':'));
        const qsizetype b = all.indexOf(QLatin1Char(':'), a + 1);
        return { all.left(a), all.mid(a + 1, b - a - 1) };
    }

    double roundAway(double v, int decimals)
    {
        const double f = std::pow(10.0, decimals);
        // The tiny nudge keeps 1.25 (stored as 1.2499999...) rounding like the text it reads as.
        const double scaled = v * f;
        const double r = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
        return r / f;
    }

    struct User {
        int nr;
        QString firstName;
    };

    QList<User> usersOf(TDatabase &db, const ReportCriteria &c)
    {
        auto q = NewQuery(db);
        if (c.userNr) {
            q->SetSQL(Sql::UserFirstName());
            q->ParamInteger(QStringLiteral("P1"), *c.userNr);
        } else {
            q->SetSQL(Sql::UsersFirstNames());
        }
        q->Open();
        QList<User> users;
        for (q->First(); !q->Eof(); q->Next())
            users.append({ q->FieldInt(QStringLiteral("Nr")), q->FieldText(QStringLiteral("Fornamn")) });
        return users;
    }

    // Texts many rows share, made once per rebuild.
    struct TextCache {
        QHash<double, QString> dates;
        QHash<double, QString> prices;
        QString date(DayTime t)
        {
            const double day = DayCount::dateOnly(t);
            auto it = dates.find(day);
            if (it == dates.end())
                it = dates.insert(day, DayCount::dateText(t));
            return *it;
        }
        QString price(double v)
        {
            auto it = prices.find(v);
            if (it == prices.end())
                it = prices.insert(v, Numbers::toText(v));
            return *it;
        }
    };

    void addRows(TQuery &q, const User &user, const ReportCriteria &c, PreList &out, TextCache &cache)
    {
        const QString deleted = QCoreApplication::translate("TfrmReports", "(Borttagen)");
        const QString kTask = QStringLiteral("Arbetsuppgifter.Namn");
        const QString kClient = QStringLiteral("Uppdragsgivare.Namn");
        for (q.First(); !q.Eof(); q.Next()) {
            const QString client = q.FieldText(kClient);
            const QString task = q.FieldText(kTask);
            if (c.clientName && client != *c.clientName)
                continue;
            if (c.taskName && task != *c.taskName)
                continue;
            const DayTime total = q.FieldDateTime(QStringLiteral("TotalTid"));
            const double price = q.FieldFloat(QStringLiteral("Kostnad"));
            PreListRow r;
            r.userNr = user.nr;
            r.start = q.FieldDateTime(QStringLiteral("DatumTidIn"));
            int minutes = 0;
            r.cells[PreCol::Date] = cache.date(r.start);
            r.cells[PreCol::User] = user.firstName;
            r.cells[PreCol::Task] = q.FieldIsNull(kTask) ? deleted : task;
            r.cells[PreCol::Client] = client;
            r.cells[PreCol::Worked] = workedText(total, c.hoursAndMinutes, &minutes);
            r.cells[PreCol::Price] = cache.price(price);
            r.cells[PreCol::Fee] = feeText(total, price, &r.fee);
            r.cells[PreCol::Note] = q.FieldText(QStringLiteral("Anteckning"));
            out.minuteSum += minutes;
            out.rows.append(std::move(r));
        }
    }

    void bindDays(TQuery &q, const ReportCriteria &c)
    {
        q.ParamDate(QStringLiteral("P1"), DayCount::fromDate(c.from));
        q.ParamDate(QStringLiteral("P2"), DayCount::fromDate(c.to.addDays(1)));
    }

} // namespace

QString fixedText(double v, int decimals)
{
    double r = roundAway(v, decimals);
    if (r == 0.0)
        r = 0.0; // no "-0,0"
    // Made again only when the default locale changes.
    static QLocale base;
    static QLocale loc = [] {
        QLocale l;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    if (QLocale() != base) {
        base = QLocale();
        loc = base;
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
    }
    return loc.toString(r, 'f', decimals);
}

QString workedText(DayTime totalTid, bool hoursAndMinutes, int *minutes)
{
    const auto [h, m] = partsOf(totalTid);
    const int hi = h.toInt();
    const int mi = m.toInt();
    if (minutes)
        *minutes = hi * 60 + mi;
    if (hoursAndMinutes)
        return h + QLatin1String("h ") + m + QLatin1String("min");
    return fixedText(hi + mi / 60.0, 1);
}

QString feeText(DayTime totalTid, double price, double *fee)
{
    const auto parts = partsOf(totalTid);
    const int h = parts.h.toInt();
    const int m = parts.m.toInt();
    const double hours = roundAway(h + m / 60.0, 1);
    double v = roundAway(hours * price, 0);
    if (v == 0.0)
        v = 0.0;
    if (fee)
        *fee = v;
    return v == 0.0 ? QString() : fixedText(v, 0);
}

QString totalTimeText(int minuteSum, bool hoursAndMinutes)
{
    if (hoursAndMinutes) {
        const int w = minuteSum / 60;
        return QStringLiteral("%1h %2min").arg(w).arg(minuteSum - w * 60);
    }
    return fixedText(minuteSum / 60.0, 1);
}

QString totalFeeText(double feeSum)
{
    return fixedText(feeSum, 1);
}

QStringList captions(const QString &currency)
{
    return { Str(65115), Str(65116), Str(65112), Str(65111), Str(65109), currency + QLatin1String("/h"), Str(65113),
        Str(65114) };
}

std::array<bool, PreCol::Count> visibleColumns(const ReportCriteria &c)
{
    std::array<bool, PreCol::Count> v { true, true, true, true, true, true, true, true };
    v[PreCol::User] = !c.userNr.has_value();
    v[PreCol::Task] = !c.taskName.has_value();
    v[PreCol::Client] = !c.clientName.has_value();
    return v;
}

PreList build(TDatabase &db, const ReportCriteria &c)
{
    PreList out;
    out.visible = visibleColumns(c);
    TextCache cache;
    for (const User &user : usersOf(db, c)) {
        const PeriodTable table(user.nr);
        if (c.includeBackup) {
            try {
                auto q = NewQuery(db);
                q->SetSQL(Sql::BackupReport(table));
                bindDays(*q, c);
                q->Open();
                addRows(*q, user, c, out, cache);
            } catch (const DbError &) {
                // No backup table: this user has no archived periods.
            }
        }
        auto q = NewQuery(db);
        q->SetSQL(Sql::PeriodReport(table));
        bindDays(*q, c);
        q->Open();
        addRows(*q, user, c, out, cache);
    }
    double feeSum = 0;
    for (const PreListRow &r : out.rows)
        feeSum += r.fee;
    out.totalTime = totalTimeText(out.minuteSum, c.hoursAndMinutes);
    out.totalFee = totalFeeText(feeSum);
    return out;
}

QList<int> sortOrder(const QList<PreListRow> &rows, int column, bool descending)
{
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (column < 0 || column >= PreCol::Count)
        return order;
    QList<SortCompare::Key> keys;
    keys.reserve(rows.size());
    for (const PreListRow &r : rows) {
        if (column == PreCol::Date) {
            SortCompare::Key k;
            k.numeric = true;
            k.number = DayCount::dateOnly(r.start);
            keys.append(std::move(k));
        } else {
            keys.append(SortCompare::keyOf(r.cells[column]));
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = SortCompare::compare(keys[a], keys[b], SortCompare::Case::AsciiOnly);
        return descending ? c > 0 : c < 0;
    });
    return order;
}

} // namespace ReportSelection
