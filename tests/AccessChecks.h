// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard and screen-reader checks of a window as it stands (its current
// page): every control named, every field labelled, Tab reaching every
// control and never staying in a grid, one control per Alt key. Each check
// answers its findings as readable lines, empty when there are none.
#include "platform/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTextEdit>

namespace AccessChecks {

inline QString nameOf(const QWidget *w)
{
    return w->window()->metaObject()->className() + QStringLiteral("::") + w->objectName() + QLatin1Char('(')
        + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')');
}

// Parts of a control that are worked through it: the text field of an
// editable list, the arrows of a spin box, the corner button of a grid.
inline bool partOfAnother(const QWidget *w)
{
    return (qobject_cast<const QLineEdit *>(w) && qobject_cast<const QComboBox *>(w->parentWidget()))
        || qobject_cast<const QAbstractSpinBox *>(w->parentWidget())
        || qobject_cast<const QAbstractItemView *>(w->parentWidget());
}

// Tab reaches the chosen one of a group of radio choices; the arrow keys the others.
inline QList<QWidget *> radioGroupOf(QWidget *w)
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

// Every control of the window, hidden ones included.
inline QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() == window && IsInteractive(w) && !partOfAnother(w))
            out << w;
    }
    return out;
}

inline bool tabReachable(const QWidget *w)
{
    return w->isVisibleTo(w->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The control the focus widget belongs to (an editable list's text field
// belongs to the list, a cell editor to its grid).
inline QWidget *ownerIn(const QList<QWidget *> &controls, QWidget *focus)
{
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (controls.contains(w))
            return w;
    }
    return nullptr;
}

inline QAbstractItemView *gridOf(QWidget *w)
{
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            return v;
    }
    return nullptr;
}

// Controls a screen reader would announce without a name. `checked` counts
// the controls looked at.
inline QStringList unnamedControls(QWidget *window, int *checked = nullptr)
{
    QStringList out;
    for (QWidget *w : controlsOf(window)) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (checked)
            ++*checked;
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            out << nameOf(w) + QLatin1Char('[') + w->accessibleName() + QLatin1Char(']');
    }
    return out;
}

inline bool isField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// Fields (text fields, drop-down lists, spin boxes, date and time fields,
// multi-line texts, lists, trees and grids) shown on the window that no
// label names: a screen reader reads such a field without saying what it is
// for, and no Alt key leads to it.
inline QList<QWidget *> fieldsWithoutLabel(QWidget *window)
{
    QSet<const QWidget *> labelled;
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (l->buddy() && l->isVisibleTo(window) && !l->text().trimmed().isEmpty())
            labelled.insert(l->buddy());
    }
    QList<QWidget *> out;
    for (QWidget *w : controlsOf(window)) {
        if (isField(w) && w->isVisibleTo(window) && !labelled.contains(w))
            out << w;
    }
    return out;
}

inline QStringList unlabelledFields(QWidget *window)
{
    QStringList out;
    for (QWidget *w : fieldsWithoutLabel(window))
        out << nameOf(w) + QStringLiteral(": no label");
    return out;
}

// Tab alone goes round the window from its first control: it reaches every
// control that takes the keyboard and never stays inside a list or grid.
inline QStringList tabProblems(QWidget *window)
{
    QStringList problems;
    const QList<QWidget *> controls = controlsOf(window);
    QList<QWidget *> expected;
    for (QWidget *w : controls) {
        if (tabReachable(w))
            expected << w;
    }
    if (expected.isEmpty())
        return problems;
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
    return problems;
}

// One control per Alt key among the visible ones, one entry per key in each menu.
inline QStringList mnemonicClashes(QWidget *window)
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
    const QString where = QString::fromLatin1(window->metaObject()->className());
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
    check(where, texts);
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        QStringList entries;
        for (QAction *a : menu->actions()) {
            if (a->isVisible())
                entries << a->text();
        }
        check(where + QLatin1Char('/') + menu->objectName(), entries);
    }
    return clashes;
}

// Controls, field labels and menu entries a user can reach by an Alt key
// only when they carry one: the visible ones that do not.
inline QStringList withoutMnemonic(QWidget *window)
{
    QStringList out;
    auto check = [&out](const QString &where, const QString &text) {
        if (!text.trimmed().isEmpty() && QKeySequence::mnemonic(text).isEmpty())
            out << where + QStringLiteral(" \"") + text + QLatin1Char('"');
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(nameOf(w), b->text());
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
            check(nameOf(w), l->text());
    }
    const QString where = QString::fromLatin1(window->metaObject()->className());
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        for (QAction *a : menu->actions()) {
            if (a->isVisible() && !a->isSeparator())
                check(where + QLatin1Char('/') + menu->objectName(), a->text());
        }
    }
    return out;
}

} // namespace AccessChecks
