// SPDX-License-Identifier: GPL-3.0-or-later
// The uninstaller removes what an installation recorded, and nothing else.
#include "InstallFixture.h"
#include "installer/InstallSteps.h"
#include "platform/Autostart.h"
#include "uninstaller/UninstallSteps.h"

class TestUninstall : public QObject {
    Q_OBJECT
private slots:
    void removesInstallationKeepsSeparateDatabase();
    void databaseInInstallFolder_data();
    void databaseInInstallFolder();
    void strayFileKeepsFolder();
    void undeletableFileListed();
    void keepsUsersOtherFiles();
    void autostartOnlyOfThisInstallation();
    void withoutRecordRemovesNothing();
};

void TestUninstall::removesInstallationKeepsSeparateDatabase()
{
    InstallFixture f;
    const InstallPlan plan = f.plan();
    QVERIFY(InstallSteps::run(plan, f.source).ok);
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Time, true));
        QVERIFY(reg->WriteString(QStringLiteral("a (1);;b (2);;c (3)-S"), QStringLiteral("46000")));
    }
    const QByteArray data = InstallFixture::hashOf(plan.databaseFile());

    const UninstallResult r = UninstallSteps::run();
    QVERIFY(r.recordFound);
    QCOMPARE(r.failures, QStringList());
    QCOMPARE(r.text(), QStringLiteral("Horvo has been uninstalled."));

    QVERIFY(!QFileInfo::exists(plan.installFolder));
    QVERIFY(!QFileInfo::exists(f.bin() + QStringLiteral("HorvoUninstall")));
    QVERIFY(!QFileInfo::exists(f.desktop() + QStringLiteral("Horvo.desktop")));
    QVERIFY(!QFileInfo::exists(f.menu()));
    QVERIFY(!InstallFixture::keyExists(Keys::Settings));
    QVERIFY(!InstallFixture::keyExists(Keys::Time));
    QVERIFY(!InstallFixture::keyExists(Keys::Uninstall));
    // The database outside the install folder stays, even though the installer made it.
    QCOMPARE(InstallFixture::hashOf(plan.databaseFile()), data);
}

void TestUninstall::databaseInInstallFolder_data()
{
    QTest::addColumn<bool>("created");
    QTest::newRow("made by the installer") << true;
    QTest::newRow("connected to") << false;
}

void TestUninstall::databaseInInstallFolder()
{
    QFETCH(bool, created);
    InstallFixture f;
    const QString dbFile = f.installFolder() + QStringLiteral("TimeData.mdb");
    if (!created)
        InstallFixture::makeDatabaseWithData(dbFile);
    const InstallPlan plan = f.plan(
        created ? InstallPlan::Database::FirstInstallation : InstallPlan::Database::Connect, f.installFolder());
    QVERIFY(InstallSteps::run(plan, f.source).ok);

    const UninstallResult r = UninstallSteps::run();
    if (created) {
        QCOMPARE(r.failures, QStringList());
        QVERIFY(!QFileInfo::exists(f.installFolder()));
    } else {
        // A database this installation only connected to may be shared: it stays.
        QCOMPARE(r.failures, QStringList { f.installFolder() });
        QCOMPARE(InstallFixture::entriesOf(f.installFolder()), QStringList { QStringLiteral("TimeData.mdb") });
        QCOMPARE(InstallChecks::horvoDatabaseProblem(dbFile), QString());
        QCOMPARE(
            r.text(), QStringLiteral("The following components could not be removed:\n\n") + f.installFolder() + u'\n');
    }
}

