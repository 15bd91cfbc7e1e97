// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <QtTest>
#include <sys/stat.h>

#include <climits>
#include <memory>

namespace {

// A connection of its own on the store file, as an administrator's sqlite3 shell.
class Admin {
public:
    // Each Admin registers its own QSQLITE connection under a name made unique by the shared
    // counter, so several Admins and the store's own connections never share a handle.
    explicit Admin(const QString &file)
        : m_name(QStringLiteral("admin-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        // A 10000 ms busy timeout makes admin statements wait while another connection holds a
        // lock instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        // The result of open is not kept; a store that could not be opened shows up later as exec
        // returning false or value returning an invalid QVariant.
        db.open();
    }
    ~Admin()
    {
        // The handle is fetched with open=false so a closed connection is not reopened. It is
        // closed and removed here, after every QSqlQuery from exec and value has gone out of
        // scope.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return q.exec(sql);
    }
    // The first column of the first row; invalid when there is none.
    QVariant value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        // A failed query and an empty result both give an invalid QVariant, which callers read as
        // an empty string or 0.
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    // The counter is shared by all Admin instances in the process and only grows, so a name is
    // never reused within one run.
    static inline int s_count = 0;
    QString m_name;
};

// The layout an administrator would create with the sqlite3 shell.
const char *const kLayout[] = {
    "CREATE TABLE keys (path TEXT PRIMARY KEY COLLATE NOCASE)",
    "CREATE TABLE vals (path TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
    " kind TEXT NOT NULL CHECK (kind IN ('text', 'integer')), data, PRIMARY KEY (path, name))",
};

QString childProgram()
{
    // HORVO_TESTS_BIN_DIR must be defined by the build, as a string literal naming the folder that
    // holds the child writer.
    return QStringLiteral(HORVO_TESTS_BIN_DIR "/child_registry_writer");
}

// The number on the last line the child wrote completely.
int lastPrinted(const QByteArray &out)
{
    // The text after the last newline is cut off, because a killed child may leave a half-printed
    // number. For example, "1\n2\n3\n4" becomes "1\n2\n3", and the result is 3. Callers pass only
    // output that already holds a newline.
    const QList<QByteArray> lines = out.left(out.lastIndexOf('\n')).split('\n');
    return lines.last().toInt();
}

} // namespace

// init and cleanup run around every test function and every data row, so each one starts without a
// store file.
class TstRegistry : public QObject {
    Q_OBJECT

private:
    // A unique_ptr lets init make a new temporary folder and cleanup delete it, along with the
    // store inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString storeFile() const { return m_dir->filePath(QStringLiteral("config/vimbrel/Horvo.registry")); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // In a folder that does not exist yet: the store makes it.
        qputenv("HORVO_REGISTRY", storeFile().toUtf8());
    }
    void cleanup()
    {
        // The variable is unset before the folder is deleted, so nothing later in the process can
        // reach the removed path.
        qunsetenv("HORVO_REGISTRY");
        m_dir.reset();
    }

