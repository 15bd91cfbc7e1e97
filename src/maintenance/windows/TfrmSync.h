// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/windows/WindowDialogs.h"
#include "maintenance/SyncLogic.h"
#include "maintenance/SyncUi.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TfrmSync;
}
class Tfrmhelp;
class TfrmSyncInfo;

// Exchanges saved periods with a second database: import, export or both
// ways, for one user or all, after a preview or a question.
class TfrmSync : public QDialog, public WindowDialogs<SyncUi> {
    Q_OBJECT
public:
    explicit TfrmSync(TDatabase &dbMain, QWidget *parent = nullptr);
    ~TfrmSync() override;

    // The shared help window; without one the window makes its own.
    void setHelpWindow(Tfrmhelp *help) { m_help = help; }
    // The main menu's entry: shows the window modally.
    void prepareAndShow();

    // Handlers, public so that tests can drive them like a user.
    void FormShow();
    void btnBrowseClick();
    void btnSyncClick();
    void btnHelpClick();

    // Tests drive the preview window through this hook instead of a modal
    // show (messages and questions: the hooks of MessageBoxes).
    std::function<void(TfrmSyncInfo &preview)> onPreview;

    SyncLogic &logic() { return m_logic; }
    TfrmSyncInfo &previewWindow() { return *m_info; }
    Ui::TfrmSync *form() const { return ui.get(); }

protected:
    void hideEvent(QHideEvent *e) override;

private:
    bool preview(const QString &lbldb1, const SyncPreview &lb1, const QString &lbldb2, const SyncPreview &lb2) override;

    std::unique_ptr<Ui::TfrmSync> ui;
    std::unique_ptr<TfrmSyncInfo> m_info;
    SyncLogic m_logic;
    Tfrmhelp *m_help = nullptr;
    std::unique_ptr<Tfrmhelp> m_ownHelp;
};
