// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Maintenance of an SQLite database file: compaction and repair. Both need
// the file to themselves for a moment; another program's connection makes
// them wait up to the busy timeout and then fail (DbError::Kind::Locked).
// Both may run on any thread (each opens its own connections).
namespace SqliteTools {

// Rebuilds the file in place (VACUUM). The file keeps its name, inode, mode,
// owner and group, so other programs and users keep their access, and a
// crash in the middle is rolled back by SQLite's journal. Throws DbError.
void Compact(const QString &file, int busyTimeoutMs = 10000);

// What the repair found for one table of the repaired file.
struct TableRepair {
    QString table;
    qint64 rows = 0; // rows in the repaired table
    qint64 putBack = 0; // of those, rows found outside the table's pages and put back
    qint64 expected = -1; // rows the old file held: its index on DatumTidIn, or a count of the
                          // table where it could be read whole; -1 when unknown
    bool damaged = false; // the old file could not read this table whole

    // Rows known to be missing, or -1 when unknown.
    qint64 missing() const { return expected < 0 ? -1 : qMax<qint64>(0, expected - rows); }
    // True when rows of this table may be missing from the repaired file.
    bool mayMiss() const { return expected >= 0 ? rows < expected : damaged; }
};

struct RepairResult {
    bool wasDamaged = false; // the integrity check found faults
    QList<TableRepair> tables; // every table of the repaired file, in the old file's order
    qint64 unassigned = 0; // rows found that belong to no known table, kept in LostRowsTable
    QString keptAs; // the damaged original, kept beside the database
    QStringList notKept; // owner, group or mode of the old file that could not be kept

    qint64 rows() const;
    bool mayMiss() const; // rows of some table may be missing (also when rows went unassigned)
};

// The table of a repaired file that keeps rows no table could be found for.
inline const QString LostRowsTable = QStringLiteral("horvo_lost_rows");

// Checks the file; when damaged, recovers it with SQLite's own recovery (the
// method of the sqlite3 shell's .recover, which reads every page, so rows of
// a table whose root page is damaged are found too) into a fresh file in one
// transaction. Rows found outside any table are put back into the period
// table whose index lists them (number and start time). The fresh file gets
// the old file's owner, group and mode as far as allowed and then takes its
// name in one rename; the damaged original stays as "<name>.damaged"
// (numbered when that exists). A file whose list of tables is damaged is
// recovered from its pages alone. Throws DbError when the file is not an
// SQLite file at all or recovery fails; the file is then as it was.
RepairResult Repair(const QString &file, int busyTimeoutMs = 10000);

// The SQLite extension that gives the sqlite3 shell the raw pages it recovers
// from (Debian's SQLite is built without them): beside the program, or in
// its parent folder (tests); $HORVO_PAGES_MODULE names another.
QString PagesModule();

} // namespace SqliteTools
