// SPDX-License-Identifier: GPL-3.0-or-later
// Writing files in folders that other users may write too: exclusive
// creation, replacement in one rename, links refused with their targets
// untouched, and ownership kept where the process may (said where not).
#include "common/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <QDir>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void write(const QString &file, const QByteArray &data)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

} // namespace

class TstSafeFile : public QObject {
    Q_OBJECT

private slots:
    // A link at any name that is written: refused, the target untouched,
    // nothing written in its place.
    void linksAreRefused_data()
    {
        QTest::addColumn<QString>("operation"); // replace, copy or keep
        QTest::addColumn<QString>("linkAt"); // "target" or "part"
        for (const char *op : { "replace", "copy", "keep" }) {
            for (const char *at : { "target", "part" })
                QTest::newRow(qPrintable(QStringLiteral("%1, link at the %2").arg(op, at))) << op << at;
        }
    }

    void linksAreRefused()
    {
        QFETCH(QString, operation);
        QFETCH(QString, linkAt);
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victim"));
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString target = dir.filePath(QStringLiteral("shared/TimeData.mdb"));
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        write(victim, "victim");
        write(source, "new content");
        const QString link = linkAt == QLatin1String("part") ? target + QStringLiteral(".part") : target;
        QVERIFY(QFile::link(victim, link));

        SafeFile::Outcome out;
        if (operation == QLatin1String("replace"))
            out = SafeFile::writeReplacing(target, "new content", 0644);
        else if (operation == QLatin1String("copy"))
            out = SafeFile::copyReplacing(source, target);
        else
            out = SafeFile::copyKeeping(source, target, 0640);
        QCOMPARE(int(out.kind), int(SafeFile::Outcome::Link));
        QCOMPARE(out.path, link);
        QCOMPARE(contentOf(victim), QByteArray("victim"));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // A replacement is whole or absent: the new content under the name, no
    // work file left; a leftover work file of an earlier run is replaced.
    void replacementIsWhole()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Horvo"));
        write(target, "old");
        write(target + QStringLiteral(".part"), "left over");
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);
        QVERIFY(SafeFile::writeReplacing(target, "new", 0755).ok());
        QCOMPARE(contentOf(target), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".part")));
        struct stat after;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
        QVERIFY(after.st_ino != before.st_ino); // a new file took the name
        QCOMPARE(int(after.st_mode & 0777), 0755);
    }

    // copyKeeping never replaces what is there, a file or a link.
    void keepingNeverReplaces()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString target = dir.filePath(QStringLiteral("TimeData.mdb"));
        write(source, "template");
        write(target, "the user's data");
        QCOMPARE(int(SafeFile::copyKeeping(source, target, 0640).kind), int(SafeFile::Outcome::Exists));
        QCOMPARE(contentOf(target), QByteArray("the user's data"));
        QVERIFY(QFile::remove(target));
        QVERIFY(SafeFile::copyKeeping(source, target, 0640).ok());
        QCOMPARE(contentOf(target), QByteArray("template"));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".part")));
    }

    // Owner, group and mode of a shared file are kept where the process may;
    // where it may not, the answer says what was lost, and the group's bits
    // never go to another group.
    void ownershipKeptOrReported()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give files away and to act as another user");
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const QString old = dir.filePath(QStringLiteral("old"));
        write(old, "x");
        QCOMPARE(::chown(QFile::encodeName(old).constData(), 1234, 100), 0);
        QCOMPARE(::chmod(QFile::encodeName(old).constData(), 0660), 0);
        struct stat reference;
        QCOMPARE(::stat(QFile::encodeName(old).constData(), &reference), 0);

        // As root: everything kept.
        {
            const QString fresh = dir.filePath(QStringLiteral("fresh-root"));
            const int fd = ::open(QFile::encodeName(fresh).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(SafeFile::keepOwnership(fd, reference), QStringList());
            ::close(fd);
            struct stat st;
            QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
            QCOMPARE(int(st.st_uid), 1234);
            QCOMPARE(int(st.st_gid), 100);
            QCOMPARE(int(st.st_mode & 07777), 0660);
        }
        // As another user who is not in the group: owner and group are lost,
        // said so, and the group's bits are dropped.
        const QString fresh = dir.filePath(QStringLiteral("fresh-user"));
        int pipeFd[2];
        QCOMPARE(::pipe(pipeFd), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFd[0]);
            const gid_t none[] = { 65534 };
            if (::setgroups(1, none) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int fd = ::open(QFile::encodeName(fresh).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd < 0)
                ::_exit(3);
            const QByteArray said = SafeFile::keepOwnership(fd, reference).join(QLatin1Char('|')).toUtf8();
            if (::write(pipeFd[1], said.constData(), size_t(said.size())) != said.size())
                ::_exit(4);
            ::_exit(0);
        }
        ::close(pipeFd[1]);
        QByteArray said;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipeFd[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, n);
        ::close(pipeFd[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        const QString text = QString::fromUtf8(said);
        QVERIFY2(text.contains(QStringLiteral("ägaren 1234")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("gruppen")), qPrintable(text));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
        QCOMPARE(int(st.st_uid), 65534);
        QCOMPARE(int(st.st_mode & 07777), 0600); // 0660 without the group's bits
    }
};

QTEST_GUILESS_MAIN(TstSafeFile)
#include "tst_safefile.moc"
