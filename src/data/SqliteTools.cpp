#include "data/SqliteTools.h"

#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>

namespace SqliteTools {
namespace {

QString quoted(const QString &name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'); }

// A connection to an existing file with all the checks of TDatabase (never a
// created file, a foreign file named as such).
struct Source {
    TDatabase db{QStringLiteral("maintenance")}; // the name is made unique by TDatabase
    Source(const QString &file, int busyTimeoutMs)
    {
        db.setBusyTimeout(busyTimeoutMs);
        if (TDatabase::engineOf(file) != Engine::SQLite)
            throw DbError(QCoreApplication::translate("SqliteTools", "Verktyget fungerar bara för en databasfil."));
        db.setDatabaseName(file);
        db.connect(TDatabase::Tables::Optional);
    }
};

void exec(QSqlQuery &q, const QString &sql, TDatabase &db)
{
    if (!q.exec(sql))
        throw db.errorFor(q.lastError(), sql);
}

bool integrityOk(QSqlDatabase &handle)
{
    QSqlQuery q(handle);
    return q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next()
        && q.value(0).toString() == QLatin1String("ok") && !q.next();
}

// A fresh SQLite connection to a new file (the rebuilt database).
struct Target {
    QString connection = QStringLiteral("repair-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase db;
    explicit Target(const QString &file)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        if (!db.open())
            throw DbError(QCoreApplication::translate("SqliteTools", "Den reparerade kopian kunde inte skapas: %1").arg(db.lastError().text()));
    }
    ~Target()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }
};

// Rows of one table: all at once, else one by one by rowid, from both ends,
// so that rows after a damaged page are found as well.
void copyRows(QSqlDatabase &to, const QString &table, RepairResult &result)
{
    const QString name = quoted(table);
    QSqlQuery q(to);
    if (q.exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM old.%1").arg(name))) {
        result.rowsCopied += q.numRowsAffected();
        return;
    }
    q.exec(QStringLiteral("DELETE FROM main.%1").arg(name));
    QList<qint64> rowids;
    for (const char *order : {"ASC", "DESC"}) {
        QSqlQuery ids(to);
        if (!ids.exec(QStringLiteral("SELECT rowid FROM old.%1 ORDER BY rowid %2").arg(name, QLatin1String(order))))
            continue;
        while (ids.next())
            rowids << ids.value(0).toLongLong();
    }
    std::sort(rowids.begin(), rowids.end());
    rowids.erase(std::unique(rowids.begin(), rowids.end()), rowids.end());
    QSqlQuery one(to);
    one.prepare(QStringLiteral("INSERT INTO main.%1 SELECT * FROM old.%1 WHERE rowid = ?").arg(name));
    for (qint64 id : std::as_const(rowids)) {
        one.addBindValue(id);
        if (one.exec() && one.numRowsAffected() == 1)
            ++result.rowsCopied;
        else
            ++result.rowsLost;
    }
}

QString freeName(const QString &base)
{
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('.') + QString::number(n);
    return name;
}

} // namespace

void Compact(const QString &file, int busyTimeoutMs)
{
    Source src(file, busyTimeoutMs);
    src.db.execDirect(QStringLiteral("VACUUM"));
}

RepairResult Repair(const QString &file, int busyTimeoutMs)
{
    RepairResult result;
    const QFileInfo info(file);
    QString rebuilt;
    {
        Source src(file, busyTimeoutMs);
        if (integrityOk(src.db.handle()))
            return result;
        result.wasDamaged = true;

        QSqlQuery schema(src.db.handle());
        exec(schema, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                    "AND name NOT LIKE 'sqlite_%' ORDER BY type = 'index', rowid"),
             src.db);
        QList<std::tuple<QString, QString, QString>> objects;
        while (schema.next())
            objects.append({schema.value(0).toString(), schema.value(1).toString(), schema.value(2).toString()});
        schema.finish();

        QTemporaryFile scratch(info.absoluteDir().filePath(info.fileName() + QStringLiteral(".repair-XXXXXX")));
        if (!scratch.open())
            throw DbError(QCoreApplication::translate("SqliteTools", "Den reparerade kopian kunde inte skapas: %1").arg(scratch.errorString()));
        scratch.setAutoRemove(false);
        rebuilt = scratch.fileName();
        scratch.close();
        try {
            Target to(rebuilt);
            QSqlQuery q(to.db);
            q.prepare(QStringLiteral("ATTACH DATABASE ? AS old"));
            q.addBindValue(info.absoluteFilePath());
            if (!q.exec())
                throw DbError(QCoreApplication::translate("SqliteTools", "Databasen kunde inte läsas: %1").arg(q.lastError().text()));
            for (const auto &[type, name, sql] : objects) {
                if (type == QLatin1String("table")) {
                    if (!q.exec(sql))
                        throw DbError(QCoreApplication::translate("SqliteTools", "Tabellen %1 kunde inte återskapas: %2").arg(name, q.lastError().text()));
                    copyRows(to.db, name, result);
                } else {
                    q.exec(sql); // an index or view that no longer fits the rows is left out
                }
            }
            // The highest number each counter has handed out, so that numbers
            // of deleted (or archived) rows are never handed out again.
            if (q.exec(QStringLiteral("SELECT 1 FROM old.sqlite_sequence LIMIT 1"))) {
                q.finish();
                q.exec(QStringLiteral("DELETE FROM main.sqlite_sequence"));
                q.exec(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT name, seq FROM old.sqlite_sequence"));
            }
            q.exec(QStringLiteral("DETACH DATABASE old"));
            if (!integrityOk(to.db))
                throw DbError(QCoreApplication::translate("SqliteTools", "Den reparerade kopian är inte felfri."));
        } catch (...) {
            QFile::remove(rebuilt);
            throw;
        }
    } // every connection to both files is closed here

    // The damaged file steps aside, the rebuilt one takes its name.
    result.keptAs = freeName(info.absoluteFilePath() + QStringLiteral(".damaged"));
    if (!QFile::rename(info.absoluteFilePath(), result.keptAs)) {
        QFile::remove(rebuilt);
        throw DbError(QCoreApplication::translate("SqliteTools", "Databasen kunde inte bytas ut mot den reparerade kopian."));
    }
    if (!QFile::rename(rebuilt, info.absoluteFilePath())) {
        QFile::rename(result.keptAs, info.absoluteFilePath());
        QFile::remove(rebuilt);
        throw DbError(QCoreApplication::translate("SqliteTools", "Databasen kunde inte bytas ut mot den reparerade kopian."));
    }
    return result;
}

} // namespace SqliteTools
