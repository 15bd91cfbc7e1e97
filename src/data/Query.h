#pragma once
#include "common/DayCount.h"
#include "data/Database.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>

// A query on one connection: add the statement's lines, set the named
// parameters (":P0", ":P1" ...) by kind, then Open (rows) or ExecSQL (none).
// Every failure throws DbError. Field readers give empty text or 0 for a
// missing value or a missing column; column names compare without case.
class TQuery {
public:
    explicit TQuery(TDatabase &db);
    ~TQuery();

    void Add(const QString &line); // lines are joined with line breaks
    void SetSQL(const QString &sql);
    QString SQL() const;
    void Clear();                  // closes and empties the statement

    void ParamInteger(const QString &name, int v);
    void ParamText(const QString &name, const QString &v);
    void ParamFloat(const QString &name, double v);
    void ParamDate(const QString &name, DayTime v);     // whole day (midnight)
    void ParamDateTime(const QString &name, DayTime v);
    void ParamBool(const QString &name, bool v);

    void Open();
    void Close();
    bool Active() const { return m_active; }
    void ExecSQL(); // connects a closed connection first

    void First();
    void Next();
    bool Eof() const;
    int RecordCount() const;

    QString FieldText(const QString &name) const;
    int FieldInt(const QString &name) const;
    double FieldFloat(const QString &name) const;
    DayTime FieldDateTime(const QString &name) const;
    bool FieldIsNull(const QString &name) const;

    // Moves to the first row whose field equals value, without regard to
    // letter case. False (and the position unchanged) when there is none.
    bool Locate(const QString &field, const QString &value);

private:
    QVariant field(const QString &name) const;
    void prepare();

    TDatabase &m_db;
    QStringList m_lines;
    QList<QPair<QString, QVariant>> m_params;
    QList<QVariantList> m_rows; // rows are read at Open; queries here are small
    QStringList m_columns;
    int m_pos = 0;
    bool m_active = false;
};

// A fresh query on the connection, freed by its owner.
std::unique_ptr<TQuery> NewQuery(TDatabase &db);