    // Several values change together or not at all.
    void writeStringsAllOrNone()
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(QStringLiteral("Software\\vimbrel\\Horvo\\Time"), true));
        // This value is written first so that the batch below has something to delete.
        QVERIFY(reg->WriteString(QStringLiteral("k;;-PS"), QStringLiteral("start of pause")));
        // A std::nullopt entry deletes that value, as the GetValueNames check that follows shows.
        QVERIFY(reg->WriteStrings(
            { { QStringLiteral("k;;-P"), QStringLiteral("15 min") }, { QStringLiteral("k;;-PS"), std::nullopt } }));
        QCOMPARE(reg->GetValueNames(), QStringList { QStringLiteral("k;;-P") });
        {
            // The Admin connection is closed at the end of this block, before the registry writes
            // again.
            Admin admin(storeFile());
            // The trigger aborts only the insert of a value named boom, the third entry of the
            // next batch, so the first two entries are tried before the batch fails.
            QVERIFY(admin.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON vals WHEN NEW.name = 'boom' "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        QVERIFY(!reg->WriteStrings({ { QStringLiteral("k;;-P"), QStringLiteral("30 min") },
            { QStringLiteral("new"), QStringLiteral("x") }, { QStringLiteral("boom"), QStringLiteral("y") } }));
        QVERIFY(!reg->LastError().isEmpty());
        // Both earlier entries of the failed batch must be undone: k;;-P keeps its old text and
        // "new" was never stored.
        QCOMPARE(reg->ReadString(QStringLiteral("k;;-P")), QStringLiteral("15 min"));
        QVERIFY(!reg->ValueExists(QStringLiteral("new")));

        // The key deleted by another accessor since this one opened it: the
        // writes fail instead of reporting values that were never stored.
        QVERIFY(NewRegistry()->DeleteKey(QStringLiteral("Software\\vimbrel\\Horvo\\Time")));
        QVERIFY(!reg->WriteStrings({ { QStringLiteral("k;;-P"), QStringLiteral("45 min") } }));
        QVERIFY(!reg->LastError().isEmpty());
    }

    void storeFileLocation_data()
    {
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        // The rows check this order of precedence: HORVO_REGISTRY, then an absolute
        // XDG_CONFIG_HOME plus vimbrel/Horvo.registry, then ~/.config. A variable set to "" counts
        // as absent.
        QTest::newRow("HORVO_REGISTRY wins") << "/srv/x/H.registry"
                                             << "/cfg"
                                             << "/srv/x/H.registry";
        QTest::newRow("XDG_CONFIG_HOME") << ""
                                         << "/cfg"
                                         << "/cfg/vimbrel/Horvo.registry";
        QTest::newRow("neither") << ""
                                 << "" << home + "/.config/vimbrel/Horvo.registry";
        QTest::newRow("relative XDG_CONFIG_HOME is ignored") << ""
                                                             << "cfg" << home + "/.config/vimbrel/Horvo.registry";
    }
    void storeFileLocation()
    {
        QFETCH(QString, registry);
        QFETCH(QString, xdg);
        QFETCH(QString, expected);
        // Both the value and whether the variable is set are saved, because qgetenv alone cannot
        // tell unset from empty.
        const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HORVO_REGISTRY", registry.toUtf8());
        qputenv("XDG_CONFIG_HOME", xdg.toUtf8());
        const QString path = RegistryFilePath();
        // XDG_CONFIG_HOME is restored before the QCOMPARE, since a failing QCOMPARE returns from
        // the function and would leak the changed variable into later tests. cleanup unsets
        // HORVO_REGISTRY.
        if (hadXdg)
            qputenv("XDG_CONFIG_HOME", savedXdg);
        else
            qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(path, expected);
    }

    void valuesKeepTheirKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("path") << "text" << QVariant(QStringLiteral("C:\\Data\\TimeData.mdb"));
        QTest::newRow("period key") << "text" << QVariant(QStringLiteral("Åsa (3);;Kund \"ö\" (5);;Möte (12)"));
        // Empty text must read back as an existing text value, not as a missing one.
        QTest::newRow("empty text") << "text" << QVariant(QString());
        QTest::newRow("digits as text") << "text" << QVariant(QStringLiteral("42"));
        QTest::newRow("zero") << "integer" << QVariant(0);
        QTest::newRow("minus one") << "integer" << QVariant(-1);
        QTest::newRow("INT_MIN") << "integer" << QVariant(INT_MIN);
        QTest::newRow("INT_MAX") << "integer" << QVariant(INT_MAX);
        QTest::newRow("clBtnFace") << "integer" << QVariant(SysColor::clBtnFace);
        // Bools are expected to be stored with kind integer, as the mapping below shows.
        QTest::newRow("yes") << "bool" << QVariant(true);
        QTest::newRow("no") << "bool" << QVariant(false);
    }
    void valuesKeepTheirKind()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        const QString name = QStringLiteral("Value");
        {
            auto reg = NewRegistry();
            QVERIFY(reg->OpenKey(Keys::Settings, true));
            // The write uses its own accessor in this block, so the reads below go through a
            // separate, new accessor.
            const bool written = kind == "text" ? reg->WriteString(name, value.toString())
                : kind == "integer"             ? reg->WriteInteger(name, value.toInt())
                                                : reg->WriteBool(name, value.toBool());
            QVERIFY2(written, qPrintable(reg->LastError()));
        }
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Settings, false));
        QVERIFY(reg->ValueExists(name));
        if (kind == "text") {
            QCOMPARE(reg->ReadString(name), value.toString());
            // A text value is never read as a number, even when its text is digits such as "42".
            QCOMPARE(reg->ReadInteger(name), std::nullopt);
            QCOMPARE(reg->ReadBool(name), std::nullopt);
        } else {
            QCOMPARE(reg->ReadString(name), QString());
            QCOMPARE(reg->ReadInteger(name), std::optional<int>(value.toInt()));
            // ReadBool tests for a nonzero value: -1 and INT_MIN read true, and 0 reads false.
            QCOMPARE(reg->ReadBool(name), std::optional<bool>(value.toInt() != 0));
        }
        {
            Admin admin(storeFile());
            const QString stored = kind == "text" ? "text" : "integer";
            // Each row starts with an empty store, so vals holds only this one row. The declared
            // kind and SQLite's typeof(data) must agree.
            QCOMPARE(admin.value("SELECT kind FROM vals").toString(), stored);
            QCOMPARE(admin.value("SELECT typeof(data) FROM vals").toString(), stored);
        }

        // A write of the other kind replaces the value.
        if (kind == "text") {
            // Writing a value of the other kind replaces the value instead of adding a second one,
            // which the one-name check at the end confirms.
            QVERIFY(reg->WriteInteger(name, 7));
            QCOMPARE(reg->ReadInteger(name), std::optional<int>(7));
            QCOMPARE(reg->ReadString(name), QString());
        } else {
            QVERIFY(reg->WriteString(name, "seven"));
            QCOMPARE(reg->ReadString(name), QStringLiteral("seven"));
            QCOMPARE(reg->ReadInteger(name), std::nullopt);
        }
        QCOMPARE(reg->GetValueNames(), QStringList { name });
    }

    void keyPathsAndNamesIgnoreCase_data()
    {
        QTest::addColumn<QString>("writePath");
        QTest::addColumn<QString>("readPath");
        QTest::addColumn<QString>("expectedPath");
        // CurrentPath keeps the spelling of the first open, with the outer backslashes dropped.
        QTest::newRow("leading and trailing backslash") << "\\SOFTWARE\\vimbrel\\Horvo\\"
                                                        << "Software\\vimbrel\\Horvo"
                                                        << "SOFTWARE\\vimbrel\\Horvo";
        QTest::newRow("lower-case subkey") << Keys::Reports << "\\Software\\vimbrel\\horvo\\reports"
                                           << "Software\\vimbrel\\Horvo\\Reports";
        // In C++ "\\\\" is two backslashes, so this path has empty parts between separators, and
        // they must collapse.
        QTest::newRow("doubled backslashes") << "Software\\\\vimbrel\\\\Horvo\\\\Time"
                                             << "software\\VIMBREL\\horvo\\TIME\\"
                                             << "Software\\vimbrel\\Horvo\\Time";
    }
    void keyPathsAndNamesIgnoreCase()
    {
        QFETCH(QString, writePath);
        QFETCH(QString, readPath);
        QFETCH(QString, expectedPath);
        {
            auto reg = NewRegistry();
            QVERIFY(reg->OpenKey(writePath, true));
            QCOMPARE(reg->CurrentPath(), expectedPath);
            QVERIFY(reg->WriteInteger("PosX", 10));
        }
        auto reg = NewRegistry();
        QVERIFY(reg->KeyExists(readPath));
        QVERIFY(reg->OpenKey(readPath, false));
        // Value names are matched ignoring case: posx, POSX and PosX name one value.
        QCOMPARE(reg->ReadInteger("posx"), std::optional<int>(10));
        QVERIFY(reg->WriteInteger("POSX", 20));
        QCOMPARE(reg->ReadInteger("PosX"), std::optional<int>(20));
        QCOMPARE(reg->GetValueNames().size(), 1);

        // One row per key of the path, however often it was spelt differently.
        Admin admin(storeFile());
        // The number of separators plus one is the number of keys on the path. For example,
        // "Software\\vimbrel\\Horvo\\Time" has 3 separators, so 4 rows. Differently cased
        // spellings must not add rows.
        QCOMPARE(admin.value("SELECT count(*) FROM keys").toInt(), int(expectedPath.count('\\')) + 1);
    }

    // The store may hold a server password (dbPath): it is created 0600, and
    // the folders made for it 0700, whatever the umask.
    void storeIsPrivate()
    {
        // With umask 0, any restriction on the file or folders must come from the store's own
        // modes.
        const mode_t before = ::umask(0);
        {
            auto reg = NewRegistry();
            QVERIFY(reg->OpenKey(Keys::Settings, true));
            QVERIFY(reg->WriteString(Val::dbPath, QStringLiteral("postgresql://anna:secret@db/horvo")));
        }
        ::umask(before);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(storeFile()).constData(), &st), 0);
        // The 0777 mask drops the file-type bits from st_mode.
        QCOMPARE(int(st.st_mode & 0777), 0600);
        for (const QString &folder :
            { QFileInfo(storeFile()).absolutePath(), m_dir->filePath(QStringLiteral("config")) }) {
            QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 0777), 0700);
        }
    }

    void openForReadingCreatesNothing()
    {
        {
            auto reg = NewRegistry();
            // With no store file, a key opened for reading fails, reads come back empty or
            // nullopt, and writes fail with an error.
            QVERIFY(!reg->OpenKey(Keys::Time, false));
            QCOMPARE(reg->ReadString(Val::dbPath), QString());
            QCOMPARE(reg->ReadInteger(Val::PosX), std::nullopt);
            QVERIFY(!reg->ValueExists(Val::PosX));
            QVERIFY(!reg->WriteInteger(Val::PosX, 1));
            QVERIFY(!reg->LastError().isEmpty());
        }
        auto reg = NewRegistry();
        QVERIFY(!reg->KeyExists(Keys::Time));
        // Not even the top key exists afterwards, so the failed open above created nothing.
        QVERIFY(!reg->KeyExists("Software"));

        // Opening for writing creates the key and every parent.
        QVERIFY(reg->OpenKey(Keys::Time, true));
        for (const QString key :
            { "Software", "Software\\vimbrel", "Software\\vimbrel\\Horvo", "Software\\vimbrel\\Horvo\\Time" })
            QVERIFY2(NewRegistry()->KeyExists(key), qPrintable(key));
        // Only the keys on the opened path are created, not their siblings.
        QVERIFY(!NewRegistry()->KeyExists(Keys::Reports));
        QVERIFY(NewRegistry()->OpenKey(Keys::Time, false));
    }

    void deleteKeyRemovesTheWholeTree()
    {
        const QStringList gone { Keys::Settings, Keys::Time, Keys::Time + "\\Deep", Keys::Reports };
        // HorvoX starts with the same text as Horvo, so the deletion must match whole path parts,
        // not a string prefix.
        const QStringList kept { "Software\\vimbrel", "Software\\vimbrel\\HorvoX", "Software\\vimbrel\\HorvoX\\Time" };
        for (const QString &key : gone + kept) {
            auto reg = NewRegistry();
            QVERIFY(reg->OpenKey(key, true));
            QVERIFY(reg->WriteString("v", key));
        }
        // An accessor still open on a key that another one deletes.
        auto held = NewRegistry();
        // This accessor is opened before the tree is deleted, to test what an old accessor does
        // afterwards.
        QVERIFY(held->OpenKey(Keys::Time, false));

        // The deleted path is spelt in another case with outer backslashes, so it must be
        // normalised the same way OpenKey normalises paths.
        QVERIFY(NewRegistry()->DeleteKey("\\software\\VIMBREL\\horvo\\"));

        for (const QString &key : gone)
            QVERIFY2(!NewRegistry()->KeyExists(key), qPrintable(key));
        for (const QString &key : kept) {
            auto reg = NewRegistry();
            QVERIFY2(reg->OpenKey(key, false), qPrintable(key));
            QCOMPARE(reg->ReadString("v"), key);
        }
        // Its values went with it, and none comes back through the old accessor.
        QVERIFY(!held->WriteInteger("late", 1));
        QCOMPARE(held->ReadString("v"), QString());
        {
            Admin admin(storeFile());
            // Each key got exactly one value "v", so the surviving rows must equal the number of
            // kept keys.
            QCOMPARE(admin.value("SELECT count(*) FROM vals").toInt(), int(kept.size()));
        }
        // Deleting a missing key leaves what was asked for.
        QVERIFY(NewRegistry()->DeleteKey(Keys::Settings));
    }

    void valueNamesAndDeleteValue()
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Time, true));
        QCOMPARE(reg->GetValueNames(), QStringList());
        for (const QString name : { "b;;x", "A;;y", "c;;z" })
            QVERIFY(reg->WriteString(name, name));
        {
            auto other = NewRegistry();
            // Settings exists because opening Time for writing created its parents. Its value must
            // not show up in reg's list.
            QVERIFY(other->OpenKey(Keys::Settings, false));
            QVERIFY(other->WriteInteger("Elsewhere", 1));
        }
        // The names were written as b, A, c but are listed sorted.
        QCOMPARE(reg->GetValueNames(), (QStringList { "A;;y", "b;;x", "c;;z" }));

        // DeleteValue matches names ignoring case.
        QVERIFY(reg->DeleteValue("B;;X"));
        QVERIFY(!reg->ValueExists("b;;x"));
        QCOMPARE(reg->GetValueNames(), (QStringList { "A;;y", "c;;z" }));
        // Deleting a value that does not exist still succeeds.
        QVERIFY(reg->DeleteValue("never there"));
    }

    // Values an administrator wrote with the sqlite3 shell, of a kind the
    // reader does not expect, read as missing.
    void foreignValues_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("text");
        // An invalid QVariant here stands for std::nullopt.
        QTest::addColumn<QVariant>("integer"); // invalid: missing
        QTest::newRow("text digits") << "'text', '12'"
                                     << "12" << QVariant();
        QTest::newRow("integer") << "'integer', 5"
                                 << "" << QVariant(5);
        // An integer above INT_MAX that fits in 32 unsigned bits must read back as the int
        // constant.
        QTest::newRow("colour written unsigned") << "'integer', 2147483663"
                                                 << "" << QVariant(SysColor::clBtnFace);
        QTest::newRow("integer as text") << "'integer', '-3'"
                                         << "" << QVariant(-3);
        // A value that needs more than 32 bits reads as missing.
        QTest::newRow("beyond 32 bits") << "'integer', 4294967296"
                                        << "" << QVariant();
        QTest::newRow("not a number") << "'integer', 'abc'"
                                      << "" << QVariant();
        QTest::newRow("fraction") << "'integer', 1.5"
                                  << "" << QVariant();
        // Rows with NULL data still count as existing values (the ValueExists check below applies
        // to every row).
        QTest::newRow("null text") << "'text', NULL"
                                   << "" << QVariant();
        QTest::newRow("null integer") << "'integer', NULL"
                                      << "" << QVariant();
    }
    void foreignValues()
    {
        QFETCH(QString, row);
        QFETCH(QString, text);
        QFETCH(QVariant, integer);
        {
            // Admin's connection creates only the file, not the folder, so the folder is made
            // first.
            QVERIFY(QDir().mkpath(QFileInfo(storeFile()).absolutePath()));
            Admin admin(storeFile());
            // The tables are made by hand and not by the registry, so the reader must accept a
            // store it did not create.
            for (const char *sql : kLayout)
                QVERIFY(admin.exec(sql));
            QVERIFY(admin.exec(
                "INSERT INTO keys VALUES ('Software'), ('Software\\vimbrel'), ('Software\\vimbrel\\Horvo')"));
            // The row text supplies the kind and data columns that follow path and name.
            QVERIFY(admin.exec("INSERT INTO vals VALUES ('Software\\vimbrel\\Horvo', 'PosX', " + row + ")"));
        }
        auto reg = NewRegistry();
        QVERIFY2(reg->OpenKey(Keys::Settings, false), qPrintable(reg->LastError()));
        QVERIFY(reg->ValueExists(Val::PosX));
        QCOMPARE(reg->ReadString(Val::PosX), text);
        const std::optional<int> expected = integer.isValid() ? std::optional<int>(integer.toInt()) : std::nullopt;
        QCOMPARE(reg->ReadInteger(Val::PosX), expected);
        // ReadBool follows ReadInteger: missing when the integer is missing, otherwise a nonzero
        // test.
        QCOMPARE(reg->ReadBool(Val::PosX), expected ? std::optional<bool>(*expected != 0) : std::nullopt);

        // A normal write replaces the foreign row with a proper integer value.
        QVERIFY(reg->WriteInteger(Val::PosX, 7));
        QCOMPARE(reg->ReadInteger(Val::PosX), std::optional<int>(7));
        QCOMPARE(reg->ReadString(Val::PosX), QString());
    }

    void unopenableStore_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("folder under a regular file") << "under file";
        QTest::newRow("file of garbage bytes") << "garbage";
        QTest::newRow("a folder, not a file") << "folder";
    }
    void unopenableStore()
    {
        QFETCH(QString, setup);
        QString file;
        QByteArray garbage;
        if (setup == "under file") {
            const QString plain = m_dir->filePath("plain");
            QFile f(plain);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // "plain" is a regular file, so no folder can be made under it.
            file = plain + "/vimbrel/Horvo.registry";
        } else if (setup == "garbage") {
            file = m_dir->filePath("Horvo.registry");
            // This is 512 copies of a 16-byte phrase, so 8192 bytes with no SQLite header.
            for (int i = 0; i < 512; ++i)
                garbage += "not a database; ";
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        } else {
            // The store path names the temporary folder itself.
            file = m_dir->path();
        }
        qputenv("HORVO_REGISTRY", file.toUtf8());

        auto reg = NewRegistry();
        QVERIFY(!reg->OpenKey(Keys::Settings, true));
        QVERIFY(!reg->LastError().isEmpty());
        QVERIFY(!reg->OpenKey(Keys::Settings, false));
        QCOMPARE(reg->ReadString(Val::dbPath), QString());
        QCOMPARE(reg->ReadInteger(Val::PosX), std::nullopt);
        QVERIFY(!reg->WriteString(Val::dbPath, "x"));
        QVERIFY(!reg->DeleteValue(Val::dbPath));
        QCOMPARE(reg->GetValueNames(), QStringList());
        QVERIFY(!reg->KeyExists(Keys::Settings));
        QVERIFY(!reg->CreateKey(Keys::Settings));
        QVERIFY(!reg->DeleteKey(Keys::Settings));

        // The unreadable file must be left byte for byte as it was, not overwritten or
        // reinitialised.
        if (!garbage.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), garbage);
        }
    }

    // A writer killed at a random moment: the store opens, is intact, and holds
    // at least every write whose call had returned.
    void killedWriterLosesNoReturnedWrite()
    {
        // Each round's child goes on from the stored number, so what it prints must exceed the
        // previous round's stored value.
        int previous = 0;
        for (int round = 0; round < 5; ++round) {
            QProcess child;
            // The argument "0" makes the child write until it is killed.
            child.start(childProgram(), { "Counter", "0" });
            QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
            // Kill only once the writing loop runs.
            QByteArray out;
            // The first newline means at least one pair of writes has returned.
            while (!out.contains('\n')) {
                QVERIFY2(child.waitForReadyRead(30000), child.readAllStandardError().constData());
                out += child.readAllStandardOutput();
            }
            // QRandomGenerator::bounded excludes the upper bound, so the wait is 200 to 600 ms.
            QTest::qWait(QRandomGenerator::global()->bounded(200, 601));
            child.kill();
            QVERIFY(child.waitForFinished(30000));
            // CrashExit confirms the kill. Exit code 1 would mean a write failed, and stderr is
            // shown in that case.
            QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());
            // Output flushed before the kill is still in the pipe and is collected here.
            out += child.readAllStandardOutput();
            const int last = lastPrinted(out);
            QVERIFY(last > previous);

            auto reg = NewRegistry();
            QVERIFY2(reg->OpenKey(Keys::Time, false), qPrintable(reg->LastError()));
            const std::optional<int> stored = reg->ReadInteger("Counter");
            const int text = reg->ReadString("CounterText").toInt();
            QVERIFY(stored.has_value());
            // Killed after the last print, the next number may be (half) written.
            QVERIFY2(*stored == last || *stored == last + 1, qPrintable(QString("%1 / %2").arg(*stored).arg(last)));
            // The text is written after the integer, so it lags by at most one. For example, with
            // last 40 and a kill between the writes of 41, stored is 41 and text is 40.
            QVERIFY(text == *stored || text == *stored - 1);
            QVERIFY(text >= last);
            {
                Admin admin(storeFile());
                // integrity_check returns the single row "ok" for an undamaged file.
                QCOMPARE(admin.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            }
            previous = *stored;
        }
    }

    void twoWritersAtOnce()
    {
        // The store is empty, so each child counts from 1 up to writes.
        const int writes = 150;
        QProcess a;
        QProcess b;
        a.start(childProgram(), { "A", QString::number(writes) });
        b.start(childProgram(), { "B", QString::number(writes) });
        for (QProcess *p : { &a, &b }) {
            // The waits are one after the other, and b keeps running while a is awaited.
            QVERIFY(p->waitForFinished(300000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        }
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Time, false));
        QCOMPARE(reg->ReadInteger("A"), std::optional<int>(writes));
        QCOMPARE(reg->ReadInteger("B"), std::optional<int>(writes));
        QCOMPARE(reg->ReadString("AText"), QString::number(writes));
        QCOMPARE(reg->ReadString("BText"), QString::number(writes));
        // The two writers touched only these four names, and nothing else may appear.
        QCOMPARE(reg->GetValueNames(), (QStringList { "A", "AText", "B", "BText" }));
        Admin admin(storeFile());
        QCOMPARE(admin.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TstRegistry)
#include "tst_registry.moc"
