// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program, built as the program builds them, in both
// languages: by keyboard alone and through a screen reader's eyes.
#include "recording/RecordingFixture.h"

#include "app/AppWindows.h"
#include "platform/Accessibility.h"
#include "platform/Hints.h"
#include "recording/windows/TfrmMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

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

QString nameOf(const QWidget *w)
{
    return w->window()->metaObject()->className() + QStringLiteral("::") + w->objectName() + QLatin1Char('(')
        + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
}

// Parts of a control that are worked through it: the text field of an, the arrows of a spin box.
// editable list, the arrows of a spin box, the corner button of a grid.
bool partOfAnother(const QWidget *w)
{
    return (qobject_cast<const QLineEdit *>(w) && qobject_cast<const QComboBox *>(w->parentWidget()))
        || qobject_cast<const QAbstractSpinBox *>(w->parentWidget())
        || qobject_cast<const QAbstractItemView *>(w->parentWidget());
}

// Tab reaches the chosen one of a group of radio choices; the arrow keys the others.
QList<QWidget *> radioGroupOf(QWidget *w)
{
    auto *radio = qobject_cast<QRadioButton *>(w);
    if (!radio || !radio->autoExclusive())
        return { w };
    QList<QWidget *> out;
    for (QRadioButton *r : w->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        if (r->autoExclusive())
            out << r;
    }
    return out;
}

QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() == window && IsInteractive(w) && !partOfAnother(w))
            out << w;
    }
    return out;
}

bool tabReachable(const QWidget *w)
{
    return w->isVisibleTo(w->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The control the focus widget belongs to (an editable list's text field
// belongs to the list, a cell editor to its grid).
QWidget *ownerIn(const QList<QWidget *> &controls, QWidget *focus)
{
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (controls.contains(w))
            return w;
    }
    return nullptr;
}

QAbstractItemView *gridOf(QWidget *w)
{
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            return v;
    }
    return nullptr;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingFixture> m_fixture;
    std::unique_ptr<AppWindows> m_windows;
    QTranslator m_english;

    // Builds every window in the language of the row and shows it.
    void build()
    {
        QFETCH_GLOBAL(bool, english);
        m_windows.reset();
        m_fixture = std::make_unique<RecordingFixture>();
        QCoreApplication::removeTranslator(&m_english);
        if (english)
            QCoreApplication::installTranslator(&m_english);
        m_windows = std::make_unique<AppWindows>(m_fixture->clock, english ? Language::English : Language::Swedish);
        m_windows->buildAll();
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
        m_windows.reset();
        m_fixture.reset();
    }

    // A screen reader reads a name for every control, hidden ones included
    // (the note button appears with a period).
    void everyControlHasAName()
    {
        QStringList unnamed;
        int checked = 0;
        for (QWidget *window : horvoWindows()) {
            for (QWidget *w : controlsOf(window)) {
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
                ++checked;
                if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << nameOf(w) + QLatin1Char('[') + w->accessibleName() + QLatin1Char(']');
            }
        }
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
            label->text().remove(QLatin1Char(':')));
    }

    // Tab alone goes round every window: it reaches every control that takes
    // the keyboard and never stays inside a list or grid.
    void tabReachesEveryControl()
    {
        QStringList problems;
        for (QWidget *window : horvoWindows()) {
            const QList<QWidget *> controls = controlsOf(window);
            QList<QWidget *> expected;
            for (QWidget *w : controls) {
                if (tabReachable(w))
                    expected << w;
            }
            if (expected.isEmpty())
                continue;
            window->activateWindow();
            QApplication::setActiveWindow(window);
            expected.first()->setFocus(Qt::TabFocusReason);
            QSet<QWidget *> reached;
            for (int i = 0; i < expected.size() * 2 + 2; ++i) {
                QWidget *focus = QApplication::focusWidget();
                if (!focus || focus->window() != window) {
                    problems << QStringLiteral("%1: focus lost").arg(window->metaObject()->className());
                    break;
                }
                if (QWidget *owner = ownerIn(controls, focus))
                    reached.insert(owner);
                QAbstractItemView *grid = gridOf(focus);
                QTest::keyClick(focus, Qt::Key_Tab);
                QWidget *next = QApplication::focusWidget();
                if (grid && next && gridOf(next) == grid && expected.size() > 1)
                    problems << nameOf(grid) + QStringLiteral(": Tab stays in the grid");
            }
            for (QWidget *w : expected) {
                bool groupReached = false;
                for (QWidget *member : radioGroupOf(w))
                    groupReached = groupReached || reached.contains(member);
                if (!groupReached)
                    problems << nameOf(w) + QStringLiteral(": not reached by Tab");
            }
        }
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
        auto check = [&clashes](const QString &where, const QStringList &texts) {
            QHash<QString, QString> seen;
            for (const QString &t : texts) {
                const QString key = QKeySequence::mnemonic(t).toString();
                if (key.isEmpty())
                    continue;
                if (seen.contains(key))
                    clashes << QStringLiteral("%1: %2 in \"%3\" and \"%4\"").arg(where, key, seen.value(key), t);
                seen.insert(key, t);
            }
        };
        for (QWidget *window : horvoWindows()) {
            QStringList texts;
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (w->window() != window || !w->isVisibleTo(window))
                    continue;
                if (auto *b = qobject_cast<QAbstractButton *>(w))
                    texts << b->text();
                else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
                    texts << l->text();
                else if (auto *g = qobject_cast<QGroupBox *>(w))
                    texts << g->title();
            }
            check(QString::fromLatin1(window->metaObject()->className()), texts);
            for (QMenu *menu : window->findChildren<QMenu *>()) {
                QStringList entries;
                for (QAction *a : menu->actions()) {
                    if (a->isVisible())
                        entries << a->text();
                }
                check(QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('/') + menu->objectName(),
                    entries);
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
