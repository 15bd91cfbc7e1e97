// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportSelection.h"

#include "common/Duration.h"
#include "common/Numbers.h"
#include "common/SortCompare.h"
#include "common/StringTable.h"
#include "data/DbError.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Statements.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

std::array<QString, PreCol::Count> PreList::cells(qsizetype row) const
{
    std::array<QString, PreCol::Count> out;
    for (int c = 0; c < PreCol::Count; ++c)
        out[c] = cell(row, c);
    return out;
}

namespace ReportSelection {

namespace {

    // Hours and minutes parts of a stored duration, as FormatDuration gives them.
    struct HoursMinutes {
        QString h, m;
    };
    HoursMinutes partsOf(DayTime totalTid)
    {
        const qint64 n = DurationSeconds(0, totalTid, 0);
        return { DurationPartText(n / 3600), DurationPartText((n % 3600) / 60) };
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

    // Each distinct text of a build once, with the caches that turn the
    // numbers of a row into its texts without formatting them again.
    class TextTable {
    public:
        explicit TextTable(QStringList &texts, bool hoursAndMinutes)
            : m_texts(texts)
            , m_hoursAndMinutes(hoursAndMinutes)
        {
        }
        quint32 intern(const QString &text)
        {
            auto it = m_index.constFind(text);
            if (it != m_index.constEnd())
                return *it;
            const quint32 i = quint32(m_texts.size());
            m_texts.append(text);
            m_index.insert(text, i);
            return i;
        }
        quint32 date(DayTime t)
        {
            const qint64 day = qint64(std::floor(DayCount::dateOnly(t)));
            auto it = m_dates.constFind(day);
            if (it == m_dates.constEnd())
                it = m_dates.insert(day, intern(DayCount::dateText(t)));
            return *it;
        }
        quint32 price(double v)
        {
            auto it = m_prices.constFind(v);
            if (it == m_prices.constEnd())
                it = m_prices.insert(v, intern(Numbers::toText(v)));
            return *it;
        }
        // Whole minutes as FormatDuration's hours and minutes parts give them.
        quint32 worked(qint64 minutes)
        {
            auto it = m_worked.constFind(minutes);
            if (it == m_worked.constEnd()) {
                const qint64 h = minutes / 60, m = minutes % 60;
                const QString text = m_hoursAndMinutes
                    ? DurationPartText(h) + QLatin1String("h ") + DurationPartText(m) + QLatin1String("min")
                    : fixedText(h + m / 60.0, 1);
                it = m_worked.insert(minutes, intern(text));
            }
            return *it;
        }
        quint32 fee(double v)
        {
            auto it = m_fees.constFind(v);
            if (it == m_fees.constEnd())
                it = m_fees.insert(v, intern(v == 0.0 ? QString() : fixedText(v, 0)));
            return *it;
        }

    private:
        QStringList &m_texts;
        bool m_hoursAndMinutes;
        QHash<QString, quint32> m_index;
        QHash<qint64, quint32> m_dates;
        QHash<double, quint32> m_prices;
        QHash<qint64, quint32> m_worked;
        QHash<double, quint32> m_fees;
    };

    // The fee of whole minutes at a price, as feeText computes it.
    double feeOf(qint64 minutes, double price)
    {
        const qint64 h = minutes / 60, m = minutes % 60;
        const double hours = roundAway(h + m / 60.0, 1);
        const double v = roundAway(hours * price, 0);
        return v == 0.0 ? 0.0 : v;
    }

    // Columns of Sql::PreListPeriods.
    enum { cIn, cTask, cClient, cTotal, cCost, cNote };

    // A task's or a client's name as the joins of Sql::PreListRows give it:
    // null when no row has the period's number.
    struct Name {
        QString text;
        bool null = false;
        bool passes = true; // the criteria let it through
        qint64 textIndex = -1; // in the text table, once it is needed
    };

    // The names by number, read once per build: each period then finds its
    // names without a lookup in the database or a text made per row.
    class Names {
    public:
        Names(TDatabase &db, const QString &sql, const std::optional<QString> &chosen)
            : m_none { Name { QString(), true, !chosen || QString() == *chosen } }
        {
            auto q = NewQuery(db);
            q->SetSQL(sql);
            q->Stream([&](const TRow &r) {
                // A number only matches a number (a text that is none matches nothing).
                if (r.isNull(0) || !Numbers::parse(r.text(0)))
                    return true;
                Name n { r.text(1), r.isNull(1) };
                n.passes = !chosen || n.text == *chosen;
                m_byNr[r.number(0)].append(std::move(n));
                return true;
            });
        }
        // Every name of the number, in the joins' order: more than one when
        // the number is held twice, as the joins then list the period twice.
        QList<Name> &of(const TRow &row, int column)
        {
            if (row.isNull(column))
                return m_none;
            const auto it = m_byNr.find(row.number(column));
            return it == m_byNr.end() ? m_none : *it;
        }

    private:
        QHash<double, QList<Name>> m_byNr;
        QList<Name> m_none;
    };

    // Hands the rows read so far to control->page: a small first page, then
    // pages growing twice as large, so that a window shows the first rows at
    // once and adds the rest in a few steps.
    class Pager {
    public:
        Pager(PreList &out, const PreListProgress *control)
            : m_out(out)
            , m_control(control && control->page ? control : nullptr)
        {
        }
        void rowAdded()
        {
            if (m_control && m_out.rows.size() >= m_next)
                flush();
        }
        void flush()
        {
            if (!m_control || (m_out.rows.isEmpty() && m_out.texts.size() == m_textsSent))
                return;
            m_control->page(std::exchange(m_out.rows, {}), m_out.texts.mid(m_textsSent));
            m_textsSent = m_out.texts.size();
            m_next = std::min<qsizetype>(m_next * 2, 1 << 19);
        }

    private:
        PreList &m_out;
        const PreListProgress *m_control;
        qsizetype m_next = 1000;
        qsizetype m_textsSent = 0;
    };

    bool addRows(TQuery &q, const User &user, quint32 userText, PreList &out, TextTable &texts, Names &tasks,
        Names &clients, const PreListProgress *control, double &feeSum, Pager &pager)
    {
        const quint32 deleted = texts.intern(QCoreApplication::translate("TfrmReports", "(Borttagen)"));
        int n = 0;
        bool stopped = false;
        q.Stream([&](const TRow &row) {
            if (control && control->cancelled && (++n & 4095) == 0 && control->cancelled()) {
                stopped = true;
                return false;
            }
            QList<Name> &taskNames = tasks.of(row, cTask);
            QList<Name> &clientNames = clients.of(row, cClient);
            const DayTime total = row.number(cTotal);
            const double price = row.number(cCost);
            const qint64 minutes = DurationSeconds(0, total, 0) / 60;
            const DayTime start = row.number(cIn);
            QString note;
            bool noteRead = false;
            for (Name &task : taskNames) {
                if (!task.passes)
                    continue;
                if (task.textIndex < 0)
                    task.textIndex = task.null ? deleted : texts.intern(task.text);
                for (Name &client : clientNames) {
                    if (!client.passes)
                        continue;
                    if (client.textIndex < 0)
                        client.textIndex = texts.intern(client.text);
                    if (!std::exchange(noteRead, true))
                        note = row.text(cNote);
                    PreListRow r;
                    r.userNr = user.nr;
                    r.start = start;
                    r.text[PreCol::Date] = texts.date(start);
                    r.text[PreCol::User] = userText;
                    r.text[PreCol::Task] = quint32(task.textIndex);
                    r.text[PreCol::Client] = quint32(client.textIndex);
                    r.text[PreCol::Worked] = texts.worked(minutes);
                    r.text[PreCol::Price] = texts.price(price);
                    r.fee = feeOf(minutes, price);
                    r.text[PreCol::Fee] = texts.fee(r.fee);
                    r.note = note;
                    out.minuteSum += int(minutes);
                    feeSum += r.fee;
                    out.rows.append(std::move(r));
                    pager.rowAdded();
                }
            }
            return true;
        });
        return !stopped;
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
    // Made again only when the default locale changes; one per thread, as
    // the pre-list is built off the window's thread.
    thread_local QLocale base;
    thread_local QLocale loc = [] {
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
    return { Str(TextId::ColDate), Str(TextId::ColUser), Str(TextId::ColTask), Str(TextId::ColClient),
        Str(TextId::ColWorked), currency + QLatin1String("/h"), Str(TextId::ColFee), Str(TextId::ColNote) };
}

std::array<bool, PreCol::Count> visibleColumns(const ReportCriteria &c)
{
    std::array<bool, PreCol::Count> v { true, true, true, true, true, true, true, true };
    v[PreCol::User] = !c.userNr.has_value();
    v[PreCol::Task] = !c.taskName.has_value();
    v[PreCol::Client] = !c.clientName.has_value();
    return v;
}

PreList build(TDatabase &db, const ReportCriteria &c, const PreListProgress *control)
{
    PreList out;
    out.visible = visibleColumns(c);
    TextTable texts(out.texts, c.hoursAndMinutes);
    Pager pager(out, control);
    Names tasks(db, Sql::PreListTaskNames(), c.taskName);
    Names clients(db, Sql::PreListClientNames(), c.clientName);
    double feeSum = 0; // in the order of the rows
    const QList<User> users = usersOf(db, c);
    for (int i = 0; i < users.size() && out.complete; ++i) {
        const User &user = users.at(i);
        const PeriodTable table(user.nr);
        const quint32 userText = texts.intern(user.firstName);
        if (c.includeBackup) {
            try {
                auto q = NewQuery(db);
                q->SetSQL(Sql::PreListBackupPeriods(table));
                bindDays(*q, c);
                out.complete = addRows(*q, user, userText, out, texts, tasks, clients, control, feeSum, pager);
            } catch (const DbError &) {
                // No backup table: this user has no archived periods.
            }
        }
        if (!out.complete)
            break;
        auto q = NewQuery(db);
        q->SetSQL(Sql::PreListPeriods(table));
        bindDays(*q, c);
        out.complete = addRows(*q, user, userText, out, texts, tasks, clients, control, feeSum, pager);
        if (control && control->progress)
            control->progress(i + 1, int(users.size()));
    }
    pager.flush();
    out.totalTime = totalTimeText(out.minuteSum, c.hoursAndMinutes);
    out.totalFee = totalFeeText(feeSum);
    return out;
}

QList<int> sortOrder(const PreList &list, int column, bool descending)
{
    const QList<PreListRow> &rows = list.rows;
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (column < 0 || column >= PreCol::Count || rows.isEmpty())
        return order;

    // Each row gets the rank of its cell among the column's distinct values,
    // ranked once with the list rule; rows then sort by rank alone.
    QList<qint32> rank(rows.size());
    if (column == PreCol::Date) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            rank[i] = qint32(std::clamp(std::floor(DayCount::dateOnly(rows[i].start)), -2e9, 2e9));
    } else {
        // Distinct values: text positions, or the notes themselves.
        QList<qint32> id(rows.size());
        QStringList distinct;
        if (column == PreCol::Note) {
            // Most notes are empty: they share one value without a lookup.
            QHash<QString, qint32> noteIds;
            qint32 emptyId = -1;
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QString &note = rows[i].note;
                if (note.isEmpty()) {
                    if (emptyId < 0) {
                        emptyId = qint32(distinct.size());
                        distinct.append(QString());
                    }
                    id[i] = emptyId;
                    continue;
                }
                auto it = noteIds.constFind(note);
                if (it == noteIds.constEnd()) {
                    it = noteIds.insert(note, qint32(distinct.size()));
                    distinct.append(note);
                }
                id[i] = *it;
            }
        } else {
            // Text positions are small numbers: a table, not a hash.
            QList<qint32> textIds(list.texts.size(), -1);
            for (qsizetype i = 0; i < rows.size(); ++i) {
                qint32 &t = textIds[rows[i].text[column]];
                if (t < 0) {
                    t = qint32(distinct.size());
                    distinct.append(list.texts.at(rows[i].text[column]));
                }
                id[i] = t;
            }
        }
        QList<SortCompare::Key> keys;
        keys.reserve(distinct.size());
        for (const QString &t : distinct)
            keys.append(SortCompare::keyOf(t));
        QList<int> byValue(distinct.size());
        std::iota(byValue.begin(), byValue.end(), 0);
        const auto cmp
            = [&](int a, int b) { return SortCompare::compare(keys[a], keys[b], SortCompare::Case::AsciiOnly); };
        std::stable_sort(byValue.begin(), byValue.end(), [&](int a, int b) { return cmp(a, b) < 0; });
        QList<qint32> valueRank(distinct.size());
        qint32 r = 0;
        for (qsizetype i = 0; i < byValue.size(); ++i) {
            if (i > 0 && cmp(byValue[i - 1], byValue[i]) != 0)
                ++r;
            valueRank[byValue[i]] = r;
        }
        for (qsizetype i = 0; i < rows.size(); ++i)
            rank[i] = valueRank[id[i]];
    }
    const auto [lo, hi] = std::minmax_element(rank.cbegin(), rank.cend());
    const qint64 span = qint64(*hi) - *lo + 1;
    if (span > 4 * rows.size() + 65536) {
        std::stable_sort(order.begin(), order.end(),
            [&](int a, int b) { return descending ? rank[a] > rank[b] : rank[a] < rank[b]; });
        return order;
    }
    // Few distinct ranks for so many rows: counted into place, which keeps
    // equal rows in their order as a stable sort does.
    const qint32 base = *lo;
    QList<qsizetype> next(span + 1, 0);
    for (const qint64 v : rank)
        ++next[(descending ? *hi - v : v - base) + 1];
    for (qsizetype b = 1; b <= span; ++b)
        next[b] += next[b - 1];
    for (qsizetype i = 0; i < rows.size(); ++i)
        order[next[descending ? *hi - rank[i] : rank[i] - base]++] = int(i);
    return order;
}

} // namespace ReportSelection
