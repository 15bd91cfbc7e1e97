// SPDX-License-Identifier: GPL-3.0-or-later
// The database adapter: opening only real Horvo files and reachable servers,
// bound parameters and field reading, queries after a disconnect,
// transactions and two programs writing one database.
#include "DataFixture.h"
#include "common/LogCategories.h"
#include "common/Numbers.h"
#include "data/DbMessage.h"
#include "data/Statements.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <QFile>
#include <QLocale>
#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <optional>
#include <thread>

class TstDatabase : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }

    void periodTableFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::newRow("leading zeros") << "007" << true << "7";
        QTest::newRow("blanks around") << " 12 " << true << "12";
        QTest::newRow("negative") << "-3" << true << "-3";
        QTest::newRow("largest") << "2147483647" << true << "2147483647";
        QTest::newRow("too large") << "2147483648" << false << "";
        QTest::newRow("letter after") << "7a" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("decimal") << "1.5" << false << "";
        QTest::newRow("sign only") << "-" << false << "";
        QTest::newRow("quote") << "7\"; DROP TABLE Users; --" << false << "";
        QTest::newRow("hex") << "0x10" << false << "";
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("٣") << false << "";
        QTest::newRow("group separator") << "1 000" << false << "";
    }

    void periodTableFromText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        const auto t = PeriodTable::fromText(text);
        QCOMPARE(bool(t), valid);
        // Clients and tasks are numbered as users are.
        QCOMPARE(Numbers::registerNumber(text).has_value(), valid);
        if (t) {
            QCOMPARE(t->name(), name);
            QCOMPARE(t->backupName(), name + "Backup");
            QCOMPARE(t->quoted(), '"' + name + '"');
            QCOMPARE(t->quotedBackup(), '"' + name + "Backup\"");
        }
    }

    // Only an existing SQLite file is opened; nothing is ever created.
    void connectFailures_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content"); // null: no file, "<dir>": a folder
        QTest::addColumn<DbError::Kind>("kind");
        const QByteArray jet = QByteArray("\x00\x01\x00\x00", 4) + "Standard Jet DB" + QByteArray(100, '\0');
        const QByteArray ace = QByteArray("\x00\x01\x00\x00", 4) + "Standard ACE DB" + QByteArray(100, '\0');
        QTest::newRow("missing file") << "TimeData.mdb" << QByteArray() << DbError::Kind::FileMissing;
        QTest::newRow("empty name") << "" << QByteArray() << DbError::Kind::FileMissing;
        QTest::newRow("text file") << "notes.txt" << QByteArray("Just some text\nover two lines\n")
                                   << DbError::Kind::NotADatabase;
        QTest::newRow("empty file") << "TimeData.mdb" << QByteArray("") << DbError::Kind::NotADatabase;
        QTest::newRow("Access 97 file") << "TimeData.mdb" << jet << DbError::Kind::AccessFile;
        QTest::newRow("Access 2007 file") << "TimeData.accdb" << ace << DbError::Kind::AccessFile;
        QTest::newRow("directory") << "TimeData.mdb" << QByteArray("<dir>") << DbError::Kind::NotADatabase;
        QTest::newRow("damaged SQLite file")
            << "TimeData.mdb" << QByteArray("SQLite format 3\0", 16) + QByteArray(4096, 'x')
            << DbError::Kind::NotADatabase;
    }

    void connectFailures()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(DbError::Kind, kind);
        QTemporaryDir dir;
        const QString path = fileName.isEmpty() ? QString() : dir.filePath(fileName);
        if (content == "<dir>") {
            QVERIFY(QDir(dir.path()).mkdir(fileName));
        } else if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        TDatabase db;
        db.setDatabaseName(path);
        try {
            db.connect();
            QFAIL("connected");
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), kind);
            QVERIFY(!e.message().isEmpty());
            if (!path.isEmpty())
                QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        }
        QVERIFY(!db.connected());
        // No file (nor journal) appeared, and an existing file is unchanged.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        if (!content.isNull() && content != "<dir>") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
        }
    }

    // A path is a file name, never a URI: blanks, '#', '?' and '%' are plain characters.
    void unusualPath()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("my data #1?%20x"));
        const QString path = dir.filePath("my data #1?%20x/Time Data.mdb");
        Schema::CreateNewDatabaseFile(path);
        TDatabase db;
        db.setDatabaseName(path);
        db.connect();
        db.execDirect(Sql::UsersCheck());
        QCOMPARE(QDir(dir.filePath("my data #1?%20x")).entryList(QDir::Files), QStringList({ "Time Data.mdb" }));
        QVERIFY_THROWS_EXCEPTION(DbError, Schema::CreateNewDatabaseFile(path));
    }

    // The build leaves the empty template beside the program.
    void templateDatabase()
    {
        TDatabase db;
        db.setDatabaseName(QStringLiteral(HORVO_BUILD_DIR "/TimeData.mdb"));
        db.connect();
        TQuery q(db);
        q.SetSQL("SELECT name FROM sqlite_master WHERE type='table' AND name<>'sqlite_sequence' ORDER BY name");
        QCOMPARE(openRows(q, { "name" }), QStringList({ "Arbetsuppgifter", "Prislista", "Uppdragsgivare", "Users" }));
        for (const char *table : { "Users", "Uppdragsgivare", "Arbetsuppgifter", "Prislista" }) {
            q.SetSQL(QStringLiteral("SELECT count(*) AS n FROM ") + QLatin1String(table));
            q.Open();
            QCOMPARE(q.FieldInt("n"), 0);
        }
    }

    // New rows take the defaults of the template: 0 for numbers and codes.
    void registerDefaults()
    {
        TempDatabase t;
        t.exec("INSERT INTO Users (FullNamn) VALUES ('A')");
        t.exec("INSERT INTO Uppdragsgivare (Namn) VALUES ('B')");
        t.exec("INSERT INTO Arbetsuppgifter (Namn) VALUES ('C')");
        t.exec("INSERT INTO Prislista (UppgiftORUser) VALUES ('D')");
        TQuery q(t.db);
        q.SetSQL("SELECT Nr FROM Users");
        QCOMPARE(openRows(q, { "Nr" }), QStringList({ "0" }));
        q.SetSQL("SELECT Nr, DebiteringsTyp FROM Uppdragsgivare");
        QCOMPARE(openRows(q, { "Nr", "DebiteringsTyp" }), QStringList({ "0|0" }));
        q.SetSQL("SELECT Nr, Pris, spec FROM Arbetsuppgifter");
        QCOMPARE(openRows(q, { "Nr", "Pris", "spec" }), QStringList({ "0|0|0" }));
        q.Open();
        QCOMPARE(q.FieldIsNull("Pris"), false);
        q.SetSQL("SELECT Uppdragsgivare, Typ FROM Prislista");
        QCOMPARE(openRows(q, { "Uppdragsgivare", "Typ" }), QStringList({ "0|0" }));
        QCOMPARE(t.indexes("Uppdragsgivare").size(), 8);
    }

    void parameterKinds()
    {
        TempDatabase t;
        t.exec("CREATE TABLE k (i INTEGER, s VARCHAR(50), f DOUBLE PRECISION, d DOUBLE PRECISION, "
               "dt DOUBLE PRECISION, b BOOLEAN NOT NULL DEFAULT FALSE)");
        TQuery q(t.db);
        q.SetSQL("INSERT INTO k VALUES (:P1, :P2, :P3, :P4, :P5, :P6)");
        q.ParamInteger(":P1", -7); // with or without the colon
        q.ParamText("P2", QString()); // a null text is stored as empty text
        q.ParamFloat("P3", 0.1);
        q.ParamDate("P4", 46000.75);
        q.ParamDateTime("P5", 46000.75);
        q.ParamBool("P6", true);
        q.ExecSQL();
        if (!t.onServer())
            QCOMPARE(t.value("SELECT typeof(i) || typeof(s) || typeof(f) || typeof(d) || typeof(dt) FROM k"),
                "integertextrealrealreal");

        q.SetSQL("SELECT * FROM k");
        q.Open();
        QCOMPARE(q.FieldInt("I"), -7);
        QVERIFY(!q.FieldIsNull("s"));
        QCOMPARE(q.FieldText("s"), "");
        QCOMPARE(q.FieldFloat("f"), 0.1);
        QCOMPARE(q.FieldDateTime("d"), 46000.0);
        QCOMPARE(q.FieldDateTime("dt"), 46000.75);
        QCOMPARE(q.FieldInt("b"), 1);

        // A value is read back exactly: a saved stop is found by its start.
        const DayTime start = DayCount::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(10, 0, 30, 123)));
        q.SetSQL("SELECT count(*) AS n FROM k WHERE dt < :P1");
        q.ParamDateTime("P1", start);
        q.Open();
        QCOMPARE(q.FieldInt("n"), 1);
        q.SetSQL("UPDATE k SET dt = :P1");
        q.ExecSQL();
        q.SetSQL("SELECT dt FROM k WHERE dt = :P1");
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        QCOMPARE(q.FieldDateTime("dt"), start);
    }

    void missingParameterFails()
    {
        TempDatabase t;
        TQuery q(t.db);
        q.SetSQL(Sql::UserInsert());
        q.ParamInteger("P1", 3);
        q.ParamText("P2", "Zore");
        q.ParamText("P3", "Vedu");
        q.ParamText("P4", "Zore Vedu");
        q.ParamText("P55", ""); // a mistyped name: P5 stays unset
        QVERIFY_THROWS_EXCEPTION(DbError, q.ExecSQL());
        QCOMPARE(t.value("SELECT count(*) FROM Users"), "0");
    }

    void priceTextRead_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("value");
        const QLocale sv(QLocale::Swedish, QLocale::Sweden), en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("sv own text") << sv << "95,5" << 95.5;
        QTest::newRow("sv, written by an English machine") << sv << "95.5" << 95.5;
        QTest::newRow("en own text") << en << "12.75" << 12.75;
        QTest::newRow("en, written by a Swedish machine") << en << "12,75" << 12.75;
        QTest::newRow("en, ambiguous") << en << "1.234,5" << 0.0;
        QTest::newRow("sv, not a number") << sv << "gratis" << 0.0;
    }

    // Price texts (the price list's TimKostnad) read as numbers whichever
    // decimal separator the machine that wrote them uses.
    void priceTextRead()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QFETCH(double, value);
        QLocale::setDefault(locale);
        TempDatabase t;
        TQuery ins(t.db);
        ins.SetSQL(QStringLiteral("INSERT INTO Prislista (Uppdragsgivare, Typ, UppgiftORUser, TimKostnad) "
                                  "VALUES (12, 0, 'Zore Vedu (3)', :P1)"));
        ins.ParamText(QStringLiteral(":P1"), stored);
        ins.ExecSQL();
        TQuery q(t.db);
        q.SetSQL(Sql::PriceList());
        q.ParamInteger(QStringLiteral(":P1"), 0);
        q.ParamInteger(QStringLiteral(":P2"), 12);
        q.Open();
        QCOMPARE(q.FieldText(QStringLiteral("TimKostnad")), stored);
        QCOMPARE(q.FieldFloat(QStringLiteral("TimKostnad")), value);
    }

    void fieldReading_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("priceText");
        QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << "1234,5";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1234.5";
    }

    void fieldReading()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, priceText);
        QLocale::setDefault(locale);
        TempDatabase t;
        t.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 1234.5, -666)");
        t.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (6, 'Möte', NULL, NULL)");
        TQuery q(t.db);
        q.SetSQL(Sql::TasksAllByNr());
        q.Open();
        QCOMPARE(q.RecordCount(), 2);
        // Column names compare without case; numbers read as text use the locale.
        QCOMPARE(q.FieldText("PRIS"), priceText);
        QCOMPARE(q.FieldFloat("pris"), 1234.5);
        QCOMPARE(q.FieldText("NR"), "5");
        QCOMPARE(q.FieldText("Spec"), "-666");
        // A missing column reads as empty, like a missing value.
        QCOMPARE(q.FieldText("NoSuchColumn"), "");
        QCOMPARE(q.FieldInt("NoSuchColumn"), 0);
        q.Next();
        QVERIFY(q.FieldIsNull("Pris"));
        QCOMPARE(q.FieldText("Pris"), "");
        QCOMPARE(q.FieldFloat("Pris"), 0.0);
        QCOMPARE(q.FieldInt("spec"), 0);
        q.Next();
        QVERIFY(q.Eof());
        q.Next(); // stays at the end
        QVERIFY(q.Eof());

        // Locate: without regard to case; a miss keeps the position.
        QVERIFY(q.Locate("namn", "MÖTE"));
        QCOMPARE(q.FieldInt("Nr"), 6);
        QVERIFY(!q.Locate("Namn", "Resa"));
        QCOMPARE(q.FieldInt("Nr"), 6);
        QVERIFY(q.Locate("Pris", priceText));
        QCOMPARE(q.FieldInt("Nr"), 5);
    }

    // Disconnecting closes the queries; they can be read without harm and
    // open again on a new connection. A query may outlive its connection object.
    void queriesAfterDisconnect()
    {
        TempDatabase t;
        t.exec("INSERT INTO Users (Nr, FullNamn) VALUES (3, 'Zore Vedu')");
        auto q = NewQuery(t.db);
        q->SetSQL(Sql::UsersLabels());
        q->Open();
        QCOMPARE(q->RecordCount(), 1);

        t.db.disconnect();
        QVERIFY(!t.db.connected());
        QVERIFY(!q->Active());
        QVERIFY(q->Eof());
        QCOMPARE(q->RecordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(DbError, q->FieldText("FullNamn"));
        QVERIFY_THROWS_EXCEPTION(DbError, q->Next());

        // Executing connects a closed connection first.
        auto ins = NewQuery(t.db);
        ins->SetSQL(Sql::UserDelete());
        ins->ParamInteger("P1", 3);
        ins->ExecSQL();
        QVERIFY(t.db.connected());
        q->Open();
        QCOMPARE(q->RecordCount(), 0);

        std::unique_ptr<TQuery> orphan;
        {
            TDatabase db;
            db.setDatabaseName(t.file);
            db.connect();
            orphan = NewQuery(db);
            orphan->SetSQL(Sql::UsersCheck());
            orphan->Open();
        }
        QVERIFY(!orphan->Active());
        try {
            orphan->Open();
            QFAIL("opened without a connection");
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::NoConnection);
        }
    }

    void connectionNames()
    {
        TempDatabase t;
        QString name;
        {
            TDatabase a, b; // both "dbMain"
            a.setDatabaseName(t.file);
            b.setDatabaseName(t.file);
            a.connect();
            b.connect();
            QVERIFY(a.connectionName() != b.connectionName());
            name = a.connectionName();
            QVERIFY(QSqlDatabase::contains(name));
        }
        QVERIFY(!QSqlDatabase::contains(name));
    }

    void transactions()
    {
        TempDatabase t;
        {
            Transaction tr(t.db);
            t.exec("INSERT INTO Users (Nr) VALUES (1)");
            tr.commit();
        }
        try {
            Transaction tr(t.db);
            t.exec("INSERT INTO Users (Nr) VALUES (2)");
            t.exec("INSERT INTO NoSuchTable (Nr) VALUES (2)"); // fails half way
            tr.commit();
            QFAIL("the failing statement did not throw");
        } catch (const DbError &) {
        }
        QCOMPARE(t.joined("SELECT Nr FROM Users ORDER BY Nr"), "1");
        QVERIFY(!t.db.inTransaction());
        QVERIFY_THROWS_EXCEPTION(DbError, t.db.commit());
        QVERIFY_THROWS_EXCEPTION(DbError, t.db.rollback());

        // A statement that fails inside a transaction (a probe) is undone
        // alone; the transaction goes on and commits what else it did.
        {
            Transaction tr(t.db);
            t.exec("INSERT INTO Users (Nr) VALUES (3)");
            QVERIFY_THROWS_EXCEPTION(DbError, t.exec("SELECT NoSuchColumn FROM Users"));
            auto probe = NewQuery(t.db);
            probe->SetSQL("SELECT Nr FROM NoSuchTable");
            QVERIFY_THROWS_EXCEPTION(DbError, probe->Open());
            QVERIFY_THROWS_EXCEPTION(DbError, t.db.beginTransaction());
            probe->SetSQL(Sql::UserInsert());
            probe->ParamInteger("P1", 4);
            for (const char *p : { "P2", "P3", "P4", "P5" })
                probe->ParamText(p, "x");
            probe->ExecSQL();
            tr.commit();
        }
        QCOMPARE(t.joined("SELECT Nr FROM Users ORDER BY Nr"), "1,3,4");

        // Disconnecting ends a transaction without its changes.
        t.db.beginTransaction();
        t.exec("INSERT INTO Users (Nr) VALUES (5)");
        t.db.disconnect();
        QVERIFY(!t.db.inTransaction());
        QCOMPARE(t.joined("SELECT Nr FROM Users ORDER BY Nr"), "1,3,4");
    }

    // Another program's write transaction makes a writer of the same row
    // wait, not fail, and both changes count.
    void concurrentWriterWaits()
    {
        TempDatabase t;
        t.exec("CREATE TABLE w (x INTEGER)");
        t.exec("INSERT INTO w VALUES (0)");
        QSemaphore holding;
        std::atomic<bool> committing { false };
        QString holderError;
        std::thread holder([&] {
            try {
                TDatabase other(QStringLiteral("other"));
                other.setDatabaseName(t.file);
                other.connect();
                Transaction tr(other);
                other.execDirect("UPDATE w SET x = x + 1");
                holding.release();
                QThread::msleep(300); // meanwhile the other writer waits for the lock
                committing = true;
                tr.commit();
            } catch (const DbError &e) {
                holderError = e.message();
                holding.release();
            }
        });
        holding.acquire();
        QString error;
        try {
            auto q = NewQuery(t.db);
            q->SetSQL("UPDATE w SET x = x + 10");
            q->ExecSQL();
        } catch (const DbError &e) {
            error = e.message();
        }
        const bool waited = committing;
        holder.join();
        QCOMPARE(holderError, QString());
        QCOMPARE(error, QString());
        QVERIFY(waited);
        QCOMPARE(t.value("SELECT x FROM w"), "11");
    }

    // A lock held past the wait time is a Locked error with a readable text.
    void lockTimeoutIsReported()
    {
        TempDatabase t;
        t.exec("INSERT INTO Users (Nr, Fornamn) VALUES (1, 'Ada')");
        TDatabase other(QStringLiteral("other"));
        other.setDatabaseName(t.file);
        other.connect();
        Transaction tr(other);
        other.execDirect("UPDATE Users SET Fornamn = 'Bo' WHERE Nr = 1");

        t.db.disconnect();
        t.db.setBusyTimeout(50);
        t.db.connect();
        auto q = NewQuery(t.db);
        q->SetSQL(Sql::UserDelete());
        q->ParamInteger("P1", 1);
        try {
            q->ExecSQL();
            QFAIL("wrote past another program's lock");
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::Locked);
            QVERIFY2(e.message().startsWith("Databasen används just nu av någon annan"), qPrintable(e.message()));
        }
        // Reading is not blocked by a writer that has not committed.
        q->SetSQL(Sql::UsersCheck());
        QCOMPARE(openRows(*q, { "Nr", "Fornamn" }), QStringList({ "1|Ada" }));
    }

    // A database without Horvo's tables is refused with its own kind; the
    // tables are made on request, and then it opens.
    void databaseWithoutTables()
    {
        QTemporaryDir dir;
        std::unique_ptr<ScratchDatabase> server;
        QString name;
        if (testServerUrl().isEmpty()) {
            name = dir.filePath("Empty.mdb");
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(name);
            QVERIFY(raw.open());
            QSqlQuery(raw).exec("CREATE TABLE x (a INTEGER)");
            QSqlQuery(raw).exec("DROP TABLE x");
            raw.close();
            raw = QSqlDatabase();
            QSqlDatabase::removeDatabase("raw");
        } else {
            server = std::make_unique<ScratchDatabase>(testServerUrl());
            name = server->url();
        }
        TDatabase db;
        db.setDatabaseName(name);
        try {
            db.connect();
            QFAIL("connected to a database without tables");
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::NoSchema);
            QVERIFY2(e.message().contains("saknar Horvos tabeller"), qPrintable(e.message()));
        }
        QVERIFY(!db.connected());
        Schema::CreateRegisterTables(db);
        QVERIFY(db.connected());
        db.disconnect();
        db.connect();
        auto q = NewQuery(db);
        q->SetSQL(Sql::UsersCheck());
        q->Open();
        QCOMPARE(q->RecordCount(), 0);
        // Text columns ignore letter case on the new tables, too.
        q->SetSQL(Sql::ClientInsert());
        q->ParamInteger("P1", 1);
        for (const char *p : { "P2", "P3", "P4", "P5", "P6", "P7" })
            q->ParamText(p, "Åkeri AB");
        q->ParamInteger("P8", 0);
        q->ExecSQL();
        q->SetSQL("SELECT Nr FROM Uppdragsgivare WHERE Namn = :P1");
        q->ParamText("P1", "ÅKERI ab");
        q->Open();
        QCOMPARE(q->RecordCount(), 1);
        if (!testServerUrl().isEmpty()) { // SQLite folds ASCII letters only
            q->ParamText("P1", "åkeri ab");
            q->Open();
            QCOMPARE(q->RecordCount(), 1);
        }
    }

    // Server addresses that fail before any login; no server is needed.
    void serverAddressFailures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<DbError::Kind>("kind");
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("nothing listens") << "postgresql://horvo:Hemligt1@127.0.0.1:1/horvo"
                                         << DbError::Kind::ServerUnreachable << "127.0.0.1:1 kan inte nås";
        QTest::newRow("no socket folder") << "postgresql://horvo:Hemligt1@/horvo?host=%2Fno%2Fsuch%20folder"
                                          << DbError::Kind::ServerUnreachable << "/no/such folder kan inte nås";
        QTest::newRow("port is not a number") << "postgresql://horvo:Hemligt1@localhost:port/horvo"
                                              << DbError::Kind::ServerUnreachable << "ingen giltig serveradress";
        QTest::newRow("semicolon in a parameter")
            << "postgresql://horvo:Hemligt1@localhost/horvo?sslmode=disable%3Bhost%3Devil"
            << DbError::Kind::ServerUnreachable << "ingen giltig serveradress";
        QTest::newRow("unknown parameter name") << "postgresql://horvo:Hemligt1@localhost/horvo?Bad%20Key=1"
                                                << DbError::Kind::ServerUnreachable << "ingen giltig serveradress";
    }

    void serverAddressFailures()
    {
        QFETCH(QString, url);
        QFETCH(DbError::Kind, kind);
        QFETCH(QString, inMessage);
        TDatabase db;
        db.setDatabaseName(url);
        QCOMPARE(db.engine(), Engine::PostgreSQL);
        try {
            db.connect();
            QFAIL("connected");
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), kind);
            QVERIFY2(e.message().contains(inMessage), qPrintable(e.message()));
            QVERIFY2(!e.message().contains("Hemligt1"), qPrintable(e.message()));
        }
        QVERIFY(!db.connected());
        QVERIFY(!db.displayName().contains("Hemligt1"));
    }

    // Logins on a real server: a wrong password, a database that is not
    // there, a password that needs percent-encoding, the Unix socket.
    void serverLogins()
    {
        const QString server = testServerUrl();
        if (server.isEmpty())
            QSKIP("HORVO_TEST_PG_URL is not set");
        const QUrl base(server);
        auto attempt = [](const QString &name) -> std::optional<DbError> {
            TDatabase db;
            db.setDatabaseName(name);
            try {
                db.connect(TDatabase::Tables::Optional);
                return std::nullopt;
            } catch (const DbError &e) {
                return e;
            }
        };

        QUrl wrong = base;
        wrong.setPassword("Fel-" + base.password());
        auto e = attempt(wrong.toString());
        QVERIFY(e);
        QCOMPARE(e->kind(), DbError::Kind::AuthFailed);
        QVERIFY2(e->message().contains("godtog inte användarnamnet eller lösenordet"), qPrintable(e->message()));
        QVERIFY(!e->message().contains(wrong.password()));

        QUrl missing = base;
        missing.setPath("/horvo_no_such_database");
        e = attempt(missing.toString());
        QVERIFY(e);
        QCOMPARE(e->kind(), DbError::Kind::FileMissing);
        QVERIFY2(e->message().contains("horvo_no_such_database finns inte"), qPrintable(e->message()));

        // A user whose password holds URL delimiters, written percent-encoded.
        const QString role = QStringLiteral("horvo_u_%1").arg(QCoreApplication::applicationPid());
        const QString password = QStringLiteral("p@ss:w/rd %?#;'\\å");
        {
            TDatabase admin(QStringLiteral("admin"));
            admin.setDatabaseName(server);
            admin.connect(TDatabase::Tables::Optional);
            admin.execDirect("DROP ROLE IF EXISTS " + role);
            QString literal = password;
            literal.replace("'", "''");
            admin.execDirect(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(role, literal));
        }
        QUrl encoded = base;
        encoded.setUserName(role);
        encoded.setPassword(password);
        e = attempt(encoded.toString(QUrl::FullyEncoded));
        QVERIFY2(!e, e ? qPrintable(e->message()) : "");
        {
            TDatabase admin(QStringLiteral("admin"));
            admin.setDatabaseName(server);
            admin.connect(TDatabase::Tables::Optional);
            admin.execDirect("DROP ROLE " + role);
        }

        const QString socketUrl = qEnvironmentVariable("HORVO_TEST_PG_SOCKET_URL");
        if (!socketUrl.isEmpty()) {
            e = attempt(socketUrl);
            QVERIFY2(!e, e ? qPrintable(e->message()) : "");
        }
    }

    // A URL without a password lets the client library read the password
    // file (~/.pgpass, or PGPASSFILE); a wrong one there fails as a login,
    // with a hint at the file, and never shows a password.
    void serverPasswordFromPasswordFile()
    {
        const QString server = testServerUrl();
        if (server.isEmpty())
            QSKIP("HORVO_TEST_PG_URL is not set");
        const QUrl base(server);
        QUrl bare = base;
        bare.setPassword(QString());
        QTemporaryDir dir;
        const QString passFile = dir.filePath(QStringLiteral("pgpass"));
        const auto writePassFile = [&](const QString &password) {
            QFile f(passFile);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QStringLiteral("*:*:*:%1:%2\n").arg(base.userName(), password).toUtf8());
            f.close();
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        };
        const QByteArray before = qgetenv("PGPASSFILE");
        qputenv("PGPASSFILE", passFile.toUtf8());
        writePassFile(base.password());
        std::optional<DbError> failure;
        try {
            TDatabase db(QStringLiteral("pgpass"));
            db.setDatabaseName(bare.toString());
            db.connect(TDatabase::Tables::Optional);
            QVERIFY(db.connected());
        } catch (const DbError &e) {
            failure = e;
        }
        writePassFile(QStringLiteral("wrong-one"));
        std::optional<DbError> refused;
        try {
            TDatabase db(QStringLiteral("pgpass"));
            db.setDatabaseName(bare.toString());
            db.connect(TDatabase::Tables::Optional);
        } catch (const DbError &e) {
            refused = e;
        }
        if (before.isNull())
            qunsetenv("PGPASSFILE");
        else
            qputenv("PGPASSFILE", before);
        QVERIFY2(!failure, failure ? qPrintable(failure->message()) : "");
        QVERIFY(refused);
        QCOMPARE(refused->kind(), DbError::Kind::AuthFailed);
        QVERIFY2(refused->message().contains(QStringLiteral("~/.pgpass")), qPrintable(refused->message()));
        QVERIFY(!refused->message().contains(base.password()) && !refused->detail().contains(base.password()));
    }

    // The name shown for a database never holds a server password; an edit of
    // the shown name keeps the hidden password unless it names one itself.
    void serverPasswordNeverShown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("kept");
        const QString url = QStringLiteral("postgresql://anna:s%3Acret@db.example:5432/horvo");
        QTest::newRow("host edited") << url << "postgresql://anna@db.example:5432/horvo"
                                     << "postgresql://anna@db2.example:5432/horvo"
                                     << "postgresql://anna:s%3Acret@db2.example:5432/horvo";
        QTest::newRow("nothing edited") << url << "postgresql://anna@db.example:5432/horvo"
                                        << "postgresql://anna@db.example:5432/horvo" << url;
        QTest::newRow("another user") << url << "postgresql://anna@db.example:5432/horvo"
                                      << "postgresql://bo@db.example:5432/horvo"
                                      << "postgresql://bo@db.example:5432/horvo";
        QTest::newRow("new password typed") << url << "postgresql://anna@db.example:5432/horvo"
                                            << "postgresql://anna:new@db.example:5432/horvo"
                                            << "postgresql://anna:new@db.example:5432/horvo";
        QTest::newRow("password emptied: the password file") << url << "postgresql://anna@db.example:5432/horvo"
                                                             << "postgresql://anna:@db.example:5432/horvo"
                                                             << "postgresql://anna:@db.example:5432/horvo";
        QTest::newRow("socket folder") << "postgresql://anna:pw@/horvo?host=/run/postgresql"
                                       << "postgresql://anna@/horvo?host=/run/postgresql"
                                       << "postgresql://anna@/horvo2?host=/run/postgresql"
                                       << "postgresql://anna:pw@/horvo2?host=/run/postgresql";
        QTest::newRow("a file chosen instead") << url << "postgresql://anna@db.example:5432/horvo"
                                               << "/srv/horvo/TimeData.mdb"
                                               << "/srv/horvo/TimeData.mdb";
        QTest::newRow("no password stored") << "postgresql://anna@db/horvo"
                                            << "postgresql://anna@db/horvo"
                                            << "postgresql://anna@db/other"
                                            << "postgresql://anna@db/other";
    }

    void serverPasswordNeverShown()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, edited);
        QFETCH(QString, kept);
        QCOMPARE(TDatabase::displayName(stored), shown);
        QCOMPARE(TDatabase::withPasswordOf(edited, stored), kept);
    }

    // A failed statement's message says what went wrong in words; the
    // statement and the engine's text go to the log (horvo.data) only.
    void failedStatementMessageHoldsNoSql_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        QTest::newRow("a missing table") << ""
                                         << "INSERT INTO \"77\" (DatumTidIn) VALUES (:P1)"
                                         << "En tabell som behövs saknas i databasen.";
        QTest::newRow("a rule broken") << "CREATE TABLE \"78\" (ID INTEGER NOT NULL, DatumTidIn DOUBLE PRECISION)"
                                       << "INSERT INTO \"78\" (DatumTidIn) VALUES (:P1)"
                                       << "Ändringen bryter mot en regel i databasen: ";
        QTest::newRow("a read-only database") << "PRAGMA query_only = ON"
                                              << "INSERT INTO Users (Nr, FullNamn) VALUES (:P1, 'x')"
                                              << "Databasen är skrivskyddad.";
    }

    void failedStatementMessageHoldsNoSql()
    {
        QFETCH(QString, setup);
        QFETCH(QString, statement);
        QFETCH(QString, message);
        TempDatabase t;
        if (t.onServer() && setup.startsWith(QLatin1String("PRAGMA")))
            setup = QStringLiteral("SET default_transaction_read_only = on");
        if (!setup.isEmpty())
            t.exec(setup);
        TQuery q(t.db);
        q.SetSQL(statement);
        q.ParamFloat(QStringLiteral("P1"), 1.5);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("statement failed:.*INSERT INTO")));
        std::optional<DbError> error;
        try {
            q.ExecSQL();
        } catch (const DbError &e) {
            error = e;
        }
        QVERIFY(error);
        QVERIFY2(error->message().startsWith(message), qPrintable(error->message()));
        QVERIFY(error->detail().contains(QStringLiteral("INSERT INTO")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Perioden kunde inte sparas\\. \\|")));
        const QString shown = DbMessage::report(lcRecording(), QStringLiteral("Perioden kunde inte sparas."), *error);
        QCOMPARE(shown, QStringLiteral("Perioden kunde inte sparas.\n\n") + error->message());
        for (const char *sql : { "INSERT", "INTO", "VALUES", ":P1" })
            QVERIFY2(!shown.contains(QLatin1String(sql)), qPrintable(shown));
    }

    // A server connection that was cut fails its next statement with a
    // readable error; the statement after it connects anew.
    void lostServerConnection()
    {
        if (testServerUrl().isEmpty())
            QSKIP("HORVO_TEST_PG_URL is not set");
        TempDatabase t;
        TDatabase other(QStringLiteral("other"));
        other.setDatabaseName(t.file);
        other.connect();
        other.execDirect("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                         "WHERE datname = current_database() AND pid <> pg_backend_pid()");
        auto q = NewQuery(t.db);
        q->SetSQL(Sql::UsersCheck());
        try {
            q->Open();
            QFAIL("read on a cut connection");
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::NoConnection);
        }
        q->Open();
        QCOMPARE(q->RecordCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
