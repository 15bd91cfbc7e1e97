// SPDX-License-Identifier: GPL-3.0-or-later
// A newcomer's way to a first period: the guiding line of the main window,
// the message at a refused start, and the main window at a larger font.
#include "TempStore.h"
#include "WidgetTest.h"

#include "common/StringTable.h"
#include "data/Database.h"
#include "recording/FirstStart.h"
#include "recording/windows/TfrmMain.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTranslator>

namespace {

// An empty database file whose path is written as dbPath in the settings, together with a clock
// fixed at one moment, so the window under test reads this file and a known time.
struct EmptyStart : TempStore {
    FakeClock clock { QDateTime(QDate(2026, 3, 10), QTime(10, 0, 30)) };
    EmptyStart()
    {
        auto reg = NewRegistry();
        reg->OpenKey(Keys::Settings, true);
        reg->WriteString(Val::dbPath, dbFile);
    }
    // Fills the registers up to (not including) the given step.
    void fillBefore(FirstStart::Step step)
    {
        TDatabase db(QStringLiteral("filler"));
        open(db);
        // Rows are added in the order users, clients, tasks, and the function returns at the
        // requested step. For example, fillBefore(Tasks) inserts a user and a client but no task,
        // while Step::None inserts all three.
        if (step == FirstStart::Step::Users)
            return;
        db.execDirect(QStringLiteral(
            "INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (3, 'Zore', 'Vedu', 'Zore Vedu', '')"));
        if (step == FirstStart::Step::Clients)
            return;
        db.execDirect(
            QStringLiteral("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Kontor AB', 0)"));
        if (step == FirstStart::Step::Tasks)
            return;
        db.execDirect(
            QStringLiteral("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult', 500, -666)"));
    }
};

// Keeps each message as messageText renders it instead of showing it, so tests can read the final
// wording.
class MainUnderTest : public TfrmMain {
public:
    using TfrmMain::TfrmMain;
    QStringList messages;
    void message(const QString &text) override { messages << messageText(text); }
};

} // namespace

// Lets FirstStart::Step serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(FirstStart::Step)

