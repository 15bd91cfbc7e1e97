// SPDX-License-Identifier: GPL-3.0-or-later
// What a user with years of data meets, row by row, each against a floor
// measured in the same run on the same data:
//
//   bench/bench_table [periods] [runs]      (default 200000 periods, 5 runs)
//
// periods are spread over 20 users. The synchronisation compares two files of
// periods/2 rows each, a quarter of each missing on the other side. The
// start-up, idle CPU and memory rows start the real program on the X server
// of $DISPLAY (run under xvfb-run); without one they are left out. The
// database and the settings store are files on disk with synchronous writes.
// Prints figures; never fails on a slow machine.
#include "BenchData.h"

#include "common/BackgroundRun.h"
#include "data/Query.h"
#include "data/Statements.h"
#include "maintenance/SyncLogic.h"
#include "maintenance/SyncPreview.h"
#include "recording/windows/TfrmMemo.h"
#include "reports/PreListModel.h"
#include "reports/ReportSelection.h"
#include "reports/windows/TfrmKorrigera.h"
#include "reports/windows/TfrmReports.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Runs a set of timed user-facing tasks on one filled database on disk. For each task it prints
// the value, a goal, a floor timed in the same run, and their ratio. main fills 20 users and then
// calls the report, report window, synchronisation, note and real-program rows in that order. The
// windows of this process run offscreen. For the real program, the same binary started again with
// --floor-window serves as the floor, and X map events decide when a window counts as shown.
int g_runs = 5;
// Set by reportRows to the time it takes to step through the pre-list SELECT. reportWindowRows
// reads it, so it must run after reportRows.
double g_preListFloor = 0;

// An even count takes the upper middle value: of four values, the third smallest. An empty list
// gives 0.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

double timeMs(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// The default is read from g_runs at each call, so it follows the value main sets from the
// arguments.
double medianMs(const std::function<void()> &f, int runs = g_runs)
{
    QList<double> ms;
    for (int i = 0; i < runs; ++i)
        ms << timeMs(f);
    return median(ms);
}

// A value at or under the goal prints as met and one above it as MISS. The ratio to the floor is 0
// when the floor is 0.
void row(const char *what, double value, const char *unit, double floor, const char *floorWhat, double goal)
{
    std::printf("%-58s %9.2f %-4s goal %7.2f %-4s %s | floor %9.2f %-4s (%s) | ratio %6.2f\n", what, value, unit, goal,
        unit, value <= goal ? "met " : "MISS", floor, unit, floorWhat, floor > 0 ? value / floor : 0.0);
    std::fflush(stdout);
}

// The longest time the event loop did not run while f ran.
double longestGap(const std::function<void()> &f)
{
    // The 5 ms probe only fires when f lets the event loop run, so the largest distance between
    // two ticks is the longest stretch without it. For example, ticks at 5 and 10 ms followed by f
    // blocking until 180 ms give a gap of 170. The last step counts the stretch from the final
    // tick to the end of f.
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.elapsed(), gap = 0;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        gap = std::max(gap, now - last);
        last = now;
    });
    probe.start();
    f();
    gap = std::max(gap, clock.elapsed() - last);
    return double(gap);
}

// ---- the report ----

