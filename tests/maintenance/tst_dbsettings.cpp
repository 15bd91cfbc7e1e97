// SPDX-License-Identifier: GPL-3.0-or-later
// The database path, the size shown, compaction and repair of the file.
#include "MaintenanceFixture.h"

#include "common/StringTable.h"
#include "data/SqliteTools.h"
#include "maintenance/DatabaseSettings.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

class TestDbSettings : public QObject {
    Q_OBJECT
private slots:
    void showingReadsPathAndSize();
    void applyChecksTheFile_data();
    void applyChecksTheFile();
    void compactShrinksAndKeepsEverything();
    void compactRefusedWhileAnotherProgramWrites();
    void repairOfAHealthyFileChangesNothing();
    void repairReportsWhatWasRecovered_data();
    void repairReportsWhatWasRecovered();
    void repairAndCompactionKeepSharing_data();
    void repairAndCompactionKeepSharing();
    void plantedLinksAreNotFollowed();
    void serverPasswordStaysHidden();
    void repairWithoutTheListOfTables();

private:
    static QStringList files(const MaintenanceFixture &f)
    {
        QStringList names = QDir(f.dir.path()).entryList(QDir::Files);
        names.sort();
        return names;
    }
    static QString dbPath()
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        return reg->ValueExists(Val::dbPath) ? reg->ReadString(Val::dbPath) : QStringLiteral("<missing>");
    }
    static void setDbPath(const QString &path)
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, path);
    }
    // Overwrites one 4 KiB page of a closed file: page (1-based), or one in
    // the middle of the file for -1.
    static void overwritePage(const QString &file, qint64 page)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 pageSize = 4096, pages = f.size() / pageSize;
        QVERIFY(pages > 20);
        f.seek(pageSize * (page > 0 ? page - 1 : pages / 2));
        f.write(QByteArray(int(pageSize), char(0x5a)));
    }
    static bool integrityOk(const QString &file)
    {
        bool ok = false;
        {
            QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            check.setDatabaseName(file);
            ok = check.open();
            QSqlQuery q(check);
            ok = ok && q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next()
                && q.value(0).toString() == QLatin1String("ok");
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return ok;
    }
    // Many periods with long notes, so that the period table spans many pages.
    static void fill(MaintenanceFixture &f, int rows)
    {
        Transaction t(f.db);
        for (int i = 0; i < rows; ++i)
            f.addPeriod(
                4, QDateTime(QDate(2025, 1, 1).addDays(i % 300), QTime(8, 0)), QString(300, QLatin1Char('a' + i % 26)));
        t.commit();
    }
};

void TestDbSettings::showingReadsPathAndSize()
{
    MaintenanceFixture f;
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    QCOMPARE(s.eddbPath, QString());
    QCOMPARE(s.lbldbSize, QStringLiteral("Okänt"));
    QVERIFY(!s.btnApplyEnabled);
    setDbPath(f.dbFile);
    s.eddbPathChange(QStringLiteral("typed"));
    s.FormShow();
    QCOMPARE(s.eddbPath, f.dbFile);
    QCOMPARE(s.lbldbSize, QString::number(QFileInfo(f.dbFile).size()) + QStringLiteral(" byte"));
    QVERIFY(!s.btnApplyEnabled);
    QVERIFY(s.toolsEnabled);
    // A server database is looked after by its server.
    s.eddbPathChange(QStringLiteral("postgresql://horvo@db.example/horvo"));
    QVERIFY(s.btnApplyEnabled);
    QVERIFY(!s.toolsEnabled);
    QCOMPARE(
        DatabaseSettings::SizeText(QStringLiteral("postgresql://horvo@db.example/horvo")), QStringLiteral("Okänt"));
}

void TestDbSettings::applyChecksTheFile_data()
{
    QTest::addColumn<QString>("name"); // file made in a folder of its own
    QTest::addColumn<QString>("content"); // "horvo", "text" or "" for none
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "TimeData.mdb"
                             << "" << Str(TextId::FileNotFound);
    QTest::newRow("wrong name") << "other.mdb"
                                << "horvo"
                                << "Den angivna filen är fel fil.";
    QTest::newRow("name in any case") << "timedata.MDB"
                                      << "horvo" << Str(TextId::RestartToApply);
    QTest::newRow("right name, not a database") << "TimeData.mdb"
                                                << "text"
                                                << "";
    // Offered Horvo's tables at the next start, as a new server database is.
    QTest::newRow("database without Horvo's tables") << "TimeData.mdb"
                                                     << "empty" << Str(TextId::RestartToApply);
}

