// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, built as the program builds them, in both
// languages: by keyboard alone and through a screen reader's eyes.
#include "recording/RecordingFixture.h"

#include "AccessChecks.h"

#include "app/AppWindows.h"
#include "data/Database.h"
#include "platform/Accessibility.h"
#include "platform/Hints.h"
#include "recording/windows/TfrmMain.h"
#include "registers/windows/TfrmImportData.h"
#include "reports/windows/TfrmSetFontAndColor.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <iterator>
#include <memory>

namespace {

using namespace AccessChecks;

// The program's own windows (Qt's colour, file and message dialogs are not).
QList<QWidget *> horvoWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("Tfrm")))
            out << w;
    }
    return out;
}

// Fields without a label a user sees, each for want of room; each is named
// on its own (its hint stays the description). The main window's narrow
// strip holds the two lists right under the user's name; the default lists
// of its settings panel sit under the check box that turns them on, as the
// away settings' fields end the sentence of their check boxes; the note
// window is nothing but its text.
struct Unlabelled {
    const char *window;
    const char *field;
};
constexpr Unlabelled kUnlabelled[] = {
    { "TfrmMain", "cbUppdragsgivare" },
    { "TfrmMain", "cbProjekt" },
    { "TfrmMain", "cbDefaultCom" },
    { "TfrmMain", "cbDefaultProject" },
    { "TfrmAwaySettings", "edIdleMinutes" },
    { "TfrmAwaySettings", "edForgottenHours" },
    { "TfrmMemo", "mem" },
};

