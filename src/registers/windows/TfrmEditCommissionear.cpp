// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/windows/TfrmEditCommissionear.h"
#include "ui_TfrmEditCommissionear.h"

#include "common/Numbers.h"
#include "common/StringTable.h"
#include "common/windows/SortableList.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {
// Checks a price at every change while it is typed: a text that is no number
// empties the cell editor at once, and the message follows once the editor's
// own key handling is over (its box takes the focus, so the grid closes and
// deletes the editor).
class PriceDelegate : public QStyledItemDelegate {
public:
    // The check is the logic's price setter for a row; its bool answer is not used here, since the
    // delegate only decides when the check runs.
    PriceDelegate(std::function<bool(int, const QString &)> check, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_check(std::move(check))
    {
    }
    // Only a QLineEdit editor gets the per-keystroke check; any other editor the base delegate
    // makes is returned untouched.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // The row is fixed when the editor is made, because each editor serves one cell for
            // its whole life.
            const int row = index.row();
            connect(edit, &QLineEdit::textEdited, edit, [this, edit, row](const QString &text) {
                // An empty text or one that parses as a price goes straight to the logic, so the
                // logic's row follows every keystroke, e.g. typing "12" sends "1" and then "12".
                if (text.isEmpty() || Numbers::parsePrice(text)) {
                    m_check(row, text);
                    return;
                }
                // The editor is emptied at once, but the check gets the rejected text later. The
                // queued lambda captures the text and row, not the editor, because the editor may
                // already have been deleted when it runs.
                edit->clear();
                // createEditor is const, so the delegate is cast to serve as the queued call's
                // context object; if the delegate is destroyed first, Qt drops the call.
                QMetaObject::invokeMethod(
                    const_cast<PriceDelegate *>(this), [this, row, text] { m_check(row, text); }, Qt::QueuedConnection);
            });
        }
        return w;
    }

private:
    std::function<bool(int, const QString &)> m_check;
};
} // namespace

// m_logic is built from the base's m_dialogs, which the base constructor has already set up; ui
// must exist before setupUi fills it.
TfrmEditCommissionear::TfrmEditCommissionear(
    TDatabase &db, std::function<void()> refreshMain, QWidget *parent, std::function<void()> afterImport)
    : EditorWindow(db, std::move(refreshMain), parent)
    , m_afterImport(std::move(afterImport))
    , ui(std::make_unique<Ui::TfrmEditCommissionear>())
    , m_logic(db, m_dialogs)
{
    ui->setupUi(this);
    // The logic calls this to put the focus on a price. Column 1 is the only editable column of
    // the grid.
    m_dialogs.onFocusRow = [this](int row) {
        ui->sgPrisLista->setFocus();
        ui->sgPrisLista->setCurrentCell(row, 1);
    };
    // The list's first column starts 50 wide. Each field is paired with its frame, and every
    // button handler is a call into m_logic.
    wire(ui->eltUppdragsgivarLista, { 50 },
        { { ui->edNr, ui->Shape1 }, { ui->edName, ui->Shape2 }, { ui->edAddress, ui->Shape3 },
            { ui->edPostAddress, ui->Shape4 }, { ui->edContact, ui->Shape5 }, { ui->edTelephone, ui->Shape6 },
            { ui->edemail, ui->Shape7 } },
        { ui->btnSave, ui->btnDelete, ui->btnClear, ui->btnClose },
        { &m_logic.eltUppdragsgivarLista, [this] { m_logic.LoadComs(); },
            [this](const QString &nr) { m_logic.eltUppdragsgivarListaAfterSelectionChange(nr); },
            [this] { return m_logic.btnSaveClick(); }, [this] { return m_logic.btnDeleteClick(); },
            [this] { m_logic.btnClearClick(); } });

    QTableWidget *grid = ui->sgPrisLista;
    grid->verticalHeader()->hide();
    // Rows are at least 18 pixels high, or the font height plus 6 when that is larger.
    grid->verticalHeader()->setDefaultSectionSize(qMax(18, fontMetrics().height() + 6));
    // The names take what the prices leave, so the grid never scrolls sideways
    // (a cell made current would otherwise scroll the names' first letters away).
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    // The price column is at least 70 wide, or the caption's width plus 20 when that is wider, so
    // its title is never cut.
    grid->setColumnWidth(
        1, qMax(70, grid->horizontalHeader()->fontMetrics().horizontalAdvance(Str(TextId::ColPricePerHour)) + 20));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With every edit trigger on, moving to a price cell or typing in it starts editing without a
    // double click.
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);

    // The delegate is parented to the grid, so the grid deletes it.
    grid->setItemDelegateForColumn(1,
        new PriceDelegate(
            [this](int row, const QString &text) { return m_logic.sgPrisListaSetEditText(row, text); }, grid));
    // itemChanged also fires for the setItem calls in fromLogic; m_filling keeps those from
    // reaching the logic. Only the price column is passed on.
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling || item->column() != 1)
            return;
        // When the logic refuses the committed text, the cell is reset to the logic's stored
        // price. m_filling keeps that reset from re-entering this handler, and value() gives an
        // empty price for a row the logic lacks.
        if (!m_logic.sgPrisListaSetEditText(item->row(), item->text())) {
            m_filling = true;
            item->setText(m_logic.sgPrisLista.value(item->row()).price);
            m_filling = false;
        }
    });
    connect(ui->rbdebanst, &QCheckBox::clicked, this, [this](bool on) {
        // The fields go in first, so the handler works on what is on screen, typed prices
        // included. fromLogic then shows whatever the handler changed, the price grid included.
        toLogic();
        m_logic.rbdebanstClick(on);
        fromLogic();
    });
    connect(ui->rbdebarb, &QCheckBox::clicked, this, [this](bool on) {
        toLogic();
        m_logic.rbdebarbClick(on);
        fromLogic();
    });
    connect(ui->btnImport, &QPushButton::clicked, this, [this] {
        // Clients are imported. Then afterImport runs, or the main window's full refresh when none
        // was given.
        importRecords(RegisterImport::Kind::Clients);
        if (m_afterImport)
            m_afterImport();
        else
            m_dialogs.refreshMain();
    });
}

TfrmEditCommissionear::~TfrmEditCommissionear() = default;

void TfrmEditCommissionear::prepare()
{
    list()->setHeaders({ Str(TextId::ColNumber), Str(TextId::ColName) });
    ui->sgPrisLista->setHorizontalHeaderLabels({ Str(TextId::ColName), Str(TextId::ColPricePerHour) });
    // The list is reloaded before the clear, and fromLogic then shows the emptied fields and
    // rebuilds the grid from the logic's price rows.
    reloadList();
    m_logic.btnClearClick();
    fromLogic();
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
    // The loop stops at the shorter of grid and logic, so neither is indexed past its end. A row
    // without a price item keeps the logic's price.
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

    // m_filling stays set until the whole grid is rebuilt, so the itemChanged handler ignores
    // every cell set here.
    m_filling = true;
    QTableWidget *grid = ui->sgPrisLista;
    // The row count follows the logic's price list, dropping or adding rows before the cells are
    // filled.
    grid->setRowCount(int(m_logic.sgPrisLista.size()));
    for (int row = 0; row < m_logic.sgPrisLista.size(); ++row) {
        const PriceRow &p = m_logic.sgPrisLista.at(row);
        auto *label = new QTableWidgetItem(p.label);
        // Without ItemIsEditable, the name cells can be selected but not edited; only prices can
        // be typed.
        label->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, 0, label);
        grid->setItem(row, 1, new QTableWidgetItem(p.price));
    }
    m_filling = false;
}
