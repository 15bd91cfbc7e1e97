// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's wizard and the uninstaller's window by keyboard alone and
// through a screen reader's eyes: every page named, labelled, walked by Tab,
// one control per Alt key; an installation and a removal without the mouse.
#include "AccessChecks.h"
#include "InstallFixture.h"
#include "installer/TfrmMain.h"
#include "uninstaller/TfrmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTranslator>

using namespace AccessChecks;

namespace {

// Every window state a user meets.
enum class State {
    // Each value is a state reach() drives the wizard to, except the two uninstall states, which
    // everyPage builds with the uninstaller's window.
    Welcome,
    Agreement,
    // The agreement page with its box checked.
    Accepted,
    Choices,
    // The choices page with rbConnect chosen instead of a first install.
    ChoicesConnect,
    Ready,
    // Next on the ready page with HorvoUninstall removed from the source; reach() expects the
    // wizard to stay on the Copying page.
    Failed,
    Done,
    // Done reached while the settings already name a database elsewhere.
    DoneWithNotes,
    UninstallQuestion,
    UninstallDone,
};

template <class T> T *get(QWidget &w, const char *name)
{
    // Looks a control up by object name and type; qFatal stops the whole test program when it is
    // missing, since every later step would use the pointer.
    T *c = w.findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

void press(QWidget &w, const char *name)
{
    // click() emits the button's signals directly, with no need for focus or a mouse.
    get<QPushButton>(w, name)->click();
}

// The findings of every check on the window as it stands.
QStringList findings(QWidget &w)
{
    QStringList out;
    // Collects the results of all five AccessChecks, so one failure message reports every problem
    // on the page at once.
    out << unnamedControls(&w) << unlabelledFields(&w) << tabProblems(&w) << mnemonicClashes(&w) << withoutMnemonic(&w);
    return out;
}

bool activate(QWidget &w)
{
    // Shows the window, makes it the active one and waits for the platform to confirm;
    // QApplication::focusWidget() and the Alt keys both work through the active window.
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

} // namespace

// Needed so State can be a QTest data column and be read by QFETCH.
Q_DECLARE_METATYPE(State)

class TestSetupAccess : public QObject {
    Q_OBJECT

    QTranslator m_english;

    // Takes the wizard to `state` by its buttons.
    static void reach(Installer::TfrmMain &w, InstallFixture &f, State state)
    {
        auto *nb = get<QStackedWidget>(w, "nbMain");
        // Each step returns once the wanted state is reached, so a later state is reached by
        // walking through every earlier one in order.
        if (state == State::Welcome)
            return;
        press(w, "btnNext");
        if (state == State::Agreement)
            return;
        get<QCheckBox>(w, "cbAccept")->click();
        if (state == State::Accepted)
            return;
        press(w, "btnNext");
        // The fixture's folders are typed in before ChoicesConnect too, so that state shows the
        // fixture's paths.
        get<QLineEdit>(w, "edInstallFolder")->setText(f.installFolder());
        get<QLineEdit>(w, "eddbPath")->setText(f.databaseFolder());
        if (state == State::Choices)
            return;
        if (state == State::ChoicesConnect) {
            get<QRadioButton>(w, "rbConnect")->click();
            return;
        }
        press(w, "btnNext");
        // A failing QCOMPARE in this helper only returns from reach(); everyPage checks
        // QTest::currentTestFailed() afterwards.
        QCOMPARE(nb->currentIndex(), int(Installer::TfrmMain::Ready));
        if (state == State::Ready)
            return;
        press(w, "btnNext");
        // The last Next installs: Failed is expected to stay on Copying, while Done and
        // DoneWithNotes land on the Done page.
        QCOMPARE(
            nb->currentIndex(), int(state == State::Failed ? Installer::TfrmMain::Copying : Installer::TfrmMain::Done));
    }

private slots:
    void initTestCase()
    {
        InstallAccessibility(*qApp);
        // The translator is loaded once from the build folder; a missing file fails the whole run.
        QVERIFY(m_english.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
    }
    // The programs speak English; the module Horvo's checks speak through
    // may be there or not.
    void initTestCase_data()
    {
        // Global data: every test function runs once without the translator and once with it.
        QTest::addColumn<bool>("english");
        QTest::newRow("without module") << false;
        QTest::newRow("English module") << true;
    }
    void init()
    {
        QFETCH_GLOBAL(bool, english);
        // Removing first means the previous row's translator never stays installed into a row that
        // runs without it.
        QCoreApplication::removeTranslator(&m_english);
        if (english)
            QCoreApplication::installTranslator(&m_english);
    }

    void everyPage_data()
    {
        QTest::addColumn<State>("state");
        QTest::newRow("welcome") << State::Welcome;
        QTest::newRow("agreement") << State::Agreement;
        QTest::newRow("agreement accepted") << State::Accepted;
        QTest::newRow("choices") << State::Choices;
        QTest::newRow("choices, connect") << State::ChoicesConnect;
        QTest::newRow("ready") << State::Ready;
        QTest::newRow("installation failed") << State::Failed;
        QTest::newRow("done") << State::Done;
        QTest::newRow("done with notes") << State::DoneWithNotes;
        QTest::newRow("uninstall question") << State::UninstallQuestion;
        QTest::newRow("uninstall done") << State::UninstallDone;
    }
    void everyPage()
    {
        QFETCH(State, state);
        InstallFixture f;
        QStringList messages;
        auto note = [&messages](const QString &, const QString &text) { messages << text; };
        // The uninstaller needs an installation record, so the install steps run first without the
        // wizard.
        if (state == State::UninstallQuestion || state == State::UninstallDone) {
            QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
            Uninstaller::TfrmMain w;
            w.onMessage = note;
            QVERIFY(activate(w));
            if (state == State::UninstallDone) {
                // Button1 removes Horvo and one message is expected; focus must then land on
                // Button2, the one control left to use.
                press(w, "Button1");
                QCOMPARE(messages.size(), 1);
                QCOMPARE(QApplication::focusWidget(), get<QPushButton>(w, "Button2"));
            }
            const QStringList found = findings(w);
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
            return;
        }
        // Without HorvoUninstall in the source, the installation fails.
        if (state == State::Failed)
            QVERIFY(QFile::remove(f.source + QStringLiteral("/HorvoUninstall")));
        if (state == State::DoneWithNotes) {
            // An earlier installation's database stays in use.
            auto reg = NewRegistry();
            // Opening with true creates the key; a dbPath elsewhere gives the Done page something
            // to note.
            QVERIFY(reg->OpenKey(Keys::Settings, true));
            reg->WriteString(Val::dbPath, f.path(QStringLiteral("elsewhere/TimeData.mdb")));
        }
        Installer::TfrmMain w;
        w.onMessage = note;
        w.setSourceFolder(f.source);
        QVERIFY(activate(w));
        reach(w, f, state);
        // reach() could not get to the state, so the page checks would only repeat that failure.
        if (QTest::currentTestFailed())
            return;
        if (state == State::Failed) {
            // With nothing else left to use, the focus is on the reason.
            QCOMPARE(QApplication::focusWidget(), get<QWidget>(w, "lblInstallError"));
        }
        const QStringList found = findings(w);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("; "))));
    }

