// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary home with its own XDG folders and settings store, and a source
// folder shaped like a build's top folder. Nothing outside the temporary
// folder is touched.
#include "data/Database.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "installer/InstallPlan.h"
#include "installer/InstallRecord.h"
#include "installer/SetupPaths.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test builds its own fixture. The temporary folder and everything in it are removed when the
// fixture is destroyed, but the environment variables set here are not restored. They stay pointed
// at this fixture's folders until the next fixture overwrites them.
struct InstallFixture {
    // Root of every path the fixture hands out. The home, build, install, database and settings
    // store paths all lie below it.
    QTemporaryDir dir;
    QString home;
    QString source;

    InstallFixture()
    {
        home = dir.filePath(QStringLiteral("home"));
        source = dir.filePath(QStringLiteral("build"));
        QDir().mkpath(home);
        QDir().mkpath(source);
        // These variables redirect the home, the XDG data and config folders and the settings
        // store into the temporary folder. After this, the installer and NewRegistry see only the
        // fixture's files.
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        // The store lives at dir/test.registry. storeUnusableWritesNothing makes a folder at that
        // path to make the store unusable.
        qputenv("HORVO_REGISTRY", dir.filePath(QStringLiteral("test.registry")).toUtf8());
        // The source starts at version v1, so an installed uninstaller reads "HorvoUninstall v1"
        // until a test rewrites the source with another version.
        writeSource(QStringLiteral("v1"));
        // This is the database template in the source. firstInstallation compares the installed
        // database against it byte for byte.
        Schema::CreateNewDatabaseFile(source + QStringLiteral("/TimeData.mdb"));
    }

    // The program files of the source, each with content naming itself and
    // version, the programs executable.
    void writeSource(const QString &version) const
    {
        for (const QString &name :
            { Setup::ProgramFile, Setup::SwedishModule, Setup::EnglishModule, Setup::UninstallerFile }) {
            QFile f(source + u'/' + name);
            // QVERIFY returns from this method on failure, which is why the method must stay void.
            // The failure is still recorded for the running test.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Content is the name, a space and the version, for example "Horvo v2". A test can
            // then tell which run wrote a file.
            f.write((name + u' ' + version).toUtf8());
            f.close();
            // Only the program and the uninstaller get the owner execute bit. The tests check that
            // the installed copies keep it.
            if (name == Setup::ProgramFile || name == Setup::UninstallerFile)
                f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        }
    }

    // Both folder getters below end in '/', so file names are appended without a separator, as in
    // installFolder() + "Horvo".
    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString installFolder() const { return path(QStringLiteral("opt/Horvo/")); }
    QString databaseFolder() const { return path(QStringLiteral("data/Horvo/")); }
    // This is the desktop folder used when no user-dirs.dirs names another one.
    QString desktop() const { return home + QStringLiteral("/Desktop/"); }
    QString menu() const { return home + QStringLiteral("/.local/share/applications/Horvo/"); }
    QString bin() const { return home + QStringLiteral("/.local/bin/"); }

    // A plan as the wizard hands it over after its checks.
    InstallPlan plan(InstallPlan::Database database = InstallPlan::Database::FirstInstallation,
        const QString &databaseFolder = QString()) const
    {
        InstallPlan p;
        p.installFolder = installFolder();
        // An empty argument means the default database folder. connectKeepsDatabase passes its own
        // shared folder instead.
        p.databaseFolder = databaseFolder.isEmpty() ? this->databaseFolder() : databaseFolder;
        p.database = database;
        // Both folders are made here because the wizard's checks would already have created them
        // before InstallSteps::run is called.
        QDir().mkpath(p.installFolder);
        QDir().mkpath(p.databaseFolder);
        return p;
    }

    // A Horvo database with one client row, standing for the user's data.
    static void makeDatabaseWithData(const QString &file)
    {
        // The parent folder is made first so the schema can create the file inside it.
        QDir().mkpath(QFileInfo(file).path());
        Schema::CreateNewDatabaseFile(file);
        TDatabase db(QStringLiteral("fixture"));
        db.setDatabaseName(file);
        db.connect();
        // The single client row marks the file as holding the user's data. Any later change to it
        // shows in hashOf.
        db.execDirect(QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn) VALUES (1, 'Kund')"));
        db.disconnect();
    }

    static QByteArray hashOf(const QString &file)
    {
        QFile f(file);
        // A missing or unreadable file gives an empty array. Two absent files therefore compare
        // equal, which checks() relies on when no database was placed.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    static QByteArray contentOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QString value(const QString &key, const QString &name)
    {
        // Each call opens a new registry object, so it reads what the store holds now. A missing
        // key and an empty value both give an empty string.
        auto reg = NewRegistry();
        return reg->OpenKey(key, false) ? reg->ReadString(name) : QString();
    }

    static bool keyExists(const QString &key) { return NewRegistry()->KeyExists(key); }

    static QStringList entriesOf(const QString &folder)
    {
        // Hidden and system entries are included so that left-over .part work files are counted.
        // Sorting by name makes the lists comparable with QCOMPARE.
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};
