// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's checks of the wizard's choices and its installation steps,
// on a temporary home with its own XDG folders and settings store.
#include "InstallFixture.h"
#include "installer/DesktopEntry.h"
#include "installer/InstallSteps.h"
#include "platform/Autostart.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>

// Each private slot is one test case run by QTest, and each _data slot feeds rows to the slot of
// the same name. Every case builds its own InstallFixture, so no files or settings carry over
// between cases.
class TestInstallSteps : public QObject {
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void folderCreatedLevelByLevel();
    void firstInstallation();
    void connectKeepsDatabase();
    void existingDbPathKept();
    void withoutShortcuts();
    void desktopFolderFromUserDirs();
    void shortcutFailureIsWarningOnly();
    void incompleteSourceWritesNothing();
    void storeUnusableWritesNothing();
    void unwritableProgramFileStops();
    void databaseAppearedIsNotReplaced();
    void reinstallReplacesProgramOnly();
    void installsFromTheBuild();
    void plantedLinkIsRefused_data();
    void plantedLinkIsRefused();
    void newDatabaseIsNeverWorldWritable_data();
    void newDatabaseIsNeverWorldWritable();
};

// What is in the database folder before the check.
enum class DbFile { None, Horvo, Garbage, EmptySqlite };
// These declarations let DbFile and PlanCheck::Field be stored in QTest data columns and read back
// with QFETCH.
Q_DECLARE_METATYPE(DbFile)
Q_DECLARE_METATYPE(PlanCheck::Field)

void TestInstallSteps::checks_data()
{
    // The '@' is replaced in install, database and message alike. Expected messages can then
    // contain the temporary path, as in "@/d/TimeData.mdb is not a Horvo database".
    QTest::addColumn<QString>("install"); // '@' stands for the temporary folder
    QTest::addColumn<QString>("database");
    QTest::addColumn<bool>("connect");
    QTest::addColumn<DbFile>("dbFile");
    QTest::addColumn<QString>("message"); // start of the message; empty: the check passes
    QTest::addColumn<PlanCheck::Field>("focus");

    using F = PlanCheck::Field;
    // These are the fixed texts the check is expected to begin its message with.
    const QString noInstall = QStringLiteral("A valid path to the installation folder must be entered!");
    const QString noDatabase = QStringLiteral("A valid path to the database folder must be entered!");
    const QString notCreated = QStringLiteral("An error occured while creating the folder.");
    // A folder made only of spaces is refused like an empty one.
    QTest::newRow("install empty") << "  "
                                   << "@/d" << false << DbFile::None << noInstall << F::InstallFolder;
    QTest::newRow("install relative") << "opt/Horvo"
                                      << "@/d" << false << DbFile::None << noInstall << F::InstallFolder;
    // An absolute path containing a newline is still refused as invalid.
    QTest::newRow("install with newline") << "@/a\nb"
                                          << "@/d" << false << DbFile::None << noInstall << F::InstallFolder;
    QTest::newRow("database empty") << "@/i"
                                    << "" << false << DbFile::None << noDatabase << F::DatabaseFolder;
    // A relative database folder is refused even when connecting, before any database lookup.
    QTest::newRow("database relative") << "@/i"
                                       << "data" << true << DbFile::None << noDatabase << F::DatabaseFolder;
    // checks() creates a plain file named afile in the temporary folder. Creating a folder below
    // it must fail and name the install folder.
    QTest::newRow("file in the install path") << "@/afile/Horvo"
                                              << "@/d" << false << DbFile::None << notCreated << F::InstallFolder;
    QTest::newRow("file in the database path")
        << "@/i"
        << "@/afile/db" << false << DbFile::None << notCreated << F::DatabaseFolder;
    // No file is placed here, so the folder does not exist beforehand. checks() later asserts the
    // check made it anyway.
    QTest::newRow("connect without database")
        << "@/i"
        << "@/d" << true << DbFile::None << "Could not find a database in the specified folder." << F::DatabaseFolder;
    // Any file named TimeData.mdb that is not a Horvo database is refused when connecting.
    QTest::newRow("connect to another file")
        << "@/i"
        << "@/d" << true << DbFile::Garbage << "@/d/TimeData.mdb is not a Horvo database" << F::DatabaseFolder;
    // This is a valid SQLite file, but its only table is unrelated, so it is still not accepted as
    // a Horvo database.
    QTest::newRow("connect to a database without tables")
        << "@/i"
        << "@/d" << true << DbFile::EmptySqlite << "@/d/TimeData.mdb is not a Horvo database" << F::DatabaseFolder;
    // A trailing slash on the database folder is accepted. This is the only connect row that
    // passes.
    QTest::newRow("connect to a Horvo database") << "@/i"
                                                 << "@/d/" << true << DbFile::Horvo << "" << F::None;
    // A first installation refuses any existing TimeData.mdb, whether it is a Horvo database or
    // not.
    QTest::newRow("first installation over a database")
        << "@/i"
        << "@/d" << false << DbFile::Horvo << "A database already exists in the folder chosen" << F::DatabaseFolder;
    QTest::newRow("first installation over another file")
        << "@/i"
        << "@/d" << false << DbFile::Garbage << "A database already exists in the folder chosen" << F::DatabaseFolder;
    // Install and database folders may be the same folder.
    QTest::newRow("first installation, shared folder") << "@/x"
                                                       << "@/x/" << false << DbFile::None << "" << F::None;
}

