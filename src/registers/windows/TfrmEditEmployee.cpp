#include "registers/windows/TfrmEditEmployee.h"
#include "ui_TfrmEditEmployee.h"

#include "common/StringTable.h"
#include "common/windows/FatFrames.h"
#include "common/windows/SortableList.h"

TfrmEditEmployee::TfrmEditEmployee(
    TDatabase &db, std::function<void()> refreshMain, std::function<int(int userNr)> askPassword, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , ui(std::make_unique<Ui::TfrmEditEmployee>())
    , m_dialogs(this)
    , m_logic(db, m_dialogs)
{
    ui->setupUi(this);
    m_dialogs.onRefresh = std::move(refreshMain);
    m_dialogs.onPassword = std::move(askPassword);
    m_dialogs.onFocus = [this](const QString &control) {
        if (auto *w = findChild<QWidget *>(control))
            w->setFocus();
    };
    m_list = new SortableList(ui->eltUserList);
    m_list->setColumnWidths({ 50 });
    m_frames = new FatFrames(this);
    m_frames->add(ui->edNr, ui->Shape1);
    m_frames->add(ui->edName, ui->Shape2);
    m_frames->add(ui->edEfternamn, ui->Shape3);
    m_frames->add(ui->edPassword1, ui->Shape4);
    m_frames->add(ui->edPassword2, ui->Shape5);

    connect(m_list, &SortableList::selected, this, [this](const QStringList &row) {
        m_logic.eltUserListItemSelectedChange(row.value(0));
        fromLogic();
    });
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmEditEmployee::btnSaveClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TfrmEditEmployee::btnDeleteClick);
    connect(ui->btnClear, &QPushButton::clicked, this, &TfrmEditEmployee::btnClearClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmEditEmployee::~TfrmEditEmployee() = default;

void TfrmEditEmployee::prepare()
{
    m_list->setHeaders({ Str(65104), Str(65105) });
    reloadList();
    m_logic.btnClearClick();
    fromLogic();
}

int TfrmEditEmployee::prepareAndShow()
{
    prepare();
    return exec();
}

void TfrmEditEmployee::reloadList()
{
    try {
        m_logic.LoadUsers();
    } catch (const DbError &) {
        m_logic.eltUserList.clear();
    }
    m_list->setRows(m_logic.eltUserList);
}

void TfrmEditEmployee::toLogic()
{
    m_logic.edNr = ui->edNr->text();
    m_logic.edName = ui->edName->text();
    m_logic.edEfternamn = ui->edEfternamn->text();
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

void TfrmEditEmployee::btnSaveClick()
{
    toLogic();
    if (m_logic.btnSaveClick())
        m_list->setRows(m_logic.eltUserList);
    fromLogic();
}

void TfrmEditEmployee::btnDeleteClick()
{
    toLogic();
    if (m_logic.btnDeleteClick())
        m_list->setRows(m_logic.eltUserList);
    fromLogic();
}

void TfrmEditEmployee::btnClearClick()
{
    m_logic.btnClearClick();
    fromLogic();
}