void TestUninstall::strayFileKeepsFolder()
{
    InstallFixture f;
    QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
    QFile stray(f.installFolder() + QStringLiteral("compact.mdb"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();

    const UninstallResult r = UninstallSteps::run();
    QCOMPARE(r.failures, QStringList { f.installFolder() });
    QCOMPARE(InstallFixture::entriesOf(f.installFolder()), QStringList { QStringLiteral("compact.mdb") });
    QVERIFY(!InstallFixture::keyExists(Keys::Uninstall));
}

void TestUninstall::undeletableFileListed()
{
    InstallFixture f;
    QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
    // A non-empty folder where a language module was cannot be removed as a file.
    const QString module = f.installFolder() + QStringLiteral("Horvo.sve");
    QVERIFY(QFile::remove(module));
    QVERIFY(QDir().mkpath(module + QStringLiteral("/inside")));

    const UninstallResult r = UninstallSteps::run();
    QCOMPARE(r.failures, (QStringList { module, f.installFolder() }));
    // The other steps went on.
    QVERIFY(!QFileInfo::exists(f.installFolder() + QStringLiteral("Horvo")));
    QVERIFY(!InstallFixture::keyExists(Keys::Settings));
    QVERIFY(!InstallFixture::keyExists(Keys::Uninstall));
    QVERIFY(!QFileInfo::exists(f.bin() + QStringLiteral("HorvoUninstall")));
}

void TestUninstall::keepsUsersOtherFiles()
{
    InstallFixture f;
    QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
    const QStringList others { f.menu() + QStringLiteral("Notes.desktop"),
        f.desktop() + QStringLiteral("Other.desktop"), f.bin() + QStringLiteral("tool") };
    for (const QString &file : others) {
        QFile o(file);
        QVERIFY(o.open(QIODevice::WriteOnly));
    }
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(QStringLiteral("Software\\vimbrel\\Other"), true));
        QVERIFY(reg->WriteString(QStringLiteral("x"), QStringLiteral("y")));
    }

    QCOMPARE(UninstallSteps::run().failures, QStringList());
    for (const QString &file : others)
        QVERIFY2(QFile::exists(file), qPrintable(file));
    QCOMPARE(InstallFixture::entriesOf(f.menu()), QStringList { QStringLiteral("Notes.desktop") });
    QCOMPARE(
        InstallFixture::value(QStringLiteral("Software\\vimbrel\\Other"), QStringLiteral("x")), QStringLiteral("y"));
}

void TestUninstall::autostartOnlyOfThisInstallation()
{
    InstallFixture f;
    QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
    // A Horvo started from elsewhere (a build folder) keeps its autostart entry.
    QVERIFY(Autostart::enable(f.source + QStringLiteral("/Horvo")));
    QVERIFY(UninstallSteps::run().recordFound);
    QVERIFY(Autostart::exists());

    // Installed again onto the database the first run left.
    QVERIFY(InstallSteps::run(f.plan(InstallPlan::Database::Connect), f.source).ok);
    QVERIFY(Autostart::enable(f.installFolder() + QStringLiteral("Horvo")));
    QVERIFY(UninstallSteps::run().failures.isEmpty());
    QVERIFY(!Autostart::exists());
}

void TestUninstall::withoutRecordRemovesNothing()
{
    InstallFixture f;
    QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
    QVERIFY(UninstallSteps::run().failures.isEmpty());

    // Installed again by hand: program files and settings, but no record.
    QVERIFY(QDir().mkpath(f.installFolder()));
    QVERIFY(QFile::copy(f.source + QStringLiteral("/Horvo"), f.installFolder() + QStringLiteral("Horvo")));
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Settings, true));
        QVERIFY(reg->WriteString(Val::dbPath, QStringLiteral("/data/TimeData.mdb")));
    }
    UninstallResult r = UninstallSteps::run();
    QVERIFY(!r.recordFound);
    QVERIFY(QFile::exists(f.installFolder() + QStringLiteral("Horvo")));
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), QStringLiteral("/data/TimeData.mdb"));

    // A record without an absolute install folder is no record either.
    {
        auto reg = NewRegistry();
        QVERIFY(reg->OpenKey(Keys::Uninstall, true));
        QVERIFY(reg->WriteString(Val::PathToHorvo, QStringLiteral("relative/")));
    }
    r = UninstallSteps::run();
    QVERIFY(!r.recordFound);
    QVERIFY(InstallFixture::keyExists(Keys::Uninstall));
    QVERIFY(InstallFixture::keyExists(Keys::Settings));
}

QTEST_GUILESS_MAIN(TestUninstall)
#include "tst_uninstall.moc"
