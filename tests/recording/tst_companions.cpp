// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingFixture.h"

#include "common/StringTable.h"
#include "common/windows/Tfrmhelp.h"
#include "recording/windows/TfrmMemo.h"
#include "recording/windows/TfrmShortcuts.h"
#include "recording/windows/TfrmShowPaused.h"
#include "recording/windows/TfrmStatus.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {
// The tests select and compare list entries by this full text, the name and the number in
// parentheses together, so any change here must match what the lists show.
const QString kUser = QStringLiteral("Zore Vedu (3)");
const QString kKontor = QStringLiteral("Kontor AB (12)");
const QString kBygg = QStringLiteral("Bygg HB (13)");
const QString kKonsult = QStringLiteral("Konsult (5)");
const QString kMote = QStringLiteral("Möte (7)");
const QString kRitning = QStringLiteral("Ritning (6)");

// A stand-in for the main window the companions dock to.
struct MainStandIn : QWidget {
    // Frameless, so its geometry and its frame geometry are the same, and the expected docking
    // rectangles below follow directly from 300, 200, 387 and 186.
    MainStandIn()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(300, 200, 387, 186);
        // Shown at construction, so each test has a visible window to dock against without another
        // call.
        show();
    }
};

// Zore has two paused periods of Kontor AB (Konsult 09:00-09:30, Möte
// 09:40-10:00) and shows Bygg HB / Ritning, idle, at 10:30.
void pauseTwo(RecordingFixture &f, MainLogic &m)
{
    RecordingFixture::choose(m, kUser, kKontor, kKonsult);
    // Each f.at sets the fixture's clock before the press that follows. The first block therefore
    // runs 30 minutes and the second 20, which pausedJump expects as 00:30:00 and 00:20:00.
    f.at(9, 0, 0);
    m.btnStartStopClick();
    f.at(9, 30, 0);
    m.btnPauseClick();
    RecordingFixture::choose(m, QString(), kKontor, kMote);
    f.at(9, 40, 0);
    m.btnStartStopClick();
    f.at(10, 0, 0);
    m.btnPauseClick();
    RecordingFixture::choose(m, QString(), kBygg, kRitning);
    // The clock is left at 10:30 with the third selection chosen but not started, so neither
    // paused block is running when a test opens the paused list.
    f.at(10, 30, 0);
}

QStringList memLines(TfrmShowPaused &w)
{
    // Splits the list's plain text at each newline. The newline that ends each block produces the
    // empty entry that follows every block in the expected lists.
    return w.findChild<QPlainTextEdit *>(QStringLiteral("memPaused"))->toPlainText().split(QLatin1Char('\n'));
}
} // namespace

class TestCompanions : public QObject {
    Q_OBJECT
private slots:
    void pausedListShowsUsersBlocks();
    void pausedJump_data();
    void pausedJump();
    void pausedJumpRefusedWhileRunning();
    void pausedHelp();
    void noteEditsOnlyFromUser();
    void statusWidthAndPlace();
    void shortcutsDockAndButtons_data();
    void shortcutsDockAndButtons();
};