bool exempt(const QWidget *field)
{
    for (const Unlabelled &u : kUnlabelled) {
        if (field->objectName() == QLatin1String(u.field)
            && QLatin1String(field->window()->metaObject()->className()) == QLatin1String(u.window))
            return true;
    }
    return false;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingFixture> m_fixture;
    std::unique_ptr<AppWindows> m_windows;
    // Windows their owners build when first opened.
    TDatabase m_importDb { QStringLiteral("accessImport") };
    std::unique_ptr<TfrmImportData> m_importData;
    std::unique_ptr<TfrmSetFontAndColor> m_fonts;
    QTranslator m_english;

    // Builds every window in the language of the row and shows it.
    void build()
    {
        QFETCH_GLOBAL(bool, english);
        m_importData.reset();
        m_fonts.reset();
        m_windows.reset();
        m_fixture = std::make_unique<RecordingFixture>();
        QCoreApplication::removeTranslator(&m_english);
        if (english)
            QCoreApplication::installTranslator(&m_english);
        m_windows = std::make_unique<AppWindows>(m_fixture->clock, english ? Language::English : Language::Swedish);
        m_windows->buildAll();
        m_importData = std::make_unique<TfrmImportData>(m_importDb);
        m_fonts = std::make_unique<TfrmSetFontAndColor>();
        for (QWidget *w : horvoWindows())
            w->show();
        // The settings panel's controls take part too.
        TfrmMain &main = m_windows->main();
        if (main.width() < main.wideWidth())
            main.btnMoreClick();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        InstallHints(*qApp);
        InstallAccessibility(*qApp);
        QVERIFY(m_english.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
    }
    void initTestCase_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Swedish") << false;
        QTest::newRow("English") << true;
    }
    void init() { build(); }
    void cleanup()
    {
        m_importData.reset();
        m_fonts.reset();
        m_windows.reset();
        m_fixture.reset();
    }

    // A screen reader reads a name for every control, hidden ones included
    // (the note button appears with a period).
    void everyControlHasAName()
    {
        QStringList unnamed;
        int checked = 0;
        for (QWidget *window : horvoWindows())
            unnamed << unnamedControls(window, &checked);
        QVERIFY2(checked > 100, qPrintable(QString::number(checked)));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }

    // The icon-only buttons are named by their hints, and a name follows a
    // hint that changes (start becomes stop).
    void iconButtonsNamedByHint()
    {
        TfrmMain &main = m_windows->main();
        for (const char *name : { "btnStartStop", "btnPause", "btnmemo", "btnExit", "btnMinimize" }) {
            auto *b = main.findChild<QWidget *>(QLatin1String(name));
            QVERIFY(b);
            QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name), b->toolTip());
        }
        auto *start = main.findChild<QWidget *>(QStringLiteral("btnStartStop"));
        start->setToolTip(QStringLiteral("changed"));
        QCOMPARE(QAccessible::queryAccessibleInterface(start)->text(QAccessible::Name), QStringLiteral("changed"));
        // A field is labelled by its label: a list through the label relation
        // (on Linux a list's name is its current entry), a text field also by
        // name, even when a frame stands between them.
        auto *user = main.findChild<QWidget *>(QStringLiteral("cbCurrentUser"));
        auto *lblUser = main.findChild<QLabel *>(QStringLiteral("lblUser"));
        bool labelled = false;
        for (const auto &rel : QAccessible::queryAccessibleInterface(user)->relations(QAccessible::Label))
            labelled = labelled || rel.first->object() == lblUser;
        QVERIFY(labelled);
        QWidget *edNr = nullptr;
        QLabel *label = nullptr;
        for (QWidget *window : horvoWindows()) {
            if (QString::fromLatin1(window->metaObject()->className()) == QLatin1String("TfrmEditEmployee")) {
                edNr = window->findChild<QWidget *>(QStringLiteral("edNr"));
                label = window->findChild<QLabel *>(QStringLiteral("Label1"));
            }
        }
        QVERIFY(edNr && label);
        QVERIFY(edNr->parentWidget() != label->parentWidget());
        QCOMPARE(QAccessible::queryAccessibleInterface(edNr)->text(QAccessible::Name),
            label->text().remove(QLatin1Char(':')).remove(QLatin1Char('&')));
    }

    // Tab alone goes round every window: it reaches every control that takes
    // the keyboard and never stays inside a list or grid.
    void tabReachesEveryControl()
    {
        QStringList problems;
        for (QWidget *window : horvoWindows())
            problems << tabProblems(window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String(", "))));
    }

    // The clients editor's price grid edits a cell as soon as it is current;
    // Tab, Shift+Tab and Ctrl+Tab still leave it, and the typed price stays.
    void keysLeaveTheEditedPriceGrid_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void keysLeaveTheEditedPriceGrid()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTableWidget *grid = nullptr;
        for (QWidget *window : horvoWindows()) {
            if (!grid)
                grid = window->findChild<QTableWidget *>(QStringLiteral("sgPrisLista"));
        }
        QVERIFY(grid);
        QWidget *window = grid->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        grid->setRowCount(2);
        for (int r = 0; r < 2; ++r) {
            grid->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Zore Vedu (%1)").arg(r + 3)));
            grid->setItem(r, 1, new QTableWidgetItem(QStringLiteral("100")));
        }
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        grid->edit(grid->model()->index(0, 1));
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && grid->isAncestorOf(editor));
        QTest::keyClicks(editor, QStringLiteral("5"));
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QVERIFY2(now != grid && !grid->isAncestorOf(now), qPrintable(nameOf(now)));
        QCOMPARE(now->window(), window);
        QVERIFY2(grid->item(0, 1)->text().contains(QLatin1Char('5')), qPrintable(grid->item(0, 1)->text()));
    }

    // An Alt key names one control per window and one entry per menu.
    void mnemonicsAreDistinct()
    {
        QStringList clashes;
        for (QWidget *window : horvoWindows())
            clashes << mnemonicClashes(window);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1String("; "))));
    }

    // Every field a user sees is named by a label a user sees too (the
    // label's Alt key leads to it); the few without room for one are named
    // on their own, not by their hint.
    void everyFieldLabelled()
    {
        QStringList problems;
        int exempted = 0;
        for (QWidget *window : horvoWindows()) {
            for (QWidget *field : fieldsWithoutLabel(window)) {
                if (!exempt(field)) {
                    problems << nameOf(field) + QStringLiteral(": no label");
                    continue;
                }
                ++exempted;
                // A name of its own stays when the hint changes.
                const QString name = field->accessibleName();
                const QString hint = field->toolTip();
                field->setToolTip(QStringLiteral("changed hint"));
                if (name.isEmpty() || field->accessibleName() != name)
                    problems << nameOf(field) + QStringLiteral(": named by its hint [") + name + QLatin1Char(']');
                field->setToolTip(hint);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String(", "))));
        QCOMPARE(exempted, int(std::size(kUnlabelled)));
    }

    // A field label's Alt key takes the keyboard to its field from anywhere
    // in the window.
    void altKeyLeadsToTheField()
    {
        QStringList problems;
        int pressed = 0;
        const QList<QWidget *> windows = horvoWindows();
        for (QWidget *w : windows)
            w->hide();
        for (QWidget *window : windows) {
            const QList<QWidget *> controls = controlsOf(window);
            // Alone on the screen, so that the system makes it active.
            window->show();
            window->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(window), window->metaObject()->className());
            for (QLabel *label : window->findChildren<QLabel *>()) {
                QWidget *field = label->buddy();
                const QKeySequence key = QKeySequence::mnemonic(label->text());
                if (!field || key.isEmpty() || label->window() != window || !label->isVisibleTo(window)
                    || !tabReachable(field))
                    continue;
                QWidget *elsewhere = nullptr;
                for (QWidget *w : controls) {
                    if (!elsewhere && w != field && !field->isAncestorOf(w) && tabReachable(w))
                        elsewhere = w;
                }
                if (!elsewhere)
                    continue;
                elsewhere->setFocus(Qt::TabFocusReason);
                QTest::keySequence(QApplication::focusWidget(), key);
                ++pressed;
                QWidget *now = QApplication::focusWidget();
                if (ownerIn(controls, now) != field)
                    problems << nameOf(label) + QLatin1Char(' ') + key.toString() + QStringLiteral(" reached ")
                            + (now ? nameOf(now) : QStringLiteral("nothing"));
            }
            window->hide();
        }
        QVERIFY2(pressed > 40, qPrintable(QString::number(pressed)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    }

    // Every button, check box, choice, field label and menu entry carries an
    // Alt key.
    void everyControlHasAnAltKey()
    {
        QStringList missing;
        for (QWidget *window : horvoWindows())
            missing << withoutMnemonic(window);
        for (const QString &m : missing)
            qWarning("%s", qPrintable(m)); // all of them: the failure message is cut short
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
