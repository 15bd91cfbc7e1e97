// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Query.h"
#include "common/Numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <memory>
#include <sqlite3.h>

namespace {

// Null or invalid values give empty text; doubles and floats go through Numbers::toText, booleans
// become 1 or 0, byte arrays are decoded as UTF-8 and everything else uses QVariant::toString.
QString textOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Numbers::toText(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

// Bool counts as a number, so floatOf turns true into 1.0 instead of parsing its text.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Numbers stored as text; prices may come from a machine with the other
// decimal separator.
double floatOf(const QVariant &v, std::optional<double> (*parse)(const QString &) = Numbers::parse)
{
    // Null gives 0, numeric types convert directly, anything else is read as text by parse, and
    // text that does not parse gives 0. FieldFloat passes Numbers::parsePrice; the other callers
    // use the default.
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (isNumber(v))
        return v.toDouble();
    return parse(textOf(v)).value_or(0.0);
}

QString paramKey(const QString &name)
{
    // "P0" and ":P0" become the same key, matching the colon form that placeholders() returns.
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

// The named placeholders of a statement, each once, in order of appearance.
QStringList placeholders(const QString &sql)
{
    // The lookbehind skips a colon that follows another colon or a word character, so "x::int" and
    // "12:30" yield no names; captured(0) keeps the colon, giving ":P0".
    static const QRegularExpression re(QStringLiteral("(?<![:\\w]):([A-Za-z_]\\w*)"));
    QStringList names;
    for (const auto &m : re.globalMatch(sql)) {
        const QString name = m.captured(0);
        // A name used twice, in any letter case, is listed once and so is bound once.
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

} // namespace

TQuery::TQuery(TDatabase &db)
    : m_db(&db)
{
    // Registration lets the database reach this query through databaseGone() and
    // releaseStatement().
    db.attach(this);
}

void TQuery::releaseStatement()
{
    m_statement.reset();
}

TQuery::~TQuery()
{
    // After databaseGone() m_db is null, so a query that outlives its connection does not detach.
    if (m_db)
        m_db->detach(this);
}

void TQuery::Add(const QString &line)
{
    // Changing the SQL closes the query, so rows from the old statement are never read as rows of
    // the new one; parameters stay set.
    Close();
    m_lines << line;
}

void TQuery::SetSQL(const QString &sql)
{
    Close();
    m_lines = QStringList { sql };
}

QString TQuery::SQL() const
{
    return m_lines.join(QLatin1Char('\n'));
}

void TQuery::Clear()
{
    Close();
    m_lines.clear();
    // Only Clear drops the parameters.
    m_params.clear();
}

void TQuery::setParam(const QString &name, const QVariant &v)
{
    const QString key = paramKey(name);
    for (auto &p : m_params) {
        // Names match without case, so setting ":p0" after ":P0" replaces the value and keeps the
        // key's first spelling.
        if (p.first.compare(key, Qt::CaseInsensitive) == 0) {
            p.second = v;
            return;
        }
    }
    m_params.append({ key, v });
}

void TQuery::ParamInteger(const QString &name, int v)
{
    setParam(name, QVariant(v));
}

void TQuery::ParamText(const QString &name, const QString &v)
{
    // A null QString would reach the engine as NULL.
    setParam(name, QVariant(v.isNull() ? QString(QLatin1String("")) : v));
}

void TQuery::ParamFloat(const QString &name, double v)
{
    setParam(name, QVariant(v));
}

void TQuery::ParamFloatText(const QString &name, double v)
{
    setParam(name, QVariant(Numbers::toText(v)));
}

void TQuery::ParamDate(const QString &name, DayTime v)
{
    setParam(name, QVariant(DayCount::dateOnly(v)));
}

void TQuery::ParamDateTime(const QString &name, DayTime v)
{
    setParam(name, QVariant(double(v)));
}

void TQuery::ParamBool(const QString &name, bool v)
{
    setParam(name, QVariant(v));
}

void TQuery::runPrepared(QSqlQuery &q)
{
    const QString sql = SQL();
    // Set before prepare() so that it applies to this statement.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw m_db->errorFor(q.lastError(), sql);
    bindAndRun(q, placeholders(sql), sql);
}

void TQuery::bindAndRun(QSqlQuery &q, const QStringList &used, const QString &sql)
{
    // Only names the statement uses are looked up, so extra parameters are ignored; a missing one
    // throws a General DbError naming it and the SQL, without going through errorFor.
    for (const QString &name : used) {
        auto it = std::find_if(m_params.cbegin(), m_params.cend(),
            [&](const auto &p) { return p.first.compare(name, Qt::CaseInsensitive) == 0; });
        if (it == m_params.cend())
            throw DbError(
                QCoreApplication::translate("TDatabase", "Parametern %1 har inget värde.\n%2").arg(name, sql));
        q.bindValue(name, it->second);
    }
    if (!q.exec())
        throw m_db->errorFor(q.lastError(), sql);
}

void TQuery::startOnConnection()
{
    Close();
    // m_db is null once databaseGone() has run; connect() is then asked to open a closed
    // connection.
    if (!m_db)
        throw DbError(QCoreApplication::translate("TDatabase", "Det finns ingen anslutning till databasen."),
            DbError::Kind::NoConnection);
    m_db->connect();
}

void TQuery::Open()
{
    startOnConnection();
    QStringList columns;
    QList<QVariant> values;
    int rows = 0;
    // Results are built in locals and moved into the members only after the lambda returns, so a
    // throw leaves the query closed (startOnConnection already closed it) rather than half-filled.
    m_db->guarded([&] {
        QSqlQuery q(m_db->handle());
        runPrepared(q);
        const QSqlRecord record = q.record();
        const int n = record.count();
        columns.reserve(n);
        for (int i = 0; i < n; ++i)
            columns << record.fieldName(i);
        while (q.next()) {
            for (int i = 0; i < n; ++i)
                values.append(q.value(i));
            ++rows;
        }
        // next() returns false both at the end and on a fetch error; lastError() tells them apart.
        if (q.lastError().type() != QSqlError::NoError)
            throw m_db->errorFor(q.lastError(), SQL());
        // Releases the engine's statement now, since every row is already copied into m_values.
        q.finish();
    });

    m_columns = std::move(columns);
    m_values = std::move(values);
    m_rowCount = rows;
    m_pos = 0;
    m_active = true;
}

namespace {

// A value as the Qt SQLite driver hands it over: text as the engine's UTF-16,
// so that both roads give the same characters.
QString sqliteText(sqlite3_stmt *s, int column)
{
    // The byte count halves to characters: 10 bytes give 5 QChars.
    const auto *t = static_cast<const QChar *>(sqlite3_column_text16(s, column));
    return QString(t, sqlite3_column_bytes16(s, column) / qsizetype(sizeof(QChar)));
}

} // namespace

QString TRow::text(int column) const
{
    // With m_q set, the Qt road's value goes through textOf as in FieldText; otherwise the current
    // row's storage class is read straight from the statement.
    if (m_q)
        return textOf(m_q->value(column));
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT:
        return Numbers::toText(sqlite3_column_double(m_stmt, column));
    case SQLITE_BLOB:
        return QString::fromUtf8(
            static_cast<const char *>(sqlite3_column_blob(m_stmt, column)), sqlite3_column_bytes(m_stmt, column));
    default:
        return sqliteText(m_stmt, column);
    }
}
double TRow::number(int column) const
{
    // This road parses text with the default Numbers::parse.
    if (m_q)
        return floatOf(m_q->value(column));
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return 0.0;
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    default:
        // Text and blob columns go through text() and parse; text that does not parse gives 0.
        return Numbers::parse(text(column)).value_or(0.0);
    }
}
bool TRow::isNull(int column) const
{
    if (m_q)
        return m_q->isNull(column);
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

bool TQuery::streamSqlite(const std::function<bool(const TRow &)> &row)
{
    const QVariant native = m_db->handle().driver()->handle();
    // Only a driver whose native handle is typed "sqlite3*" can be read here; any other returns
    // false so Stream takes the Qt road.
    if (qstrcmp(native.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *handle = *static_cast<sqlite3 *const *>(native.constData());
    if (!handle)
        return false;
    const QString sql = SQL();
    sqlite3_stmt *prepared = nullptr;
    // The length is in bytes, the character count times two; on failure the statement is finalized
    // and false sends Stream to the Qt road, which reports the error.
    if (sqlite3_prepare16_v2(handle, sql.utf16(), int(sql.size() * sizeof(QChar)), &prepared, nullptr) != SQLITE_OK
        || !prepared) {
        sqlite3_finalize(prepared);
        return false;
    }
    // Finalizes the statement on every exit, including early false returns and throws from the
    // binding loop, a failing step or the callback.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(prepared, sqlite3_finalize);
    // Bound as the Qt driver binds them.
    for (const QString &name : placeholders(sql)) {
        auto it = std::find_if(m_params.cbegin(), m_params.cend(),
            [&](const auto &p) { return p.first.compare(name, Qt::CaseInsensitive) == 0; });
        if (it == m_params.cend())
            throw DbError(
                QCoreApplication::translate("TDatabase", "Parametern %1 har inget värde.\n%2").arg(name, sql));
        // An index of 0 means SQLite does not know the name, so the general road takes over.
        const int index = sqlite3_bind_parameter_index(prepared, name.toUtf8().constData());
        if (index == 0)
            return false;
        const QVariant &v = it->second;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(prepared, index);
        } else {
            switch (v.typeId()) {
            // Bool and Int bind as int, LongLong as int64, Double as double and QString as UTF-16
            // text; SQLITE_TRANSIENT makes the engine copy text, which dies at the end of this
            // case. Any other type returns false.
            case QMetaType::Bool:
            case QMetaType::Int:
                rc = sqlite3_bind_int(prepared, index, v.toInt());
                break;
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(prepared, index, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(prepared, index, v.toDouble());
                break;
            case QMetaType::QString: {
                const QString text = v.toString();
                rc = sqlite3_bind_text16(
                    prepared, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
                break;
            }
            default:
                return false;
            }
        }
        if (rc != SQLITE_OK)
            return false;
    }
    // One TRow serves every row and reads the statement's current row, so a row is valid only
    // during its callback.
    const TRow r(prepared);
    for (;;) {
        const int rc = sqlite3_step(prepared);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            // The error is built with the masked code as its native text, so errorFor and
            // DbMessage read it as they read the Qt driver's errors.
            const QSqlError error(QCoreApplication::translate("QSQLiteResult", "Unable to fetch row"),
                QString(static_cast<const QChar *>(sqlite3_errmsg16(handle))), QSqlError::ConnectionError,
                QString::number(sqlite3_extended_errcode(handle) & 0xff));
            throw m_db->errorFor(error, sql);
        }
        if (!row(r))
            break;
    }
    return true;
}

void TQuery::Stream(const std::function<bool(const TRow &)> &row)
{
    startOnConnection();
    m_db->guarded([&] {
        // A false from streamSqlite comes before any step, so no row reaches the callback twice.
        if (m_db->engine() == Engine::SQLite && streamSqlite(row))
            return;
        QSqlQuery q(m_db->handle());
        runPrepared(q);
        // The TRow reads q's current row after each next().
        const TRow r(q);
        while (q.next()) {
            if (!row(r))
                break;
        }
        if (q.lastError().type() != QSqlError::NoError)
            throw m_db->errorFor(q.lastError(), SQL());
        q.finish();
    });
}

void TQuery::Close()
{
    // Drops the buffered rows only; the SQL, the parameters and the statement kept for ExecSQL
    // survive.
    m_active = false;
    m_columns.clear();
    m_values.clear();
    m_rowCount = 0;
    m_pos = 0;
}

void TQuery::ExecSQL()
{
    startOnConnection();
    m_db->guarded([&] {
        const QString sql = SQL();
        // A statement is prepared again only when none exists or the SQL text changed; its
        // placeholder names are cached with it.
        if (!m_statement || m_statementSql != sql) {
            m_statement = std::make_unique<QSqlQuery>(m_db->handle());
            m_statement->setForwardOnly(true);
            if (!m_statement->prepare(sql)) {
                // The error is taken before reset(), since lastError() lives on the statement.
                const DbError e = m_db->errorFor(m_statement->lastError(), sql);
                m_statement.reset();
                throw e;
            }
            m_statementSql = sql;
            m_statementNames = placeholders(sql);
        }
        try {
            bindAndRun(*m_statement, m_statementNames, sql);
        } catch (...) {
            m_statement.reset(); // prepared anew next time
            throw;
        }
        // finish() ends this run but keeps the statement prepared for the next call with the same
        // SQL.
        m_statement->finish();
    });
}

void TQuery::requireOpen() const
{
    if (!m_active)
        throw DbError(QCoreApplication::translate("TDatabase", "Frågan är inte öppen."), DbError::Kind::NoConnection);
}

void TQuery::First()
{
    requireOpen();
    m_pos = 0;
}

void TQuery::Next()
{
    requireOpen();
    // With 3 rows the position moves 0, 1, 2, 3 and stays at 3, where Eof() is true.
    if (m_pos < m_rowCount)
        ++m_pos;
}

bool TQuery::Eof() const
{
    return !m_active || m_pos >= m_rowCount;
}

int TQuery::RecordCount() const
{
    return m_active ? m_rowCount : 0;
}

QStringList TQuery::FieldNames() const
{
    return m_columns;
}

int TQuery::column(const QString &name) const
{
    // The first column matching without case wins; -1 when none matches.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant TQuery::field(const QString &name) const
{
    requireOpen();
    const int c = column(name);
    // Values are row-major: with 3 columns, row 2 column 1 is index 2*3+1 = 7. A missing column or
    // a position at the end gives an invalid QVariant, which the readers turn into empty text or
    // 0.
    if (c < 0 || m_pos >= m_rowCount)
        return QVariant();
    return m_values[qsizetype(m_pos) * m_columns.size() + c];
}

QString TQuery::FieldText(const QString &name) const
{
    return textOf(field(name));
}

int TQuery::FieldInt(const QString &name) const
{
    const QVariant v = field(name);
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return int(std::lround(v.toDouble()));
    if (isNumber(v))
        return int(v.toLongLong());
    bool ok = false;
    // Text is trimmed first: " 42 " gives 42, "4,2" gives 0.
    const int i = textOf(v).trimmed().toInt(&ok);
    return ok ? i : 0;
}

double TQuery::FieldFloat(const QString &name) const
{
    // Prices take parsePrice; FieldDateTime below uses the default parse.
    return floatOf(field(name), Numbers::parsePrice);
}

DayTime TQuery::FieldDateTime(const QString &name) const
{
    return floatOf(field(name));
}

bool TQuery::FieldIsNull(const QString &name) const
{
    const QVariant v = field(name);
    return !v.isValid() || v.isNull();
}

bool TQuery::Locate(const QString &fieldName, const QString &value)
{
    requireOpen();
    const int c = column(fieldName);
    if (c < 0)
        return false;
    for (int r = 0; r < m_rowCount; ++r) {
        // Every call scans from the first row; a floating value is compared in its Numbers::toText
        // form.
        if (textOf(m_values[qsizetype(r) * m_columns.size() + c]).compare(value, Qt::CaseInsensitive) == 0) {
            m_pos = r;
            return true;
        }
    }
    return false;
}

std::unique_ptr<TQuery> NewQuery(TDatabase &db)
{
    // The caller owns the query; it registers with db in its constructor.
    return std::make_unique<TQuery>(db);
}
