#pragma once
#include "registers/TasksEditor.h"
#include "registers/windows/DialogUi.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TfrmEditProjects;
}
class FatFrames;
class SortableList;
class TfrmImportData;

// The tasks editor: the saved tasks and the fields of one task, with its
// visibility (every client, or one).
class TfrmEditProjects : public QDialog {
    Q_OBJECT
public:
    // refreshMain runs the main window's show-time initialisation and widens it.
    TfrmEditProjects(TDatabase &db, std::function<void()> refreshMain, QWidget *parent = nullptr);
    ~TfrmEditProjects() override;

    // Fills the list and the visibility entries (a failure leaves them
    // empty), empties the fields and shows the window modally.
    int prepareAndShow();
    void prepare();

    TasksEditor &logic() { return m_logic; }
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

    std::unique_ptr<Ui::TfrmEditProjects> ui;
    TDatabase &m_db;
    DialogUi m_dialogs;
    TasksEditor m_logic;
    SortableList *m_list;
    FatFrames *m_frames;
    TfrmImportData *m_import = nullptr;
};
