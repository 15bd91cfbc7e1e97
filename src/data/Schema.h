// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Database.h"
#include "data/PeriodTable.h"

#include <QString>

// The tables of a Horvo database, made through the connection's Dialect.
namespace Schema {

// Arbetsuppgifter.spec of a general task: one offered with every client.
constexpr int kGeneralTask = -666;

// Writes a new, empty Horvo database file (SQLite): the four register tables
// with their indexes, no period or backup tables. Throws DbError; refuses a
// path that exists (a link too) and leaves no file behind when it fails. The
// file is created exclusively with NewDatabaseMode().
void CreateNewDatabaseFile(const QString &path);

// The mode of a new database file: 0640 as far as the process's umask allows,
// never writable by others.
unsigned NewDatabaseMode();

// The four register tables and their indexes, all or nothing, in the
// database that db names: the answer to DbError::Kind::NoSchema from
// connect(), once the user agrees. Leaves db connected. Throws DbError.
void CreateRegisterTables(TDatabase &db);

// A user's period table with its index on DatumTidIn; throws DbError (also
// when it exists).
void CreatePeriodTable(TDatabase &db, const PeriodTable &table);
// A user's backup table, whose ID keeps the period's ID; throws DbError.
void CreateBackupTable(TDatabase &db, const PeriodTable &table);

} // namespace Schema
