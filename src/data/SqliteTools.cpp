// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SqliteTools.h"

#include "common/LogCategories.h"
#include "common/SafeFile.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace SqliteTools {
namespace {

    QString quoted(const QString &name)
    {
        return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    }

    QString failedText()
    {
        return QCoreApplication::translate("SqliteTools", "Databasen kunde inte repareras.");
    }

    // A connection to an existing file with all the checks of TDatabase (never a
    // created file, a foreign file named as such).
    struct Source {
        TDatabase db { QStringLiteral("maintenance") }; // the name is made unique by TDatabase
        Source(const QString &file, int busyTimeoutMs)
        {
            db.setBusyTimeout(busyTimeoutMs);
            if (TDatabase::engineOf(file) != Engine::SQLite)
                throw DbError(QCoreApplication::translate("SqliteTools", "Verktyget fungerar bara för en databasfil."));
            db.setDatabaseName(file);
            db.connect(TDatabase::Tables::Optional);
        }
    };

    // A plain connection to the recovered file in the work folder.
    struct Target {
        QString connection = QStringLiteral("repair-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QSqlDatabase db;
        explicit Target(const QString &file)
        {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(file);
            if (!db.open())
                throw DbError(failedText(), DbError::Kind::General, db.lastError().text());
        }
        ~Target()
        {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
        }
    };

    // The integrity check's findings; an empty list is a sound file.
    QStringList integrityFindings(
        QSqlDatabase &handle, bool *readable, const QString &check = QStringLiteral("integrity_check"))
    {
        QSqlQuery q(handle);
        QStringList findings;
        *readable = q.exec(QStringLiteral("PRAGMA ") + check);
        if (!*readable)
            return { q.lastError().text() };
        while (q.next()) {
            for (const QString &line : q.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                if (line != QLatin1String("ok") && !line.startsWith(QLatin1String("***")))
                    findings << line;
            }
        }
        return findings;
    }

    struct SchemaObject {
        QString type, name, table;
        qint64 root = 0;
    };

    // What the old file says about one period table: the rows its index on
    // DatumTidIn lists (number -> start). The index is read on its own, so it
    // tells which rows existed even when the table's own pages are damaged.
    struct IndexedRows {
        bool known = false;
        QHash<qint64, QVariant> startById;
    };

    bool isPeriodTable(const QString &name)
    {
        static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
        return re.match(name).hasMatch();
    }

    bool isBackupTable(const QString &name)
    {
        static const QRegularExpression re(QStringLiteral("^[0-9]+Backup$"), QRegularExpression::CaseInsensitiveOption);
        return re.match(name).hasMatch();
    }

    bool hasSqliteHeader(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
    }

    QString sqliteShell()
    {
        return QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    }

    // Runs the sqlite3 shell's .recover on source, its output straight into a
    // second shell that writes target: one transaction (BEGIN ... COMMIT).
    void recoverInto(const QString &source, const QString &target)
    {
        const QString shell = sqliteShell();
        if (shell.isEmpty())
            throw DbError(QCoreApplication::translate(
                "SqliteTools", "Programmet sqlite3 saknas (paketet sqlite3). Det behövs för att reparera databasen."));
        const QString module = PagesModule();
        if (module.isEmpty())
            throw DbError(QCoreApplication::translate(
                "SqliteTools", "En del av Horvo (horvo-pages.so) saknas i programmappen. Installera Horvo igen."));

        QProcess reader, writer;
        reader.setStandardOutputProcess(&writer);
        // .load takes the file without ".so"; the entry point is named.
        const QString load = QStringLiteral(".load '%1' sqlite3_horvopages_init")
                                 .arg(QString(module).replace(QLatin1Char('\''), QLatin1String("''")));
        reader.start(shell,
            { QStringLiteral("-batch"), QStringLiteral("-readonly"), QStringLiteral("-cmd"), load, source,
                QStringLiteral(".recover --lost-and-found ") + LostRowsTable });
        // The new file is private to this run and synced by the caller once
        // complete: no journal needed while it is written.
        writer.start(shell,
            { QStringLiteral("-batch"), QStringLiteral("-cmd"), QStringLiteral("PRAGMA journal_mode = OFF"),
                QStringLiteral("-cmd"), QStringLiteral("PRAGMA synchronous = OFF"), QStringLiteral("-cmd"),
                QStringLiteral("PRAGMA cache_size = -65536"), target });
        const bool started = reader.waitForStarted(-1) && writer.waitForStarted(-1);
        reader.waitForFinished(-1);
        writer.waitForFinished(-1);
        const QByteArray readerErrors = reader.readAllStandardError().trimmed();
        const QByteArray writerErrors = writer.readAllStandardError().trimmed();
        if (!started || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0
            || writer.exitStatus() != QProcess::NormalExit || writer.exitCode() != 0) {
            throw DbError(failedText(), DbError::Kind::General,
                QStringLiteral("recovery by %1 failed (exit %2/%3): %4 %5")
                    .arg(shell)
                    .arg(reader.exitCode())
                    .arg(writer.exitCode())
                    .arg(QString::fromLocal8Bit(readerErrors), QString::fromLocal8Bit(writerErrors)));
        }
        // What the shells said on the way (a page they could not read, a statement
        // the new file refused); the rest is in.
        if (!readerErrors.isEmpty() || !writerErrors.isEmpty())
            qCWarning(lcMaintenance).noquote()
                << "recovery of" << source << "reported:" << readerErrors << writerErrors;
    }

