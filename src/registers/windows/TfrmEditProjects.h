// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "registers/TasksEditor.h"
#include "registers/windows/EditorWindow.h"

#include <functional>
#include <memory>

namespace Ui {
class TfrmEditProjects;
}

// The tasks editor: the saved tasks and the fields of one task, with its
// visibility (every client, or one).
class TfrmEditProjects : public EditorWindow {
    Q_OBJECT
public:
    // refreshMain runs the main window's show-time initialisation and widens it.
    TfrmEditProjects(TDatabase &db, std::function<void()> refreshMain, QWidget *parent = nullptr);
    ~TfrmEditProjects() override;

    // Also fills the visibility entries (a failure leaves them empty).
    void prepare() override;

    TasksEditor &logic() { return m_logic; }
    TfrmImportData *importDialog() { return importWindow(); }

private:
    void toLogic() override;
    void fromLogic() override;

    std::unique_ptr<Ui::TfrmEditProjects> ui;
    TasksEditor m_logic;
};
