#pragma once
#include "data/Dialect.h"
#include "data/DbError.h"

#include <QSqlDatabase>
#include <QString>

// One connection to a Horvo database: dbMain of the main window, or the second
// connection (dbImp) of the register import and the synchronisation.
// The database name is a file path (SQLite) or a postgresql:// URL.
class TDatabase {
public:
    explicit TDatabase(QString connectionName = QStringLiteral("dbMain"));
    ~TDatabase();
    TDatabase(const TDatabase &) = delete;
    TDatabase &operator=(const TDatabase &) = delete;

    void setDatabaseName(const QString &name);
    QString databaseName() const { return m_name; }

    // Throws DbError with a clear message: empty name, missing file, a file that
    // is not an SQLite database (an Access file is named as such), a server
    // that cannot be reached, a wrong password. Never creates a file.
    void connect();
    // Closes the connection and every query open on it.
    void disconnect();
    bool connected() const;

    Engine engine() const { return m_dialect.engine; }
    const Dialect &dialect() const { return m_dialect; }

    // Runs one statement (DDL, a few updates) directly; throws DbError.
    void execDirect(const QString &sql);

    // Transactions for changes that must not stop half way.
    void beginTransaction();
    void commit();
    void rollback();

    QSqlDatabase &handle() { return m_db; }
    QString connectionName() const { return m_connectionName; }

private:
    QString m_connectionName;
    QString m_name;
    QSqlDatabase m_db;
    Dialect m_dialect;
};

// Commits on commit(), rolls back on every other path.
class Transaction {
public:
    explicit Transaction(TDatabase &db) : m_db(db) { m_db.beginTransaction(); }
    ~Transaction()
    {
        if (!m_done) {
            try { m_db.rollback(); } catch (...) {}
        }
    }
    void commit() { m_db.commit(); m_done = true; }

private:
    TDatabase &m_db;
    bool m_done = false;
};
