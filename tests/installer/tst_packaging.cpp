// SPDX-License-Identifier: GPL-3.0-or-later
// An installed package and the installer agree: the wizard started from a
// package's folder sets up the user's database and shortcut without copying
// the program, and the uninstaller leaves the package's files. Every entry
// that starts Horvo describes it like the installed .desktop file, and the
// run script uses the installer's database folder.
#include "HorvoVersion.h"
#include "InstallFixture.h"
#include "installer/DesktopEntry.h"
#include "installer/InstallSteps.h"
#include "installer/TfrmMain.h"
#include "platform/AppIdentity.h"
#include "platform/Autostart.h"
#include "uninstaller/UninstallSteps.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace {

// A package installed under <tmp>/pkg/usr: the programs in lib/horvo, the
// desktop file in share/applications.
struct PackageFixture : InstallFixture {
    QString prefix = path(QStringLiteral("pkg/usr"));
    // The package's program folder under its prefix; it ends in a slash, so file names are
    // appended to it directly.
    QString programs = prefix + QStringLiteral("/" HORVO_PROGRAM_DIR "/");

    // Builds a package under the fixture's folder: the program, both language modules, the
    // uninstaller and the database file are copied from the fixture's source folder, then the
    // desktop file is written, which packageRecognised shows to be part of what makes the folder
    // count as a package.
    PackageFixture()
    {
        QDir().mkpath(programs);
        for (const QString &name : { Setup::ProgramFile, Setup::SwedishModule, Setup::EnglishModule,
                 Setup::UninstallerFile, Setup::DatabaseFile })
            QFile::copy(source + u'/' + name, programs + name);
        writeDesktopFile();
    }

    // Only the header line is written; the tests here depend on the file being there, not on its
    // entries.
    void writeDesktopFile() const
    {
        QDir().mkpath(prefix + QStringLiteral("/share/applications"));
        QFile f(desktopFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\n");
    }
    QString desktopFile() const
    {
        // The package's menu entry: share/applications under the prefix, named by the application
        // id plus ".desktop".
        return prefix + QStringLiteral("/share/applications/") + AppIdentity::id() + QStringLiteral(".desktop");
    }

    // Names and hashes of the package's program files.
    QMap<QString, QByteArray> programState() const
    {
        // Keyed by file name with each file's hash, so comparing two snapshots catches files
        // added, removed or changed.
        QMap<QString, QByteArray> state;
        for (const QString &name : entriesOf(programs))
            state.insert(name, hashOf(programs + name));
        return state;
    }
};

QString sourceFile(const char *relative)
{
    // Builds a path into the source tree, for files read as they are kept there, such as the
    // shipped desktop file and scripts.
    return QStringLiteral(HORVO_SOURCE_DIR "/") + QLatin1String(relative);
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT
private slots:
    void packageRecognised_data();
    void packageRecognised();
    void installFromPackageCopiesNothing();
    void uninstallLeavesPackageFiles();
    void copyAfterPackageIsRemovedAgain();
    void wizardFromPackage();
    void launchersDescribeHorvo_data();
    void launchersDescribeHorvo();
    void firstUseScriptUsesInstallerFolder();
};

void TestPackaging::packageRecognised_data()
{
    QTest::addColumn<QString>("folder"); // relative to the fixture's folder
    QTest::addColumn<bool>("withDesktopFile");
    QTest::addColumn<bool>("packaged");
    // Only the program folder of a prefix that also holds the desktop file counts, with or without
    // a final slash; a build folder, the prefix's lib folder, or a folder whose name only ends in
    // "horvo" do not.
    QTest::newRow("package") << "pkg/usr/" HORVO_PROGRAM_DIR << true << true;
    QTest::newRow("package, written with a final slash") << "pkg/usr/" HORVO_PROGRAM_DIR "/" << true << true;
    QTest::newRow("package without its desktop file") << "pkg/usr/" HORVO_PROGRAM_DIR << false << false;
    QTest::newRow("a build folder") << "build" << true << false;
    QTest::newRow("another folder of the prefix") << "pkg/usr/lib" << true << false;
    QTest::newRow("a folder that merely ends like it") << "pkg/usr/lib/xhorvo" << true << false;
}

void TestPackaging::packageRecognised()
{
    QFETCH(QString, folder);
    QFETCH(bool, withDesktopFile);
    QFETCH(bool, packaged);
    PackageFixture f;
    // Most rows name folders the fixture never made (build, xhorvo), so the folder is created
    // before it is tested.
    QDir().mkpath(f.path(folder));
    // Removing only the desktop file leaves the program folder as it was, so this row shows the
    // desktop file alone changes the answer.
    if (!withDesktopFile)
        QVERIFY(QFile::remove(f.desktopFile()));
    QCOMPARE(Setup::isPackageInstall(f.path(folder)), packaged);
}

void TestPackaging::installFromPackageCopiesNothing()
{
    PackageFixture f;
    const auto before = f.programState();
    InstallPlan plan = f.plan();
    // Even with an ordinary install folder in the plan, a run whose source is the package folder
    // must not create that folder.
    plan.installFolder = Setup::defaultInstallFolder(); // what the wizard would have had
    const InstallResult r = InstallSteps::run(plan, f.programs);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.warnings.isEmpty());