void reportRows(TDatabase &db, int users)
{
    ReportCriteria all;
    all.from = QDate(1990, 1, 1);
    all.to = QDate::currentDate().addDays(1);

    // Floor: the same statement stepped through by plain Qt SQL, every value read.
    const double floor = medianMs([&] {
        // Runs the same SELECT the pre-list uses, per user and forward only, reading the six
        // columns of every row; the end bound is the day after the to date.
        for (int u = 1; u <= users; ++u) {
            QSqlQuery q(db.handle());
            q.setForwardOnly(true);
            q.prepare(Sql::PreListRows(PeriodTable(u)));
            q.bindValue(QStringLiteral(":P1"), DayCount::fromDate(all.from));
            q.bindValue(QStringLiteral(":P2"), DayCount::fromDate(all.to.addDays(1)));
            q.exec();
            while (q.next()) {
                for (int c = 0; c < 6; ++c)
                    (void)q.value(c);
            }
        }
    });
    PreList list;
    PreListModel model;
    // The figure includes handing the list to the model, not only the build.
    const double build = medianMs([&] {
        list = ReportSelection::build(db, all);
        model.setList(list);
    });
    g_preListFloor = floor;
    row("whole pre-list of all periods read (build + model)", build, "ms", floor, "same SELECT stepped", 300);

    QList<double> sorts;
    // Each column is sorted on the already built model, with no reset between sorts.
    for (const int col : { int(PreCol::Date), int(PreCol::Client), int(PreCol::Fee), int(PreCol::Note) }) {
        sorts << medianMs([&] { model.sort(col); });
    }
    // The floor copies every row's start into doubles and stable-sorts them, which is about the
    // least a one-key sort of that many rows can take.
    const double sortFloor = medianMs([&] {
        QList<double> keys(list.rows.size());
        for (qsizetype i = 0; i < keys.size(); ++i)
            keys[i] = list.rows[i].start;
        std::stable_sort(keys.begin(), keys.end());
    });
    row("sort of the pre-list by a column (worst of date/client/fee/note)",
        *std::max_element(sorts.begin(), sorts.end()), "ms", sortFloor, "stable_sort of as many doubles", 150);
    std::printf("   pre-list rows %lld; sorts: date %.1f, client %.1f, fee %.1f, note %.1f ms\n",
        static_cast<long long>(list.rows.size()), sorts[0], sorts[1], sorts[2], sorts[3]);
}