void TestDbSettings::applyChecksTheFile()
{
    QFETCH(QString, name);
    QFETCH(QString, content);
    QFETCH(QString, message);
    MaintenanceFixture f;
    setDbPath(f.dbFile);
    QDir(f.dir.path()).mkdir(QStringLiteral("other"));
    const QString path = f.dir.filePath(QStringLiteral("other/") + name);
    if (content == QLatin1String("horvo"))
        QVERIFY(QFile::copy(f.dbFile, path));
    if (content == QLatin1String("empty")) {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QVERIFY(QSqlQuery(raw).exec(QStringLiteral("CREATE TABLE notes (a TEXT)")));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("empty"));
    if (content == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("name;hours\n");
    }
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    s.eddbPathChange(path);
    const bool applied = s.btnApplyClick();
    QCOMPARE(applied, message == Str(TextId::RestartToApply));
    QCOMPARE(dbPath(), applied ? path : f.dbFile);
    QCOMPARE(s.btnApplyEnabled, !applied);
    if (message.isEmpty()) { // said by the database layer, and not the generic text
        QCOMPARE(f.ui.errors.size(), 1);
        QVERIFY(f.ui.errors[0].contains(QDir::toNativeSeparators(path)));
    } else {
        QCOMPARE(f.ui.messages, QStringList { message });
    }
}

void TestDbSettings::compactShrinksAndKeepsEverything()
{
    MaintenanceFixture f;
    fill(f, 2000);
    f.db.execDirect(QStringLiteral("DELETE FROM \"4\" WHERE ID > 200"));
    const qint64 before = QFileInfo(f.dbFile).size();
    setDbPath(f.dbFile);
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    f.ui.answers = { false };
    QVERIFY(!s.btnCompressClick());
    QVERIFY(f.db.connected());
    QCOMPARE(QFileInfo(f.dbFile).size(), before);

    QVERIFY(s.btnCompressClick());
    QCOMPARE(f.ui.messages, QStringList { QStringLiteral("Databasen blev komprimerad.") });
    QVERIFY(QFileInfo(f.dbFile).size() < before / 2);
    QCOMPARE(s.lbldbSize, QString::number(QFileInfo(f.dbFile).size()) + QStringLiteral(" byte"));
    QVERIFY(f.db.connected());
    QCOMPARE(f.ids(QStringLiteral("4")).size(), 200);
    // No files of the old exchange are left beside the database.
    QCOMPARE(files(f), (QStringList { "TimeData.mdb", "test.registry" }));
}

// Another program in the middle of a write: compaction waits, then gives up
// with the failure message; the file is as it was and the main connection
// is open again.
void TestDbSettings::compactRefusedWhileAnotherProgramWrites()
{
    MaintenanceFixture f;
    fill(f, 50);
    setDbPath(f.dbFile);
    TDatabase other(QStringLiteral("otherProgram"));
    f.open(other);
    other.beginTransaction();
    other.execDirect(QStringLiteral("DELETE FROM \"4\""));
    DatabaseSettings s(f.db, f.ui);
    s.busyTimeoutMs = 200;
    s.FormShow();
    QVERIFY(!s.btnCompressClick());
    QCOMPARE(f.ui.messages.size(), 1);
    QVERIFY(f.ui.messages[0].startsWith(QStringLiteral("Det gick inte att komprimera databasen.")));
    other.rollback();
    QVERIFY(f.db.connected());
    QCOMPARE(f.ids(QStringLiteral("4")).size(), 50);
}

void TestDbSettings::repairOfAHealthyFileChangesNothing()
{
    MaintenanceFixture f;
    fill(f, 20);
    setDbPath(f.dbFile);
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    QVERIFY(s.btnRepairClick());
    QCOMPARE(f.ui.messages, QStringList { QStringLiteral("Databasen blev reparerad") });
    QCOMPARE(files(f), (QStringList { "TimeData.mdb", "test.registry" }));
    QCOMPARE(f.ids(QStringLiteral("4")).size(), 20);
}

// A damaged file: SQLite's recovery reads every page; rows outside their
// table (a damaged root page) are put back by the old index; the report
// names per table what was recovered and how many rows are missing. The
// rebuilt file is sound, keeps the counters, Horvo opens it, and the damaged
// file stays beside it.
void TestDbSettings::repairReportsWhatWasRecovered_data()
{
    QTest::addColumn<QString>("damage"); // "middle" page of table 4, or its "root" page
    QTest::addColumn<bool>("rowsLost");
    QTest::newRow("a page in the middle of a period table") << "middle" << true;
    QTest::newRow("the root page of a period table") << "root" << false;
}

