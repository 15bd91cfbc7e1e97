#include "data/Schema.h"
#include "data/Statements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <optional>

namespace Schema {

namespace {

    // Runs the statements on a plain SQLite connection that may create its file.
    // Returns the first error's text, or an empty text.
    QString writeNewFile(const QString &path, const QStringList &statements)
    {
        static std::atomic<int> serial { 0 };
        const QString name = QStringLiteral("horvo-new-database#%1").arg(++serial);
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // mode=rwc with exclusive creation is not offered by SQLite; the
            // caller has checked that the file does not exist.
            db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                + QStringLiteral("?mode=rwc"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
            if (!db.open()) {
                error = db.lastError().text();
            } else {
                QSqlQuery q(db);
                QStringList all { QStringLiteral("BEGIN") };
                all << statements << QStringLiteral("COMMIT");
                for (const QString &sql : std::as_const(all)) {
                    if (!q.exec(sql)) {
                        error = q.lastError().text() + QLatin1Char('\n') + sql;
                        break;
                    }
                }
                q.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return error;
    }

} // namespace

void CreateNewDatabaseFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (path.trimmed().isEmpty())
        throw DbError(
            QCoreApplication::translate("TDatabase", "Ingen databas är angiven."), DbError::Kind::FileMissing);
    if (QFileInfo::exists(path))
        throw DbError(QCoreApplication::translate("TDatabase", "%1 finns redan.").arg(shown));
    const QString error = writeNewFile(path, Sql::RegisterTablesCreate(Dialect { Engine::SQLite }));
    if (!error.isEmpty()) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        throw DbError(QCoreApplication::translate("TDatabase", "Databasen %1 kunde inte skapas: %2").arg(shown, error));
    }
}

void CreateRegisterTables(TDatabase &db)
{
    db.connect(TDatabase::Tables::Optional);
    Transaction t(db);
    for (const QString &sql : Sql::RegisterTablesCreate(db.dialect()))
        db.execDirect(sql);
    t.commit();
}

void CreatePeriodTable(TDatabase &db, const PeriodTable &table)
{
    // Both or neither; inside the caller's transaction, that one decides.
    std::optional<Transaction> t;
    if (!db.inTransaction())
        t.emplace(db);
    db.execDirect(Sql::PeriodCreate(db.dialect(), table));
    db.execDirect(Sql::PeriodIndexCreate(table));
    if (t)
        t->commit();
}

void CreateBackupTable(TDatabase &db, const PeriodTable &table)
{
    db.execDirect(Sql::BackupCreate(db.dialect(), table));
}

} // namespace Schema