    // Nothing copied: not into an install folder, not into ~/.local/bin.
    QCOMPARE(f.programState(), before);
    QVERIFY(!QFileInfo::exists(Setup::defaultInstallFolder()));
    QVERIFY(!QFileInfo::exists(f.bin() + Setup::UninstallerFile));

    // The user's part: database, dbPath, desktop shortcut to the package's program.
    QCOMPARE(InstallFixture::hashOf(plan.databaseFile()), InstallFixture::hashOf(f.source + "/TimeData.mdb"));
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), plan.databaseFile());
    const QString shortcut = f.desktop() + Setup::ShortcutFile;
    // The shortcut's Exec line must equal the one Autostart builds for the package's program, so
    // starting it runs the package's copy.
    QCOMPARE(DesktopEntry::readExec(shortcut), Autostart::execLine(f.programs + Setup::ProgramFile));
    QVERIFY(InstallFixture::contentOf(shortcut).contains(("\nIcon=" + AppIdentity::id() + "\n").toUtf8()));
    // The package's menu entry is there already; no second one.
    QVERIFY(!QFileInfo::exists(f.menu()));

    // The uninstall record points at the package folder and the package's own uninstaller, since
    // none was copied into ~/.local/bin.
    QCOMPARE(InstallFixture::value(Keys::Uninstall, Val::PathToHorvo), f.programs);
    QCOMPARE(InstallFixture::value(Keys::Uninstall, Val::UninstallString), f.programs + Setup::UninstallerFile);
    QCOMPARE(InstallFixture::value(Keys::Uninstall, InstallRecord::Shortcuts), shortcut);
}

void TestPackaging::uninstallLeavesPackageFiles()
{
    PackageFixture f;
    const auto before = f.programState();
    QVERIFY(InstallSteps::run(f.plan(), f.programs).ok);
    // Autostart is switched on after the install, so the uninstall below must also remove the
    // autostart entry.
    QVERIFY(Autostart::enable(f.programs + Setup::ProgramFile));

    const UninstallResult r = UninstallSteps::run();
    QVERIFY(r.recordFound);
    QVERIFY2(r.failures.isEmpty(), qPrintable(r.failures.join(u'\n')));
    // Uninstalling removes the user's shortcut, autostart entry and both registry keys, but no
    // program file of the package.
    QCOMPARE(f.programState(), before);
    QVERIFY(!QFileInfo::exists(f.desktop() + Setup::ShortcutFile));
    QVERIFY(!Autostart::exists());
    QVERIFY(!InstallFixture::keyExists(Keys::Settings));
    QVERIFY(!InstallFixture::keyExists(Keys::Uninstall));
    // The user's data outlives the setup, as with any database outside the install folder.
    QVERIFY(QFileInfo::exists(f.databaseFolder() + Setup::DatabaseFile));
}

void TestPackaging::copyAfterPackageIsRemovedAgain()
{
    // A copy installed after a package: its record no longer says "package",
    // so its files go when it is uninstalled.
    PackageFixture f;
    // The first run records a package install; the second, from the build folder with the Connect
    // choice, uses the database the first run made and copies the program into the install folder.
    QVERIFY(InstallSteps::run(f.plan(), f.programs).ok);
    QVERIFY(InstallSteps::run(f.plan(InstallPlan::Database::Connect), f.source).ok);
    QVERIFY(QFileInfo::exists(f.installFolder() + Setup::ProgramFile));

    const UninstallResult r = UninstallSteps::run();
    QVERIFY2(r.failures.isEmpty(), qPrintable(r.failures.join(u'\n')));
    // The copy and its uninstaller in ~/.local/bin are removed, while the package's program stays.
    QVERIFY(!QFileInfo::exists(f.installFolder()));
    QVERIFY(!QFileInfo::exists(f.bin() + Setup::UninstallerFile));
    QVERIFY(QFileInfo::exists(f.programs + Setup::ProgramFile));
}

