#pragma once
// A fresh, empty Horvo database in a temporary folder, connected, and small
// readers that turn query results into plain lists for comparison.
#include "data/Database.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QtTest>

class TempDatabase {
public:
    QTemporaryDir dir;
    QString file;
    TDatabase db { QStringLiteral("test") };

    TempDatabase()
    {
        file = dir.filePath(QStringLiteral("TimeData.mdb"));
        Schema::CreateNewDatabaseFile(file);
        db.setDatabaseName(file);
        db.connect();
    }

    void exec(const QString &sql) { db.execDirect(sql); }

    // The first column of the first row of a statement without parameters.
    QVariant value(const QString &sql)
    {
        TQuery q(db);
        q.SetSQL(sql);
        q.Open();
        return q.Eof() ? QVariant() : QVariant(q.FieldText(q.FieldNames().value(0)));
    }

    bool hasColumn(const QString &table, const QString &column)
    {
        TQuery q(db);
        q.SetSQL(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        q.Open();
        return q.Locate(QStringLiteral("name"), column);
    }

    QString columnType(const QString &table, const QString &column)
    {
        TQuery q(db);
        q.SetSQL(QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(table));
        q.Open();
        return q.Locate(QStringLiteral("name"), column) ? q.FieldText(QStringLiteral("type")) : QString();
    }

    bool tableExists(const QString &name)
    {
        TQuery q(db);
        q.SetSQL(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=:P1"));
        q.ParamText(QStringLiteral("P1"), name);
        q.Open();
        return q.RecordCount() == 1;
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
