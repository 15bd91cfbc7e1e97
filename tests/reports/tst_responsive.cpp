// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps painting during long jobs: a timer of the window's event
// loop runs throughout a rebuild of a long pre-list and a synchronisation's
// reading and matching, with no gap over 100 ms between its ticks.
#include "RecordingDialogs.h"
#include "ReportsFixture.h"

#include "maintenance/SyncLogic.h"
#include "maintenance/SyncPreview.h"
#include "reports/PreListModel.h"
#include "reports/windows/TfrmKorrigera.h"
#include "reports/windows/TfrmReports.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QSqlQuery>
#include <QtTest>
#include <functional>

namespace {

constexpr qint64 kMaxGapMs = 100;

// Runs f while a 10 ms timer ticks; the longest time between two ticks, and
// how many ticks there were.
qint64 longestGap(const std::function<void()> &f, int *ticks)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, gap = 0;
    *ticks = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        gap = std::max(gap, now - last);
        last = now;
        ++*ticks;
    });
    probe.start();
    f();
    return std::max(gap, clock.elapsed() - last);
}

// count periods for user in one transaction, one statement prepared once.
void addPeriods(TDatabase &db, int user, int count, int first = 0)
{
    db.beginTransaction();
    QSqlQuery q(db.handle());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO \"%1\" (DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, "
                                     "TotalTid, Anteckning, Kostnad, PauseTid) VALUES (?, 12, 5, ?, 0, ?, ?, 100, 0)")
                          .arg(user)));
    for (int i = first; i < first + count; ++i) {
        const double in = 40000.05 + i * 0.1; // never exactly at midnight
        q.addBindValue(in);
        q.addBindValue(in + 0.04);
        q.addBindValue(0.04);
        q.addBindValue(QStringLiteral("anteckning %1").arg(i));
        QVERIFY(q.exec());
    }
    db.commit();
}

struct QuietUi : RecordingDialogs<SyncUi> {
    int previewLines = 0;
    QuietUi() { answer = false; }
    bool preview(const QString &, const SyncPreview &a, const QString &, const SyncPreview &b) override
    {
        previewLines = a.lineCount() + b.lineCount();
        return false;
    }
};

} // namespace

class TestResponsive : public QObject {
    Q_OBJECT

private slots:
    void preListRebuild();
    void syncReading();
};

void TestResponsive::preListRebuild()
{
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    ReportsFixture f;
    for (const int user : { 3, 4, 5 })
        addPeriods(f.db, user, 40000);
    TfrmKorrigera korr(f.db, [](int) { return 1; });
    TfrmReports rep(
        f.db, [] { return true; }, korr);
    rep.FormShow();
    rep.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rep));
    // The first rows show while the rest is still being read; the totals
    // wait for the whole list.
    int shownEarly = 0;
    QString totalWhileReading = QStringLiteral("not seen");
    auto *total = rep.findChild<QLabel *>(QStringLiteral("lblTotTime"));
    QObject::connect(rep.preList(), &QAbstractItemModel::modelReset, &rep, [&] {
        if (rep.rebuilding() && rep.preList()->rowCount() > 0) {
            shownEarly = rep.preList()->rowCount();
            QTimer::singleShot(0, &rep, [&] { totalWhileReading = total->text(); });
        }
    });
    int ticks = 0;
    const qint64 gap = longestGap(
        [&] {
            rep.findChild<QDateEdit *>(QStringLiteral("dtpFrom"))->setDate(QDate(1990, 1, 1));
            QVERIFY(rep.rebuilding());
            rep.waitForRebuild();
        },
        &ticks);
    QCOMPARE(rep.preList()->rowCount(), 120000);
    QVERIFY2(shownEarly > 0 && shownEarly < 120000, "the list showed nothing before the whole list was read");
    QCOMPARE(totalWhileReading, QString());
    QCOMPARE(total->text(),
        ReportSelection::totalTimeText(
            120000 * 57, rep.findChild<QCheckBox *>(QStringLiteral("cbTimeStyle"))->isChecked()));
    QVERIFY2(ticks > 1, "the rebuild ran without the event loop");
    QVERIFY2(gap <= kMaxGapMs, qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(gap)));

    // A newer change overtakes a rebuild still running: the list shows the
    // newest criteria.
    rep.findChild<QDateEdit *>(QStringLiteral("dtpTo"))->setDate(DayCount::toDate(40000 + 1000));
    rep.RebuildPreList();
    rep.findChild<QDateEdit *>(QStringLiteral("dtpTo"))->setDate(DayCount::toDate(40000 + 100));
    rep.waitForRebuild();
    QCOMPARE(rep.preList()->rowCount(), 3 * 1010);
}

void TestResponsive::syncReading()
{
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    ReportsFixture main;
    ReportsFixture other;
    addPeriods(main.db, 3, 60000);
    addPeriods(other.db, 3, 60000, 15000);
    SyncLogic logic(main.db);
    logic.cbUsers = { QStringLiteral("(Alla)"), QStringLiteral("Zore Vedu (3)") };
    logic.cbUsersIndex = 1;
    logic.edsyncpath = other.db.databaseName();
    logic.cbPreview = true;
    QuietUi ui;
    int ticks = 0;
    const qint64 gap = longestGap([&] { logic.btnSyncClick(ui); }, &ticks);
    // 15,000 missing on each side, eight lines each.
    QCOMPARE(ui.previewLines, 2 * 15000 * 8);
    QVERIFY(!ui.progressTexts.isEmpty());
    QVERIFY(ui.progressTexts.last().isEmpty());
    QVERIFY2(ticks > 1, "the reading ran without the event loop");
    QVERIFY2(gap <= kMaxGapMs, qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(gap)));
}

QTEST_MAIN(TestResponsive)
#include "tst_responsive.moc"