void TestInstallSteps::checks()
{
    QFETCH(QString, install);
    QFETCH(QString, database);
    QFETCH(bool, connect);
    QFETCH(DbFile, dbFile);
    QFETCH(QString, message);
    QFETCH(PlanCheck::Field, focus);

    // The fixture's constructor has already made the temporary folder with home and build inside
    // it.
    InstallFixture f;
    const QString root = f.dir.path();
    install.replace(u'@', root);
    database.replace(u'@', root);
    message.replace(u'@', root);
    {
        // The file is closed when the block ends. It then sits as a file where rows with afile
        // expect a folder.
        QFile blocker(root + QStringLiteral("/afile"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // cleanPath drops any trailing slash, so exactly one is added back. For example, "root/d/" and
    // "root/d" both give "root/d/".
    const QString dbFolder = QDir::cleanPath(database) + u'/';
    const QString dbFileName = dbFolder + QStringLiteral("TimeData.mdb");
    // The folder is made only when a file is to be placed. With DbFile::None it is absent, so any
    // folder that exists afterwards was made by the check.
    if (dbFile != DbFile::None)
        QVERIFY(QDir().mkpath(dbFolder));
    if (dbFile == DbFile::Horvo)
        InstallFixture::makeDatabaseWithData(dbFileName);
    if (dbFile == DbFile::Garbage) {
        QFile g(dbFileName);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("Standard Jet DB, not ours");
    }
    if (dbFile == DbFile::EmptySqlite) {
        // The connection is named so it does not become Qt's default connection. Only one row uses
        // EmptySqlite, so the name is added once per run.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
        db.setDatabaseName(dbFileName);
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE other (x INTEGER)"));
        db.close();
    }
    // This hash is empty when no file was placed. The final comparison then checks that none was
    // created.
    const QByteArray before = InstallFixture::hashOf(dbFileName);

    InstallPlan plan;
    plan.installFolder = install;
    plan.databaseFolder = database;
    plan.database = connect ? InstallPlan::Database::Connect : InstallPlan::Database::FirstInstallation;
    // The check may rewrite the plan. On success, the assertions below expect both folders to end
    // in '/' and the install folder to exist.
    const PlanCheck check = InstallChecks::check(plan);

    // A row passes exactly when its expected message is empty.
    QCOMPARE(check.ok, message.isEmpty());
    // Only the start of the message is compared, because the text may go on. On failure, the
    // actual message is printed.
    QVERIFY2(
        message.isEmpty() ? check.message.isEmpty() : check.message.startsWith(message), qPrintable(check.message));
    QCOMPARE(check.focus, focus);
    // databaseFile() is the normalized database folder plus TimeData.mdb.
    if (check.ok) {
        QVERIFY(plan.installFolder.endsWith(u'/'));
        QVERIFY(plan.databaseFolder.endsWith(u'/'));
        QVERIFY(QFileInfo(plan.installFolder).isDir());
        QCOMPARE(plan.databaseFile(), dbFileName);
    }
    // Checks never change a database file.
    QCOMPARE(InstallFixture::hashOf(dbFileName), before);
    // Connecting to a folder without a database still leaves the folder made.
    if (message.startsWith(QStringLiteral("Could not find")))
        QVERIFY(QFileInfo(dbFolder).isDir());
    // Refused texts create nothing.
    if (focus == PlanCheck::Field::InstallFolder && !message.startsWith(QStringLiteral("An error")))
        QCOMPARE(InstallFixture::entriesOf(root), (QStringList { "afile", "build", "home" }));
}

void TestInstallSteps::folderCreatedLevelByLevel()
{
    InstallFixture f;
    InstallPlan plan;
    plan.installFolder = f.path(QStringLiteral("a/b/c/Horvo"));
    // The leading '~' is expanded to the fixture's HOME, as the comparison with f.home below
    // shows.
    plan.databaseFolder = QStringLiteral("~/Data/Horvo");
    QVERIFY(InstallChecks::check(plan).ok);
    // A trailing '/' is added to the install folder.
    QCOMPARE(plan.installFolder, f.path(QStringLiteral("a/b/c/Horvo/")));
    QVERIFY(QFileInfo(plan.installFolder).isDir());
    QCOMPARE(plan.databaseFolder, f.home + QStringLiteral("/Data/Horvo/"));
    QVERIFY(QFileInfo(plan.databaseFolder).isDir());

    // A failure names the level that could not be made; levels before it stay.
    QFile blocker(f.path(QStringLiteral("x/y")));
    // The folder x is made and x/y becomes a file, so making x/y/z fails at the second level.
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("x"))));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString failed;
    // createFolderLevels reports the level it could not make, with a trailing '/', which here is
    // x/y/.
    QVERIFY(!Setup::createFolderLevels(f.path(QStringLiteral("x/y/z")), &failed));
    QCOMPARE(failed, f.path(QStringLiteral("x/y/")));
}

