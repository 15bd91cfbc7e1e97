#pragma once
#include <QString>

// Maintenance of an SQLite database file: compaction and repair. Both need
// the file to themselves for a moment; another program's connection makes
// them wait up to the busy timeout and then fail (DbError::Kind::Locked).
namespace SqliteTools {

// Rebuilds the file in place (VACUUM). The file keeps its name and inode, so
// other programs that have it open keep working on the same database, and a
// crash in the middle is rolled back by SQLite's journal. Throws DbError.
void Compact(const QString &file, int busyTimeoutMs = 10000);

struct RepairResult {
    bool wasDamaged = false; // the integrity check found faults
    qint64 rowsCopied = 0;   // rows read into the rebuilt file
    qint64 rowsLost = 0;     // rows that could not be read (counted where known)
    QString keptAs;          // the damaged original, kept beside the database
};

// Checks the file; when damaged, copies every table, row and index that can
// still be read into a fresh file, which then takes the file's name. The
// damaged original is kept as "<name>.damaged" (numbered when that exists).
// Throws DbError when the file cannot be read at all or the exchange fails;
// the file is then as it was.
RepairResult Repair(const QString &file, int busyTimeoutMs = 10000);

} // namespace SqliteTools
