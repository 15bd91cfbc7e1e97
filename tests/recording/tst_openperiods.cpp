// SPDX-License-Identifier: GPL-3.0-or-later
// Open periods and the registers: a renamed user, client or task takes its
// running and paused periods along; a deleted user's open periods go with it.
#include "RecordingFixture.h"
#include "registers/RegistersFixture.h"

#include "recording/PausedPeriods.h"
#include "registers/ClientsEditor.h"
#include "registers/TasksEditor.h"
#include "registers/UsersEditor.h"

// Opens a paused and a running period through the main window on the fixture's clock, then edits
// the registers beneath them. One test renames the user, client and task and follows the new
// labels through the stored time keys, the window's refresh, the paused-period lookup and the
// final rows. The other deletes the user and checks that only another user's open keys remain.
class TestOpenPeriods : public QObject {
    Q_OBJECT
private slots:
    void renamesFollowedByOpenPeriods();
    void deletedUserTakesItsOpenPeriods();
};

namespace {
const QString kUser = QStringLiteral("Zore Vedu (3)");
const QString kClient = QStringLiteral("Kontor AB (12)");
const QString kConsult = QStringLiteral("Konsult (5)");
const QString kMeeting = QStringLiteral("Möte (7)");

// A paused period (Konsult) and a running one (Möte) of user 3 at client 12.
void openTwo(RecordingFixture &f, MainLogic &m)
{
    RecordingFixture::choose(m, kUser, kClient, kConsult);
    f.at(9, 0, 0);
    m.btnStartStopClick();
    f.at(9, 20, 0);
    m.btnPauseClick();
    RecordingFixture::choose(m, QString(), kClient, kMeeting);
    // Konsult was paused after 20 minutes (9:00 to 9:20), and Möte starts at 9:30, so later
    // elapsed times count from 9:30.
    f.at(9, 30, 0);
    m.btnStartStopClick();
    // Tag 1 on start/stop and 0 on pause is the state both tests start from: Möte running and not
    // paused.
    QCOMPARE(m.btnStartStop.Tag, 1);
    QCOMPARE(m.btnPause.Tag, 0);
}
} // namespace

void TestOpenPeriods::renamesFollowedByOpenPeriods()
{
    RecordingFixture f;
    auto m = f.startProgram();
    openTwo(f, *m);

    FakeEditorUi ui;
    UsersEditor users(m->dbMain, ui);
    users.eltUserListItemSelectedChange(QStringLiteral("3"));
    users.edName = QStringLiteral("Zora");
    QVERIFY(users.btnSaveClick());
    ClientsEditor clients(m->dbMain, ui);
    clients.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("12"));
    clients.edName = QStringLiteral("Kontor Nya AB");
    for (auto &row : clients.sgPrisLista) // the fixture's "abc" would stop the save
        if (row.label.startsWith(QLatin1String("Ada")))
            row.price = QStringLiteral("700");
    QVERIFY(clients.btnSaveClick());
    TasksEditor tasks(m->dbMain, ui);
    tasks.LoadVisibility();
    tasks.eltArbetsuppgiftslistaItemSelectedChange(QStringLiteral("5"));
    tasks.edName = QStringLiteral("konsult"); // a change of letter case only
    QVERIFY(tasks.btnSaveClick());
    // No editor message may mention open periods; if one does, all the collected messages are
    // printed with the failure.
    QVERIFY2(ui.messages.filter(QStringLiteral("öppna")).isEmpty(), qPrintable(ui.messages.join('\n')));

    const QString user = QStringLiteral("Zora Vedu (3)"), client = QStringLiteral("Kontor Nya AB (12)");
    // Keys join the user, client and task labels with ;; and then add a suffix; the task keeps its
    // number but takes its new lower-case name.
    const QString running = user + ";;" + client + ";;" + kMeeting;
    const QString paused = user + ";;" + client + ";;konsult (5)";
    QStringList names = RecordingFixture::timeNames();
    // Sorting without regard to case lets the expected list be written in one fixed order: four
    // suffixed keys for the paused period, two for the running one, and Active3.
    names.sort(Qt::CaseInsensitive);
    QCOMPARE(names,
        (QStringList { "Active3", paused + ";;-C", paused + ";;-P", paused + ";;-PS", paused + ";;-S", running + ";;-C",
            running + ";;-S" }));
    // Active3 holds the running period's -S key, rebuilt with the new labels.
    QCOMPARE(RecordingFixture::timeValue("Active3"), running + ";;-S");

    // The main window's refresh shows the running period under the new labels,
    // with no stale entries added to its lists.
    f.at(9, 40, 0);
    m->FormShow();
    QCOMPARE(m->cbCurrentUser.text(), user);
    QCOMPARE(m->cbUppdragsgivare.text(), client);
    QCOMPARE(m->btnStartStop.Tag, 1);
    // 10 minutes: the clock reads 9:40 and Möte started at 9:30.
    QCOMPARE(m->lblCurrent, QStringLiteral("00:10:00"));
    QVERIFY(!m->cbUppdragsgivare.items.contains(kClient));
    m->btnStartStopClick();

    const auto list = PausedPeriods::find(RecordingFixture::timeNames(), m->cbCurrentUser.text());
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].client, client);
    // Jumping to the only paused period sets the pause tag to 1 under the renamed labels, and the
    // old task label must not come back into the task list.
    m->JumpTo(list[0].client, list[0].task);
    QCOMPARE(m->btnPause.Tag, 1);
    QVERIFY(!m->cbProjekt.items.contains(kConsult));
    m->btnStartStopClick();
    // Stopping the period that was jumped to leaves no time keys at all.
    QVERIFY(RecordingFixture::timeNames().isEmpty());
    const auto rows = f.rows(3);
    QCOMPARE(rows.size(), 2);
    // The two rows hold Möte's 10 minutes and Konsult's 20, which is 1800 seconds together;
    // summing them keeps the check free of row order.
    QCOMPARE(secondsOf(rows[0].total) + secondsOf(rows[1].total), qint64((10 + 20) * 60));
}

void TestOpenPeriods::deletedUserTakesItsOpenPeriods()
{
    RecordingFixture f;
    auto m = f.startProgram();
    openTwo(f, *m);
    // Ada's paused period stays.
    RecordingFixture::choose(*m, QStringLiteral("Ada Berg (4)"), kClient, kConsult);
    m->btnStartStopClick();
    // Ada starts and pauses Konsult at the same client, so her keys share the client and task
    // labels with user 3's and differ only in the user label.
    m->btnPauseClick();
    const QStringList adas = RecordingFixture::timeNames().filter(QStringLiteral("Ada Berg (4)"));
    QVERIFY(!adas.isEmpty());

    FakeEditorUi ui;
    UsersEditor users(m->dbMain, ui);
    users.eltUserListItemSelectedChange(QStringLiteral("3"));
    // The unsaved name in the edit box must not change which user is deleted or which keys go.
    users.edName = QStringLiteral("Typed but not saved");
    QVERIFY(users.btnDeleteClick());
    QStringList left = RecordingFixture::timeNames();
    // Exactly Ada's keys are left, so every key of user 3 went with the delete, Active3 included.
    QCOMPARE(left, adas);
}

QTEST_GUILESS_MAIN(TestOpenPeriods)
#include "tst_openperiods.moc"
