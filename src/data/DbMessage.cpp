// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DbMessage.h"

#include "data/Dialect.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

// SQLite's primary result codes (Qt reports extended codes; the low byte is
// the primary one).
enum SqliteCode {
    // Only these nine primary codes get their own wording in sqliteReason; any other code falls
    // through to the "no such table" check and then to the engine's own first line.
    Perm = 3,
    ReadOnly = 8,
    IoErr = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Constraint = 19,
    Auth = 23,
    NotADb = 26
};

// Prefers the driver's databaseText(); the combined text() is used only when that is blank after
// trimming, so an empty result means the engine gave no words at all.
QString engineText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.text().trimmed() : db;
}

// The first line of the engine's text, or nothing when it quotes the
// statement (PostgreSQL's "LINE 1: ...", SQLite's 'near "...": syntax error').
QString plainFirstLine(QString text)
{
    // Each prefix is tried once in the listed order, so "ERROR: FATAL: x" becomes "x" while
    // "FATAL: ERROR: x" keeps "ERROR: x".
    text = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    for (const char *prefix : { "ERROR:", "FATAL:", "FEL:" }) {
        if (text.startsWith(QLatin1String(prefix)))
            text = text.mid(int(qstrlen(prefix))).trimmed();
    }
    // Any sign of SQL (a syntax message, a quoted token, a LINE marker or a capitalised statement
    // keyword followed by a space) drops the whole line, so statements reach only the log through
    // detail(); callers take the empty result as a cue for their generic wording.
    if (text.contains(QLatin1String("syntax error"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("near \""), Qt::CaseInsensitive)
        || text.contains(QLatin1String("LINE "), Qt::CaseSensitive)
        || text.contains(QLatin1String("INSERT "), Qt::CaseSensitive)
        || text.contains(QLatin1String("SELECT "), Qt::CaseSensitive)
        || text.contains(QLatin1String("UPDATE "), Qt::CaseSensitive)
        || text.contains(QLatin1String("DELETE "), Qt::CaseSensitive))
        return QString();
    return text;
}

// These fixed sentences are shared by both engine mappings, so one cause reads the same whichever
// engine raised it.
QString fullDisk()
{
    return QCoreApplication::translate("DbMessage", "Disken är full.");
}
QString noAccess()
{
    return QCoreApplication::translate("DbMessage", "Åtkomst nekad (behörighet saknas).");
}
QString readOnly()
{
    return QCoreApplication::translate("DbMessage", "Databasen är skrivskyddad.");
}
QString damaged()
{
    return QCoreApplication::translate("DbMessage", "Databasfilen är skadad.");
}
// The rule's own text (a trigger's RAISE message, "NOT NULL constraint
// failed: ...") names what to fix; it never holds the statement.
QString ruleBroken(const QString &text)
{
    // A constraint text that looks like a statement gives the generic sentence; otherwise its
    // first line is appended after a colon.
    const QString line = plainFirstLine(text);
    if (line.isEmpty())
        return QCoreApplication::translate(
            "DbMessage", "Ändringen bryter mot en regel i databasen (ett värde saknas eller finns redan).");
    return QCoreApplication::translate("DbMessage", "Ändringen bryter mot en regel i databasen: %1").arg(line);
}
QString tableMissing()
{
    return QCoreApplication::translate("DbMessage", "En tabell som behövs saknas i databasen.");
}

QString sqliteReason(const QSqlError &e)
{
    const QString raw = engineText(e);
    // The code arrives as decimal text; masking keeps the low byte, so an extended code 275 (256 +
    // 19) becomes 19, Constraint. Text that is not a number parses as 0 and reaches the default.
    switch (e.nativeErrorCode().toInt() & 0xff) {
    case Full:
        return fullDisk();
    case Perm:
    case Auth:
        return noAccess();
    case ReadOnly:
        return readOnly();
    case CantOpen:
        return QCoreApplication::translate("DbMessage", "Databasfilen kan inte öppnas.");
    case IoErr:
        return QCoreApplication::translate("DbMessage", "Ett läs- eller skrivfel uppstod på disken.");
    case Corrupt:
    case NotADb:
        return damaged();
    case Constraint:
        return ruleBroken(raw);
    default:
        break;
    }
    // An empty return makes reason() fall back to the engine's first line.
    if (raw.contains(QLatin1String("no such table"), Qt::CaseInsensitive))
        return tableMissing();
    return QString();
}

QString serverReason(const QSqlError &e)
{
    // The server's code is compared as a five-character state string; the exact 53100 test must
    // precede the 53 prefix test, or a full disk would be worded as exhausted resources.
    const QString state = e.nativeErrorCode();
    if (state == QLatin1String("53100"))
        return fullDisk();
    if (state.startsWith(QLatin1String("53")))
        return QCoreApplication::translate("DbMessage", "Databasservern har slut på minne eller andra resurser.");
    if (state == QLatin1String("42501"))
        return noAccess();
    if (state == QLatin1String("25006"))
        return readOnly();
    if (state.startsWith(QLatin1String("23")))
        return ruleBroken(engineText(e));
    if (state == QLatin1String("42P01"))
        return tableMissing();
    if (state == QLatin1String("XX001") || state == QLatin1String("XX002"))
        return damaged();
    return QString();
}

} // namespace

QString DbMessage::reason(Engine engine, const QSqlError &error)
{
    // Any engine other than SQLite is read with the server mapping.
    QString words = engine == Engine::SQLite ? sqliteReason(error) : serverReason(error);
    if (!words.isEmpty())
        return words;
    const QString line = plainFirstLine(engineText(error));
    if (line.isEmpty())
        return QCoreApplication::translate("DbMessage", "Databasen svarade med ett fel.");
    return QCoreApplication::translate("DbMessage", "Databasen svarade: %1").arg(line);
}

QString DbMessage::text(const QString &what, const DbError &e)
{
    // Either part empty yields only the other, and both empty yield empty text; "X." and "Y." give
    // "X.\n\nY.".
    const QString why = e.message().trimmed();
    if (what.isEmpty())
        return why;
    if (why.isEmpty())
        return what;
    return what + QStringLiteral("\n\n") + why;
}

QString DbMessage::report(const QLoggingCategory &category, const QString &what, const DbError &e)
{
    // simplified() folds line breaks, so each failure is one log line with " | detail" only when
    // detail is non-empty, while the returned user text keeps its blank line.
    qCWarning(category).noquote() << what << "|" << e.message().simplified()
                                  << (e.detail().isEmpty() ? QString()
                                                           : QStringLiteral("| ") + e.detail().simplified());
    return text(what, e);
}