void TestInstallSteps::firstInstallation()
{
    InstallFixture f;
    // The default plan is a first installation into the fixture's install and database folders.
    const InstallPlan plan = f.plan();
    const InstallResult r = InstallSteps::run(plan, f.source);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.warnings.isEmpty());

    const QString install = f.installFolder();
    // Only these three files go into the install folder. The uninstaller goes to ~/.local/bin
    // instead.
    for (const QString &name : { Setup::ProgramFile, Setup::SwedishModule, Setup::EnglishModule })
        QCOMPARE(InstallFixture::contentOf(install + name), InstallFixture::contentOf(f.source + u'/' + name));
    QVERIFY(QFileInfo(install + Setup::ProgramFile).isExecutable());
    // The fixture's source holds no icon file, yet the installed icon must not be empty.
    QVERIFY(QFileInfo(install + Setup::IconFile).size() > 0);
    const QString uninstaller = f.bin() + QStringLiteral("HorvoUninstall");
    QCOMPARE(InstallFixture::contentOf(uninstaller), QByteArray("HorvoUninstall v1"));
    QVERIFY(QFileInfo(uninstaller).isExecutable());
    // No work files are left beside what was written.
    QCOMPARE(InstallFixture::entriesOf(install), (QStringList { "Horvo", "Horvo.enu", "Horvo.png", "Horvo.sve" }));

    // The database is the template, usable as a Horvo database.
    QCOMPARE(InstallFixture::hashOf(plan.databaseFile()), InstallFixture::hashOf(f.source + "/TimeData.mdb"));
    // An empty string means the file has no problem as a Horvo database.
    QCOMPARE(InstallChecks::horvoDatabaseProblem(plan.databaseFile()), QString());

    // Shortcuts start the installed files.
    const QString desktopEntry = f.desktop() + QStringLiteral("Horvo.desktop");
    const QString menuEntry = f.menu() + QStringLiteral("Horvo.desktop");
    const QString menuUninstall = f.menu() + QStringLiteral("Uninstall-Horvo.desktop");
    // Both program entries must carry the same Exec line, built by Autostart::execLine from the
    // installed program's path.
    for (const QString &entry : { desktopEntry, menuEntry })
        QCOMPARE(DesktopEntry::readExec(entry), Autostart::execLine(install + QStringLiteral("Horvo")));
    QCOMPARE(DesktopEntry::readExec(menuUninstall), Autostart::execLine(uninstaller));
    // Path is the install folder, with its trailing '/', and Icon is the installed Horvo.png.
    QVERIFY(InstallFixture::contentOf(menuEntry).contains(("\nPath=" + install + "\n").toUtf8()));
    QVERIFY(InstallFixture::contentOf(menuEntry).contains(("\nIcon=" + install + "Horvo.png\n").toUtf8()));
    // The desktop copy of the entry must carry an execute bit.
    QVERIFY(QFileInfo(desktopEntry).isExecutable());
    // The program's entry offers the control commands of the running program.
    const QByteArray menuText = InstallFixture::contentOf(menuEntry);
    QVERIFY(menuText.contains("\nActions=toggle;start-stop;pause;\n"));
    // Each action needs its own section and an Exec line made of the program's command followed by
    // --toggle, --start-stop or --pause.
    for (const char *action : { "toggle", "start-stop", "pause" })
        QVERIFY(menuText.contains(("\n[Desktop Action " + QByteArray(action) + "]\n").constData())
            && menuText.contains(
                (Autostart::execLine(install + QStringLiteral("Horvo")) + " --" + action + "\n").toUtf8()));
    QVERIFY(!InstallFixture::contentOf(menuUninstall).contains("Actions="));

    // The removal entry records what was written; dbPath names the database.
    QCOMPARE(InstallFixture::value(Keys::Uninstall, Val::DisplayName), QStringLiteral("Horvo"));
    QCOMPARE(InstallFixture::value(Keys::Uninstall, Val::UninstallString), uninstaller);
    QCOMPARE(InstallFixture::value(Keys::Uninstall, Val::PathToHorvo), install);
    QCOMPARE(InstallFixture::value(Keys::Uninstall, InstallRecord::CreatedDatabase), plan.databaseFile());
    // Shortcuts are stored as one newline-joined string, in the order desktop entry, menu entry,
    // removal entry.
    QCOMPARE(InstallFixture::value(Keys::Uninstall, InstallRecord::Shortcuts).split(u'\n'),
        (QStringList { desktopEntry, menuEntry, menuUninstall }));
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), plan.databaseFile());
    QCOMPARE(r.dbPath, plan.databaseFile());
    // No dbPath was stored before this run, so the new one was written rather than kept.
    QVERIFY(!r.dbPathKept);
}

