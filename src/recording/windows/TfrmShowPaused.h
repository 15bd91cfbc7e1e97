// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "recording/PausedPeriods.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmShowPaused;
}
class MainLogic;
class Tfrmhelp;

// The paused-periods window: the current user's paused periods in numbered
// blocks, docked to the main window's right edge. Ctrl+1 ... Ctrl+9 select the
// client and task of a block in the main window, which shows that period.
class TfrmShowPaused : public QWidget {
    Q_OBJECT
public:
    TfrmShowPaused(MainLogic &logic, QWidget *mainWindow, QWidget *parent = nullptr);
    ~TfrmShowPaused() override;

    // The caption of the main window's lblUser, its Alt key leading to the list.
    void setUserCaption(const QString &caption);
    // The shared help window; without one the window makes its own.
    void setHelpWindow(Tfrmhelp *help) { m_help = help; }

    // Rebuilds the list from the Time key for the main window's user.
    void RefreshPaused();
    // Left edge at the main window's right edge, top at its top.
    void dock();
    // The shortcuts bar's button: closes the window when it is visible,
    // otherwise gives it the main window's height, docks it, rebuilds the
    // list and shows it.
    void toggleShown();
    // Ctrl+number: selects the block's client and task in the main window.
    // Nothing happens while a period of the user runs or without that block.
    void jump(int number);

protected:
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void btnHelpClick();

    std::unique_ptr<Ui::TfrmShowPaused> ui;
    MainLogic &m_logic;
    QPointer<QWidget> m_main;
    QString m_userCaption;
    QList<PausedPeriods::Entry> m_entries; // the blocks shown, in their order
    Tfrmhelp *m_help = nullptr;
    std::unique_ptr<Tfrmhelp> m_ownHelp;
};