    class Recovered {
    public:
        explicit Recovered(QSqlDatabase &db)
            : m_db(db)
        {
        }

        QSqlQuery run(const QString &sql, const QVariantList &args = {})
        {
            QSqlQuery q(m_db);
            bool ok = q.prepare(sql);
            for (const QVariant &a : args)
                q.addBindValue(a);
            ok = ok && q.exec();
            if (!ok)
                throw DbError(failedText(), DbError::Kind::General, q.lastError().text() + QStringLiteral(" | ") + sql);
            return q;
        }

        // A statement prepared once and run for many rows.
        QSqlQuery prepared(const QString &sql)
        {
            QSqlQuery q(m_db);
            if (!q.prepare(sql))
                throw DbError(QCoreApplication::translate("SqliteTools", "Databasen kunde inte repareras."),
                    DbError::Kind::General, q.lastError().text() + QStringLiteral(" | ") + sql);
            return q;
        }

        qint64 count(const QString &table)
        {
            return value(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table)));
        }

        qint64 value(const QString &sql, const QVariantList &args = {})
        {
            QSqlQuery q = run(sql, args);
            return q.next() ? q.value(0).toLongLong() : 0;
        }

        bool exists(const QString &table)
        {
            return value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
                       { table })
                > 0;
        }

        QStringList tables()
        {
            QStringList names;
            QSqlQuery q = run(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                             "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
            while (q.next())
                names << q.value(0).toString();
            return names;
        }

        int columnCount(const QString &table)
        {
            return int(value(QStringLiteral("SELECT count(*) FROM pragma_table_info(?)"), { table }));
        }

    private:
        QSqlDatabase &m_db;
    };

    // Puts rows that recovery found outside every table back where they belong:
    // a period row (its number is the row's key) into the period table whose old
    // index lists that number with that start; otherwise, when exactly one table
    // of that shape was damaged, into that one. Answers the rows put back per table.
    QHash<QString, qint64> putBackLostRows(Recovered &db, const QHash<QString, IndexedRows> &indexed,
        const QSet<QString> &damaged, const QStringList &tables)
    {
        QHash<QString, qint64> putBack;
        if (!db.exists(LostRowsTable))
            return putBack;
        // The shapes: period tables keep their number as the row's key (c0 is
        // NULL there), backup tables keep it as an ordinary column.
        QStringList periodTables, backupTables;
        for (const QString &t : tables) {
            if (isPeriodTable(t))
                periodTables << t;
            else if (isBackupTable(t))
                backupTables << t;
        }
        const auto onlyDamaged = [&](const QStringList &candidates) {
            QString found;
            for (const QString &t : candidates) {
                const bool hurt = damaged.contains(t)
                    || (indexed.value(t).known && indexed.value(t).startById.size() > db.count(t));
                if (hurt) {
                    if (!found.isEmpty())
                        return QString();
                    found = t;
                }
            }
            return found;
        };
        const QString damagedPeriods = onlyDamaged(periodTables);
        const QString damagedBackups = onlyDamaged(backupTables);

        const int fields = periodTables.isEmpty() ? (backupTables.isEmpty() ? 0 : db.columnCount(backupTables.first()))
                                                  : db.columnCount(periodTables.first());
        if (fields <= 1)
            return putBack;
        QStringList values;
        for (int i = 1; i < fields; ++i)
            values << QStringLiteral("c%1").arg(i);
        QSqlQuery lost = db.run(QStringLiteral("SELECT rowid, id, c0, %1 FROM %2 WHERE nfield = ?")
                                    .arg(values.join(QLatin1Char(',')), quoted(LostRowsTable)),
            { fields });
        // The numbers each recovered period table holds, read once per table.
        QHash<QString, QSet<qint64>> present;
        const auto missingFrom = [&](const QString &table, qint64 rowid) {
            auto it = present.find(table);
            if (it == present.end()) {
                QSet<qint64> ids;
                QSqlQuery q = db.run(QStringLiteral("SELECT rowid FROM %1").arg(quoted(table)));
                while (q.next())
                    ids.insert(q.value(0).toLongLong());
                it = present.insert(table, ids);
            }
            return !it->contains(rowid);
        };
        QHash<QString, std::shared_ptr<QSqlQuery>> inserts;
        QStringList marks;
        for (int i = 0; i < fields; ++i)
            marks << QStringLiteral("?");
        QSqlQuery forget = db.prepared(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(LostRowsTable)));
        QList<qint64> placed;
        while (lost.next()) {
            const qint64 lostRow = lost.value(0).toLongLong();
            const QVariant id = lost.value(1);
            const bool periodShape = lost.value(2).isNull() && !id.isNull();
            QString target;
            if (periodShape) {
                // The tables whose index lists this number with this start and
                // that lack the row now; one of them, or a damaged one of them.
                QStringList listed;
                for (const QString &t : std::as_const(periodTables)) {
                    const IndexedRows &rows = indexed.value(t);
                    const auto it = rows.startById.constFind(id.toLongLong());
                    if (it != rows.startById.constEnd() && it.value() == lost.value(3)
                        && missingFrom(t, id.toLongLong()))
                        listed << t;
                }
                if (listed.size() > 1) {
                    QStringList hurt;
                    for (const QString &t : std::as_const(listed)) {
                        if (damaged.contains(t))
                            hurt << t;
                    }
                    listed = hurt;
                }
                if (listed.size() == 1)
                    target = listed.first();
                else if (listed.isEmpty() && !damagedPeriods.isEmpty() && !indexed.value(damagedPeriods).known
                    && missingFrom(damagedPeriods, id.toLongLong()))
                    target = damagedPeriods; // no index to tell: the one damaged table of that shape
            } else if (!lost.value(2).isNull()) {
                target = damagedBackups;
            }
            if (target.isEmpty())
                continue;
            auto &insert = inserts[target];
            if (!insert)
                insert = std::make_shared<QSqlQuery>(db.prepared(
                    QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(quoted(target), marks.join(QLatin1Char(',')))));
            insert->addBindValue(periodShape ? id : lost.value(2));
            for (int i = 1; i < fields; ++i)
                insert->addBindValue(lost.value(2 + i));
            if (!insert->exec())
                throw DbError(QCoreApplication::translate("SqliteTools", "Databasen kunde inte repareras."),
                    DbError::Kind::General, insert->lastError().text());
            if (periodShape)
                present[target].insert(id.toLongLong());
            placed << lostRow;
            ++putBack[target];
        }
        lost.finish();
        for (qint64 r : std::as_const(placed)) {
            forget.addBindValue(r);
            if (!forget.exec())
                throw DbError(QCoreApplication::translate("SqliteTools", "Databasen kunde inte repareras."),
                    DbError::Kind::General, forget.lastError().text());
        }
        return putBack;
    }

    // Counters never hand out a number the old file had handed out.
    void raiseCounters(Recovered &db, const QStringList &tables)
    {
        for (const QString &t : tables) {
            if (!isPeriodTable(t))
                continue;
            const qint64 highest = db.value(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(quoted(t)));
            if (!db.exists(QStringLiteral("sqlite_sequence")))
                continue;
            if (db.value(QStringLiteral("SELECT count(*) FROM sqlite_sequence WHERE name = ?"), { t }) == 0)
                db.run(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), { t, highest });
            else
                db.run(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ? AND seq < ?"),
                    { highest, t, highest });
        }
    }

    QString freeDamagedName(const QString &base, const QString &original)
    {
        // link() never replaces a name, a link included; the first free one wins.
        for (int n = 1; n < 1000; ++n) {
            const QString name = n == 1 ? base : base + QLatin1Char('.') + QString::number(n);
            if (::link(QFile::encodeName(original).constData(), QFile::encodeName(name).constData()) == 0)
                return name;
            if (errno != EEXIST)
                break;
        }
        // File systems without hard links: an exclusive copy.
        for (int n = 1; n < 1000; ++n) {
            const QString name = n == 1 ? base : base + QLatin1Char('.') + QString::number(n);
            SafeFile::Outcome outcome;
            const int fd = SafeFile::createExclusive(name, 0600, &outcome);
            if (fd < 0) {
                if (outcome.kind == SafeFile::Outcome::Failed)
                    return QString();
                continue;
            }
            QFile in(original), out;
            if (!in.open(QIODevice::ReadOnly) || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
                if (!out.isOpen())
                    ::close(fd);
                ::unlink(QFile::encodeName(name).constData());
                return QString();
            }
            bool ok = true;
            while (ok && !in.atEnd()) {
                const QByteArray chunk = in.read(1 << 20);
                ok = out.write(chunk) == chunk.size();
            }
            struct stat st;
            ok = ok && out.flush() && ::fsync(fd) == 0 && ::stat(QFile::encodeName(original).constData(), &st) == 0;
            if (ok)
                SafeFile::keepOwnership(fd, st);
            out.close();
            if (ok)
                return name;
            ::unlink(QFile::encodeName(name).constData());
            return QString();
        }
        return QString();
    }

} // namespace