qint64 rssKiB(qint64 pid = 0)
{
    // pid 0 reads this process. A VmRSS line looks like "VmRSS:   123456 kB", and the number is
    // the first space-separated word after the colon. A missing file or line gives 0.
    QFile f(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// One field of /proc/<pid>/smaps_rollup in KiB: "Anonymous" is the memory the
// process made for itself (heap, stacks); the rest of its RSS is mostly code
// and data of the shared libraries, mapped from their files.
qint64 smapsKiB(qint64 pid, const QByteArray &field)
{
    // Parses like rssKiB, for the named field; it gives 0 when the process is gone or the field is
    // absent.
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith(field + ':'))
            return l.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void reportWindowRows(TDatabase &db)
{
    const qint64 before = rssKiB();
    TfrmKorrigera korr(db, [](int) { return 1; });
    TfrmReports rep(
        db, [] { return true; }, korr);
    rep.FormShow();
    rep.show();
    (void)QTest::qWaitForWindowExposed(&rep);
    auto *from = rep.findChild<QDateEdit *>(QStringLiteral("dtpFrom"));
    // The new list is on show once the model was replaced and holds rows.
    bool replaced = false;
    // replaced is set by the model's reset and cleared before each wait, so firstRowsShown waits
    // for a new list and not the old one.
    QObject::connect(rep.preList(), &QAbstractItemModel::modelReset, [&] { replaced = true; });
    const auto firstRowsShown = [&] {
        // Waits, blocking for events, until the replaced model holds rows, or stops when the
        // rebuild ends without any.
        while (!(replaced && rep.preList()->rowCount() > 0) && rep.rebuilding())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    // Every period listed: the from date back to the start of the data.
    double first = 0, whole = 0;
    const double gap = longestGap([&] {
        QElapsedTimer t;
        t.start();
        replaced = false;
        // A from date in 1990 reaches back before every filled period, so the whole table is
        // listed.
        from->setDate(QDate(1990, 1, 1));
        rep.scheduleRebuild(); // at once, as after a choice in a list
        firstRowsShown();
        first = t.nsecsElapsed() / 1e6;
        // first marks when rows appear and whole when the rebuild has finished; both are read from
        // the same timer.
        rep.waitForRebuild();
        whole = t.nsecsElapsed() / 1e6;
        QTest::qWait(100); // the view lays the whole list out once more
    });
    QApplication::processEvents();
    const qint64 shown = rssKiB();
    row("report window: first rows of all periods shown", first, "ms", g_preListFloor, "whole SELECT stepped", 300);
    std::printf(
        "   the whole list of %d rows with its totals: %.0f ms; event loop: longest gap %.0f ms (goal: none over "
        "100 ms)\n",
        rep.preList()->rowCount(), whole, gap);

    // One press of the arrow in the day section of the from date: how long the
    // window is busy with it, against the same press on a bare date field.
    QDateEdit bare;
    // The bare field gets the same format and date, so the only difference between a press and its
    // floor is the report behind the report's field.
    bare.setDisplayFormat(from->displayFormat());
    bare.setDate(from->date());
    bare.show();
    (void)QTest::qWaitForWindowExposed(&bare);
    from->setFocus();
    from->setCurrentSection(QDateTimeEdit::DaySection);
    bare.setCurrentSection(QDateTimeEdit::DaySection);
    QList<double> press, pressFloor;
    // Presses alternate between the two fields, nine on each, and every press is followed by
    // handling the events it posted.
    for (int i = 0; i < 9; ++i) {
        press << timeMs([&] {
            QTest::keyClick(from, Qt::Key_Up);
            QApplication::processEvents();
        });
        pressFloor << timeMs([&] {
            QTest::keyClick(&bare, Qt::Key_Up);
            QApplication::processEvents();
        });
    }
    // The presses left a rebuild pending. The flag is cleared so that the next reset counted is
    // the one that follows the last press.
    replaced = false;
    const double followFirst = timeMs(firstRowsShown);
    const double follow = followFirst + timeMs([&] { rep.waitForRebuild(); });
    row("one press of a date field's arrow, report open", median(press), "ms", median(pressFloor), "bare date field",
        50);
    std::printf("   the list follows the last press: first rows %.0f ms, whole list %.0f ms (after the pause of "
                "typing, 300 ms)\n",
        followFirst, follow);
    std::printf("   memory of this process: %.1f MiB before the report window, %.1f MiB with %d rows shown\n",
        before / 1024.0, shown / 1024.0, rep.preList()->rowCount());
    rep.hide();
}

// ---- synchronisation ----

void fillSync(const QString &file, int first, int count)
{
    Schema::CreateNewDatabaseFile(file);
    TDatabase db(QStringLiteral("syncfill"));
    db.setDatabaseName(file);
    db.connect();
    db.execDirect(
        QStringLiteral("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (1, 'A', 'B', 'A B', '')"));
    Schema::CreatePeriodTable(db, PeriodTable(1));
    db.beginTransaction();
    QSqlQuery q(db.handle());
    q.prepare(QStringLiteral("INSERT INTO \"1\" (DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, TotalTid, "
                             "Anteckning, Kostnad, PauseTid) VALUES (?, ?, ?, ?, 0, ?, ?, ?, 0)"));
    for (int i = first; i < first + count; ++i) {
        // A row's start, client, task, note and length all depend only on i, so the same i gives
        // the same period in both files.
        const double in = 40000 + i * 0.01;
        q.addBindValue(in);
        q.addBindValue(1 + i % 40);
        q.addBindValue(1 + i % 60);
        q.addBindValue(in + 0.05);
        q.addBindValue(0.05);
        q.addBindValue(i % 5 == 0 ? QStringLiteral("note %1").arg(i) : QString(QLatin1String("")));
        q.addBindValue(500.0);
        q.exec();
    }
    db.commit();
}

struct Answer : SyncUi {
    // go is the answer to both the confirmation and the preview; while it is false, a click only
    // builds and reports the preview.
    bool go = false;
    int lines1 = 0, lines2 = 0;
    void message(const QString &) override { }
    bool askYesNo(const QString &, const QString &, DefaultAnswer = DefaultYes) override { return go; }
    bool preview(const QString &, const SyncPreview &a, const QString &, const SyncPreview &b) override
    {
        lines1 = a.lineCount();
        lines2 = b.lineCount();
        return go;
    }
};

void syncRows(const QTemporaryDir &dir, int perSide)
{
    const QString a = dir.filePath(QStringLiteral("a.mdb")), b = dir.filePath(QStringLiteral("b.mdb"));
    // With perSide 100000, a holds i from 0 to 99999 and b holds i from 25000 to 124999, so each
    // lacks the quarter the other has at its end.
    fillSync(a, 0, perSide);
    fillSync(b, perSide / 4, perSide);
    TDatabase main(QStringLiteral("syncmain"));
    main.setDatabaseName(a);
    main.connect();
    // The floor opens each file and reads all ten columns of every row of table "1".
    const auto floor = [&] {
        for (const QString &f : { a, b }) {
            TDatabase d(QStringLiteral("floor"));
            d.setDatabaseName(f);
            d.connect();
            QSqlQuery q(d.handle());
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT * FROM \"1\""));
            while (q.next()) {
                for (int c = 0; c < 10; ++c)
                    (void)q.value(c);
            }
        }
    };
    const double floorMs = medianMs(floor, 3);
    SyncLogic logic(main);
    Answer ui;
    logic.cbUsers = { QStringLiteral("(Alla)"), QStringLiteral("A B (1)") };
    logic.edsyncpath = b;
    logic.type = SyncType::Sync;
    logic.cbPreview = true;
    double gap = 0;
    // Three previews run with go false, so nothing is written; gap keeps the worst event-loop
    // stall of the three.
    const double preview = medianMs([&] { gap = std::max(gap, longestGap([&] { logic.btnSyncClick(ui); })); }, 3);
    char what[120];
    std::snprintf(what, sizeof what, "sync preview %d x %d, a quarter missing each side", perSide, perSide);
    row(what, preview, "ms", floorMs, "both tables read by plain SQL", 1000);
    std::printf("   preview lines %d + %d; event loop: longest gap %.0f ms\n", ui.lines1, ui.lines2, gap);
    ui.go = true;
    // One run with go true applies the sync; it is timed only once because it changes both files.
    const double apply = timeMs([&] { logic.btnSyncClick(ui); });
    std::printf("   applying it (one transaction per side): %.0f ms\n", apply);
    // After the apply both sides hold the same periods, so these runs find nothing to copy.
    const double nothing = medianMs([&] { logic.btnSyncClick(ui); }, 3);
    // Both sides now hold the same, larger set: the floor reads them again.
    row("sync, a second run with nothing to do", nothing, "ms", medianMs(floor, 3), "both tables read by plain SQL",
        500);
}

// ---- the note ----

void noteRow(const QTemporaryDir &dir)
{
    // A megabyte of note in lines, as a user would write it.
    QString big;
    const QString line
        = QStringLiteral("Möte med kunden om ritningarna och kostnaderna för vecka 12, ring tillbaka.\n");
    // Appends lines until the text reaches at least 1 << 20 = 1,048,576 UTF-16 units.
    while (big.size() < (1 << 20))
        big += line;
    TfrmMemo memo;
    const QString key = QStringLiteral("U (1);;C (1);;T (1);;-A");
    // Each edited note is written to the settings store under key, which is the write that
    // flushNote below times.
    QObject::connect(&memo, &TfrmMemo::noteEdited, [&](const QString &text) {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Time, true);
        reg->WriteString(key, text);
    });
    memo.setNote(big);
    memo.show();
    (void)QTest::qWaitForWindowExposed(&memo);
    auto *mem = memo.findChild<QPlainTextEdit *>(QStringLiteral("mem"));
    mem->setFocus();
    // The typing happens at the end of the long text.
    mem->moveCursor(QTextCursor::End);
    QList<double> keys;
    for (int i = 0; i < 15; ++i)
        keys << timeMs([&] {
            QTest::keyClick(mem, Qt::Key_A);
            QApplication::processEvents();
        });
    const double flush = timeMs([&] { memo.flushNote(); });
    const QByteArray bytes = big.toUtf8();
    // The floor writes the same text as UTF-8 to a file and syncs it to disk with fsync.
    const double floor = medianMs([&] {
        QFile f(dir.filePath(QStringLiteral("note.bin")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.flush();
        ::fsync(f.handle());
    });
    row("typing into a note of 1 MB, per key", median(keys), "ms", floor, "1 MB file write + fsync", 20);
    std::printf("   the write after the pause of typing: %.0f ms (the settings store, synchronous)\n", flush);
    memo.hide();
}

// ---- the real program on an X server ----

// Time from the start of a process to its first top-level window mapped.
double mappedAfter(
    const QString &program, const QStringList &args, const QProcessEnvironment &env, qint64 *pid, QProcess &p)
{
    // Connects to the X server of DISPLAY; if the connection fails, it returns -1 before any
    // process starts.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c))
        return -1;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Subscribing to map events on the root window before starting the child means the child's
    // first top-level map cannot be missed.
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    p.waitForStarted();
    *pid = p.processId();
    double ms = -1;
    // Polls for up to 20 seconds, sleeping 200 µs when no event is waiting; the time stays -1 if
    // nothing is mapped.
    while (t.elapsed() < 20000 && ms < 0) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            QThread::usleep(200);
            continue;
        }
        // The mask clears the bit X sets on events sent by another client, so those events are
        // matched as well.
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
            ms = t.nsecsElapsed() / 1e6;
        free(e);
    }
    // The child keeps running after this returns; the caller kills it once it has taken its own
    // measures.
    xcb_disconnect(c);
    return ms;
}