void TestCompanions::pausedListShowsUsersBlocks()
{
    RecordingFixture f;
    auto m = f.startProgram();
    pauseTwo(f, *m);
    // Another user's pause is not listed.
    RecordingFixture::choose(*m, QStringLiteral("Ada Berg (4)"), kKontor, kKonsult);
    // Starting and at once pausing gives the other user a paused block of the same client and
    // task, which the list must leave out.
    m->btnStartStopClick();
    m->btnPauseClick();
    // Switching back to kUser makes the list show only that user's blocks.
    RecordingFixture::choose(*m, kUser, kBygg, kRitning);

    MainStandIn main;
    TfrmShowPaused w(*m, &main);
    // The caption is joined to the current user's entry by one space, as the lblUser check shows.
    w.setUserCaption(QStringLiteral("Användare:"));
    w.toggleShown();
    QVERIFY(w.isVisible());
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblUser"))->text(), QStringLiteral("Användare: Zore Vedu (3)"));
    const QStringList lines = memLines(w);
    // Each block takes four lines: a numbered heading, the client and the task indented by four
    // spaces, and a blank line. Two blocks give the eight lines that pausedJumpRefusedWhileRunning
    // counts.
    QCOMPARE(lines,
        (QStringList { QStringLiteral("Pausad period 1"), QStringLiteral("    Uppdragsgivare: Kontor AB (12)"),
            QStringLiteral("    Arbetsuppgift: Konsult (5)"), QString(), QStringLiteral("Pausad period 2"),
            QStringLiteral("    Uppdragsgivare: Kontor AB (12)"), QStringLiteral("    Arbetsuppgift: Möte (7)"),
            QString() }));

    // Docked to the right edge, as high as the main window, and wide enough.
    QCOMPARE(w.geometry(), QRect(687, 200, w.width(), 186));
    // Every line's advance in the label font, plus 45 pixels of margin, must fit the window's
    // width. The docked x of 687 checked above is the main window's x of 300 plus its width of
    // 387.
    const QFontMetrics fm(QApplication::font("QLabel"));
    for (const QString &line : lines)
        QVERIFY2(fm.horizontalAdvance(line) + 45 <= w.width(), qPrintable(line));
    // After the main window moves to (100, 50), the docked window must follow to 100 + 387 = 487.
    // QTRY_COMPARE waits because the window follows the move through events.
    main.move(100, 50);
    QTRY_COMPARE(w.pos(), QPoint(487, 50));

    // A stop rebuilds to the one remaining block; with none left, 65090.
    RecordingFixture::choose(*m, QString(), kKontor, kKonsult);
    // Starting kKontor / kKonsult again takes that paused block out. The kMote block that remains
    // is numbered as period 1, with its task on the third line.
    m->btnStartStopClick();
    // RefreshPaused rebuilds the text from the paused blocks as they stand now, before each check.
    w.RefreshPaused();
    QCOMPARE(memLines(w).first(), QStringLiteral("Pausad period 1"));
    QCOMPARE(memLines(w).at(2), QStringLiteral("    Arbetsuppgift: Möte (7)"));
    RecordingFixture::choose(*m, QString(), kKontor, kMote);
    // Resuming the last block leaves no paused period, and the whole text becomes a single line.
    m->btnStartStopClick();
    w.RefreshPaused();
    QCOMPARE(memLines(w), QStringList { QStringLiteral("Det finns inga pausade perioder.") });

    // A second toggleShown hides the window that the first one showed.
    w.toggleShown();
    QVERIFY(!w.isVisible());
}

void TestCompanions::pausedJump_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("client"); // empty: the selection stays
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("worked");
    // Ctrl+1 and Ctrl+2 pick the first and second blocks, with their worked times of 09:00-09:30
    // and 09:40-10:00. Ctrl+3 finds no third block, and Alt or an added Shift is not the jump key,
    // so those rows expect no change.
    QTest::newRow("ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << kKontor << kKonsult
                            << QStringLiteral("00:30:00");
    QTest::newRow("ctrl+2") << int(Qt::Key_2) << int(Qt::ControlModifier) << kKontor << kMote
                            << QStringLiteral("00:20:00");
    QTest::newRow("ctrl+3, no third block")
        << int(Qt::Key_3) << int(Qt::ControlModifier) << QString() << QString() << QString();
    QTest::newRow("alt+1") << int(Qt::Key_1) << int(Qt::AltModifier) << QString() << QString() << QString();
    QTest::newRow("ctrl+shift+1") << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::ShiftModifier) << QString()
                                  << QString() << QString();
}

