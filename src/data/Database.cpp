#include "data/Database.h"
#include "data/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>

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
    m_dialect.engine = isServerName(name) ? Engine::PostgreSQL : Engine::SQLite;
}

bool TDatabase::connected() const
{
    return m_db.isValid() && m_db.isOpen();
}

void TDatabase::connect()
{
    if (connected()) {
        if (m_openName == m_name)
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
    m_openName = m_name;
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
    const QUrl url(m_name, QUrl::StrictMode);
    if (!url.isValid())
        throw DbError(QCoreApplication::translate("TDatabase", "%1 är ingen giltig serveradress.").arg(m_name),
            DbError::Kind::ServerUnreachable);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        throw DbError(QCoreApplication::translate("TDatabase", "Drivrutinen för PostgreSQL saknas."),
            DbError::Kind::ServerUnreachable);

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    if (!url.host().isEmpty())
        m_db.setHostName(url.host());
    if (url.port() > 0)
        m_db.setPort(url.port());
    m_db.setUserName(url.userName());
    m_db.setPassword(url.password());
    m_db.setDatabaseName(url.path().mid(1));
    // Further connection parameters (sslmode, host=/socket/dir ...) come
    // from the URL's query, as libpq reads them.
    QStringList options { QStringLiteral("connect_timeout=10") };
    for (const auto &item : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        options << item.first + QLatin1Char('=') + item.second;
    m_db.setConnectOptions(options.join(QLatin1Char(';')));

    if (!m_db.open()) {
        const QSqlError e = m_db.lastError();
        closeHandle();
        const QString server = url.host().isEmpty() ? QStringLiteral("localhost") : url.host();
        const QString text = rawText(e);
        if (e.nativeErrorCode().startsWith(QLatin1String("28"))
            || text.contains(QLatin1String("authentication failed"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("password"), Qt::CaseInsensitive))
            throw DbError(QCoreApplication::translate("TDatabase", "Inloggningen på databasservern %1 misslyckades: %2")
                              .arg(server, text),
                DbError::Kind::AuthFailed);
        throw DbError(QCoreApplication::translate("TDatabase", "Databasservern %1 kan inte nås: %2").arg(server, text),
            DbError::Kind::ServerUnreachable);
    }
}

void TDatabase::closeHandle()
{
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
}

void TDatabase::execDirect(const QString &sql)
{
    connect();
    QSqlQuery q(m_db);
    if (!q.exec(sql)) {
        const QSqlError e = q.lastError();
        throw errorFor(e, sql);
    }
}

void TDatabase::beginTransaction()
{
    connect();
    if (m_dialect.engine == Engine::SQLite) {
        execDirect(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    if (!m_db.transaction())
        throw errorFor(m_db.lastError(), QStringLiteral("BEGIN"));
}

void TDatabase::commit()
{
    if (!connected())
        throw DbError(QCoreApplication::translate("TDatabase", "Det finns ingen anslutning till databasen."),
            DbError::Kind::NoConnection);
    if (m_dialect.engine == Engine::SQLite) {
        execDirect(QStringLiteral("COMMIT"));
        return;
    }
    if (!m_db.commit())
        throw errorFor(m_db.lastError(), QStringLiteral("COMMIT"));
}

void TDatabase::rollback()
{
    if (!connected())
        throw DbError(QCoreApplication::translate("TDatabase", "Det finns ingen anslutning till databasen."),
            DbError::Kind::NoConnection);
    if (m_dialect.engine == Engine::SQLite) {
        execDirect(QStringLiteral("ROLLBACK"));
        return;
    }
    if (!m_db.rollback())
        throw errorFor(m_db.lastError(), QStringLiteral("ROLLBACK"));
}

DbError TDatabase::errorFor(const QSqlError &error, const QString &what) const
{
    const QString raw = rawText(error);
    bool locked = false;
    if (m_dialect.engine == Engine::SQLite) {
        const int code = sqliteCode(error);
        locked = code == kSqliteBusy || code == kSqliteLocked
            || raw.contains(QLatin1String("database is locked"), Qt::CaseInsensitive);
    } else {
        // lock_not_available, deadlock_detected, object_in_use
        const QString state = error.nativeErrorCode();
        locked = state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("55006");
    }
    if (locked)
        return DbError(QCoreApplication::translate("TDatabase",
                           "Databasen används just nu av någon annan och kunde inte ändras. "
                           "Försök igen om en stund.")
                + QStringLiteral("\n(") + raw + QLatin1Char(')'),
            DbError::Kind::Locked);
    if (!connected())
        return DbError(QCoreApplication::translate("TDatabase", "Det finns ingen anslutning till databasen.")
                + QLatin1Char('\n') + raw,
            DbError::Kind::NoConnection);
    QString message = raw;
    if (!what.isEmpty())
        message += QLatin1Char('\n') + what;
    return DbError(message);
}