    // The whole installation without the mouse: Alt keys, typing and Enter.
    void installByKeyboard()
    {
        InstallFixture f;
        Installer::TfrmMain w;
        QStringList messages;
        w.onMessage = [&messages](const QString &, const QString &text) { messages << text; };
        w.setSourceFolder(f.source);
        QVERIFY(activate(w));
        auto *nb = get<QStackedWidget>(w, "nbMain");
        // Sends Alt+key to the focused widget, or to the window when nothing has focus.
        auto alt = [&w](Qt::Key key) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &w, key, Qt::AltModifier);
        };
        auto enter = [&w] {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &w, Qt::Key_Return);
        };
        // Ctrl+A selects the field's text first, so typing replaces the default instead of
        // appending to it.
        auto type = [](const QString &text) {
            QWidget *field = QApplication::focusWidget();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, text);
        };

        // Each page hands the keyboard to its first control, or to Next.
        QCOMPARE(QApplication::focusWidget(), get<QWidget>(w, "btnNext"));
        // Alt+N is Next's key; QTRY_COMPARE processes events and retries until its timeout, in
        // case the page changes only after the key is handled.
        alt(Qt::Key_N);
        QTRY_COMPARE(nb->currentIndex(), int(Installer::TfrmMain::Agreement));
        QCOMPARE(QApplication::focusWidget(), get<QWidget>(w, "memAgreement"));
        alt(Qt::Key_A);
        QTRY_VERIFY(get<QCheckBox>(w, "cbAccept")->isChecked());
        // With the box checked, Enter alone moves on to the choices page.
        enter();
        QCOMPARE(nb->currentIndex(), int(Installer::TfrmMain::Choices));
        QCOMPARE(QApplication::focusWidget(), get<QWidget>(w, "edInstallFolder"));
        // Focus is already in the folder field; the check shows Alt+W lands on that same field.
        alt(Qt::Key_W);
        QCOMPARE(QApplication::focusWidget(), get<QLineEdit>(w, "edInstallFolder"));
        type(f.installFolder());
        alt(Qt::Key_D);
        QCOMPARE(QApplication::focusWidget(), get<QLineEdit>(w, "eddbPath"));
        type(f.databaseFolder());
        // Enter runs the choice checks; an empty message list means they all passed.
        enter();
        QCOMPARE(messages, QStringList());
        QCOMPARE(nb->currentIndex(), int(Installer::TfrmMain::Ready));
        QCOMPARE(QApplication::focusWidget(), get<QWidget>(w, "btnNext"));
        // Back and on again by Alt keys.
        alt(Qt::Key_B);
        QTRY_COMPARE(nb->currentIndex(), int(Installer::TfrmMain::Choices));
        alt(Qt::Key_N);
        QTRY_COMPARE(nb->currentIndex(), int(Installer::TfrmMain::Ready));
        // Enter on Ready installs and shows the Done page.
        enter();
        QCOMPARE(nb->currentIndex(), int(Installer::TfrmMain::Done));
        QVERIFY(w.lastResult().ok);
        QVERIFY(QFile::exists(f.installFolder() + QStringLiteral("Horvo")));
        bool asked = false;
        // Records any question and answers yes; Enter on Done must close the window without
        // asking.
        w.onAsk = [&asked](const QString &, const QString &) { return asked = true; };
        enter();
        QVERIFY(!asked);
        QVERIFY(!w.isVisible());
    }

    // The uninstaller: Enter alone answers "No"; Alt+Y removes, Enter closes.
    void uninstallByKeyboard()
    {
        InstallFixture f;
        QVERIFY(InstallSteps::run(f.plan(), f.source).ok);
        QStringList messages;
        auto note = [&messages](const QString &, const QString &text) { messages << text; };
        {
            Uninstaller::TfrmMain w;
            w.onMessage = note;
            QVERIFY(activate(w));
            // Enter on the freshly shown window answers No: the window closes and nothing is
            // removed.
            QTest::keyClick(&w, Qt::Key_Return);
            QVERIFY(!w.isVisible());
            QVERIFY(QFile::exists(f.installFolder() + QStringLiteral("Horvo")));
        }
        Uninstaller::TfrmMain w;
        w.onMessage = note;
        QVERIFY(activate(w));
        // Alt+Y removes Horvo; the single message confirms the removal.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Y, Qt::AltModifier);
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY(!QFileInfo::exists(f.installFolder()));
        // The window stays open after the removal, and Enter from the focused control then closes
        // it.
        QVERIFY(w.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TestSetupAccess)
#include "tst_setupaccess.moc"
