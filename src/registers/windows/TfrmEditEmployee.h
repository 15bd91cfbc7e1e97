#pragma once
#include "registers/UsersEditor.h"
#include "registers/windows/DialogUi.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TfrmEditEmployee;
}
class FatFrames;
class SortableList;

// The users editor: a list of the saved users and the fields of one user.
class TfrmEditEmployee : public QDialog {
    Q_OBJECT
public:
    // refreshMain runs the main window's show-time initialisation and widens
    // it; askPassword shows the password prompt for a user and answers its Tag.
    TfrmEditEmployee(TDatabase &db, std::function<void()> refreshMain, std::function<int(int userNr)> askPassword,
        QWidget *parent = nullptr);
    ~TfrmEditEmployee() override;

    // Fills the list (a failure leaves it empty), empties the fields and
    // shows the window modally.
    int prepareAndShow();
    // The list, the fields and the column titles, without showing.
    void prepare();

    UsersEditor &logic() { return m_logic; }
    DialogUi &dialogs() { return m_dialogs; }
    SortableList *list() const { return m_list; }

private:
    void toLogic();
    void fromLogic();
    void reloadList();
    void btnSaveClick();
    void btnDeleteClick();
    void btnClearClick();

    std::unique_ptr<Ui::TfrmEditEmployee> ui;
    DialogUi m_dialogs;
    UsersEditor m_logic;
    SortableList *m_list;
    FatFrames *m_frames;
};
