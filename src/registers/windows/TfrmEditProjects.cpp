#include "registers/windows/TfrmEditProjects.h"
#include "ui_TfrmEditProjects.h"

#include "common/StringTable.h"
#include "common/windows/FatFrames.h"
#include "common/windows/SortableList.h"
#include "registers/RegisterImport.h"
#include "registers/windows/TfrmImportData.h"

#include <QSignalBlocker>

TfrmEditProjects::TfrmEditProjects(TDatabase &db, std::function<void()> refreshMain, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , ui(std::make_unique<Ui::TfrmEditProjects>())
    , m_db(db)
    , m_dialogs(this)
    , m_logic(db, m_dialogs)
{
    ui->setupUi(this);
    m_dialogs.onRefresh = std::move(refreshMain);
    m_dialogs.onFocus = [this](const QString &control) {
        if (auto *w = findChild<QWidget *>(control))
            w->setFocus();
    };
    m_list = new SortableList(ui->eltArbetsuppgiftslista);
    m_list->setColumnWidths({ 50, 150 });
    m_frames = new FatFrames(this);
    m_frames->add(ui->edNr, ui->Shape1);
    m_frames->add(ui->edName, ui->Shape2);
    m_frames->add(ui->edDefaultPrice, ui->Shape3);

    connect(m_list, &SortableList::selected, this, [this](const QStringList &row) {
        m_logic.eltArbetsuppgiftslistaItemSelectedChange(row.value(0));
        fromLogic();
    });
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmEditProjects::btnSaveClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TfrmEditProjects::btnDeleteClick);
    connect(ui->btnClear, &QPushButton::clicked, this, &TfrmEditProjects::btnClearClick);
    connect(ui->btnImport, &QPushButton::clicked, this, &TfrmEditProjects::btnImportClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmEditProjects::~TfrmEditProjects() = default;

TfrmImportData *TfrmEditProjects::importDialog()
{
    if (!m_import)
        m_import = new TfrmImportData(m_db, this);
    return m_import;
}

void TfrmEditProjects::prepare()
{
    m_list->setHeaders({ Str(65104), Str(65105), Str(65106) });
    reloadList();
    try {
        m_logic.LoadVisibility();
    } catch (const DbError &) {
    }
    m_logic.btnClearClick();
    fromLogic();
}

int TfrmEditProjects::prepareAndShow()
{
    prepare();
    return exec();
}

void TfrmEditProjects::reloadList()
{
    try {
        m_logic.LoadTasks();
    } catch (const DbError &) {
        m_logic.eltArbetsuppgiftslista.clear();
    }
    m_list->setRows(m_logic.eltArbetsuppgiftslista);
}

void TfrmEditProjects::toLogic()
{
    m_logic.edNr = ui->edNr->text();
    m_logic.edName = ui->edName->text();
    m_logic.edDefaultPrice = ui->edDefaultPrice->text();
    m_logic.cbVisibleWithIndex = ui->cbVisibleWith->currentIndex();
}

void TfrmEditProjects::fromLogic()
{
    ui->edNr->setText(m_logic.edNr);
    ui->edName->setText(m_logic.edName);
    ui->edDefaultPrice->setText(m_logic.edDefaultPrice);
    const QSignalBlocker block(ui->cbVisibleWith);
    QStringList current;
    for (int i = 0; i < ui->cbVisibleWith->count(); ++i)
        current << ui->cbVisibleWith->itemText(i);
    if (current != m_logic.cbVisibleWith) {
        ui->cbVisibleWith->clear();
        ui->cbVisibleWith->addItems(m_logic.cbVisibleWith);
    }
    ui->cbVisibleWith->setCurrentIndex(m_logic.cbVisibleWithIndex);
}

void TfrmEditProjects::btnSaveClick()
{
    toLogic();
    if (m_logic.btnSaveClick())
        m_list->setRows(m_logic.eltArbetsuppgiftslista);
    fromLogic();
}

void TfrmEditProjects::btnDeleteClick()
{
    toLogic();
    if (m_logic.btnDeleteClick())
        m_list->setRows(m_logic.eltArbetsuppgiftslista);
    fromLogic();
}

void TfrmEditProjects::btnClearClick()
{
    toLogic();
    m_logic.btnClearClick();
    fromLogic();
}

void TfrmEditProjects::btnImportClick()
{
    TfrmImportData *dlg = importDialog();
    dlg->exec();
    if (dlg->logic().Tag == 1)
        RegisterImport::run(m_db, dlg->logic().dbImp, RegisterImport::Kind::Tasks, dlg->logic().cbOnlyNew, m_dialogs);
    dlg->logic().closeSource();
    reloadList();
}
