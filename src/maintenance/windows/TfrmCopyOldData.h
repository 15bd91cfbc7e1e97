// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/windows/WindowDialogs.h"
#include "maintenance/Archiving.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmCopyOldData;
}
class TDatabase;

// The archiving window: a user, a date, and the copy of that user's older
// periods into the backup table. Opened modally by the database settings.
class TfrmCopyOldData : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCopyOldData(TDatabase &db, QWidget *parent = nullptr);
    ~TfrmCopyOldData() override;

    void prepareAndShow();
    void FormShow();
    WindowDialogs<> &dialogs() { return m_dialogs; }
    Archiving &logic() { return m_logic; }
    Ui::TfrmCopyOldData *ui() const { return m_ui.get(); }

private:
    void fromLogic();

    std::unique_ptr<Ui::TfrmCopyOldData> m_ui;
    WindowDialogs<> m_dialogs;
    Archiving m_logic;
};
