// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the main window shown: the real program started in a child
// process (offscreen) until it reports its window visible. Median of several
// runs, with an empty database and with 20 users and 200,000 periods.
#include "BenchData.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

// Starts the built program once in a child process on the offscreen platform and polls the JSON
// state file it is told to write. It returns the milliseconds until that file's visible field is
// true, or -1 after 30 seconds. The state file is removed first, so a file left by the previous
// start cannot end the wait at once. main runs seven starts per case, one with an empty database
// and one with 20 users of 10000 periods each, and prints each median against the empty case's
// median.
static double startOnce(const QTemporaryDir &dir)
{
    const QString state = dir.filePath(QStringLiteral("state.json"));
    QFile::remove(state);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HORVO_STATE_FILE"), state);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {});
    double ms = -1;
    while (t.elapsed() < 30000) {
        QFile f(state);
        if (f.open(QIODevice::ReadOnly)
            && QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("visible")).toBool()) {
            ms = t.nsecsElapsed() / 1e6;
            break;
        }
        // Polls every half millisecond. A file that is still being written may not parse yet, and
        // that simply reads as not visible.
        QThread::usleep(500);
    }
    // The child is killed once it is measured or the wait times out, so nothing it does after
    // showing the window counts.
    p.kill();
    p.waitForFinished();
    return ms;
}

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = 7;
    double baseline = 0;
    for (const auto &[label, users, periods] :
        { std::tuple { "empty database", 0, 0 }, std::tuple { "20 users, 200,000 periods", 20, 10000 } }) {
        QTemporaryDir dir;
        qputenv("HORVO_REGISTRY", dir.filePath(QStringLiteral("bench.registry")).toUtf8());
        const QString db = dir.filePath(QStringLiteral("TimeData.mdb"));
        QFile::copy(QStringLiteral(HORVO_BUILD_DIR "/TimeData.mdb"), db);
        QFile(db).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            TDatabase d(QStringLiteral("bench"));
            d.setDatabaseName(db);
            d.connect();
            BenchData::fill(d, users, periods);
        }
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, db);
        if (users > 0)
            reg->WriteString(Val::UserId, QStringLiteral("7"));
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i)
            ms.push_back(startOnce(dir));
        const double m = median(ms);
        // The first case is the empty database, so its median becomes the baseline and prints as
        // 1.00.
        if (baseline == 0)
            baseline = m;
        std::printf("start-up to main window shown, %s: median %.1f ms (min %.1f, max %.1f, %d runs), %.2f x the empty "
                    "database\n",
            label, m, *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), runs,
            m / baseline);
    }
    return 0;
}
