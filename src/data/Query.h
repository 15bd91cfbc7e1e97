// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/DayCount.h"
#include "data/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QSqlQuery;
struct sqlite3_stmt;

// One row of a streamed query (TQuery::Stream), read by column position with
// the same conversions as the TQuery field readers.
class TRow {
public:
    QString text(int column) const; // as FieldText
    double number(int column) const; // as FieldFloat and FieldDateTime
    bool isNull(int column) const; // as FieldIsNull

private:
    friend class TQuery;
    explicit TRow(const QSqlQuery &q)
        : m_q(&q)
    {
    }
    explicit TRow(sqlite3_stmt *s)
        : m_stmt(s)
    {
    }
    const QSqlQuery *m_q = nullptr;
    sqlite3_stmt *m_stmt = nullptr; // a SQLite connection's rows, read directly
};

// A query on one connection: add the statement's lines, set the named
// parameters (":P0", ":P1" ...) by kind, then Open (rows) or ExecSQL (none).
// Every failure throws DbError; so does a parameter that the statement uses
// but that was never set. Values set for names the statement does not use are
// ignored; values stay set until Clear(). Field readers give empty text
// or 0 for a missing value or a missing column; column names compare without
// case. Open reads every row into memory and releases the statement, so an
// open query holds no lock on the database.
//
// Reading a query that is not open (never opened, closed, or closed because
// its connection was disconnected) throws DbError; Eof() is then true and
// RecordCount() 0. A query may outlive its connection object.
class TQuery {
public:
    explicit TQuery(TDatabase &db);
    ~TQuery();
    TQuery(const TQuery &) = delete;
    TQuery &operator=(const TQuery &) = delete;

    void Add(const QString &line); // lines are joined with line breaks
    void SetSQL(const QString &sql);
    QString SQL() const;
    void Clear(); // closes and empties the statement and its parameters

    void ParamInteger(const QString &name, int v);
    // Empty text is stored as empty text, never as a missing value.
    void ParamText(const QString &name, const QString &v);
    void ParamFloat(const QString &name, double v);
    // A floating-point value for a text column (the price list's TimKostnad):
    // its decimal text in the current locale (Numbers::toText).
    void ParamFloatText(const QString &name, double v);
    void ParamDate(const QString &name, DayTime v); // whole day (midnight of v's day)
    void ParamDateTime(const QString &name, DayTime v);
    void ParamBool(const QString &name, bool v);

    // Opens a closed connection first, like ExecSQL.
    void Open();
    // Runs the statement and hands its rows to row() one by one as the
    // engine delivers them, keeping none: for long lists read once. row()
    // answers false to stop early. The query stays closed. Throws DbError.
    void Stream(const std::function<bool(const TRow &)> &row);
    void Close();
    bool Active() const { return m_active; }
    void ExecSQL(); // connects a closed connection first

    void First();
    void Next(); // at the end it stays there
    bool Eof() const;
    int RecordCount() const; // 0 when not open

    QStringList FieldNames() const; // as the engine names them

    // Text as stored for text columns. Numbers: integers in plain digits,
    // floating-point values as Numbers::toText writes them ("1234,5" in
    // Swedish); yes/no as 1 or 0.
    QString FieldText(const QString &name) const;
    // Integers; a floating-point value is rounded; text that is not an integer gives 0.
    int FieldInt(const QString &name) const;
    // Numbers; text is read by Numbers::parsePrice (either decimal separator,
    // as another machine may have written it), 0 when it is not a number.
    double FieldFloat(const QString &name) const;
    DayTime FieldDateTime(const QString &name) const;
    bool FieldIsNull(const QString &name) const;

    // Moves to the first row whose field, read as FieldText, equals value
    // without regard to letter case. False (and the position unchanged) when
    // there is none.
    bool Locate(const QString &field, const QString &value);

private:
    friend class TDatabase;
    void databaseGone() { m_db = nullptr; }
    // Drops the statement kept prepared for ExecSQL (before its connection closes).
    void releaseStatement();
    QVariant field(const QString &name) const;
    int column(const QString &name) const;
    void requireOpen() const;
    // Closes what ran before and connects; throws DbError without a database.
    void startOnConnection();
    void setParam(const QString &name, const QVariant &v);
    void runPrepared(QSqlQuery &q);
    void bindAndRun(QSqlQuery &q, const QStringList &used, const QString &sql);
    // Stream on a SQLite connection through the engine's own statement: no
    // value is copied that the reader does not ask for. False when the
    // statement cannot be prepared there (Stream then takes the general road,
    // which reports the failure).
    bool streamSqlite(const std::function<bool(const TRow &)> &row);

    TDatabase *m_db;
    QStringList m_lines;
    QList<QPair<QString, QVariant>> m_params;
    QStringList m_columns;
    QList<QVariant> m_values; // row after row, m_columns.size() values each
    int m_rowCount = 0;
    int m_pos = 0;
    bool m_active = false;
    // ExecSQL keeps its statement prepared while the SQL stays the same, so a
    // loop of inserts parses it once.
    std::unique_ptr<QSqlQuery> m_statement;
    QString m_statementSql;
    QStringList m_statementNames;
};

// A fresh query on the connection, freed by its owner.
std::unique_ptr<TQuery> NewQuery(TDatabase &db);
