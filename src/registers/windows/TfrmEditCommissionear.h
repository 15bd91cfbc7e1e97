// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "registers/ClientsEditor.h"
#include "registers/windows/EditorWindow.h"

#include <functional>
#include <memory>

namespace Ui {
class TfrmEditCommissionear;
}

// The clients editor: the saved clients, the fields of one client, its
// billing type and the price list of that type, where only prices are edited.
class TfrmEditCommissionear : public EditorWindow {
    Q_OBJECT
public:
    // refreshMain runs the main window's show-time initialisation and widens it.
    // refreshMain runs after a save or delete (the main window's refresh and
    // wide form); afterImport after an import (its refresh alone), or
    // refreshMain when not given.
    TfrmEditCommissionear(TDatabase &db, std::function<void()> refreshMain, QWidget *parent = nullptr,
        std::function<void()> afterImport = {});
    ~TfrmEditCommissionear() override;

    // Also empties the price grid.
    void prepare() override;

    ClientsEditor &logic() { return m_logic; }
    TfrmImportData *importDialog() { return importWindow(); }

private:
    std::function<void()> m_afterImport;
    void toLogic() override;
    void fromLogic() override;

    std::unique_ptr<Ui::TfrmEditCommissionear> ui;
    ClientsEditor m_logic;
    bool m_filling = false;
};