void TestDbSettings::repairReportsWhatWasRecovered()
{
    QFETCH(QString, damage);
    QFETCH(bool, rowsLost);
    MaintenanceFixture f;
    const int rows = 3000;
    fill(f, rows);
    // The newest numbers were handed out and their rows deleted since.
    f.db.execDirect(QStringLiteral("DELETE FROM \"4\" WHERE ID > %1").arg(rows - 10));
    const int saved = rows - 10;
    const qint64 root = f.count(QStringLiteral("SELECT rootpage AS n FROM sqlite_master WHERE name = '4'"));
    f.db.disconnect();
    overwritePage(f.dbFile, damage == QLatin1String("root") ? root : -1);

    setDbPath(f.dbFile);
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    // The window's thread goes on while the repair runs.
    int ticks = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&ticks] { ++ticks; });
    probe.start(5);
    QVERIFY(s.btnRepairClick());
    probe.stop();
    QVERIFY2(ticks > 0, "the event loop stood still during the repair");
    QCOMPARE(f.ui.messages.size(), 1);
    const QString report = f.ui.messages[0];
    QVERIFY(report.startsWith(QStringLiteral("Databasen blev reparerad")));
    QVERIFY(QFileInfo::exists(f.dbFile + QStringLiteral(".damaged")));
    QVERIFY2(report.contains(QStringLiteral("Den skadade filen finns kvar som %1.damaged").arg(f.dbFile)),
        qPrintable(report));
    QVERIFY(f.db.connected());
    QVERIFY(integrityOk(f.dbFile));

    const int kept = f.ids(QStringLiteral("4")).size();
    if (rowsLost) {
        QVERIFY2(kept >= saved * 9 / 10 && kept < saved, qPrintable(QString::number(kept)));
        QVERIFY2(report.contains(QStringLiteral("Perioder för användare 4: %1 rader räddades, %2 rader saknas.")
                                     .arg(kept)
                                     .arg(saved - kept)),
            qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("Rader kan saknas i den reparerade databasen.")));
    } else {
        QCOMPARE(kept, saved);
        QVERIFY2(report.contains(QStringLiteral("Perioder för användare 4: %1 rader. %1 av dem hittades utanför "
                                                "tabellen och lades tillbaka.")
                                     .arg(saved)),
            qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("Inga rader saknas i den reparerade databasen.")));
    }
    // Users, clients, tasks, price list and user 3's periods were whole.
    QVERIFY2(report.contains(QStringLiteral("Övriga tabeller (5) var hela: 2 rader.")), qPrintable(report));
    QVERIFY(!report.contains(SqliteTools::LostRowsTable));
    // The put-back rows are whole: each keeps its note.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) AS n FROM \"4\" WHERE length(Anteckning) <> 300")), 0);
    // Numbers once handed out are never handed out again.
    QCOMPARE(f.addPeriod(4, QDateTime(QDate(2026, 1, 1), QTime(8, 0))), rows + 1);
    QCOMPARE(f.ids(QStringLiteral("3")).size(), 0);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) AS n FROM Users")), 2);
}

// A database shared by a group: the repaired and the compacted file keep
// owner, group and mode, so the other users keep their access.
void TestDbSettings::repairAndCompactionKeepSharing_data()
{
    QTest::addColumn<bool>("repair");
    QTest::newRow("repair") << true;
    QTest::newRow("compaction") << false;
}

void TestDbSettings::repairAndCompactionKeepSharing()
{
    QFETCH(bool, repair);
    if (::geteuid() != 0)
        QSKIP("giving a file to another owner needs root");
    MaintenanceFixture f;
    fill(f, 1000);
    f.db.disconnect();
    const QByteArray path = QFile::encodeName(f.dbFile);
    QCOMPARE(::chown(path.constData(), 65534, 100), 0);
    QCOMPARE(::chmod(path.constData(), 0660), 0);
    if (repair)
        overwritePage(f.dbFile, -1);
    setDbPath(f.dbFile);
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    QVERIFY(repair ? s.btnRepairClick() : s.btnCompressClick());
    struct stat st;
    QCOMPARE(::stat(path.constData(), &st), 0);
    QCOMPARE(int(st.st_uid), 65534);
    QCOMPARE(int(st.st_gid), 100);
    QCOMPARE(int(st.st_mode & 07777), 0660);
    QVERIFY2(
        !f.ui.messages.value(0).contains(QStringLiteral("kunde inte få samma")), qPrintable(f.ui.messages.value(0)));
    QVERIFY(integrityOk(f.dbFile));
}