class TestFirstStart : public QObject {
    Q_OBJECT

private slots:
    // Runs each test with the Swedish locale as the default, so locale-dependent texts do not
    // depend on the machine.
    void init() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }

    void nextStep_data()
    {
        QTest::addColumn<FirstStart::Step>("filledBefore");
        QTest::newRow("empty database: users") << FirstStart::Step::Users;
        QTest::newRow("users only: clients") << FirstStart::Step::Clients;
        QTest::newRow("no tasks: tasks") << FirstStart::Step::Tasks;
        QTest::newRow("all filled: none") << FirstStart::Step::None;
    }
    // The registers are read from the database; the line and the editor it
    // opens follow the first empty one, and the window's clocks come back
    // when all are filled.
    void nextStep()
    {
        QFETCH(FirstStart::Step, filledBefore);
        EmptyStart f;
        f.fillBefore(filledBefore);
        TDatabase db(QStringLiteral("reader"));
        f.open(db);
        // The register state read back from the database must lead to the same step the fixture
        // stopped before.
        QCOMPARE(FirstStart::next(FirstStart::read(db)), filledBefore);

        MainUnderTest w(f.clock);
        QList<TfrmMain::MenuWindow> opened;
        for (auto which : { TfrmMain::MenuWindow::Users, TfrmMain::MenuWindow::Clients, TfrmMain::MenuWindow::Tasks })
            w.setMenuWindow(which, [&opened, which] { opened << which; });
        w.show();
        QCOMPARE(w.guideStep(), filledBefore);
        // While a register is empty, the guide button replaces pnlTime. With all registers filled,
        // the time panel shows and nothing more is checked.
        const bool guided = filledBefore != FirstStart::Step::None;
        QCOMPARE(w.btnGuide->isVisible(), guided);
        QCOMPARE(control<QWidget>(w, "pnlTime")->isVisible(), !guided);
        if (!guided)
            return;
        QCOMPARE(w.btnGuide->text(), FirstStart::guideLine(filledBefore));
        QVERIFY(!w.btnGuide->toolTip().isEmpty());
        // Each step maps to the editor of its own register: Users to the users editor, Clients to
        // clients, Tasks to tasks.
        const TfrmMain::MenuWindow editor = filledBefore == FirstStart::Step::Users ? TfrmMain::MenuWindow::Users
            : filledBefore == FirstStart::Step::Clients                             ? TfrmMain::MenuWindow::Clients
                                                                                    : TfrmMain::MenuWindow::Tasks;
        QTest::mouseClick(w.btnGuide, Qt::LeftButton);
        QCOMPARE(opened, QList<TfrmMain::MenuWindow> { editor });
        // The same by keyboard: its Alt key.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Focus sits on another button, so Alt+B reaches the guide button through its mnemonic
        // rather than as a key on the button itself.
        control<QWidget>(w, "btnMore")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        // A mnemonic clicks the button the animated way, a moment later.
        QTRY_COMPARE(opened, (QList<TfrmMain::MenuWindow> { editor, editor }));
        // An editor's refresh after the register is filled moves the line on.
        f.fillBefore(FirstStart::Step::None);
        w.refreshAfterEdit();
        QCOMPARE(w.guideStep(), FirstStart::Step::None);
        QVERIFY(!w.btnGuide->isVisible());
    }

    void missingAtStart_data()
    {
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("client");
        QTest::addColumn<bool>("task");
        QTest::addColumn<bool>("registersFilled");
        QTest::addColumn<QStringList>("mentions");
        // Each row lists phrases the message must contain. An empty list means the text must be
        // empty, because all three parts are chosen.
        QTest::newRow("nothing, empty registers")
            << false << false << false << false
            << QStringList { "inga användare", "inga uppdragsgivare", "inga arbetsuppgifter", "Inställningar" };
        QTest::newRow("nothing chosen") << false << false << false << true
                                        << QStringList { "Ingen användare", "Ingen uppdragsgivare",
                                               "Ingen arbetsuppgift" };
        QTest::newRow("only the task missing")
            << true << true << false << true << QStringList { "Ingen arbetsuppgift är vald", "Alt+2" };
        QTest::newRow("only the client missing")
            << true << false << true << true << QStringList { "Ingen uppdragsgivare är vald", "Alt+1" };
        QTest::newRow("all chosen") << true << true << true << true << QStringList {};
    }
    void missingAtStart()
    {
        QFETCH(bool, user);
        QFETCH(bool, client);
        QFETCH(bool, task);
        QFETCH(bool, registersFilled);
        QFETCH(QStringList, mentions);
        FirstStart::Registers r;
        // All three register flags take the row's one value, so a row tests either all registers
        // empty or all filled.
        r.users = r.clients = r.tasks = registersFilled;
        const QString text = FirstStart::missingAtStart(user, client, task, r);
        for (const QString &m : mentions)
            QVERIFY2(text.contains(m), qPrintable(text));
        QCOMPARE(text.isEmpty(), mentions.isEmpty());
        // One line per missing part.
        QCOMPARE(text.isEmpty() ? 0 : text.count(QLatin1Char('\n')) + 1, int(!user) + int(!client) + int(!task));
        // A line about the user may appear only when no user is chosen.
        QVERIFY(!text.contains(QLatin1String("Ingen användare")) || !user);
    }

    // Start on an empty database: the message keeps its text and says where
    // the missing parts are made.
    void startOnEmptyDatabase()
    {
        EmptyStart f;
        MainUnderTest w(f.clock);
        w.show();
        // On an empty database the start is refused, and exactly one message is recorded.
        control<QAbstractButton>(w, "btnStartStop")->click();
        QCOMPARE(w.messages.size(), 1);
        const QString shown = w.messages.first();
        // The message keeps the StartNotSet text unchanged at its start and then adds the missing
        // registers and the settings path where they are made.
        QVERIFY2(shown.startsWith(Str(TextId::StartNotSet)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("inga användare")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Inställningar → Användare")), qPrintable(shown));
        // Other messages are shown as they are.
        QCOMPARE(w.messageText(Str(TextId::NoConnection)), Str(TextId::NoConnection));
    }

    // A 13 pt desktop font: the hand-made main window grows with it, keeps
    // the relation of its narrow and wide forms, and no text is cut or runs
    // into another control.
    void largerFont_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("english");
        QTest::newRow("9 pt Swedish") << 9.0 << false;
        QTest::newRow("9 pt English") << 9.0 << true;
        QTest::newRow("13 pt Swedish") << 13.0 << false;
        QTest::newRow("13 pt English") << 13.0 << true;
        QTest::newRow("18 pt Swedish") << 18.0 << false;
    }
    void largerFont()
    {
        QFETCH(double, points);
        QFETCH(bool, english);
        // The previous application font is kept and restored at the end, since
        // QApplication::setFont affects every later test in this program.
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        QTranslator tr;
        if (english) {
            // Loads the English module from the build directory; a missing file fails the row
            // before any window is made.
            QVERIFY(tr.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
            QCoreApplication::installTranslator(&tr);
        }
        EmptyStart f;
        // Every register is filled, so the window shows its normal controls and the time panel
        // rather than the guide line.
        f.fillBefore(FirstStart::Step::None);
        {
            MainUnderTest w(f.clock);
            w.show();
            // Opens the wide form, so every check below sees the wider layout.
            w.btnMoreClick();
            QCOMPARE(w.width(), w.wideWidth());
            // The scale is never below 1, and from 13 points it must pass 1.2.
            QVERIFY(w.fontScale() >= 1.0);
            if (points >= 13)
                QVERIFY2(w.fontScale() > 1.2, qPrintable(QString::number(w.fontScale())));
            // Narrow and wide keep the design's relation.
            QVERIFY(qAbs(double(w.wideWidth()) / w.narrowWidth() - 387.0 / 200.0) < 0.02);
            // The design widths of 387 and 200 give a ratio of 1.935, and the scaled widths must
            // stay within 0.02 of it.
            QStringList problems;
            QList<QWidget *> shown;
            for (QWidget *c : w.findChildren<QWidget *>()) {
                // Only visible, direct children of the window count; top-level windows and nested
                // widgets are left out of the bounds and overlap checks.
                if (c->isWindow() || !c->isVisible() || c->parentWidget() != &w)
                    continue;
                shown << c;
                if (!w.rect().contains(c->geometry()))
                    problems << c->objectName() + QStringLiteral(" outside the window");
            }
            // Siblings never overlap (the frame buttons sit in the free corner).
            for (int i = 0; i < shown.size(); ++i) {
                // Each pair of siblings is compared once, since j starts after i.
                for (int j = i + 1; j < shown.size(); ++j) {
                    if (shown[i]->geometry().intersects(shown[j]->geometry()))
                        problems << shown[i]->objectName() + QStringLiteral(" overlaps ") + shown[j]->objectName();
                }
            }
            // Texts fit their controls.
            for (QWidget *c : w.findChildren<QWidget *>()) {
                if (!c->isVisible())
                    continue;
                const QFontMetrics fm(c->font());
                QString text;
                // The room for text starts at the control's whole width, and labels keep all of
                // it.
                int room = c->width();
                if (auto *l = qobject_cast<QLabel *>(c))
                    text = l->text();
                else if (auto *b = qobject_cast<QCheckBox *>(c)) {
                    text = b->text();
                    // For a check box, the size hint minus the text's advance is the indicator and
                    // its spacing. For example, a hint of 90 with a text of 70 leaves 20, so a
                    // 120-wide box has 100 pixels for its text.
                    room = c->width()
                        - (b->sizeHint().width() - fm.horizontalAdvance(QString(text).remove(QLatin1Char('&'))));
                } else if (auto *b = qobject_cast<QPushButton *>(c)) {
                    text = b->text();
                    // A push button loses its margin and frame width on each side, hence the
                    // factor of two.
                    room = c->width()
                        - 2
                            * (c->style()->pixelMetric(QStyle::PM_ButtonMargin)
                                + c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
                } else if (qobject_cast<QComboBox *>(c)) {
                    // Combo boxes are checked only for height, because their text depends on the
                    // entry chosen.
                    if (c->height() < fm.height())
                        problems << c->objectName() + QStringLiteral(" lower than its font");
                    continue;
                } else {
                    continue;
                }
                // An '&' marks a mnemonic and is not drawn, so it is removed before the text is
                // measured.
                text.remove(QLatin1Char('&'));
                if (fm.horizontalAdvance(text) > room)
                    problems << QStringLiteral("%1 cuts \"%2\" (%3 > %4)")
                                    .arg(c->objectName(), text)
                                    .arg(fm.horizontalAdvance(text))
                                    .arg(room);
                if (c->height() < fm.height())
                    problems << c->objectName() + QStringLiteral(" lower than its font");
            }
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
            // The picture's name is built from the size and language; QString::arg of 13.0 gives
            // "13", as in main_13pt_en.
            saveShot(w,
                QStringLiteral("main_%1pt_%2").arg(points).arg(english ? QStringLiteral("en") : QStringLiteral("sv")));
        }
        // The window was destroyed at the end of the inner block, so the translator and font can
        // now be restored without affecting it.
        QCoreApplication::removeTranslator(&tr);
        QApplication::setFont(before);
    }
};

QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
