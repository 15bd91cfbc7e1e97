// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

// Runs a function once, when the event loop is free after a window's first
// painting, so that what the window does not need to appear waits until it is
// on the screen. A window that is not painted soon (never exposed) does not
// hold it back longer than latestMs.
class AfterFirstPaint : public QObject {
public:
    static void run(QWidget *window, std::function<void()> f, int latestMs = 1000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstPaint(QWidget *window, std::function<void()> f, int latestMs);
    void fire();

    QWidget *m_window;
    std::function<void()> m_f;
    QTimer m_latest;
    bool m_painted = false;
};