void TestInstallSteps::connectKeepsDatabase()
{
    InstallFixture f;
    // This shared folder lies outside the default database folder. f.plan creates it, as the
    // wizard would.
    const QString shared = f.path(QStringLiteral("share/"));
    InstallFixture::makeDatabaseWithData(shared + QStringLiteral("TimeData.mdb"));
    const QByteArray before = InstallFixture::hashOf(shared + QStringLiteral("TimeData.mdb"));

    // When connecting, the installer only points dbPath at the existing file.
    const InstallResult r = InstallSteps::run(f.plan(InstallPlan::Database::Connect, shared), f.source);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(InstallFixture::hashOf(shared + QStringLiteral("TimeData.mdb")), before);
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), shared + QStringLiteral("TimeData.mdb"));
    // Not created by the installer, so never removed by the uninstaller.
    QCOMPARE(InstallFixture::value(Keys::Uninstall, InstallRecord::CreatedDatabase), QString());
    // Nothing is placed in the default database folder either.
    QVERIFY(!QFile::exists(f.databaseFolder() + QStringLiteral("TimeData.mdb")));
}

void TestInstallSteps::existingDbPathKept()
{
    InstallFixture f;
    // The earlier value need not be a file path. It is expected back unchanged.
    const QString earlier = QStringLiteral("postgresql://horvo@server/horvo");
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Settings, true));
        QVERIFY(reg->WriteString(Val::dbPath, earlier));
    }
    // Even a first installation, which creates a new database, leaves an existing dbPath as it is.
    // It reports this through dbPathKept and dbPath.
    const InstallResult r = InstallSteps::run(f.plan(), f.source);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), earlier);
    QVERIFY(r.dbPathKept);
    QCOMPARE(r.dbPath, earlier);
}

