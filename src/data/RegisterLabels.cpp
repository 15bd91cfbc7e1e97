#include "data/RegisterLabels.h"

#include "common/EntryLabel.h"
#include "common/NameOrder.h"
#include "data/Query.h"
#include "data/Statements.h"

namespace RegisterLabels {

QStringList of(TDatabase &db, const QString &sql, const QString &nameColumn)
{
    auto q = NewQuery(db);
    q->SetSQL(sql);
    q->Open();
    QStringList out;
    for (q->First(); !q->Eof(); q->Next())
        out << EntryLabel::make(q->FieldText(nameColumn), q->FieldText(QStringLiteral("Nr")));
    NameOrder::sort(out);
    return out;
}

QStringList users(TDatabase &db) { return of(db, Sql::UsersLabels(), QStringLiteral("FullNamn")); }
QStringList clients(TDatabase &db) { return of(db, Sql::ClientsLabels(), QStringLiteral("Namn")); }
QStringList tasks(TDatabase &db) { return of(db, Sql::TasksLabelsNameFirst(), QStringLiteral("Namn")); }

} // namespace RegisterLabels
