// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/UserDialogs.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

class TDatabase;

// The archiving window without widgets: moves all periods of one user that
// started before a chosen date from the user's period table into the user's
// backup table ("<nr>Backup"), where reports can still include them.
class Archiving {
    Q_DECLARE_TR_FUNCTIONS(Archiving)
public:
    Archiving(TDatabase &db, UserDialogs &ui);

    // cbCopyUser: "(Ingen vald)" and one entry label per user.
    QStringList cbCopyUser;
    int cbCopyUserIndex = 0;
    QDate dtpCopy; // the cut-off date

    // Fills the user list and sets the date to today minus 120 days.
    void FormShow(const QDate &today);
    // A protected user must give the password; otherwise back to "(Ingen vald)".
    void cbCopyUserChange();
    // Asks, then copies and deletes in one transaction. True when periods were
    // archived (also none); false when nothing was done.
    bool CorelButton1Click();

    // The cut-off moment: periods starting before it are archived.
    static QDateTime cutOff(const QDate &date);
    // Rows moved by the last run.
    int lastMoved() const { return m_moved; }

private:
    TDatabase &m_db;
    UserDialogs &m_ui;
    int m_moved = 0;
};