void TestInstallSteps::withoutShortcuts()
{
    InstallFixture f;
    InstallPlan plan = f.plan();
    // With createShortcuts false, no shortcut is written.
    plan.createShortcuts = false;
    const InstallResult r = InstallSteps::run(plan, f.source);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Not even the desktop or the applications folder is created.
    QVERIFY(!QFileInfo::exists(f.desktop()));
    QVERIFY(!QFileInfo::exists(f.home + QStringLiteral("/.local/share/applications")));
    QCOMPARE(InstallFixture::value(Keys::Uninstall, InstallRecord::Shortcuts), QString());
}

void TestInstallSteps::desktopFolderFromUserDirs()
{
    InstallFixture f;
    QDir().mkpath(f.home + QStringLiteral("/.config"));
    {
        // This is the user-dirs.dirs file under the fixture's XDG config folder.
        QFile dirs(f.home + QStringLiteral("/.config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // $HOME here must be expanded to the fixture's home, giving home/Skrivbord.
        dirs.write("XDG_DESKTOP_DIR=\"$HOME/Skrivbord\"\n");
    }
    QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
    QVERIFY(QFile::exists(f.home + QStringLiteral("/Skrivbord/Horvo.desktop")));
    // The default Desktop folder stays uncreated.
    QVERIFY(!QFileInfo::exists(f.desktop()));
}

void TestInstallSteps::shortcutFailureIsWarningOnly()
{
    InstallFixture f;
    // A file where the desktop folder should be.
    QFile blocker(f.home + QStringLiteral("/Desktop"));
    // A plain file takes the desktop folder's path, so the desktop entry cannot be written.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The run still succeeds and reports exactly one warning, naming the shortcut that failed.
    const InstallResult r = InstallSteps::run(f.plan(), f.source);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.warnings.size(), 1);
    QVERIFY2(r.warnings.first().startsWith(
                 QStringLiteral("Could not create the shortcut ") + f.home + QStringLiteral("/Desktop/Horvo.desktop")),
        qPrintable(r.warnings.first()));
    // The other shortcuts and the later steps were done; only written files are recorded.
    QCOMPARE(InstallFixture::value(Keys::Uninstall, InstallRecord::Shortcuts).split(u'\n'),
        (QStringList { f.menu() + "Horvo.desktop", f.menu() + "Uninstall-Horvo.desktop" }));
    // dbPath is written, so the steps after the shortcuts still ran.
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), f.databaseFolder() + QStringLiteral("TimeData.mdb"));
}

void TestInstallSteps::incompleteSourceWritesNothing()
{
    InstallFixture f;
    // With one module missing, the run must stop before writing anything.
    QVERIFY(QFile::remove(f.source + QStringLiteral("/Horvo.enu")));
    const InstallPlan plan = f.plan();
    const InstallResult r = InstallSteps::run(plan, f.source);
    QVERIFY(!r.ok);
    // The error names the missing source file.
    QVERIFY2(r.error.contains(f.source + QStringLiteral("/Horvo.enu")), qPrintable(r.error));
    // All four checks show that the source is checked before any write: both folders are empty and
    // neither settings key exists.
    QVERIFY(InstallFixture::entriesOf(plan.installFolder).isEmpty());
    QVERIFY(InstallFixture::entriesOf(plan.databaseFolder).isEmpty());
    QVERIFY(!InstallFixture::keyExists(Keys::Uninstall));
    QVERIFY(!InstallFixture::keyExists(Keys::Settings));
}

void TestInstallSteps::storeUnusableWritesNothing()
{
    InstallFixture f;
    // A folder where the store file should be: it cannot be opened.
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("test.registry"))));
    const InstallPlan plan = f.plan();
    const InstallResult r = InstallSteps::run(plan, f.source);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.startsWith(QStringLiteral("The uninstall information could not be written")), qPrintable(r.error));
    // The install folder is empty, so the store is checked before any program file is copied.
    QVERIFY(InstallFixture::entriesOf(plan.installFolder).isEmpty());
}

