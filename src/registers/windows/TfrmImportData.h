// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "registers/RegisterImport.h"
#include "registers/windows/DialogUi.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmImportData;
}

// Asks for the source database of a register import and opens it on its own
// connection. The result is logic().Tag: 1 when the source is open.
class TfrmImportData : public QDialog {
    Q_OBJECT
public:
    TfrmImportData(const TDatabase &dbMain, QWidget *parent = nullptr);
    ~TfrmImportData() override;

    ImportSource &logic() { return m_logic; }
    DialogUi &dialogs() { return m_dialogs; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnBrowseClick();
    void CorelButton2Click();

    std::unique_ptr<Ui::TfrmImportData> ui;
    DialogUi m_dialogs;
    ImportSource m_logic;
};
