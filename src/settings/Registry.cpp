// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Registry.h"

#include "common/LogCategories.h"
#include "common/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <limits>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kText = QStringLiteral("text");
const QString kInteger = QStringLiteral("integer");

// The layout is fixed: an administrator or a test reads and seeds the file
// with the sqlite3 shell.
const QString kCreateKeys = QStringLiteral("CREATE TABLE IF NOT EXISTS keys (path TEXT PRIMARY KEY COLLATE NOCASE)");
const QString kCreateVals = QStringLiteral("CREATE TABLE IF NOT EXISTS vals (path TEXT NOT NULL COLLATE NOCASE,"
                                           " name TEXT NOT NULL COLLATE NOCASE,"
                                           " kind TEXT NOT NULL CHECK (kind IN ('text', 'integer')),"
                                           " data,"
                                           " PRIMARY KEY (path, name))");

// A writer waits this long for another process before it fails.
const QString kBusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");

struct Statement {
    QString sql;
    QVariantList args;
    bool mustChangeARow = false; // a write that finds no row (its key gone) fails
};

// "\SOFTWARE\vimbrel\Horvo\" and "Software\\vimbrel\Horvo" name one key.
QString normalisePath(const QString &path)
{
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

bool execute(QSqlQuery &q, const Statement &st, QString &error)
{
    bool ok = q.prepare(st.sql);
    if (ok) {
        for (const QVariant &arg : st.args)
            q.addBindValue(arg);
        ok = q.exec();
    }
    if (!ok)
        error = q.lastError().text();
    return ok;
}

// All statements or none. BEGIN IMMEDIATE takes the write lock before the
// first statement, where the busy timeout applies; a deferred transaction that
// reads first fails at once when another writer holds the lock.
bool executeAll(const QSqlDatabase &db, const QList<Statement> &statements, QString &error)
{
    QSqlQuery q(db);
    if (!execute(q, { QStringLiteral("BEGIN IMMEDIATE"), {} }, error))
        return false;
    for (const Statement &st : statements) {
        bool ok = execute(q, st, error);
        if (ok && st.mustChangeARow && q.numRowsAffected() < 1) {
            error = QStringLiteral("Settings store: the key no longer exists");
            ok = false;
        }
        if (!ok) {
            q.exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    if (execute(q, { QStringLiteral("COMMIT"), {} }, error))
        return true;
    q.exec(QStringLiteral("ROLLBACK"));
    return false;
}

// Reading the schema is the first access to the file, so a file that is not
// an SQLite database fails here. A read-only store with both tables still
// serves reads.
bool prepareStore(const QSqlDatabase &db, QString &error)
{
    QSqlQuery q(db);
    // EXTRA rather than FULL: the directory is synced after the rollback
    // journal is deleted, which is the commit; only then does the last write
    // survive a power cut as well as kill -9.
    if (!execute(q, { QStringLiteral("PRAGMA synchronous = EXTRA"), {} }, error))
        return false;
    if (!execute(q,
            { QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('keys', 'vals')"),
                {} },
            error))
        return false;
    if (q.next() && q.value(0).toInt() == 2)
        return true;
    q.finish();
    return executeAll(db, { { kCreateKeys, {} }, { kCreateVals, {} } }, error);
}

// Folders made for the store are the user's alone (0700): the store may hold
// a server password in dbPath. Existing folders are left as they are.
bool makePrivateFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !makePrivateFolder(parent))
        return false;
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

// A new store file is created 0600 before SQLite opens it (SQLite would make
// it as the umask allows, 0644 as a rule). An existing file, or a link the
// user made to one, is used as it is.
bool createPrivateFile(const QString &file, QString &error)
{
    struct stat st;
    if (::lstat(QFile::encodeName(file).constData(), &st) == 0)
        return true;
    SafeFile::Outcome outcome;
    const int fd = SafeFile::createExclusive(file, 0600, &outcome);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (outcome.kind == SafeFile::Outcome::Exists || outcome.kind == SafeFile::Outcome::Link)
        return true; // made by another process meanwhile
    error = QStringLiteral("Settings store %1: %2").arg(file, outcome.system);
    return false;
}

// The process keeps one open connection per store file, made on first use. A
// store that cannot be opened is tried again at the next access.
bool storeConnection(const QString &file, QSqlDatabase &out, QString &error)
{
    const QString name = QStringLiteral("horvo-registry:") + file;
    if (QSqlDatabase::contains(name)) {
        out = QSqlDatabase::database(name, false);
        if (out.isOpen())
            return true;
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (!makePrivateFolder(folder)) {
        error = QStringLiteral("Settings store %1: the folder %2 cannot be created").arg(file, folder);
        return false;
    }
    if (!createPrivateFile(file, error))
        return false;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                       : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(kBusyTimeout);
        QString why;
        if (!db.open())
            why = db.lastError().text();
        else if (prepareStore(db, why))
            ok = true;
        if (ok) {
            out = db;
        } else {
            error = QStringLiteral("Settings store %1: %2").arg(file, why);
            qCWarning(lcSettings).noquote() << error;
            db.close();
        }
    }
    if (!ok)
        QSqlDatabase::removeDatabase(name);
    return ok;
}

// Runs one statement on the store; nullopt (and error set) on failure.
std::optional<QSqlQuery> run(const QString &file, const Statement &st, QString &error)
{
    QSqlDatabase db;
    if (!storeConnection(file, db, error))
        return std::nullopt;
    QSqlQuery q(db);
    if (!execute(q, st, error))
        return std::nullopt;
    return q;
}

} // namespace

TRegistry::TRegistry()
    : m_file(RegistryFilePath())
{
}

TRegistry::~TRegistry() = default;

bool TRegistry::OpenKey(const QString &path, bool canCreate)
{
    CloseKey();
    const QString key = normalisePath(path);
    if (canCreate ? !CreateKey(key) : !KeyExists(key))
        return false;
    m_path = key;
    m_open = true;
    return true;
}

void TRegistry::CloseKey()
{
    m_path.clear();
    m_open = false;
}

bool TRegistry::KeyExists(const QString &path)
{
    auto q = run(m_file, { QStringLiteral("SELECT 1 FROM keys WHERE path = ?"), { normalisePath(path) } }, m_error);
    return q && q->next();
}

bool TRegistry::CreateKey(const QString &path)
{
    const QStringList parts = normalisePath(path).split(u'\\', Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        m_error = QStringLiteral("Settings store: empty key path");
        return false;
    }
    // The key and every parent in one statement, so a key never exists
    // without its parents.
    Statement st { QStringLiteral("INSERT OR IGNORE INTO keys (path) VALUES (?)"), {} };
    for (qsizetype i = 1; i <= parts.size(); ++i) {
        if (i > 1)
            st.sql += QStringLiteral(", (?)");
        st.args << parts.first(i).join(u'\\');
    }
    return run(m_file, st, m_error).has_value();
}

bool TRegistry::DeleteKey(const QString &path)
{
    const QString key = normalisePath(path);
    if (key.isEmpty()) {
        m_error = QStringLiteral("Settings store: empty key path");
        return false;
    }
    // Subkeys by their path plus a backslash, so "Horvo" leaves "HorvoX" alone.
    const QString tree = QStringLiteral(" WHERE path = ? OR substr(path, 1, length(?) + 1) COLLATE NOCASE = ? || '\\'");
    const QVariantList args { key, key, key };
    QSqlDatabase db;
    return storeConnection(m_file, db, m_error)
        && executeAll(db,
            { { QStringLiteral("DELETE FROM vals") + tree, args },
                { QStringLiteral("DELETE FROM keys") + tree, args } },
            m_error);
}

bool TRegistry::readValue(const QString &name, QString &kind, QVariant &data)
{
    if (!m_open)
        return false;
    auto q = run(m_file,
        { QStringLiteral("SELECT kind, data FROM vals WHERE path = ? AND name = ?"), { m_path, name } }, m_error);
    if (!q || !q->next())
        return false;
    kind = q->value(0).toString();
    data = q->value(1);
    return true;
}

bool TRegistry::ValueExists(const QString &name)
{
    QString kind;
    QVariant data;
    return readValue(name, kind, data);
}

QString TRegistry::ReadString(const QString &name)
{
    QString kind;
    QVariant data;
    if (!readValue(name, kind, data) || kind != kText)
        return QString();
    return data.toString();
}

std::optional<int> TRegistry::ReadInteger(const QString &name)
{
    QString kind;
    QVariant data;
    if (!readValue(name, kind, data) || kind != kInteger)
        return std::nullopt;
    bool ok = false;
    qlonglong v = 0;
    if (data.typeId() == QMetaType::LongLong || data.typeId() == QMetaType::Int)
        v = data.toLongLong(&ok);
    else if (data.typeId() == QMetaType::QString)
        v = data.toString().trimmed().toLongLong(&ok);
    // Registry numbers are 32 bits; a colour may have been written unsigned.
    if (!ok || v < std::numeric_limits<int>::min() || v > qlonglong(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    return int(quint32(v));
}

std::optional<bool> TRegistry::ReadBool(const QString &name)
{
    const std::optional<int> v = ReadInteger(name);
    if (!v)
        return std::nullopt;
    return *v != 0;
}

bool TRegistry::written(bool ok, const QString &what) const
{
    // Every refused change leaves a trace, whether its caller can say more or not.
    if (!ok)
        qCWarning(lcSettings).noquote() << QStringLiteral("%1 in %2 not stored: %3").arg(what, m_path, m_error);
    return ok;
}

bool TRegistry::writeValue(const QString &name, const QString &kind, const QVariant &data)
{
    return written(storeValue(name, kind, data), name);
}

bool TRegistry::storeValue(const QString &name, const QString &kind, const QVariant &data)
{
    if (!m_open) {
        m_error = QStringLiteral("Settings store: no key is open");
        return false;
    }
    // Through the key's row, so a value is never stored under a key that
    // another accessor has deleted since this one was opened. An existing value
    // keeps the spelling of its name.
    auto q = run(m_file,
        { QStringLiteral("INSERT INTO vals (path, name, kind, data) SELECT path, ?, ?, ? FROM keys WHERE path = ?"
                         " ON CONFLICT (path, name) DO UPDATE SET kind = excluded.kind, data = excluded.data"),
            { name, kind, data, m_path } },
        m_error);
    if (!q)
        return false;
    if (q->numRowsAffected() < 1) {
        m_error = QStringLiteral("Settings store: the key %1 no longer exists").arg(m_path);
        return false;
    }
    return true;
}

bool TRegistry::WriteString(const QString &name, const QString &value)
{
    // A null QString would be stored as NULL; the store holds text.
    return writeValue(name, kText, value.isNull() ? QStringLiteral("") : value);
}

bool TRegistry::WriteInteger(const QString &name, int value)
{
    return writeValue(name, kInteger, qlonglong(value));
}

bool TRegistry::WriteBool(const QString &name, bool value)
{
    return writeValue(name, kInteger, qlonglong(value ? 1 : 0));
}

bool TRegistry::WriteStrings(const QList<std::pair<QString, std::optional<QString>>> &changes)
{
    if (!m_open) {
        m_error = QStringLiteral("Settings store: no key is open");
        return false;
    }
    QList<Statement> statements;
    for (const auto &[name, value] : changes) {
        if (value)
            statements.append(
                { QStringLiteral(
                      "INSERT INTO vals (path, name, kind, data) SELECT path, ?, ?, ? FROM keys WHERE path = ?"
                      " ON CONFLICT (path, name) DO UPDATE SET kind = excluded.kind, data = excluded.data"),
                    { name, kText, value->isNull() ? QStringLiteral("") : *value, m_path }, true });
        else
            statements.append({ QStringLiteral("DELETE FROM vals WHERE path = ? AND name = ?"), { m_path, name } });
    }
    QSqlDatabase db;
    if (storeConnection(m_file, db, m_error) && executeAll(db, statements, m_error))
        return true;
    QStringList names;
    for (const auto &change : changes)
        names << change.first;
    return written(false, names.join(u", "));
}

bool TRegistry::DeleteValue(const QString &name)
{
    if (!m_open) {
        m_error = QStringLiteral("Settings store: no key is open");
        return false;
    }
    return written(
        run(m_file, { QStringLiteral("DELETE FROM vals WHERE path = ? AND name = ?"), { m_path, name } }, m_error)
            .has_value(),
        name + QStringLiteral(" (removal)"));
}

QStringList TRegistry::GetValueNames()
{
    QStringList names;
    if (!m_open)
        return names;
    auto q = run(m_file,
        { QStringLiteral("SELECT name FROM vals WHERE path = ? ORDER BY name COLLATE NOCASE"), { m_path } }, m_error);
    while (q && q->next())
        names << q->value(0).toString();
    return names;
}

std::unique_ptr<TRegistry> NewRegistry()
{
    return std::make_unique<TRegistry>();
}

QString RegistryFilePath()
{
    const QString file = qEnvironmentVariable("HORVO_REGISTRY");
    if (!file.isEmpty())
        return QFileInfo(file).absoluteFilePath();
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/vimbrel/Horvo.registry"));
}
