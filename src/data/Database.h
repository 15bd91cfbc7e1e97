// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/DbError.h"
#include "data/Dialect.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

class QSqlError;
class TQuery;

// One connection to a Horvo database: dbMain of the main window, or the second
// connection (dbImp) of the register import and the synchronisation.
// The database name is a file path (SQLite) or a server URL (PostgreSQL):
//   postgresql://user:password@host:port/dbname
//   postgresql://user:password@/dbname?host=/run/postgresql   (Unix socket folder)
// User, password and query values are percent-decoded; further query items
// (sslmode=require ...) are passed on to the server connection as they are.
//
// Several programs may use one database at once. A statement that meets
// another program's lock waits up to the busy timeout and then fails with
// DbError::Kind::Locked; a statement that fails inside a transaction leaves
// the transaction usable on both engines.
class TDatabase {
public:
    // Whether connect() insists on Horvo's tables.
    enum class Tables { Required, Optional };

    explicit TDatabase(QString connectionName = QStringLiteral("dbMain"));
    ~TDatabase();
    TDatabase(const TDatabase &) = delete;
    TDatabase &operator=(const TDatabase &) = delete;

    // Takes effect at the next connect(); also fixes engine() and dialect().
    void setDatabaseName(const QString &name);
    QString databaseName() const { return m_name; }

    // How long a statement waits for another program's lock before it fails
    // with DbError::Kind::Locked (default 10 s). Takes effect at the next
    // connect().
    void setBusyTimeout(int msecs) { m_busyTimeoutMs = msecs; }

    // Throws DbError with a clear message: empty name, missing file, a file that
    // is not an SQLite database (an Access file is named as such), an invalid
    // server address, a server that cannot be reached (ServerUnreachable), a
    // wrong user or password (AuthFailed), a server database that does not
    // exist (FileMissing). A database without any of Horvo's four register
    // tables throws NoSchema unless tables is Optional; the caller may then
    // create them with Schema::CreateRegisterTables once the user agrees.
    // Never creates a file or a database. Connecting while connected to the
    // same name does nothing.
    void connect(Tables tables = Tables::Required);
    // Closes the connection and every query open on it.
    void disconnect();
    bool connected() const;

    Engine engine() const { return m_dialect.engine; }
    // The engine a database name selects: a server URL or a file.
    static Engine engineOf(const QString &name);
    // The database name as it may be shown: a server URL without its password.
    QString displayName() const;
    static QString displayName(const QString &name);
    // The name the user edited from displayName(previous): a server URL that
    // names no password (no ':' in its user part) gets previous's password
    // back when it names the same user, so that editing the host or database
    // keeps a password the user never saw. "user:@host" drops it (the client
    // library then reads ~/.pgpass). Anything else is taken as edited.
    static QString withPasswordOf(const QString &edited, const QString &previous);
    const Dialect &dialect() const { return m_dialect; }

    // Runs one statement (DDL, a few updates) directly; connects a closed
    // connection first; throws DbError.
    void execDirect(const QString &sql);

    // Transactions for changes that must not stop half way. On SQLite the
    // write lock is taken at the start (BEGIN IMMEDIATE), so two programs
    // that both read and then write wait for each other instead of failing;
    // on PostgreSQL the server arbitrates row by row. Each throws DbError:
    // also beginning inside a transaction, and commit or rollback outside one.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }

    QSqlDatabase &handle() { return m_db; }
    // The unique name of this connection among the program's Qt connections.
    QString connectionName() const { return m_connectionName; }

    // A DbError for a failed statement: a lock conflict becomes Kind::Locked
    // with a readable message; other failures carry the engine's text.
    DbError errorFor(const QSqlError &error, const QString &what) const;

private:
    friend class TQuery;
    void attach(TQuery *q) { m_queries.append(q); }
    void detach(TQuery *q) { m_queries.removeOne(q); }
    void connectSQLite();
    void connectPostgreSQL();
    void requireRegisterTables();
    void closeHandle();
    void execRaw(const QString &sql);
    // Runs one statement; inside a PostgreSQL transaction it runs under a
    // savepoint, so that its failure does not abort the transaction.
    void guarded(const std::function<void()> &run);

    QString m_connectionName;
    QString m_name;
    QString m_openName; // the name the open connection was made with
    QSqlDatabase m_db;
    Dialect m_dialect;
    int m_busyTimeoutMs = 10000;
    bool m_inTransaction = false;
    bool m_transactionAborted = false; // PostgreSQL: a savepoint could not be rolled back
    mutable bool m_connectionLost = false; // the next connect() opens anew
    QList<TQuery *> m_queries; // open or not; closed by disconnect()
};

// Commits on commit(), rolls back on every other path.
class Transaction {
public:
    explicit Transaction(TDatabase &db)
        : m_db(db)
    {
        m_db.beginTransaction();
    }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_db.rollback();
            } catch (...) {
            }
        }
    }
    void commit()
    {
        m_db.commit();
        m_done = true;
    }

private:
    TDatabase &m_db;
    bool m_done = false;
};
