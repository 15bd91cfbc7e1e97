// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "registers/UsersEditor.h"
#include "registers/windows/EditorWindow.h"

#include <functional>
#include <memory>

namespace Ui {
class TfrmEditEmployee;
}

// The users editor: a list of the saved users and the fields of one user.
class TfrmEditEmployee : public EditorWindow {
    Q_OBJECT
public:
    // refreshMain runs the main window's show-time initialisation and widens
    // it; askPassword shows the password prompt for a user and answers its Tag.
    TfrmEditEmployee(TDatabase &db, std::function<void()> refreshMain, std::function<int(int userNr)> askPassword,
        QWidget *parent = nullptr);
    ~TfrmEditEmployee() override;

    void prepare() override;

    UsersEditor &logic() { return m_logic; }

private:
    void toLogic() override;
    void fromLogic() override;

    std::unique_ptr<Ui::TfrmEditEmployee> ui;
    UsersEditor m_logic;
};