qint64 RepairResult::rows() const
{
    qint64 n = 0;
    for (const TableRepair &t : tables)
        n += t.rows;
    return n;
}

bool RepairResult::mayMiss() const
{
    if (unassigned > 0)
        return true;
    for (const TableRepair &t : tables) {
        if (t.mayMiss())
            return true;
    }
    return false;
}

QString PagesModule()
{
    const QString named = qEnvironmentVariable("HORVO_PAGES_MODULE");
    if (!named.isEmpty())
        return QFileInfo(named).isFile() ? QFileInfo(named).absoluteFilePath() : QString();
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString &folder : { here, here + QStringLiteral("/..") }) {
        const QFileInfo module(folder + QStringLiteral("/horvo-pages.so"));
        if (module.isFile())
            return module.canonicalFilePath();
    }
    return QString();
}

void Compact(const QString &file, int busyTimeoutMs)
{
    Source src(file, busyTimeoutMs);
    src.db.execDirect(QStringLiteral("VACUUM"));
}

RepairResult Repair(const QString &file, int busyTimeoutMs)
{
    RepairResult result;
    // A link the user made to the database is followed: the file it names is
    // repaired. Every file written here is created anew in that file's folder.
    const QString real = QFileInfo(file).canonicalFilePath();
    // A file whose first page (the list of tables) is damaged cannot be
    // opened as a database, but its header still says SQLite: recovery then
    // works from the pages alone.
    std::optional<Source> src;
    try {
        src.emplace(real.isEmpty() ? file : real, busyTimeoutMs);
    } catch (const DbError &e) {
        if (e.kind() != DbError::Kind::NotADatabase || !hasSqliteHeader(real))
            throw;
    }
    const QFileInfo info(real);

    QElapsedTimer clock;
    clock.start();
    const auto phase
        = [&clock](const char *what) { qCDebug(lcMaintenance) << "repair:" << what << clock.restart() << "ms"; };
    bool readable = true;
    const QStringList findings = src ? integrityFindings(src->db.handle(), &readable)
                                     : QStringList { QStringLiteral("the list of tables cannot be read") };
    phase("integrity check");
    if (findings.isEmpty())
        return result;
    result.wasDamaged = true;
    qCWarning(lcMaintenance).noquote() << "repair of" << real << "- the check found" << findings.size()
                                       << "faults:" << findings.mid(0, 5).join(QStringLiteral("; "));

    // Writers of other programs wait until the damaged file has stepped aside.
    try {
        if (src)
            src->db.beginTransaction();
    } catch (const DbError &e) {
        if (e.kind() == DbError::Kind::Locked)
            throw;
    }

    // What the old file still tells: its tables, and the rows that the period
    // tables' indexes list.
    QList<SchemaObject> objects;
    if (src) {
        QSqlQuery q(src->db.handle());
        if (q.exec(QStringLiteral("SELECT type, name, tbl_name, rootpage FROM sqlite_master"))) {
            while (q.next())
                objects.append(
                    { q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toLongLong() });
        }
    }
    // A table whose rows can all be counted in the old file is whole there;
    // one that cannot be counted is damaged.
    QHash<QString, qint64> oldCounts;
    QSet<QString> damaged;
    for (const SchemaObject &o : std::as_const(objects)) {
        if (o.type != QLatin1String("table") || o.name.startsWith(QLatin1String("sqlite_")))
            continue;
        QSqlQuery q(src->db.handle());
        if (q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(o.name))) && q.next())
            oldCounts.insert(o.name, q.value(0).toLongLong());
        else
            damaged.insert(o.name);
    }
    QHash<QString, IndexedRows> indexed;
    for (const SchemaObject &o : std::as_const(objects)) {
        if (o.type != QLatin1String("index") || !isPeriodTable(o.table) || indexed.value(o.table).known)
            continue;
        QSqlQuery q(src->db.handle());
        // Only the index's pages are read (a covering scan).
        if (!q.exec(
                QStringLiteral("SELECT rowid, DatumTidIn FROM %1 INDEXED BY %2").arg(quoted(o.table), quoted(o.name))))
            continue;
        IndexedRows rows;
        while (q.next())
            rows.startById.insert(q.value(0).toLongLong(), q.value(1));
        rows.known = q.lastError().type() == QSqlError::NoError;
        if (rows.known)
            indexed.insert(o.table, rows);
    }

    phase("old counts and indexes");
    // The work folder: the user's alone, in the database's folder, so that
    // the recovered file reaches its name by a rename.
    QTemporaryDir work(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".repair-XXXXXX"));
    if (!work.isValid())
        throw DbError(QCoreApplication::translate("SqliteTools", "Den reparerade kopian kunde inte skapas i mappen %1.")
                          .arg(QDir::toNativeSeparators(info.absolutePath())),
            DbError::Kind::General, work.errorString());
    const QString rebuilt = work.filePath(QStringLiteral("repaired.db"));
    recoverInto(real, rebuilt);
    phase("recovery by the sqlite3 shell");

    {
        Target to(rebuilt);
        Recovered db(to.db);
        db.run(QStringLiteral("BEGIN IMMEDIATE"));
        const QStringList tables = db.tables();
        const QHash<QString, qint64> putBack = putBackLostRows(db, indexed, damaged, tables);
        raiseCounters(db, tables);
        for (const QString &t : tables) {
            if (t == LostRowsTable) {
                result.unassigned = db.count(t);
                continue;
            }
            TableRepair r;
            r.table = t;
            r.rows = db.count(t);
            r.putBack = putBack.value(t);
            r.damaged = damaged.contains(t) || !src;
            if (indexed.value(t).known)
                r.expected = indexed.value(t).startById.size();
            else if (oldCounts.contains(t))
                r.expected = oldCounts.value(t);
            result.tables << r;
        }
        if (result.unassigned == 0 && db.exists(LostRowsTable))
            db.run(QStringLiteral("DROP TABLE %1").arg(quoted(LostRowsTable)));
        db.run(QStringLiteral("COMMIT"));
        phase("rows put back and counted");
        // The copy was written by SQLite itself from statements: the quick
        // check (pages and records, not every index entry) suffices.
        bool ok = true;
        const QStringList faults = integrityFindings(to.db, &ok, QStringLiteral("quick_check"));
        phase("check of the repaired copy");
        if (!faults.isEmpty())
            throw DbError(QCoreApplication::translate("SqliteTools", "Den reparerade kopian är inte felfri."),
                DbError::Kind::General, faults.join(QStringLiteral("; ")));
    }

    // The fresh file gets the old one's owner, group and mode, as far as
    // this user may give them.
    struct stat old;
    if (::stat(QFile::encodeName(real).constData(), &old) != 0)
        throw DbError(failedText(), DbError::Kind::General,
            QStringLiteral("stat failed: ") + QString::fromLocal8Bit(strerror(errno)));
    {
        const int fd = ::open(QFile::encodeName(rebuilt).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            throw DbError(failedText(), DbError::Kind::General,
                QStringLiteral("reopen failed: ") + QString::fromLocal8Bit(strerror(errno)));
        result.notKept = SafeFile::keepOwnership(fd, old);
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (!synced)
            throw DbError(failedText(), DbError::Kind::General, QStringLiteral("fsync failed"));
    }

    // The damaged file stays under a second name; the repaired one then takes
    // the database's name in one rename, so the name never goes missing.
    result.keptAs = freeDamagedName(real + QStringLiteral(".damaged"), real);
    if (result.keptAs.isEmpty())
        throw DbError(QCoreApplication::translate(
            "SqliteTools", "Den skadade filen kunde inte sparas undan bredvid databasen; ingenting har ändrats."));
    if (::rename(QFile::encodeName(rebuilt).constData(), QFile::encodeName(real).constData()) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(result.keptAs).constData());
        throw DbError(
            QCoreApplication::translate("SqliteTools", "Databasen kunde inte bytas ut mot den reparerade kopian."),
            DbError::Kind::General, QString::fromLocal8Bit(strerror(error)));
    }
    SafeFile::syncFolder(info.absolutePath());
    if (src)
        src->db.disconnect();
    phase("owner kept, damaged file kept, renamed into place");
    // A rollback journal of the damaged file belongs to it, not to the new one.
    const QString journal = real + QStringLiteral("-journal");
    if (QFileInfo::exists(journal) && !SafeFile::isLink(journal))
        QFile::rename(journal, result.keptAs + QStringLiteral("-journal"));
    return result;
}

} // namespace SqliteTools
