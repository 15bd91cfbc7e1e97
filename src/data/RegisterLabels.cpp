// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RegisterLabels.h"
#include "data/Schema.h"

#include "common/EntryLabel.h"
#include "common/NameOrder.h"
#include "data/Query.h"
#include "data/Statements.h"

namespace RegisterLabels {

namespace {
    using Schema::kGeneralTask;

    // Opens the query and makes each row's label from the given name column and its Nr column,
    // then sorts the whole list with NameOrder; a query with no rows gives an empty list.
    QStringList labelsOf(TQuery &q, const QString &nameColumn)
    {
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << EntryLabel::make(q.FieldText(nameColumn), q.FieldText(QStringLiteral("Nr")));
        NameOrder::sort(out);
        return out;
    }

    // Shared by users, clients and tasks: a fresh query per call, run without parameters.
    QStringList of(TDatabase &db, const QString &sql, const QString &nameColumn)
    {
        auto q = NewQuery(db);
        q->SetSQL(sql);
        return labelsOf(*q, nameColumn);
    }
} // namespace

QStringList tasksForClient(TDatabase &db, std::optional<int> client)
{
    auto q = NewQuery(db);
    q->SetSQL(Sql::TasksForClient());
    // Without a client, P1 gets kGeneralTask, the same value as P2.
    q->ParamInteger(QStringLiteral("P1"), client.value_or(kGeneralTask));
    q->ParamInteger(QStringLiteral("P2"), kGeneralTask);
    return labelsOf(*q, QStringLiteral("Namn"));
}

QString user(TDatabase &db, int userNr)
{
    auto q = NewQuery(db);
    q->SetSQL(Sql::UserByNr());
    q->ParamInteger(QStringLiteral("P1"), userNr);
    q->Open();
    // Eof straight after Open means no row has this number; that case gives the empty text instead
    // of throwing.
    if (q->Eof())
        return QString();
    return EntryLabel::make(q->FieldText(QStringLiteral("FullNamn")), q->FieldText(QStringLiteral("Nr")));
}

QStringList users(TDatabase &db)
{
    return of(db, Sql::UsersLabels(), QStringLiteral("FullNamn"));
}
QStringList clients(TDatabase &db)
{
    return of(db, Sql::ClientsLabels(), QStringLiteral("Namn"));
}
QStringList tasks(TDatabase &db)
{
    return of(db, Sql::TasksLabelsNameFirst(), QStringLiteral("Namn"));
}

} // namespace RegisterLabels
