// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Schema.h"
#include "common/LogCategories.h"
#include "common/SafeFile.h"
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

#include <sys/stat.h>
#include <unistd.h>

namespace Schema {

namespace {

    // The text before the first line break, e.g. "no such table\nstatement: ..." gives "no such
    // table"; the user sees only this, while the log keeps the whole text.
    QString firstLine(const QString &text)
    {
        return text.section(QLatin1Char('\n'), 0, 0);
    }

    // Runs the statements on a plain SQLite connection that may create its file.
    // Returns the first error's text, or an empty text.
    QString writeNewFile(const QString &path, const QStringList &statements)
    {
        // Every call gets its own connection name ("...#1", then "...#2"), so repeated or
        // concurrent calls never meet an already registered connection.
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
                // BEGIN and COMMIT wrap the statements: the first one that fails stops the loop
                // before COMMIT, so none of the schema is committed.
                QStringList all { QStringLiteral("BEGIN") };
                all << statements << QStringLiteral("COMMIT");
                for (const QString &sql : std::as_const(all)) {
                    if (!q.exec(sql)) {
                        error = q.lastError().text() + QStringLiteral("\nstatement: ") + sql;
                        break;
                    }
                }
                q.finish();
                db.close();
            }
        }
        // Runs after the block above has destroyed db and q; Qt wants no handle to the connection
        // left when it is removed.
        QSqlDatabase::removeDatabase(name);
        return error;
    }

} // namespace

void CreateNewDatabaseFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A path of nothing but spaces counts as none and is refused before any file is touched.
    if (path.trimmed().isEmpty())
        throw DbError(
            QCoreApplication::translate("TDatabase", "Ingen databas är angiven."), DbError::Kind::FileMissing);
    // Created here, exclusively: SQLite would follow a link planted at the name.
    SafeFile::Outcome outcome;
    const int fd = SafeFile::createExclusive(QFileInfo(path).absoluteFilePath(), NewDatabaseMode(), &outcome);
    // The outcome tells three failures apart: a link at the name, an existing file, or any other
    // error with the system's text.
    if (fd < 0) {
        if (outcome.kind == SafeFile::Outcome::Link)
            throw DbError(QCoreApplication::translate("TDatabase",
                "%1 är en symbolisk länk. Databasen skapas inte genom en länk; länkens mål har inte rörts.")
                              .arg(shown));
        if (outcome.kind == SafeFile::Outcome::Exists)
            throw DbError(QCoreApplication::translate("TDatabase", "%1 finns redan.").arg(shown));
        throw DbError(
            QCoreApplication::translate("TDatabase", "Databasen %1 kunde inte skapas: %2").arg(shown, outcome.system));
    }
    ::close(fd);
    // The empty file of the right mode is left for SQLite, which takes a zero-length file as a new
    // database and writes the SQLite form of the register tables into it.
    const QString error = writeNewFile(path, Sql::RegisterTablesCreate(Dialect { Engine::SQLite }));
    if (!error.isEmpty()) {
        // Removes the half-written file and any journal SQLite left, so a failure leaves nothing
        // at the path.
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        qCWarning(lcData).noquote() << "new database" << path << "failed:" << error;
        throw DbError(QCoreApplication::translate("TDatabase", "Databasen %1 kunde inte skapas: %2")
                          .arg(shown, firstLine(error)));
    }
}

unsigned NewDatabaseMode()
{
    // The umask is read without changing it: another thread may create files.
    mode_t mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    bool found = false;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                // E.g. "Umask:\t0027": mid(6) trimmed is "0027", read in base 8 as 027; if parsing
                // fails, found stays false and the fallback below runs.
                mask = mode_t(line.mid(6).trimmed().toUInt(&found, 8));
                break;
            }
        }
    }
    if (!found) {
        // umask can only be read by setting it: 022 is set and the old value put straight back.
        mask = ::umask(022);
        ::umask(mask);
    }
    // E.g. umask 022 gives 0640, umask 077 gives 0600; 0640 has no bit for others, so no mask can
    // add one.
    return 0640 & ~mask;
}

void CreateRegisterTables(TDatabase &db)
{
    db.connect(TDatabase::Tables::Optional);
    // commit runs only after every statement has succeeded; a throw skips it.
    Transaction t(db);
    for (const QString &sql : Sql::RegisterTablesCreate(db.dialect()))
        db.execDirect(sql);
    t.commit();
}

void CreatePeriodTable(TDatabase &db, const PeriodTable &table)
{
    // Both or neither; inside the caller's transaction, that one decides.
    std::optional<Transaction> t;
    // Table and index share one transaction: a new one only when none is open, otherwise the
    // caller's.
    if (!db.inTransaction())
        t.emplace(db);
    db.execDirect(Sql::PeriodCreate(db.dialect(), table));
    db.execDirect(Sql::PeriodIndexCreate(table));
    if (t)
        t->commit();
}

void CreateBackupTable(TDatabase &db, const PeriodTable &table)
{
    // One statement, so no transaction of its own.
    db.execDirect(Sql::BackupCreate(db.dialect(), table));
}

} // namespace Schema