void TestInstallSteps::unwritableProgramFileStops()
{
    InstallFixture f;
    const InstallPlan plan = f.plan();
    // A folder named like the program cannot be replaced by a file.
    QVERIFY(QDir().mkpath(plan.installFolder + QStringLiteral("Horvo/keep")));
    const InstallResult r = InstallSteps::run(plan, f.source);
    QVERIFY(!r.ok);
    // The message is "Could not write", the path and a colon, followed by the reason.
    QVERIFY2(r.error.startsWith(QStringLiteral("Could not write ") + plan.installFolder + QStringLiteral("Horvo:")),
        qPrintable(r.error));
    // The steps after it did not run; the record allows removing what was written.
    QVERIFY(!QFile::exists(plan.databaseFile()));
    // The uninstaller is not installed, since the run stopped at the program file.
    QVERIFY(!QFile::exists(f.bin() + QStringLiteral("HorvoUninstall")));
    QVERIFY(!InstallFixture::keyExists(Keys::Settings));
    // The Uninstall key already names the install folder, so what was written before the failure
    // can be removed.
    QCOMPARE(InstallFixture::value(Keys::Uninstall, Val::PathToHorvo), plan.installFolder);
    // No work file is left behind after the failure.
    QVERIFY(!QFile::exists(plan.installFolder + QStringLiteral("Horvo.part")));
}

// Another user of a shared folder plants a link where the installer writes:
// the installation stops with a message, and the link's target is untouched.
void TestInstallSteps::plantedLinkIsRefused_data()
{
    QTest::addColumn<QString>("where"); // "database" or "install" folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dangling"); // the link points at nothing yet
    // The rows cover links to an existing file and to nothing, in both the database and the
    // install folder. They include the work files and the final names.
    QTest::newRow("database work file") << "database"
                                        << "TimeData.mdb.part" << false;
    QTest::newRow("database work file to a new file") << "database"
                                                      << "TimeData.mdb.part" << true;
    QTest::newRow("the database itself, pointing at nothing") << "database"
                                                              << "TimeData.mdb" << true;
    QTest::newRow("program work file") << "install"
                                       << "Horvo.part" << false;
    QTest::newRow("the program itself") << "install"
                                        << "Horvo" << false;
}

void TestInstallSteps::plantedLinkIsRefused()
{
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(bool, dangling);
    InstallFixture f;
    const InstallPlan plan = f.plan();
    // The link target lies outside both folders, so any write through the link would show up
    // there.
    const QString victim = f.path(QStringLiteral("victim/precious"));
    QVERIFY(QDir().mkpath(QFileInfo(victim).path()));
    // For dangling rows, the target's folder exists but the file does not. Writing through the
    // link would therefore create it.
    if (!dangling) {
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("precious");
    }
    const QString link = (where == QLatin1String("database") ? plan.databaseFolder : plan.installFolder) + name;
    // QFile::link takes the target first and the link's name second.
    QVERIFY(QFile::link(victim, link));

    const InstallResult r = InstallSteps::run(plan, f.source);
    QVERIFY(!r.ok);
    // The error must say the path is a symbolic link and name the link itself.
    QVERIFY2(r.error.contains(QStringLiteral("is a symbolic link")) && r.error.contains(link), qPrintable(r.error));
    // For dangling links nothing was created through the link. For the other rows, the target's
    // content is unchanged.
    if (dangling)
        QVERIFY(!QFileInfo::exists(victim));
    else
        QCOMPARE(InstallFixture::contentOf(victim), QByteArray("precious"));
    // The link itself is left in place, not removed or replaced.
    QVERIFY(QFileInfo(link).isSymLink());
    // dbPath never names a file the installer did not write.
    QVERIFY(!InstallFixture::keyExists(Keys::Settings));
}

// A new database is 0640 as far as the umask allows: never writable by
// others, not even with an umask of 0.
void TestInstallSteps::newDatabaseIsNeverWorldWritable_data()
{
    // The expected mode is 0640 with the umask's bits cleared. For example, umask 077 clears 040,
    // giving 0600, while 022 clears nothing of 0640.
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::newRow("umask 000") << 0000 << 0640;
    QTest::newRow("umask 022") << 0022 << 0640;
    QTest::newRow("umask 027") << 0027 << 0640;
    QTest::newRow("umask 077") << 0077 << 0600;
}

