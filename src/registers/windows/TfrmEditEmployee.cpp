// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/windows/TfrmEditEmployee.h"
#include "ui_TfrmEditEmployee.h"

#include "common/StringTable.h"
#include "common/windows/SortableList.h"

// m_logic is built with the base's m_dialogs, so its message boxes and password prompt go through
// this window.
TfrmEditEmployee::TfrmEditEmployee(
    TDatabase &db, std::function<void()> refreshMain, std::function<int(int userNr)> askPassword, QWidget *parent)
    : EditorWindow(db, std::move(refreshMain), parent)
    , ui(std::make_unique<Ui::TfrmEditEmployee>())
    , m_logic(db, m_dialogs)
{
    ui->setupUi(this);
    // What the password protects, and what it does not, where it is typed.
    for (QWidget *w : { static_cast<QWidget *>(ui->edPassword1), static_cast<QWidget *>(ui->Shape4) })
        w->setToolTip(UsersEditor::PasswordHint());
    // The logic reaches the password prompt through the dialogs: it gives a user number and gets
    // back the prompt's Tag.
    m_dialogs.onPassword = std::move(askPassword);
    // The list's first column starts 50 wide; the five fields pair with their frames, and the
    // buttons call the logic's handlers.
    wire(ui->eltUserList, { 50 },
        { { ui->edNr, ui->Shape1 }, { ui->edName, ui->Shape2 }, { ui->edEfternamn, ui->Shape3 },
            { ui->edPassword1, ui->Shape4 }, { ui->edPassword2, ui->Shape5 } },
        { ui->btnSave, ui->btnDelete, ui->btnClear, ui->btnClose },
        { &m_logic.eltUserList, [this] { m_logic.LoadUsers(); },
            [this](const QString &nr) { m_logic.eltUserListItemSelectedChange(nr); },
            [this] { return m_logic.btnSaveClick(); }, [this] { return m_logic.btnDeleteClick(); },
            [this] { m_logic.btnClearClick(); } });
}

TfrmEditEmployee::~TfrmEditEmployee() = default;

void TfrmEditEmployee::prepare()
{
    list()->setHeaders({ Str(TextId::ColNumber), Str(TextId::ColName) });
    reloadList();
    // The clear comes after the reload, and fromLogic then shows the emptied fields, both password
    // fields included.
    m_logic.btnClearClick();
    fromLogic();
}

void TfrmEditEmployee::toLogic()
{
    m_logic.edNr = ui->edNr->text();
    m_logic.edName = ui->edName->text();
    m_logic.edEfternamn = ui->edEfternamn->text();
    // Both password fields are handed over exactly as typed.
    m_logic.edPassword1 = ui->edPassword1->text();
    m_logic.edPassword2 = ui->edPassword2->text();
}

void TfrmEditEmployee::fromLogic()
{
    ui->edNr->setText(m_logic.edNr);
    ui->edName->setText(m_logic.edName);
    ui->edEfternamn->setText(m_logic.edEfternamn);
    ui->edPassword1->setText(m_logic.edPassword1);
    ui->edPassword2->setText(m_logic.edPassword2);
}
