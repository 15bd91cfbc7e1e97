// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/windows/WindowDialogs.h"
#include "maintenance/DatabaseSettings.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TfrmdbSettings;
}
class FatFrames;
class TDatabase;
class Tfrmhelp;

// The database settings window: the database path, its size, and the tools
// (compaction, repair, the archiving window). Reachable also when the
// database cannot be opened, to point Horvo at another one or repair it.
class TfrmdbSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmdbSettings(TDatabase &dbMain, QWidget *parent = nullptr);
    ~TfrmdbSettings() override;

    void setHelpWindow(Tfrmhelp *help) { m_help = help; }
    // Opens the archiving window (modally).
    void setArchiving(std::function<void()> open) { m_openArchiving = std::move(open); }
    // Chooses a database file; replaced by tests. Empty when cancelled.
    std::function<QString(const QString &startFolder)> chooseFile;

    void prepareAndShow();
    void FormShow();
    void btnBrowseClick();
    WindowDialogs<> &dialogs() { return m_dialogs; }
    DatabaseSettings &logic() { return m_logic; }
    Ui::TfrmdbSettings *ui() const { return m_ui.get(); }

private:
    void fromLogic();

    std::unique_ptr<Ui::TfrmdbSettings> m_ui;
    WindowDialogs<> m_dialogs;
    DatabaseSettings m_logic;
    FatFrames *m_frames = nullptr;
    Tfrmhelp *m_help = nullptr;
    std::function<void()> m_openArchiving;
};
