// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Keeps a companion window against the main window: while the companion is
// shown, every move or resize of the main window docks it again at once,
// from the main window's own events, so nothing runs while nothing moves.
class DockFollower : public QObject {
public:
    DockFollower(QWidget *companion, QWidget *main, std::function<void()> dock)
        : QObject(companion)
        , m_companion(companion)
        , m_main(main)
        , m_dock(std::move(dock))
    {
        if (m_main)
            m_main->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_main && m_companion->isVisible()
            && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show))
            m_dock();
        return false;
    }

private:
    QWidget *m_companion;
    QPointer<QWidget> m_main;
    std::function<void()> m_dock;
};
