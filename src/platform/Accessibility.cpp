// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace {
// Set on a control whose accessible name was taken from its hint.
const char kNameFromHint[] = "horvoNameFromHint";

QString plain(QString text)
{
    // "&Användare:" is read as "Användare".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

QString ownText(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    return QString();
}

void nameControl(QWidget *w, const QHash<const QWidget *, QString> &labelOf)
{
    const QString hint = w->toolTip();
    if (w->accessibleDescription().isEmpty() && !hint.isEmpty())
        w->setAccessibleDescription(hint);
    const bool fromHint = w->property(kNameFromHint).toBool();
    if (!w->accessibleName().isEmpty() && !fromHint)
        return;
    QString name = plain(labelOf.value(w));
    if (name.isEmpty() && plain(ownText(w)).isEmpty())
        name = hint;
    if (name.isEmpty() && !fromHint)
        return;
    w->setAccessibleName(name);
    w->setProperty(kNameFromHint, name == hint && !name.isEmpty());
}

// The controls of a grid or list end where the view ends: its open cell
// editor and the view itself.
QAbstractItemView *viewOf(QWidget *w)
{
    for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (auto *v = qobject_cast<QAbstractItemView *>(p))
            return v;
    }
    return nullptr;
}

bool takesTab(const QWidget *w)
{
    return w->isVisibleTo(w->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// Moves the focus to the next (or previous) control of the chain outside
// `from`, as Tab does between plain controls. A cell editor losing the focus
// hands its text to the grid.
bool leave(QWidget *from, bool forward)
{
    QWidget *w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return false;
        if (w->window() != from->window() || from->isAncestorOf(w))
            continue;
        if (takesTab(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

class AccessFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (w->isWindow())
                NameControls(w);
            return false;
        case QEvent::ToolTipChange:
            // A window not yet shown names its controls when it shows, so a
            // name its own setup gives after the hint is kept.
            if (w->property(kNameFromHint).toBool() || (w->accessibleName().isEmpty() && w->window()->isVisible()))
                nameControl(w, {});
            if (!w->toolTip().isEmpty())
                w->setAccessibleDescription(w->toolTip());
            return false;
        case QEvent::KeyPress:
            return keyPress(w, static_cast<QKeyEvent *>(event));
        default:
            return false;
        }
    }

private:
    static bool keyPress(QWidget *w, QKeyEvent *e)
    {
        if (e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab)
            return false;
        const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (mods & Qt::AltModifier)
            return false;
        const bool forward = e->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        if (QAbstractItemView *view = viewOf(w))
            return leave(view, forward);
        if (mods & Qt::ControlModifier)
            return leave(w, forward);
        return false;
    }
};
} // namespace

bool IsInteractive(const QWidget *w)
{
    // Scroll bars and headers are worked through the list they belong to.
    if (qobject_cast<const QLabel *>(w) || qobject_cast<const QScrollBar *>(w) || qobject_cast<const QHeaderView *>(w))
        return false;
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w))
        return true;
    return false;
}

void NameControls(QWidget *window)
{
    if (!window)
        return;
    QHash<const QWidget *, QString> labelOf;
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (l->buddy())
            labelOf.insert(l->buddy(), l->text());
    }
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The line edit inside an editable list and the parts of a scroll
        // area belong to their owner.
        if (!IsInteractive(w) || w->window() != window)
            continue;
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        if (qobject_cast<QAbstractButton *>(w)
            && (qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                || qobject_cast<QAbstractItemView *>(w->parentWidget())))
            continue;
        nameControl(w, labelOf);
        // Multi-line fields give Tab to the focus chain; a tab inside a note
        // would also break the columns of the report's text file.
        if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            t->setTabChangesFocus(true);
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            t->setTabChangesFocus(true);
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            v->setTabKeyNavigation(false);
    }
}

void InstallAccessibility(QApplication &app)
{
    app.installEventFilter(new AccessFilter(&app));
}
