#pragma once
#include <QString>
#include <QStringList>

class TDatabase;

// The entry labels ("name (nr)") of the registers' rows, as the lists of the
// program show them: in name order (NameOrder). Each throws DbError.
namespace RegisterLabels {
QStringList users(TDatabase &db);
QStringList clients(TDatabase &db);
QStringList tasks(TDatabase &db);
// The rows of sql, which has the columns nameColumn and Nr.
QStringList of(TDatabase &db, const QString &sql, const QString &nameColumn);
} // namespace RegisterLabels
