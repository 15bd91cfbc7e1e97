// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the empty template database: make_template <file>. An existing file
// with the same tables and indexes is kept (only its time is renewed), so
// that the build does not rewrite it needlessly.
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <cstdio>

namespace {

// Each sqlite_master row becomes one "type|name|tbl_name|sql" string, sorted by type and name, so
// two files compare equal only when their tables, indexes and SQL text match. A file that cannot
// be opened gives an empty list.
QStringList schemaOf(const QString &path)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema"));
        // mode=ro opens the file read-only, so the comparison never creates or changes it.
        // FullyEncoded escapes path characters that URI syntax would misread.
        db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"))) {
                while (q.next())
                    rows << QStringList { q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString() }
                                .join(QLatin1Char('|'));
            }
            // The query is finished and the connection closed inside the block, so no handle is
            // left when removeDatabase runs under the fixed name.
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schema"));
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_template <file>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    // The new database is built beside the target, and the target is replaced only once a complete
    // file exists.
    const QString fresh = target + QStringLiteral(".new");
    QFile::remove(fresh);
    try {
        Schema::CreateNewDatabaseFile(fresh);
    } catch (const DbError &e) {
        std::fprintf(stderr, "make_template: %s\n", qPrintable(e.message()));
        return 1;
    }

    if (QFile::exists(target)) {
        const QStringList old = schemaOf(target);
        // An unreadable or empty existing target is never treated as matching, so it is rebuilt.
        if (!old.isEmpty() && old == schemaOf(fresh)) {
            QFile::remove(fresh);
            QFile file(target);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
            return 0;
        }
        // QFile::rename does not overwrite, so the old target is removed first.
        QFile::remove(target);
    }
    if (!QFile::rename(fresh, target)) {
        std::fprintf(stderr, "make_template: cannot write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