void TestPackaging::wizardFromPackage()
{
    PackageFixture f;
    Installer::TfrmMain w;
    auto *welcome = w.findChild<QLabel *>(QStringLiteral("lblWelcome"));
    auto *folder = w.findChild<QLineEdit *>(QStringLiteral("edInstallFolder"));
    auto *browse = w.findChild<QPushButton *>(QStringLiteral("CorelButton1"));
    QVERIFY(welcome && folder && browse);
    QCOMPARE(welcome->text(), QStringLiteral("Welcome to the installation of Horvo " HORVO_VERSION));

    // A package source fills the folder field with the package folder and disables both the field
    // and the browse button, because nothing is copied from a package.
    w.setSourceFolder(f.programs);
    QCOMPARE(folder->text(), f.programs);
    QVERIFY(!folder->isEnabled());
    QVERIFY(!browse->isEnabled());

    // Back to a build folder: the usual, changeable default.
    w.setSourceFolder(f.source);
    QCOMPARE(folder->text(), Setup::defaultInstallFolder());
    QVERIFY(folder->isEnabled());
    QVERIFY(browse->isEnabled());
}

void TestPackaging::launchersDescribeHorvo_data()
{
    // One row for each place a launcher for Horvo is written.
    QTest::addColumn<QString>("which");
    QTest::newRow("installed .desktop file") << "desktop";
    QTest::newRow("installer's shortcut") << "shortcut";
    QTest::newRow("autostart entry") << "autostart";
}

void TestPackaging::launchersDescribeHorvo()
{
    QFETCH(QString, which);
    InstallFixture f;
    QByteArray text;
    if (which == u"desktop") {
        text = InstallFixture::contentOf(sourceFile("dist/") + AppIdentity::id() + QStringLiteral(".desktop"));
        QVERIFY(text.contains("\nIcon=" + AppIdentity::id().toUtf8() + '\n'));
    } else if (which == u"shortcut") {
        // The shortcut's text is built directly, without writing a file; its Icon line is checked
        // in installFromPackageCopiesNothing instead.
        const DesktopEntry e { QStringLiteral("Horvo"), QStringLiteral("/opt/Horvo/Horvo"), QString(),
            AppIdentity::id(), true, true };
        text = e.text().toUtf8();
    } else {
        // Enabling with a package-style program path writes the entry, which is then read back
        // from Autostart::entryPath().
        QVERIFY(Autostart::enable(QStringLiteral("/usr/lib/horvo/Horvo")));
        text = InstallFixture::contentOf(Autostart::entryPath());
        QVERIFY(text.contains("\nIcon=" + AppIdentity::id().toUtf8() + '\n'));
    }
    // The section header must be the first line or a whole line after others.
    QVERIFY(text.startsWith("[Desktop Entry]\n") || text.contains("\n[Desktop Entry]\n"));
    QVERIFY(text.contains("\nName=Horvo\n"));
    // Each line of AppIdentity::launcherLines must appear as a whole line: framing it with
    // newlines means a longer line that merely begins with it does not count, and the file's last
    // line must end in a newline.
    for (const QString &line : AppIdentity::launcherLines().split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(text.contains('\n' + line.toUtf8() + '\n'), qPrintable(line));
}

void TestPackaging::firstUseScriptUsesInstallerFolder()
{
    InstallFixture f;
    // Runs scripts/first-use.sh with the fixture's database as its one argument, waiting up to
    // 60000 ms; a failed check inside only leaves the lambda, with the test already marked failed
    // and the script's stderr as the message.
    const auto runScript = [&] {
        QProcess p;
        p.start(sourceFile("scripts/first-use.sh"), { f.source + QStringLiteral("/TimeData.mdb") });
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardError().constData());
    };
    runScript();
    const QString db = Setup::defaultDatabaseFolder() + Setup::DatabaseFile;
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), db);
    // An empty result means the database checks found nothing wrong with the file the script put
    // there.
    QCOMPARE(InstallChecks::horvoDatabaseProblem(db), QString());

    // A second run keeps the database and its data.
    InstallFixture::makeDatabaseWithData(db + QStringLiteral(".new"));
    QFile::remove(db);
    QVERIFY(QFile::rename(db + QStringLiteral(".new"), db));
    const QByteArray before = InstallFixture::hashOf(db);
    runScript();
    // An unchanged hash shows the second run kept the existing database instead of copying a new
    // one over it.
    QCOMPARE(InstallFixture::hashOf(db), before);
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), db);
}

QTEST_MAIN(TestPackaging)
#include "tst_packaging.moc"
