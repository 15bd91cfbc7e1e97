// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance lock lives where only this user can write: nothing
// another user plants in the shared temp folder keeps Horvo from starting, and
// a second Horvo of the same user is still refused.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;

QString uidFolder(const QString &temp)
{
    return QDir(temp).filePath(QStringLiteral("horvo-%1").arg(::geteuid()));
}

int modeOf(const QString &path)
{
    struct stat st { };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void init();
    void runtimeFolderUsedWhenPrivate();
    void unsafeRuntimeFolderPassedOver_data();
    void unsafeRuntimeFolderPassedOver();
    void plantedInTempFolder_data();
    void plantedInTempFolder();
    void secondInstanceRefusedCrashedOneTakenOver();

private:
    QTemporaryDir m_root;
    QString m_temp, m_home;
};

void TestSingleInstance::init()
{
    // A fresh shared temp folder (world-writable, sticky as /tmp) and home per case.
    static int n = 0;
    m_temp = m_root.filePath(QStringLiteral("tmp%1").arg(++n));
    m_home = m_root.filePath(QStringLiteral("home%1").arg(n));
    QVERIFY(QDir().mkpath(m_temp) && QDir().mkpath(m_home));
    QVERIFY(::chmod(QFile::encodeName(m_temp).constData(), 01777) == 0);
    qputenv("TMPDIR", m_temp.toUtf8());
    qputenv("XDG_CACHE_HOME", QDir(m_home).filePath(QStringLiteral(".cache")).toUtf8());
    qunsetenv("XDG_RUNTIME_DIR");
}

void TestSingleInstance::runtimeFolderUsedWhenPrivate()
{
    const QString runtime = m_root.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    QCOMPARE(SingleInstance::markerPath(), QDir(runtime).filePath(QStringLiteral("ZURudoZavEZ")));
}

void TestSingleInstance::unsafeRuntimeFolderPassedOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("world-writable") << "open";
    QTest::newRow("a link to a private folder") << "link";
    QTest::newRow("missing") << "missing";
}

void TestSingleInstance::unsafeRuntimeFolderPassedOver()
{
    QFETCH(QString, kind);
    const QString runtime = m_root.filePath(QStringLiteral("run-") + kind);
    if (kind == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0777) == 0);
    } else if (kind == QLatin1String("link")) {
        const QString target = m_root.filePath(QStringLiteral("run-target"));
        QVERIFY(QDir().mkpath(target));
        QVERIFY(QFile::link(target, runtime));
    }
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    QCOMPARE(SingleInstance::lockFolder(), uidFolder(m_temp));
    QCOMPARE(modeOf(uidFolder(m_temp)), 0700);
    if (kind == QLatin1String("open"))
        QCOMPARE(modeOf(runtime), 0777); // not ours to change
}

// What another user can leave in the shared temp folder: the old lock name as
// a stale lock of theirs, a file or a link; or the folder name Horvo uses, as
// their folder, a link, or a folder of ours left too open.
void TestSingleInstance::plantedInTempFolder_data()
{
    QTest::addColumn<QString>("plant");
    QTest::addColumn<bool>("inTemp"); // the lock is still in the temp folder's horvo-<uid>
    QTest::newRow("foreign stale lock, old name") << "oldLock" << true;
    QTest::newRow("file with the old name") << "oldFile" << true;
    QTest::newRow("link with the old name") << "oldLink" << true;
    QTest::newRow("folder name taken by a link") << "dirLink" << false;
    QTest::newRow("folder name taken by a file") << "dirFile" << false;
    QTest::newRow("own folder left world-writable") << "dirOpen" << true;
    QTest::newRow("folder name taken by another user") << "dirForeign" << false;
}

void TestSingleInstance::plantedInTempFolder()
{
    QFETCH(QString, plant);
    QFETCH(bool, inTemp);
    const QString old = QDir(m_temp).filePath(QStringLiteral("ZURudoZavEZ"));
    const QString folder = uidFolder(m_temp);
    const QString victim = m_root.filePath(QStringLiteral("victim"));
    {
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("keep me");
    }
    if (plant == QLatin1String("oldLock")) {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1\nHorvo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    } else if (plant == QLatin1String("oldFile")) {
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (plant == QLatin1String("oldLink")) {
        QVERIFY(QFile::link(victim, old));
    } else if (plant == QLatin1String("dirLink")) {
        QVERIFY(QFile::link(m_root.path(), folder));
    } else if (plant == QLatin1String("dirFile")) {
        QFile f(folder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (plant == QLatin1String("dirOpen")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    } else if (plant == QLatin1String("dirForeign")) {
        if (::geteuid() != 0)
            QSKIP("making a folder of another user needs root");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    }

    SingleInstance instance;
    QVERIFY(instance.acquire());
    const QString marker = SingleInstance::markerPath();
    QCOMPARE(QFileInfo(marker).fileName(), QStringLiteral("ZURudoZavEZ"));
    QVERIFY(QFileInfo(marker).isFile() && !QFileInfo(marker).isSymLink());
    if (inTemp)
        QCOMPARE(QFileInfo(marker).path(), folder);
    else
        QVERIFY2(marker.startsWith(m_home + QLatin1Char('/')), qPrintable(marker));
    QCOMPARE(modeOf(QFileInfo(marker).path()), 0700);
    QFile v(victim);
    QVERIFY(v.open(QIODevice::ReadOnly));
    QCOMPARE(v.readAll(), QByteArray("keep me"));
}

void TestSingleInstance::secondInstanceRefusedCrashedOneTakenOver()
{
    {
        SingleInstance first;
        QVERIFY(first.acquire());
        SingleInstance second;
        QVERIFY(!second.acquire()); // this process holds it: alive
    }
    // A lock of a process that is gone (a crash) is taken over.
    QFile stale(SingleInstance::markerPath());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("999999\nHorvo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    {
        SingleInstance again;
        QVERIFY(again.acquire());
    }
    // Debris under the lock's name in our own folder (a dangling link) does not block either.
    const QString marker = SingleInstance::markerPath();
    QFile::remove(marker);
    QVERIFY(QFile::link(m_root.filePath(QStringLiteral("nowhere")), marker));
    SingleInstance afterDebris;
    QVERIFY(afterDebris.acquire());
    QVERIFY(!QFileInfo(marker).isSymLink());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
