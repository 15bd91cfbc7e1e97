// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Database.h"
#include "common/LogCategories.h"
#include "data/DbMessage.h"
#include "data/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <optional>

namespace {

bool isServerName(const QString &name)
{
    return name.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString rawText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.text().trimmed() : db;
}

// SQLite result codes; Qt reports extended codes, whose low byte is the primary one.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADb = 26;

int sqliteCode(const QSqlError &e)
{
    return e.nativeErrorCode().toInt() & 0xff;
}

QString noConnectionText()
{
    return QCoreApplication::translate("TDatabase", "Det finns ingen anslutning till databasen.");
}

bool containsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *p : parts) {
        if (text.contains(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A failed login names its cause only in the message text, which comes from
// libpq or the server, in English or in Swedish.
bool isAuthFailure(const QString &text)
{
    return containsAny(text,
        { "password authentication failed", "authentication failed", "no password supplied", "pg_hba.conf",
            "lösenordsautentisering misslyckades", "autentisering misslyckades", "inget lösenord angivet" });
}

bool isMissingDatabase(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("(database|databasen) \"[^\"]*\" (does not exist|existerar inte|finns inte)"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

// The server connection is gone (server restarted, network down).
bool isLostConnection(const QSqlError &e)
{
    const QString state = e.nativeErrorCode();
    if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") || state == QLatin1String("57P02")
        || state == QLatin1String("57P03"))
        return true;
    return containsAny(rawText(e),
        { "server closed the connection", "no connection to the server", "terminating connection",
            "could not receive data from server", "could not send data to server" });
}

// One libpq connection parameter: key='value'. The Qt driver joins the
// parameters with ';', so a value may not hold one.
std::optional<QString> connectionParameter(const QString &key, const QString &value)
{
    static const QRegularExpression keyRe(QStringLiteral("^[a-z_]+$"));
    if (!keyRe.match(key).hasMatch() || value.contains(QLatin1Char(';')))
        return std::nullopt;
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return key + QLatin1String("='") + v + QLatin1Char('\'');
}

constexpr const char *kRegisterTables[] = { "users", "uppdragsgivare", "arbetsuppgifter", "prislista" };

} // namespace

TDatabase::TDatabase(QString connectionName)
{
    static std::atomic<int> serial { 0 };
    m_connectionName = connectionName + QLatin1Char('#') + QString::number(++serial);
}

TDatabase::~TDatabase()
{
    disconnect();
    for (TQuery *q : std::as_const(m_queries))
        q->databaseGone();
    m_queries.clear();
}

void TDatabase::setDatabaseName(const QString &name)
{
    m_name = name;
    m_dialect.engine = engineOf(name);
}

bool TDatabase::connected() const
{
    return m_db.isValid() && m_db.isOpen();
}

Engine TDatabase::engineOf(const QString &name)
{
    return isServerName(name) ? Engine::PostgreSQL : Engine::SQLite;
}

QString TDatabase::displayName() const
{
    return displayName(m_name);
}

QString TDatabase::displayName(const QString &name)
{
    if (!isServerName(name))
        return QDir::toNativeSeparators(name);
    const QUrl url(name, QUrl::StrictMode);
    if (url.isValid())
        return url.toString(QUrl::RemovePassword);
    static const QRegularExpression password(
        QStringLiteral("^([a-z]+://[^:/@]*):[^@]*@"), QRegularExpression::CaseInsensitiveOption);
    QString shown = name;
    shown.replace(password, QStringLiteral("\\1@"));
    return shown;
}

QString TDatabase::withPasswordOf(const QString &edited, const QString &previous)
{
    if (!isServerName(edited) || !isServerName(previous))
        return edited;
    const QUrl before(previous, QUrl::StrictMode);
    QUrl after(edited, QUrl::StrictMode);
    if (!before.isValid() || !after.isValid() || before.password().isEmpty())
        return edited;
    // The user part as typed: "user:secret@" or "user:@" names a password.
    const int start = int(edited.indexOf(QLatin1String("://"))) + 3;
    const int at = int(edited.indexOf(QLatin1Char('@'), start));
    const int slash = int(edited.indexOf(QLatin1Char('/'), start));
    const bool namesPassword
        = at >= 0 && (slash < 0 || at < slash) && edited.mid(start, at - start).contains(QLatin1Char(':'));
    if (namesPassword || after.userName() != before.userName())
        return edited;
    after.setPassword(before.password(QUrl::FullyEncoded), QUrl::TolerantMode);
    return after.toString(QUrl::FullyEncoded);
}

void TDatabase::connect(Tables tables)
{
    if (connected()) {
        if (m_openName == m_name && !m_connectionLost)
            return;
        disconnect();
    }
    if (m_name.trimmed().isEmpty())
        throw DbError(
            QCoreApplication::translate("TDatabase", "Ingen databas är angiven."), DbError::Kind::FileMissing);
    if (m_dialect.engine == Engine::PostgreSQL)
        connectPostgreSQL();
    else
        connectSQLite();
    m_connectionLost = false;
    if (tables == Tables::Required)
        requireRegisterTables();
    m_openName = m_name;
}

void TDatabase::requireRegisterTables()
{
    QStringList names;
    for (const char *t : kRegisterTables)
        names << QLatin1Char('\'') + QLatin1String(t) + QLatin1Char('\'');
    // Identifiers compare without case: PostgreSQL folds unquoted names to
    // lower case; an SQLite file keeps them as written.
    const QString sql = m_dialect.engine == Engine::PostgreSQL
        ? QStringLiteral("SELECT count(*) FROM pg_catalog.pg_tables "
                         "WHERE schemaname = current_schema() AND lower(tablename) IN (%1)")
              .arg(names.join(QLatin1Char(',')))
        : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) IN (%1)")
              .arg(names.join(QLatin1Char(',')));
    QSqlQuery q(m_db);
    if (!q.exec(sql) || !q.next()) {
        const DbError error = errorFor(q.lastError(), sql);
        q.finish();
        closeHandle();
        throw error;
    }
    const int found = q.value(0).toInt();
    q.finish();
    if (found == 0) {
        closeHandle();
        throw DbError(QCoreApplication::translate("TDatabase",
                          "Databasen %1 saknar Horvos tabeller (Users, Uppdragsgivare, Arbetsuppgifter och "
                          "Prislista). De måste skapas innan Horvo kan använda databasen.")
                          .arg(displayName()),
            DbError::Kind::NoSchema);
    }
}

void TDatabase::connectSQLite()
{
    const QFileInfo info(m_name);
    const QString shown = QDir::toNativeSeparators(m_name);
    if (info.isDir())
        throw DbError(QCoreApplication::translate("TDatabase", "%1 är en mapp och inte en Horvo-databas.").arg(shown),
            DbError::Kind::NotADatabase);
    if (!info.exists())
        throw DbError(QCoreApplication::translate("TDatabase", "Databasen %1 finns inte.").arg(shown),
            DbError::Kind::FileMissing);

    QFile file(m_name);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(
            QCoreApplication::translate("TDatabase", "Databasen %1 kan inte läsas: %2").arg(shown, file.errorString()));
    const QByteArray head = file.read(20);
    file.close();
    static const QByteArray sqliteMagic("SQLite format 3\0", 16);
    if (!head.startsWith(sqliteMagic)) {
        const QByteArray jet = head.mid(4, 15);
        if (jet == "Standard Jet DB" || jet == "Standard ACE DB")
            throw DbError(QCoreApplication::translate("TDatabase",
                              "%1 är en Access-databas. Den måste konverteras till en Horvo-databas "
                              "innan Horvo kan använda den.")
                              .arg(shown),
                DbError::Kind::AccessFile);
        throw DbError(QCoreApplication::translate("TDatabase", "%1 är inte en Horvo-databas.").arg(shown),
            DbError::Kind::NotADatabase);
    }

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // mode=rw: SQLite itself refuses to create the file, even if it vanished
    // since the check above.
    m_db.setDatabaseName(
        QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    if (!m_db.open()) {
        const QSqlError e = m_db.lastError();
        closeHandle();
        throw DbError(
            QCoreApplication::translate("TDatabase", "Databasen %1 kan inte öppnas: %2").arg(shown, rawText(e)));
    }
    // The first read of the file: a damaged or foreign file fails here.
    QSqlQuery probe(m_db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QSqlError e = probe.lastError();
        probe.finish();
        const int code = sqliteCode(e);
        DbError error = errorFor(e, QString());
        closeHandle();
        if (code == kSqliteNotADb || code == kSqliteCorrupt)
            throw DbError(
                QCoreApplication::translate("TDatabase", "%1 är inte en Horvo-databas, eller så är den skadad.")
                    .arg(shown),
                DbError::Kind::NotADatabase);
        throw error;
    }
}

void TDatabase::connectPostgreSQL()
{
    const QString shown = displayName();
    const QUrl url(m_name, QUrl::StrictMode);
    const QString dbName = url.path().mid(1);
    const auto invalid = [&] {
        return DbError(QCoreApplication::translate("TDatabase", "%1 är ingen giltig serveradress.").arg(shown),
            DbError::Kind::ServerUnreachable);
    };
    if (!url.isValid() || dbName.contains(QLatin1Char('/')) || url.hasFragment())
        throw invalid();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw DbError(QCoreApplication::translate("TDatabase", "Drivrutinen för PostgreSQL saknas."),
            DbError::Kind::ServerUnreachable);

    // Further connection parameters (sslmode, host=/socket/folder ...) come
    // from the URL's query, as libpq reads them; they override the defaults.
    QStringList options;
    QString host = url.host();
    bool timeoutGiven = false;
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        const auto p = connectionParameter(item.first, item.second);
        if (!p)
            throw invalid();
        options << *p;
        if (item.first == QLatin1String("host"))
            host = item.second;
        timeoutGiven = timeoutGiven || item.first == QLatin1String("connect_timeout");
    }
    if (!timeoutGiven)
        options.prepend(QStringLiteral("connect_timeout=10"));
    options.prepend(QStringLiteral("application_name=Horvo"));
    const QString server = (host.isEmpty() ? QStringLiteral("localhost") : host)
        + (url.port() > 0 ? QLatin1Char(':') + QString::number(url.port()) : QString());

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    if (!url.host().isEmpty())
        m_db.setHostName(url.host());
    if (url.port() > 0)
        m_db.setPort(url.port());
    m_db.setUserName(url.userName());
    m_db.setPassword(url.password());
    m_db.setDatabaseName(dbName);
    m_db.setConnectOptions(options.join(QLatin1Char(';')));

    if (!m_db.open()) {
        const QSqlError e = m_db.lastError();
        closeHandle();
        const QString text = rawText(e);
        const QString state = e.nativeErrorCode();
        if (state.startsWith(QLatin1String("28")) || isAuthFailure(text)) {
            // Without a password in the URL libpq looked in ~/.pgpass (or $PGPASSFILE).
            const QString hint = url.password().isEmpty() ? QLatin1Char('\n')
                    + QCoreApplication::translate("TDatabase",
                        "Adressen har inget lösenord; det hämtas då från filen ~/.pgpass (eller $PGPASSFILE), "
                        "som bara användaren själv får kunna läsa.")
                                                          : QString();
            throw DbError(QCoreApplication::translate("TDatabase",
                              "Databasservern %1 godtog inte användarnamnet eller lösenordet (användare %2).\n(%3)")
                              .arg(server, url.userName(), text)
                    + hint,
                DbError::Kind::AuthFailed);
        }
        if (state == QLatin1String("3D000") || isMissingDatabase(text))
            throw DbError(
                QCoreApplication::translate("TDatabase", "Databasen %1 finns inte på databasservern %2.\n(%3)")
                    .arg(dbName, server, text),
                DbError::Kind::FileMissing);
        throw DbError(QCoreApplication::translate("TDatabase",
                          "Databasservern %1 kan inte nås. Kontrollera adressen och att servern är igång "
                          "och tar emot anslutningar.\n(%2)")
                          .arg(server, text),
            DbError::Kind::ServerUnreachable);
    }

    // A statement waits for other programs' locks as long as on SQLite.
    // Notices (an existing object skipped by IF NOT EXISTS) are not shown.
    try {
        execRaw(QStringLiteral("SET lock_timeout = %1").arg(qMax(1, m_busyTimeoutMs)));
        execRaw(QStringLiteral("SET client_min_messages = warning"));
    } catch (const DbError &) {
        closeHandle();
        throw;
    }
}

void TDatabase::closeHandle()
{
    for (TQuery *q : std::as_const(m_queries))
        q->releaseStatement();
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void TDatabase::disconnect()
{
    for (TQuery *q : std::as_const(m_queries))
        q->Close();
    closeHandle();
    m_openName.clear();
    m_inTransaction = false;
    m_transactionAborted = false;
}

void TDatabase::execRaw(const QString &sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        throw errorFor(q.lastError(), sql);
}

void TDatabase::guarded(const std::function<void()> &run)
{
    if (m_dialect.engine != Engine::PostgreSQL || !m_inTransaction) {
        run();
        return;
    }
    // A failed statement aborts a whole PostgreSQL transaction; SQLite only
    // undoes the statement. The savepoint makes PostgreSQL do the same.
    static const QString kSavepoint = QStringLiteral("horvo_statement");
    execRaw(QStringLiteral("SAVEPOINT ") + kSavepoint);
    try {
        run();
    } catch (...) {
        try {
            execRaw(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
            execRaw(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
        } catch (const DbError &) {
            m_transactionAborted = true;
        }
        throw;
    }
    execRaw(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
}

void TDatabase::execDirect(const QString &sql)
{
    connect();
    guarded([&] { execRaw(sql); });
}

void TDatabase::beginTransaction()
{
    connect();
    if (m_inTransaction)
        throw DbError(QCoreApplication::translate("TDatabase", "En transaktion pågår redan på anslutningen."));
    execRaw(m_dialect.engine == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    m_inTransaction = true;
    m_transactionAborted = false;
}

void TDatabase::commit()
{
    if (!connected())
        throw DbError(noConnectionText(), DbError::Kind::NoConnection);
    if (!m_inTransaction)
        throw DbError(QCoreApplication::translate("TDatabase", "Ingen transaktion pågår på anslutningen."));
    if (m_transactionAborted) {
        // PostgreSQL would answer COMMIT with a silent rollback.
        rollback();
        throw DbError(QCoreApplication::translate("TDatabase", "Ändringen avbröts och sparades inte."));
    }
    execRaw(QStringLiteral("COMMIT"));
    m_inTransaction = false;
}

void TDatabase::rollback()
{
    if (!connected())
        throw DbError(noConnectionText(), DbError::Kind::NoConnection);
    if (!m_inTransaction)
        throw DbError(QCoreApplication::translate("TDatabase", "Ingen transaktion pågår på anslutningen."));
    m_inTransaction = false;
    m_transactionAborted = false;
    execRaw(QStringLiteral("ROLLBACK"));
}

DbError TDatabase::errorFor(const QSqlError &error, const QString &what) const
{
    const QString raw = rawText(error);
    // The statement and the engine's whole text go to the log only.
    const QString detail = what.isEmpty() ? raw : raw + QStringLiteral(" | statement: ") + what;
    qCWarning(lcData).noquote() << "statement failed:" << QString(detail).replace(QLatin1Char('\n'), QLatin1Char(' '));
    bool locked = false;
    if (m_dialect.engine == Engine::SQLite) {
        const int code = sqliteCode(error);
        locked = code == kSqliteBusy || code == kSqliteLocked
            || raw.contains(QLatin1String("database is locked"), Qt::CaseInsensitive);
    } else {
        // lock_not_available, deadlock_detected, serialization_failure, object_in_use
        const QString state = error.nativeErrorCode();
        locked = state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001")
            || state == QLatin1String("55006");
        if (!locked && isLostConnection(error)) {
            m_connectionLost = true;
            return DbError(QCoreApplication::translate("TDatabase", "Anslutningen till databasservern bröts."),
                DbError::Kind::NoConnection, detail);
        }
    }
    if (locked)
        return DbError(QCoreApplication::translate("TDatabase",
                           "Databasen används just nu av någon annan och kunde inte ändras. "
                           "Försök igen om en stund."),
            DbError::Kind::Locked, detail);
    if (!connected())
        return DbError(noConnectionText(), DbError::Kind::NoConnection, detail);
    return DbError(DbMessage::reason(m_dialect.engine, error), DbError::Kind::General, detail);
}
