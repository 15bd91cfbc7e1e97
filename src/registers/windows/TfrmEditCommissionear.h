#pragma once
#include "registers/ClientsEditor.h"
#include "registers/windows/DialogUi.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TfrmEditCommissionear;
}
class FatFrames;
class SortableList;
class TfrmImportData;

// The clients editor: the saved clients, the fields of one client, its
// billing type and the price list of that type, where only prices are edited.
class TfrmEditCommissionear : public QDialog {
    Q_OBJECT
public:
    // refreshMain runs the main window's show-time initialisation and widens it.
    TfrmEditCommissionear(TDatabase &db, std::function<void()> refreshMain, QWidget *parent = nullptr);
    ~TfrmEditCommissionear() override;

    // Fills the list (a failure leaves it empty), empties the fields and the
    // grid and shows the window modally.
    int prepareAndShow();
    void prepare();

    ClientsEditor &logic() { return m_logic; }
    DialogUi &dialogs() { return m_dialogs; }
    SortableList *list() const { return m_list; }
    TfrmImportData *importDialog();

private:
    void toLogic();
    void fromLogic();
    void reloadList();
    void btnSaveClick();
    void btnDeleteClick();
    void btnClearClick();
    void btnImportClick();

    std::unique_ptr<Ui::TfrmEditCommissionear> ui;
    TDatabase &m_db;
    DialogUi m_dialogs;
    ClientsEditor m_logic;
    SortableList *m_list;
    FatFrames *m_frames;
    TfrmImportData *m_import = nullptr;
    bool m_filling = false;
};