void TestCompanions::pausedJump()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, client);
    QFETCH(QString, task);
    QFETCH(QString, worked);
    RecordingFixture f;
    auto m = f.startProgram();
    pauseTwo(f, *m);
    MainStandIn main;
    TfrmShowPaused w(*m, &main);
    w.toggleShown();
    // Counts MainLogic::changed, so the refused rows can also prove that nothing in the logic was
    // touched.
    QSignalSpy changed(m.get(), &MainLogic::changed);

    // The key goes to the list editor itself, where a Ctrl+digit is expected to jump to that
    // block.
    QTest::keyClick(
        w.findChild<QPlainTextEdit *>(QStringLiteral("memPaused")), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Refused rows: the third selection stays, btnPause.Tag stays 0 and changed never fires.
    if (client.isEmpty()) {
        QCOMPARE(m->cbUppdragsgivare.text(), kBygg);
        QCOMPARE(m->cbProjekt.text(), kRitning);
        QCOMPARE(m->btnPause.Tag, 0);
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(m->cbUppdragsgivare.text(), client);
    QCOMPARE(m->cbProjekt.text(), task);
    // A jump selects the block but leaves it paused: btnPause.Tag becomes 1, the caption is the
    // paused status text, and lblCurrent shows the time recorded for that block.
    QCOMPARE(m->btnPause.Tag, 1);
    QCOMPARE(m->Caption, Str(TextId::StatusPaused));
    QCOMPARE(m->lblCurrent, worked);
    QVERIFY(changed.count() > 0);
}

void TestCompanions::pausedJumpRefusedWhileRunning()
{
    RecordingFixture f;
    auto m = f.startProgram();
    pauseTwo(f, *m);
    // The third selection now runs, so btnStartStop.Tag is 1 and the client list is disabled.
    m->btnStartStopClick(); // Bygg HB / Ritning runs
    QCOMPARE(m->btnStartStop.Tag, 1);
    QVERIFY(!m->cbUppdragsgivare.enabled);
    MainStandIn main;
    TfrmShowPaused w(*m, &main);
    w.toggleShown();
    // Both paused blocks are still listed, eight lines in all, while another entry runs.
    QCOMPARE(memLines(w).size(), 8);
    // The key goes to the window here. It must change neither the selection nor the running state.
    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(m->cbUppdragsgivare.text(), kBygg);
    QCOMPARE(m->cbProjekt.text(), kRitning);
    QCOMPARE(m->btnStartStop.Tag, 1);
    // The running entry's stored value must still name the third selection, joined by ";;" and
    // with the same "-S" ending as before.
    QCOMPARE(RecordingFixture::timeValue(QStringLiteral("Active3")),
        kUser + QStringLiteral(";;") + kBygg + QStringLiteral(";;") + kRitning + QStringLiteral(";;-S"));
}

void TestCompanions::pausedHelp()
{
    RecordingFixture f;
    auto m = f.startProgram();
    MainStandIn main;
    Tfrmhelp help;
    TfrmShowPaused w(*m, &main);
    w.setHelpWindow(&help);
    w.toggleShown();
    QString shown;
    // A zero timer fires only once an event loop runs. The checks after click() rely on the help
    // window running its own loop while it is shown, so the lambda reads the text and closes the
    // window before click() returns.
    QTimer::singleShot(0, &help, [&] {
        shown = help.findChild<QTextEdit *>(QStringLiteral("reHelp"))->toPlainText();
        help.close();
    });
    w.findChild<QPushButton *>(QStringLiteral("btnHelp"))->click();
    // The help text begins with its caption, a line break and an empty line, and only then the
    // body.
    QVERIFY(shown.startsWith(Str(TextId::PausedHelpCaption) + QLatin1Char('\n') + QLatin1Char('\n')));
    QVERIFY(shown.contains(QStringLiteral("För att se pausade perioder för andra användare")));
    QVERIFY(shown.endsWith(QStringLiteral("om du har något projekt aktivt.")));
}

void TestCompanions::noteEditsOnlyFromUser()
{
    RecordingFixture f;
    auto m = f.startProgram();
    RecordingFixture::choose(*m, kUser, kKontor, kKonsult);
    m->btnStartStopClick();
    // The name under which the running entry's note is stored: user, client and task joined by
    // ";;", with the "-A" ending.
    const QString noteName
        = kUser + QStringLiteral(";;") + kKontor + QStringLiteral(";;") + kKonsult + QStringLiteral(";;-A");

    MainStandIn main;
    TfrmMemo memo;
    // The note is written only through this connection, so each noteEdited emission is one write,
    // and the spy counts those writes.
    QObject::connect(&memo, &TfrmMemo::noteEdited, m.get(), &MainLogic::NoteChanged);
    QSignalSpy edited(&memo, &TfrmMemo::noteEdited);
    // placeBelow aligns the memo's frame with the main window's left edge, directly under it: y
    // 386 is 200 + 186.
    memo.placeBelow(&main);
    memo.show();
    QCOMPARE(memo.frameGeometry().topLeft(), QPoint(300, 386));
    // The frame is known once the window is on show.
    memo.placeBelow(&main);
    QCOMPARE(memo.frameGeometry().topLeft(), QPoint(300, 386));
    // The frame is exactly as wide as the main window, 387 pixels.
    QCOMPARE(memo.frameGeometry().width(), 387);
    auto *mem = memo.findChild<QPlainTextEdit *>(QStringLiteral("mem"));

    // A note set by the program fills the editor without emitting noteEdited, so nothing is stored
    // under noteName.
    memo.setNote(QStringLiteral("Från registret"));
    QCOMPARE(edited.count(), 0);
    QCOMPARE(RecordingFixture::timeValue(noteName), QStringLiteral("<missing>"));

    mem->clear();
    edited.clear();
    QSignalSpy typed(&memo, &TfrmMemo::noteTyped);
    // Typing is written once the user pauses, not at every key.
    QTest::keyClicks(mem, QStringLiteral("Hej"));
    QCOMPARE(typed.count(), 3);
    QCOMPARE(typed.last().at(0).toString(), QStringLiteral("Hej"));
    QCOMPARE(edited.count(), 0);
    QVERIFY(memo.notePending());
    // QTRY_COMPARE polls until the delayed write has stored the text. After that, exactly one
    // noteEdited has fired and nothing is pending.
    QTRY_COMPARE(RecordingFixture::timeValue(noteName), QStringLiteral("Hej"));
    QCOMPARE(edited.count(), 1);
    QVERIFY(!memo.notePending());
    // A stop, pause or user change writes at once what waits.
    QTest::keyClick(mem, Qt::Key_Backspace);
    QCOMPARE(RecordingFixture::timeValue(noteName), QStringLiteral("Hej"));
    // flushNote writes the pending text at once, without waiting out the delay.
    memo.flushNote();
    QCOMPARE(RecordingFixture::timeValue(noteName), QStringLiteral("He"));
    QGuiApplication::clipboard()->setText(QStringLiteral(" då"));
    // The paste is one more change, and "He då" now waits unwritten.
    QTest::keyClick(mem, Qt::Key_V, Qt::ControlModifier);
    // The refresh of an unchanged note keeps what was typed and not yet written.
    memo.setNote(typed.last().at(0).toString());
    QVERIFY(memo.notePending());
    QCOMPARE(memo.note(), QStringLiteral("He då"));
    memo.flushNote();
    QCOMPARE(RecordingFixture::timeValue(noteName), QStringLiteral("He då"));

    // The program's own changes write nothing.
    edited.clear();
    // Neither clearing nor replacing the note from the program emits noteEdited, so the stored
    // value keeps the user's last write.
    memo.setNote(QString());
    memo.setNote(QStringLiteral("Annat"));
    QCOMPARE(edited.count(), 0);
    QCOMPARE(RecordingFixture::timeValue(noteName), QStringLiteral("He då"));

    memo.setNote(QStringLiteral("He då"));
    // Esc hides the memo without a write; the setNote just before has already set the text back to
    // the stored value.
    QTest::keyClick(mem, Qt::Key_Escape);
    QVERIFY(!memo.isVisible());
    QCOMPARE(memo.note(), QStringLiteral("He då"));
    QCOMPARE(edited.count(), 0);
    QCOMPARE(RecordingFixture::timeValue(noteName), QStringLiteral("He då"));
}

void TestCompanions::statusWidthAndPlace()
{
    RecordingFixture f;
    {
        TfrmStatus status;
        auto *lbl = status.findChild<QLabel *>(QStringLiteral("lblstatus"));
        status.setStatusText(QStringLiteral("Ada arbetar med X   (00:00:01)"));
        const int narrow = status.width();
        // For both texts the window is 20 pixels wider than its label. The longer text widens the
        // label until its whole size hint fits, and the label stays inside the window.
        QCOMPARE(narrow, lbl->width() + 20);
        status.setStatusText(
            QStringLiteral("Zore Vedu (3) arbetar med Ritningsgranskning med lång text (6)   (01:02:03)"));
        QVERIFY(status.width() > narrow);
        QCOMPARE(status.width(), lbl->width() + 20);
        QVERIFY(lbl->sizeHint().width() <= lbl->width());
        QVERIFY(lbl->geometry().right() < status.width());
        // The height does not change with the text: it stays at 22 pixels.
        QCOMPARE(status.height(), 22);

        // Closing a window that was never shown keeps no place.
        status.close();
        // Closing a window that was never shown leaves PosStatX unwritten.
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, false);
        QVERIFY(!reg->ValueExists(Val::PosStatX));

        // Shown, moved to (123, 45) and then closed, the window must store that place. The label's
        // visibility is switched off and on again on the way.
        status.show();
        status.move(123, 45);
        status.setLabelVisible(false);
        QVERIFY(!status.labelVisible());
        status.setLabelVisible(true);
        QVERIFY(status.labelVisible());
        status.close();
    }
    // The stored place outlives the window: PosStatX is 123 and PosStatY is 45.
    auto reg = NewRegistry();
    reg->OpenKey(Keys::Settings, false);
    QCOMPARE(reg->ReadInteger(Val::PosStatX), std::optional<int>(123));
    QCOMPARE(reg->ReadInteger(Val::PosStatY), std::optional<int>(45));

    TfrmStatus again;
    // A new window takes the stored place only when shown, not at construction, and it carries the
    // stay-on-top flag.
    QVERIFY(again.pos() != QPoint(123, 45));
    again.show();
    QCOMPARE(again.pos(), QPoint(123, 45));
    QVERIFY(again.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

namespace {
using BarSignal = void (TfrmShortcuts::*)();
// Kept in the same order as the button names in shortcutsDockAndButtons_data, so a row's index
// selects the spy for that button's own signal.
const BarSignal kBarSignals[] = { &TfrmShortcuts::closeClicked, &TfrmShortcuts::reportClicked,
    &TfrmShortcuts::dbClicked, &TfrmShortcuts::statusClicked, &TfrmShortcuts::correctClicked,
    &TfrmShortcuts::showPausedClicked, &TfrmShortcuts::syncClicked };
} // namespace

void TestCompanions::shortcutsDockAndButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("signal"); // index into kBarSignals
    const char *buttons[] = { "btnExit", "btnReport", "btndb", "btnStatus", "btnCorrect", "btnshowpaused", "btnSync" };
    // Seven buttons and seven signals; this count must match both arrays.
    for (int i = 0; i < 7; ++i)
        QTest::newRow(buttons[i]) << QString::fromLatin1(buttons[i]) << i;
}

void TestCompanions::shortcutsDockAndButtons()
{
    QFETCH(QString, button);
    QFETCH(int, signal);
    MainStandIn main;
    TfrmShortcuts bar(&main);
    bar.show();
    // Docked on the main window's left side: x is 300 - 31, so the 32-pixel bar's last column
    // (QRect::right, 300) lies on the main window's first column. Its height is the main window's
    // 186.
    QCOMPARE(bar.geometry(), QRect(269, 200, 32, 186));
    main.setGeometry(50, 60, 200, 186);
    // After the main window moves to (50, 60), the bar's x becomes 50 - 31 = 19. QTRY waits
    // because the bar follows through events.
    QTRY_COMPARE(bar.geometry(), QRect(19, 60, 32, 186));
    main.resize(200, 230); // a resize alone moves nothing, and is followed too
    QTRY_COMPARE(bar.geometry(), QRect(19, 60, 32, 230));

    // Each button lies inside the bar, has its hint, and fires only its own signal.
    auto *b = bar.findChild<QToolButton *>(button);
    QVERIFY(b);
    QVERIFY(bar.rect().contains(b->geometry()));
    QVERIFY(!b->toolTip().isEmpty());
    // One spy for each bar signal, in kBarSignals order. They are held by unique_ptr because a
    // QSignalSpy is a QObject and cannot be copied into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (BarSignal s : kBarSignals)
        spies.push_back(std::make_unique<QSignalSpy>(&bar, s));
    QTest::mouseClick(b, Qt::LeftButton);
    // Only the spy at the row's index may count one emission; every other spy must stay at zero.
    for (int i = 0; i < int(spies.size()); ++i)
        QCOMPARE(spies[i]->count(), i == signal ? 1 : 0);
}

QTEST_MAIN(TestCompanions)
#include "tst_companions.moc"