void TestInstallSteps::newDatabaseIsNeverWorldWritable()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    InstallFixture f;
    const InstallPlan plan = f.plan();
    // The umask applies to the whole process, so it is set only around the run. It is restored
    // before QVERIFY, which could return early and leave the changed mask for later tests.
    const mode_t before = ::umask(mode_t(mask));
    const InstallResult r = InstallSteps::run(plan, f.source);
    ::umask(before);
    QVERIFY2(r.ok, qPrintable(r.error));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(plan.databaseFile()).constData(), &st), 0);
    // Only the permission bits are compared, not the file type bits in st_mode.
    QCOMPARE(int(st.st_mode & 0777), mode);
    // The .part work file must not remain next to the database.
    QVERIFY(!QFileInfo::exists(plan.databaseFile() + QStringLiteral(".part")));
}

void TestInstallSteps::databaseAppearedIsNotReplaced()
{
    InstallFixture f;
    const InstallPlan plan = f.plan();
    // Another computer made the database after the wizard's check.
    InstallFixture::makeDatabaseWithData(plan.databaseFile());
    const QByteArray before = InstallFixture::hashOf(plan.databaseFile());
    // The run must fail and name the file instead of overwriting it.
    const InstallResult r = InstallSteps::run(plan, f.source);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(plan.databaseFile()), qPrintable(r.error));
    QCOMPARE(InstallFixture::hashOf(plan.databaseFile()), before);
    // The folder holds only the existing file, with no work file.
    QCOMPARE(InstallFixture::entriesOf(plan.databaseFolder), QStringList { QStringLiteral("TimeData.mdb") });
    QVERIFY(!InstallFixture::keyExists(Keys::Settings));
}

void TestInstallSteps::reinstallReplacesProgramOnly()
{
    InstallFixture f;
    // The first run is a first installation, which creates the database and the shortcuts.
    QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
    const QString dbFile = f.databaseFolder() + QStringLiteral("TimeData.mdb");
    {
        // The block ends the connection object's life before the file is hashed.
        TDatabase db(QStringLiteral("use"));
        db.setDatabaseName(dbFile);
        db.connect();
        // A second row changes the data, so the file no longer matches the template.
        db.execDirect(QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn) VALUES (2, 'Senare')"));
    }
    const QByteArray data = InstallFixture::hashOf(dbFile);

    // The source is rewritten with version v2, so every program file is different now.
    f.writeSource(QStringLiteral("v2"));
    // The second run connects to the database created by the first run.
    const InstallResult r = InstallSteps::run(f.plan(InstallPlan::Database::Connect), f.source);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(InstallFixture::contentOf(f.installFolder() + QStringLiteral("Horvo")), QByteArray("Horvo v2"));
    QCOMPARE(InstallFixture::contentOf(f.bin() + QStringLiteral("HorvoUninstall")), QByteArray("HorvoUninstall v2"));
    QCOMPARE(InstallFixture::hashOf(dbFile), data);
    // The record keeps what the first run created, once.
    QCOMPARE(InstallFixture::value(Keys::Uninstall, InstallRecord::CreatedDatabase), dbFile);
    // There are three shortcuts, not six, so the paths are not recorded twice.
    QCOMPARE(InstallFixture::value(Keys::Uninstall, InstallRecord::Shortcuts).split(u'\n').size(), 3);
}

// The build's top folder holds everything an installation takes.
void TestInstallSteps::installsFromTheBuild()
{
    InstallFixture f;
    // HORVO_BUILD_DIR is supplied when the test is compiled. The real build output is used here,
    // not the fixture's source.
    const QString build = QStringLiteral(HORVO_BUILD_DIR);
    const InstallPlan plan = f.plan();
    const InstallResult r = InstallSteps::run(plan, build);
    QVERIFY2(r.ok, qPrintable(r.error));
    for (const QString &name : { Setup::ProgramFile, Setup::SwedishModule, Setup::EnglishModule })
        QCOMPARE(InstallFixture::hashOf(plan.installFolder + name), InstallFixture::hashOf(build + u'/' + name));
    QVERIFY(QFileInfo(plan.installFolder + Setup::ProgramFile).isExecutable());
    QVERIFY(QFileInfo(f.bin() + Setup::UninstallerFile).isExecutable());
    // The build's database template must pass as a Horvo database.
    QCOMPARE(InstallChecks::horvoDatabaseProblem(plan.databaseFile()), QString());
}

// The test needs no GUI, so it runs without a graphical application object.
QTEST_GUILESS_MAIN(TestInstallSteps)
#include "tst_installsteps.moc"