// CPU time of all the process's threads, to the nanosecond (schedstat).
double cpuSeconds(qint64 pid)
{
    // Sums the first field of each thread's schedstat, which is that thread's time on the CPU in
    // nanoseconds; threads whose file cannot be opened are skipped.
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &t : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(t + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            ns += f.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e9;
}

void programRows(const QTemporaryDir &dir, const QString &db, const char *self)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("start-up, idle CPU and memory: no X server (run under xvfb-run), left out\n");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    QList<double> start, floor, rss, floorRss, own, floorOwn;
    // After the map it waits 800 ms before reading the child's memory, then kills the child.
    const auto startOnce = [&](const QString &program, const QStringList &args, QList<double> &ms,
                               QList<double> &rssMiB, QList<double> &ownMiB) {
        qint64 pid = 0;
        QProcess p;
        ms << mappedAfter(program, args, env, &pid, p);
        QThread::msleep(800);
        rssMiB << rssKiB(pid) / 1024.0;
        ownMiB << smapsKiB(pid, "Anonymous") / 1024.0;
        p.kill();
        p.waitForFinished();
    };
    // The program and its floor start alternately in every run, so both meet the same machine
    // state.
    for (int i = 0; i < g_runs; ++i) {
        startOnce(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {}, start, rss, own);
        startOnce(QString::fromLocal8Bit(self), { QStringLiteral("--floor-window") }, floor, floorRss, floorOwn);
    }
    row("start-up to the main window mapped on screen", median(start), "ms", median(floor), "a bare Qt window mapped",
        45);
    std::printf("   start-up, slowest of the %lld starts: %.1f ms (-1: not mapped within 20 s)\n",
        static_cast<long long>(start.size()), *std::max_element(start.begin(), start.end()));
    row("memory after start (RSS)", median(rss), "MiB", median(floorRss), "a bare Qt window", 30);
    row("   of it the process's own memory (anonymous)", median(own), "MiB", median(floorOwn), "a bare Qt window", 30);
    std::printf("   memory after start, largest of the %lld starts: %.1f MiB; the rest of the RSS is mapped from the\n"
                "   files of the shared libraries\n",
        static_cast<long long>(rss.size()), *std::max_element(rss.begin(), rss.end()));

    // A running period on show: the display ticks every second.
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Time, true);
        // Sets up a running period for user 7 on client 1 and task 1. The start is 0.01 day (14.4
        // minutes) ago, the -C and -P values are stored as written, and Active7 names the start
        // key.
        const QString key = QStringLiteral("Namn7 Efter (7);;Kund 1 (1);;Uppgift 1 (1)");
        const DayTime now = DayCount::fromQDateTime(QDateTime::currentDateTime());
        reg->WriteString(key + QStringLiteral(";;-S"), DayCount::dateTimeText(now - 0.01));
        reg->WriteString(key + QStringLiteral(";;-C"), QStringLiteral("0"));
        reg->WriteString(key + QStringLiteral(";;-P"), DayCount::dateTimeText(0));
        reg->WriteString(QStringLiteral("Active7"), key + QStringLiteral(";;-S"));
    }
    const int seconds = 15;
    // Lets the program settle for 2 s after the map, then measures 15 s. CPU percent is used /
    // seconds × 100, so 0.003 s used gives 0.02 %, which is the goal.
    const auto idle = [&](const QString &program, const QStringList &args) {
        QProcess p;
        qint64 pid = 0;
        mappedAfter(program, args, env, &pid, p);
        QThread::sleep(2);
        const double before = cpuSeconds(pid);
        QThread::sleep(seconds);
        const double used = cpuSeconds(pid) - before;
        p.kill();
        p.waitForFinished();
        return 100.0 * used / seconds;
    };
    const double cpu = idle(QStringLiteral(HORVO_BUILD_DIR "/Horvo"), {});
    const double cpuFloor = idle(QString::fromLocal8Bit(self), { QStringLiteral("--floor-window") });
    row("CPU while idle, running period, main window shown", cpu, "%", cpuFloor, "a bare window with a 1 s clock",
        0.02);
    std::printf("   (CPU time of all threads over %d s, from /proc/<pid>/task/*/schedstat)\n", seconds);
    (void)db;
}

