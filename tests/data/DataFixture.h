// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty Horvo database, connected, and small readers that turn query
// results into plain lists for comparison. The database is an SQLite file in a
// temporary folder, or, when HORVO_TEST_PG_URL names a PostgreSQL server, a
// new database on that server: the same tests then run on both engines.
#include "ServerDatabase.h"
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QtTest>
#include <memory>

class TempDatabase {
public:
    QTemporaryDir dir;
    std::unique_ptr<ScratchDatabase> server; // dropped after db disconnects
    QString file; // the database name: a file path or a server URL
    TDatabase db { QStringLiteral("test") };

    TempDatabase()
    {
        const QString serverUrl = testServerUrl();
        if (serverUrl.isEmpty()) {
            file = dir.filePath(QStringLiteral("TimeData.mdb"));
            Schema::CreateNewDatabaseFile(file);
            db.setDatabaseName(file);
        } else {
            server = std::make_unique<ScratchDatabase>(serverUrl);
            file = server->url();
            db.setDatabaseName(file);
            Schema::CreateRegisterTables(db);
        }
        db.connect();
    }

    bool onServer() const { return db.engine() == Engine::PostgreSQL; }

    void exec(const QString &sql) { db.execDirect(sql); }

    // The first column of the first row of a statement without parameters.
    QVariant value(const QString &sql)
    {
        TQuery q(db);
        q.SetSQL(sql);
        q.Open();
        return q.Eof() ? QVariant() : QVariant(q.FieldText(q.FieldNames().value(0)));
    }

    // The first column of every row, ","-joined.
    QString joined(const QString &sql)
    {
        TQuery q(db);
        q.SetSQL(sql);
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next())
            l << q.FieldText(q.FieldNames().value(0));
        return l.join(QLatin1Char(','));
    }

    // Column names and their declared types ("VARCHAR(25)") of a table;
    // table names compare without case.
    QStringList columns(const QString &table, QStringList *types = nullptr)
    {
        TQuery q(db);
        if (onServer()) {
            q.SetSQL(QStringLiteral(
                "SELECT a.attname AS name, upper(replace(format_type(a.atttypid, a.atttypmod), "
                "'character varying', 'varchar')) AS type FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                "WHERE c.relnamespace = current_schema()::regnamespace AND lower(c.relname) = lower(:P1) "
                "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"));
        } else {
            q.SetSQL(QStringLiteral("SELECT name, type FROM pragma_table_info(:P1) ORDER BY cid"));
        }
        q.ParamText(QStringLiteral("P1"), table);
        q.Open();
        QStringList names;
        for (; !q.Eof(); q.Next()) {
            names << q.FieldText(QStringLiteral("name"));
            if (types)
                *types << q.FieldText(QStringLiteral("type"));
        }
        return names;
    }

    bool hasColumn(const QString &table, const QString &column)
    {
        return columns(table).contains(column, Qt::CaseInsensitive);
    }

    QString columnType(const QString &table, const QString &column)
    {
        QStringList types;
        const QStringList names = columns(table, &types);
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].compare(column, Qt::CaseInsensitive) == 0)
                return types[i];
        }
        return QString();
    }

    // Exact name: the period table "7" is not "007".
    bool tableExists(const QString &name)
    {
        TQuery q(db);
        q.SetSQL(onServer() ? QStringLiteral("SELECT tablename FROM pg_tables "
                                             "WHERE schemaname = current_schema() "
                                             "AND (tablename = lower(:P1) OR tablename = :P1)")
                            : QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=:P1"));
        q.ParamText(QStringLiteral("P1"), name);
        q.Open();
        return q.RecordCount() == 1;
    }

    // The indexes of a table besides its primary key, by name.
    QStringList indexes(const QString &table)
    {
        TQuery q(db);
        q.SetSQL(onServer()
                ? QStringLiteral("SELECT ci.relname AS name FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
                                 "JOIN pg_class ci ON ci.oid = i.indexrelid "
                                 "WHERE c.relnamespace = current_schema()::regnamespace "
                                 "AND lower(c.relname) = lower(:P1) AND NOT i.indisprimary ORDER BY 1")
                : QStringLiteral("SELECT name FROM pragma_index_list(:P1) WHERE origin = 'c' ORDER BY 1"));
        q.ParamText(QStringLiteral("P1"), table);
        q.Open();
        QStringList names;
        for (; !q.Eof(); q.Next())
            names << q.FieldText(QStringLiteral("name"));
        return names;
    }

    // Every table with its columns, types and indexes: equal texts mean an
    // unchanged layout.
    QString layout()
    {
        TQuery q(db);
        q.SetSQL(onServer() ? QStringLiteral("SELECT tablename AS name FROM pg_tables "
                                             "WHERE schemaname = current_schema() ORDER BY 1")
                            : QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY 1"));
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            const QString table = q.FieldText(QStringLiteral("name"));
            QStringList types;
            const QStringList names = columns(table, &types);
            QStringList cols;
            for (int i = 0; i < names.size(); ++i)
                cols << names[i] + QLatin1Char(' ') + types[i];
            out << table + QLatin1Char('(') + cols.join(QLatin1String(", ")) + QStringLiteral(") ")
                    + indexes(table).join(QLatin1Char(' '));
        }
        return out.join(QLatin1Char('\n'));
    }
};

// The named fields of every row, as text, "|"-joined per row.
inline QStringList rowsOf(TQuery &q, const QStringList &fields)
{
    QStringList rows;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList row;
        for (const QString &f : fields)
            row << q.FieldText(f);
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

// Opens a statement and returns rowsOf it.
inline QStringList openRows(TQuery &q, const QStringList &fields)
{
    q.Open();
    return rowsOf(q, fields);
}