// Another user plants links at the names repair and compaction might write
// (a shared folder): nothing is written through them, their targets stay.
void TestDbSettings::plantedLinksAreNotFollowed()
{
    MaintenanceFixture f;
    fill(f, 1000);
    f.db.disconnect();
    const QString victim = f.dir.filePath(QStringLiteral("victim.txt"));
    {
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("keep me");
    }
    for (const QString &name :
        { QStringLiteral("TimeData.mdb.damaged"), QStringLiteral("compact.mdb"), QStringLiteral("TimeData.old") })
        QVERIFY(QFile::link(victim, f.dir.filePath(name)));
    overwritePage(f.dbFile, -1);
    setDbPath(f.dbFile);
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    QVERIFY(s.btnRepairClick());
    QVERIFY(s.btnCompressClick());
    QFile v(victim);
    QVERIFY(v.open(QIODevice::ReadOnly));
    QCOMPARE(v.readAll(), QByteArray("keep me"));
    // The damaged file went to the next free name.
    QVERIFY(QFileInfo(f.dbFile + QStringLiteral(".damaged")).isSymLink());
    QVERIFY(QFileInfo(f.dbFile + QStringLiteral(".damaged.2")).isFile());
    QVERIFY(f.ui.messages[0].contains(QStringLiteral("TimeData.mdb.damaged.2")));
    QVERIFY(integrityOk(f.dbFile));
}

// The path field never shows a server password; editing the host keeps it,
// and no message holds it. With a server to test against, applying stores
// the URL with its password.
void TestDbSettings::serverPasswordStaysHidden()
{
    MaintenanceFixture f;
    const QString server = qEnvironmentVariable("HORVO_TEST_PG_URL");
    QUrl url(server.isEmpty() ? QStringLiteral("postgresql://anna:s3cret-pw@127.0.0.1:1/horvo") : server);
    const QString password = url.password();
    QUrl elsewhere = url;
    elsewhere.setHost(QStringLiteral("127.0.0.2"));
    setDbPath(elsewhere.toString());
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    QVERIFY(!s.eddbPath.contains(password));
    QVERIFY(s.eddbPath.startsWith(QStringLiteral("postgresql://%1@127.0.0.2").arg(url.userName())));
    // The user puts the right host in: the password stays, unseen.
    QString edited = s.eddbPath;
    edited.replace(QStringLiteral("127.0.0.2"), url.host());
    s.eddbPathChange(edited);
    QCOMPARE(QUrl(s.dbPath()).password(), password);
    QCOMPARE(QUrl(s.dbPath()).host(), url.host());
    const bool applied = s.btnApplyClick();
    QCOMPARE(applied, !server.isEmpty());
    for (const QString &text : f.ui.messages + f.ui.errors)
        QVERIFY2(!text.contains(password), qPrintable(text));
    QVERIFY(!s.eddbPath.contains(password));
    if (applied)
        QCOMPARE(QUrl(dbPath()).password(), password);
}

// The first page (the list of tables) overwritten after the file's header:
// Horvo cannot open the file, but the repair still recovers the rows from
// the pages and keeps them, saying plainly that they lost their tables.
void TestDbSettings::repairWithoutTheListOfTables()
{
    MaintenanceFixture f;
    fill(f, 500);
    f.db.disconnect();
    {
        QFile file(f.dbFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(100);
        file.write(QByteArray(4096 - 100, char(0x5a)));
    }
    setDbPath(f.dbFile);
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    QVERIFY(s.btnRepairClick());
    const QString report = f.ui.messages.value(0);
    QVERIFY2(report.contains(SqliteTools::LostRowsTable) && report.contains(QStringLiteral("Rader kan saknas")),
        qPrintable(report));
    QVERIFY(integrityOk(f.dbFile));
    QVERIFY(QFileInfo::exists(f.dbFile + QStringLiteral(".damaged")));
    qint64 kept = 0;
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lost"));
        check.setDatabaseName(f.dbFile);
        QVERIFY(check.open());
        QSqlQuery q(check);
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE nfield = 10").arg(SqliteTools::LostRowsTable))
            && q.next());
        kept = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lost"));
    QVERIFY2(kept >= 450, qPrintable(QString::number(kept)));
}

QTEST_GUILESS_MAIN(TestDbSettings)
#include "tst_dbsettings.moc"
