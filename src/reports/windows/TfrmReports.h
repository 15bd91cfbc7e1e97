// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/ReportCriteria.h"
#include "reports/ReportLayout.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

class TDatabase;
class TfrmKorrigera;
class TfrmSetFontAndColor;
class PreListModel;
class QMenu;
class QProgressBar;
class BackgroundRun;

namespace Ui {
class TfrmReports;
}

// Report selection: criteria and options, the pre-list with its totals, and
// the output to preview, printer or a text file.
class TfrmReports : public QDialog {
    Q_OBJECT

public:
    // checkConnection: the main window's connection check (it may show its own message).
    TfrmReports(
        TDatabase &db, std::function<bool()> checkConnection, TfrmKorrigera &korrigera, QWidget *parent = nullptr);
    ~TfrmReports() override;

    // The main menu's entry: shows the window modally.
    void prepareAndShow();

    void FormShow();
    // Reads the criteria from the controls and lists the periods again; the
    // window keeps painting meanwhile. Returns when the list is there.
    void RebuildPreList();
    // The same without waiting: the list follows when the build is done, and
    // a newer change overtakes a build still running. A delay waits for a
    // pause of typing first.
    void scheduleRebuild(int delayMs = 0);
    // Waits for a scheduled or running rebuild (the output prints what the
    // criteria say).
    void waitForRebuild();
    bool rebuilding() const;
    ReportCriteria criteria() const;
    // What the output prints: the pre-list as it stands now.
    ReportContent reportContent() const;

    void cbComsChange();
    void cbPrintDateClick();
    void cbTimeStyleClick();
    void edCurrencyExit();
    void Redigeradennaperiod1Click();
    void btnPrintClick();
    void btnSetFontAndColorClick();

    PreListModel *preList() const { return m_model; }
    Ui::TfrmReports *form() const { return ui.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void loadTasks(std::optional<int> client);
    void showColumns();
    void message(const QString &text);
    void choiceNotStored();
    void showDbError(const std::exception &e);
    void startRebuild();
    void rebuildDone(bool ok, const QString &error);
    void showProgress(int done, int total);
    struct PageFeed;
    void takePages(const std::shared_ptr<PageFeed> &feed);

    std::unique_ptr<Ui::TfrmReports> ui;
    TDatabase &m_db;
    std::function<bool()> m_checkConnection;
    TfrmKorrigera &m_korrigera;
    PreListModel *m_model;
    QMenu *m_pmnuEdit;
    TfrmSetFontAndColor *m_fonts = nullptr;
    QTimer m_rebuildTimer; // a pause of typing before a rebuild
    QTimer m_progressDelay; // a short rebuild shows no progress
    BackgroundRun *m_build;
    QProgressBar *m_progress = nullptr;
    // Filled by the build's thread, taken over when it reports.
    std::shared_ptr<PreList> m_built;
    std::shared_ptr<std::atomic<int>> m_usersDone;
    int m_usersTotal = 0;
    // The pages of rows the newest build has read, shown as they come.
    std::shared_ptr<PageFeed> m_feed;
    bool m_feedShown = false;
};
