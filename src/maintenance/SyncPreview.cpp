// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/SyncPreview.h"

#include "data/Query.h"
#include "data/Statements.h"

#include <QCoreApplication>
#include <QSet>

namespace {
// Each period takes eight lines: a heading, six indented lines, and an empty eighth line from the
// default case. lineCount() and line() both depend on this count.
constexpr int kLinesPerPeriod = 8;

// Runs the one-parameter query once per distinct number and keeps the first column of the first
// row it returns. A number with no row maps to an empty string.
QHash<int, QString> namesOf(TDatabase &db, const QString &sql, const QSet<int> &numbers)
{
    QHash<int, QString> names;
    auto q = NewQuery(db);
    q->SetSQL(sql);
    for (const int nr : numbers) {
        q->ParamInteger(QStringLiteral(":P1"), nr);
        q->Open();
        // FieldNames().value(0) picks the first column by position, whatever name the query gives
        // it.
        names.insert(nr, q->Eof() ? QString() : q->FieldText(q->FieldNames().value(0)));
    }
    return names;
}
} // namespace

SyncPreview::SyncPreview(TDatabase &db, QList<SyncPeriod> rows)
    : m_rows(std::move(rows))
{
    // The sets collapse repeats, so ten periods of one user cost one name lookup, not ten.
    QSet<int> users, clients, tasks;
    for (const SyncPeriod &p : std::as_const(m_rows)) {
        users.insert(p.user);
        clients.insert(p.client);
        tasks.insert(p.task);
    }
    m_users = namesOf(db, Sql::UserFullName(), users);
    m_clients = namesOf(db, Sql::ClientName(), clients);
    m_tasks = namesOf(db, Sql::TaskName(), tasks);
}

int SyncPreview::lineCount() const
{
    // With no periods the list still has one line, the message that there is nothing to do. For
    // example, three periods give 3 * 8 = 24 lines.
    return m_rows.isEmpty() ? 1 : int(m_rows.size()) * kLinesPerPeriod;
}

QString SyncPreview::line(int i) const
{
    if (m_rows.isEmpty())
        return i == 0 ? QCoreApplication::translate("Sync", "Det finns inget att synkronisera.") : QString();
    // Example: i = 19 gives row 2, shown as "Post 3", and 19 % 8 = 3, which is that period's "Ut"
    // line.
    const int row = i / kLinesPerPeriod;
    // A negative or past-the-end index gives an empty line rather than an access outside m_rows.
    if (i < 0 || row >= m_rows.size())
        return QString();
    const SyncPeriod &p = m_rows.at(row);
    const QString indent = QStringLiteral("   ");
    switch (i % kLinesPerPeriod) {
    case 0:
        return QCoreApplication::translate("Sync", "Post %1").arg(row + 1);
    case 1:
        // value() gives an empty string for a number that is not in the map.
        return indent + m_users.value(p.user);
    case 2:
        return indent + QCoreApplication::translate("Sync", "In: %1").arg(DayCount::dateTimeText(p.in));
    case 3:
        return indent + QCoreApplication::translate("Sync", "Ut: %1").arg(DayCount::dateTimeText(p.out));
    case 4:
        return indent + m_clients.value(p.client);
    case 5:
        return indent + m_tasks.value(p.task);
    case 6: {
        // The note as the row text shows it: up to its first ";", on one line.
        QString note = p.note.section(QLatin1Char(';'), 0, 0);
        // "\r\n" is replaced first so that a Windows line break becomes one space, not two.
        note.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return indent + note;
    }
    // Case 7 lands here: the empty line that separates one period from the next.
    default:
        return QString();
    }
}

QStringList SyncPreview::lines() const
{
    QStringList out;
    const int n = lineCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out << line(i);
    return out;
}

void SyncPreviewModel::setPreview(SyncPreview preview)
{
    // The reset makes attached views drop their rows and ask again, since the line count may
    // change.
    beginResetModel();
    m_preview = std::move(preview);
    endResetModel();
}

int SyncPreviewModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : m_preview.lineCount();
}

QVariant SyncPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return m_preview.line(index.row());
}
