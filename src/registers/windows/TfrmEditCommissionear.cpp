#include "registers/windows/TfrmEditCommissionear.h"
#include "ui_TfrmEditCommissionear.h"

#include "common/StringTable.h"
#include "common/windows/FatFrames.h"
#include "common/windows/SortableList.h"
#include "registers/RegisterImport.h"
#include "registers/windows/TfrmImportData.h"

#include <QHeaderView>

TfrmEditCommissionear::TfrmEditCommissionear(TDatabase &db, std::function<void()> refreshMain, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , ui(std::make_unique<Ui::TfrmEditCommissionear>())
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
    m_dialogs.onFocusRow = [this](int row) {
        ui->sgPrisLista->setFocus();
        ui->sgPrisLista->setCurrentCell(row, 1);
    };
    m_list = new SortableList(ui->eltUppdragsgivarLista);
    m_list->setColumnWidths({ 50 });
    m_frames = new FatFrames(this);
    m_frames->add(ui->edNr, ui->Shape1);
    m_frames->add(ui->edName, ui->Shape2);
    m_frames->add(ui->edAddress, ui->Shape3);
    m_frames->add(ui->edPostAddress, ui->Shape4);
    m_frames->add(ui->edContact, ui->Shape5);
    m_frames->add(ui->edTelephone, ui->Shape6);
    m_frames->add(ui->edemail, ui->Shape7);

    QTableWidget *grid = ui->sgPrisLista;
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(qMax(18, fontMetrics().height() + 6));
    grid->setColumnWidth(0, 175);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);

    connect(m_list, &SortableList::selected, this, [this](const QStringList &row) {
        m_logic.eltUppdragsgivarListaAfterSelectionChange(row.value(0));
        fromLogic();
    });
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling || item->column() != 1)
            return;
        if (!m_logic.sgPrisListaSetEditText(item->row(), item->text())) {
            m_filling = true;
            item->setText(m_logic.sgPrisLista.value(item->row()).price);
            m_filling = false;
        }
    });
    connect(ui->rbdebanst, &QCheckBox::clicked, this, [this](bool on) {
        toLogic();
        m_logic.rbdebanstClick(on);
        fromLogic();
    });
    connect(ui->rbdebarb, &QCheckBox::clicked, this, [this](bool on) {
        toLogic();
        m_logic.rbdebarbClick(on);
        fromLogic();
    });
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmEditCommissionear::btnSaveClick);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TfrmEditCommissionear::btnDeleteClick);
    connect(ui->btnClear, &QPushButton::clicked, this, &TfrmEditCommissionear::btnClearClick);
    connect(ui->btnImport, &QPushButton::clicked, this, &TfrmEditCommissionear::btnImportClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmEditCommissionear::~TfrmEditCommissionear() = default;

TfrmImportData *TfrmEditCommissionear::importDialog()
{
    if (!m_import)
        m_import = new TfrmImportData(m_db, this);
    return m_import;
}

void TfrmEditCommissionear::prepare()
{
    m_list->setHeaders({ Str(65104), Str(65105) });
    ui->sgPrisLista->setHorizontalHeaderLabels({ Str(65105), Str(65106) });
    reloadList();
    m_logic.btnClearClick();
    fromLogic();
}

int TfrmEditCommissionear::prepareAndShow()
{
    prepare();
    return exec();
}

void TfrmEditCommissionear::reloadList()
{
    try {
        m_logic.LoadComs();
    } catch (const DbError &) {
        m_logic.eltUppdragsgivarLista.clear();
    }
    m_list->setRows(m_logic.eltUppdragsgivarLista);
}

void TfrmEditCommissionear::toLogic()
{
    m_logic.edNr = ui->edNr->text();
    m_logic.edName = ui->edName->text();
    m_logic.edAddress = ui->edAddress->text();
    m_logic.edPostAddress = ui->edPostAddress->text();
    m_logic.edContact = ui->edContact->text();
    m_logic.edTelephone = ui->edTelephone->text();
    m_logic.edemail = ui->edemail->text();
    m_logic.rbdebanst = ui->rbdebanst->isChecked();
    m_logic.rbdebarb = ui->rbdebarb->isChecked();
    // A price still being typed is in the cell editor, not yet in the logic.
    QTableWidget *grid = ui->sgPrisLista;
    for (int row = 0; row < grid->rowCount() && row < m_logic.sgPrisLista.size(); ++row) {
        if (const QTableWidgetItem *item = grid->item(row, 1))
            m_logic.sgPrisLista[row].price = item->text();
    }
}

void TfrmEditCommissionear::fromLogic()
{
    ui->edNr->setText(m_logic.edNr);
    ui->edName->setText(m_logic.edName);
    ui->edAddress->setText(m_logic.edAddress);
    ui->edPostAddress->setText(m_logic.edPostAddress);
    ui->edContact->setText(m_logic.edContact);
    ui->edTelephone->setText(m_logic.edTelephone);
    ui->edemail->setText(m_logic.edemail);
    ui->rbdebanst->setChecked(m_logic.rbdebanst);
    ui->rbdebarb->setChecked(m_logic.rbdebarb);

    m_filling = true;
    QTableWidget *grid = ui->sgPrisLista;
    grid->setRowCount(int(m_logic.sgPrisLista.size()));
    for (int row = 0; row < m_logic.sgPrisLista.size(); ++row) {
        const PriceRow &p = m_logic.sgPrisLista.at(row);
        auto *label = new QTableWidgetItem(p.label);
        label->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, 0, label);
        grid->setItem(row, 1, new QTableWidgetItem(p.price));
    }
    m_filling = false;
}

void TfrmEditCommissionear::btnSaveClick()
{
    toLogic();
    if (m_logic.btnSaveClick())
        m_list->setRows(m_logic.eltUppdragsgivarLista);
    fromLogic();
}

void TfrmEditCommissionear::btnDeleteClick()
{
    toLogic();
    if (m_logic.btnDeleteClick())
        m_list->setRows(m_logic.eltUppdragsgivarLista);
    fromLogic();
}

void TfrmEditCommissionear::btnClearClick()
{
    toLogic();
    m_logic.btnClearClick();
    fromLogic();
}

void TfrmEditCommissionear::btnImportClick()
{
    TfrmImportData *dlg = importDialog();
    dlg->exec();
    if (dlg->logic().Tag == 1)
        RegisterImport::run(m_db, dlg->logic().dbImp, RegisterImport::Kind::Clients, dlg->logic().cbOnlyNew, m_dialogs);
    dlg->logic().closeSource();
    reloadList();
    m_dialogs.refreshMain();
}
