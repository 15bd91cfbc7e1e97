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

class TestDbSettings : public QObject {
    Q_OBJECT
private slots:
    void showingReadsPathAndSize();
    void applyChecksTheFile_data();
    void applyChecksTheFile();
    void compactShrinksAndKeepsEverything();
    void compactRefusedWhileAnotherProgramWrites();
    void repairOfAHealthyFileChangesNothing();
    void repairRebuildsADamagedFile();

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
    // Many periods with long notes, so that the period table spans many pages.
    static void fill(MaintenanceFixture &f, int rows)
    {
        Transaction t(f.db);
        for (int i = 0; i < rows; ++i)
            f.addPeriod(4, QDateTime(QDate(2025, 1, 1).addDays(i % 300), QTime(8, 0)), QString(300, QLatin1Char('a' + i % 26)));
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
    QCOMPARE(DatabaseSettings::SizeText(QStringLiteral("postgresql://horvo@db.example/horvo")), QStringLiteral("Okänt"));
}

void TestDbSettings::applyChecksTheFile_data()
{
    QTest::addColumn<QString>("name"); // file made in a folder of its own
    QTest::addColumn<QString>("content"); // "horvo", "text" or "" for none
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "TimeData.mdb" << "" << Str(65171);
    QTest::newRow("wrong name") << "other.mdb" << "horvo" << "Den angivna filen är fel fil.";
    QTest::newRow("name in any case") << "timedata.MDB" << "horvo" << Str(65173);
    QTest::newRow("right name, not a database") << "TimeData.mdb" << "text" << "";
    // Offered Horvo's tables at the next start, as a new server database is.
    QTest::newRow("database without Horvo's tables") << "TimeData.mdb" << "empty" << Str(65173);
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
    QCOMPARE(applied, message == Str(65173));
    QCOMPARE(dbPath(), applied ? path : f.dbFile);
    QCOMPARE(s.btnApplyEnabled, !applied);
    if (message.isEmpty()) { // said by the database layer, and not the generic text
        QCOMPARE(f.ui.errors.size(), 1);
        QVERIFY(f.ui.errors[0].contains(QDir::toNativeSeparators(path)));
    } else {
        QCOMPARE(f.ui.messages, QStringList{message});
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
    f.ui.answers = {false};
    QVERIFY(!s.btnCompressClick());
    QVERIFY(f.db.connected());
    QCOMPARE(QFileInfo(f.dbFile).size(), before);

    QVERIFY(s.btnCompressClick());
    QCOMPARE(f.ui.messages, QStringList{QStringLiteral("Databasen blev komprimerad.")});
    QVERIFY(QFileInfo(f.dbFile).size() < before / 2);
    QCOMPARE(s.lbldbSize, QString::number(QFileInfo(f.dbFile).size()) + QStringLiteral(" byte"));
    QVERIFY(f.db.connected());
    QCOMPARE(f.ids(QStringLiteral("4")).size(), 200);
    // No files of the old exchange are left beside the database.
    QCOMPARE(files(f), (QStringList{"TimeData.mdb", "test.registry"}));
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
    QCOMPARE(f.ui.messages, QStringList{QStringLiteral("Databasen blev reparerad")});
    QCOMPARE(files(f), (QStringList{"TimeData.mdb", "test.registry"}));
    QCOMPARE(f.ids(QStringLiteral("4")).size(), 20);
}

// A page in the middle of the period table overwritten: the rebuilt file is
// sound, keeps the readable rows and Horvo opens it; the damaged file stays.
void TestDbSettings::repairRebuildsADamagedFile()
{
    MaintenanceFixture f;
    const int rows = 3000;
    fill(f, rows);
    // The newest numbers were handed out and their rows deleted since.
    f.db.execDirect(QStringLiteral("DELETE FROM \"4\" WHERE ID > %1").arg(rows - 10));
    f.db.disconnect();
    {
        QFile file(f.dbFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 pageSize = 4096, pages = file.size() / pageSize;
        QVERIFY(pages > 100);
        file.seek(pageSize * (pages / 2));
        file.write(QByteArray(int(pageSize), char(0x5a)));
    }
    setDbPath(f.dbFile);
    DatabaseSettings s(f.db, f.ui);
    s.FormShow();
    QVERIFY(s.btnRepairClick());
    QCOMPARE(f.ui.messages.size(), 1);
    QVERIFY(f.ui.messages[0].startsWith(QStringLiteral("Databasen blev reparerad")));
    QVERIFY(QFileInfo::exists(f.dbFile + QStringLiteral(".damaged")));
    QVERIFY(f.db.connected());
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(f.dbFile);
        QVERIFY(check.open());
        QSqlQuery q(check);
        QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    const int kept = f.ids(QStringLiteral("4")).size();
    QVERIFY2(kept >= rows * 9 / 10 && kept <= rows - 10, qPrintable(QString::number(kept)));
    QCOMPARE(f.addPeriod(4, QDateTime(QDate(2026, 1, 1), QTime(8, 0))), rows + 1);
    QCOMPARE(f.ids(QStringLiteral("3")).size(), 0); // the empty table came along
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) AS n FROM Users")), 2);
}

QTEST_GUILESS_MAIN(TestDbSettings)
#include "tst_dbsettings.moc"