// The floor of the program rows: a bare window with a label that a one
// second timer updates.
int floorWindow(int argc, char **argv)
{
    // Shows a QLabel that a timer sets to hh:mm:ss every second.
    QApplication app(argc, argv);
    QLabel clock;
    clock.resize(300, 40);
    QTimer tick;
    QObject::connect(
        &tick, &QTimer::timeout, [&] { clock.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); });
    tick.start(1000);
    clock.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // programRows starts this binary with --floor-window, and such a run only shows the floor
    // window.
    if (argc > 1 && QByteArray(argv[1]) == "--floor-window")
        return floorWindow(argc, argv);
    const QByteArray display = qgetenv("DISPLAY");
    // The windows measured in this process need no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    // Periods are at least 1000, with a default of 200000; runs are held between 1 and 51.
    const int periods = argc > 1 ? std::max(1000, atoi(argv[1])) : 200000;
    g_runs = argc > 2 ? std::clamp(atoi(argv[2]), 1, 51) : 5;
    const int users = 20;

    // On the disk, not in a RAM folder.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-table-XXXXXX"));
    qputenv("HORVO_REGISTRY", dir.filePath(QStringLiteral("bench.registry")).toUtf8());
    const QString file = dir.filePath(QStringLiteral("TimeData.mdb"));
    // The database file from the build folder is copied and made readable and writable for the
    // owner before filling.
    QFile::copy(QStringLiteral(HORVO_BUILD_DIR "/TimeData.mdb"), file);
    QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TDatabase db(QStringLiteral("bench"));
    db.setDatabaseName(file);
    db.connect();
    // The periods are spread over the users, so 200000 periods give 10000 per user.
    const double fillMs = timeMs([&] { BenchData::fill(db, users, periods / users); });
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, file);
        // Makes user 7 the current user for the real program started later.
        reg->WriteString(Val::UserId, QStringLiteral("7"));
    }
    std::printf("== %d periods (%d users x %d), files on disk in %s; generated in %.1f s; median of %d runs ==\n",
        periods, users, periods / users, qPrintable(dir.path()), fillMs / 1000, g_runs);
    // reportRows must come first, because it sets the floor that reportWindowRows prints.
    reportRows(db, users);
    reportWindowRows(db);
    // Each sync file gets half the periods, so the two files together hold as many rows as the
    // filled table.
    syncRows(dir, periods / 2);
    std::printf("repair of a damaged file: see bench_maintenance (repair and compaction)\n");
    noteRow(dir);
    programRows(dir, file, argv[0]);
    return 0;
}
