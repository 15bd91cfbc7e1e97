// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "maintenance/MaintenanceUi.h"

#include <QPointer>
#include <QProgressDialog>

#include <functional>

class QWidget;

// MaintenanceUi for the database settings and archiving windows: message
// boxes owned by the window, the password prompt of the main window, the
// wait cursor. Each answer can be replaced (tests answer without a box).
class MaintenanceDialogs : public MaintenanceUi {
public:
    explicit MaintenanceDialogs(QWidget *owner)
        : m_owner(owner)
    {
    }

    std::function<void(const QString &)> onMessage;
    std::function<bool(const QString &caption, const QString &text)> onAsk;
    std::function<int(int userNr)> onPassword;

    void message(const QString &text) override;
    void error(const QString &text) override;
    bool askYesNo(const QString &caption, const QString &text) override;
    int askPassword(int userNr) override { return onPassword ? onPassword(userNr) : 0; }
    void busy(bool on) override;
    void progress(const QString &text) override;

private:
    QWidget *m_owner;
    QPointer<QProgressDialog> m_progress;
};
