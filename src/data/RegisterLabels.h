// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class TDatabase;

// The entry labels ("name (nr)") of the registers' rows, as the lists of the
// program show them: in name order (NameOrder). Each throws DbError.
namespace RegisterLabels {
QStringList users(TDatabase &db);
QStringList clients(TDatabase &db);
QStringList tasks(TDatabase &db);
// The tasks offered with a client: its own and the general ones; only the
// general ones without a client.
QStringList tasksForClient(TDatabase &db, std::optional<int> client);
// The label of the user with this number; empty when there is none.
QString user(TDatabase &db, int userNr);
} // namespace RegisterLabels
