// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/windows/TfrmEditProjects.h"
#include "ui_TfrmEditProjects.h"

#include "common/StringTable.h"
#include "common/windows/SortableList.h"

#include <QSignalBlocker>

// m_logic shares the base's m_dialogs for its message boxes.
TfrmEditProjects::TfrmEditProjects(TDatabase &db, std::function<void()> refreshMain, QWidget *parent)
    : EditorWindow(db, std::move(refreshMain), parent)
    , ui(std::make_unique<Ui::TfrmEditProjects>())
    , m_logic(db, m_dialogs)
{
    ui->setupUi(this);
    // The list has three columns; only the first two get a starting width, 50 and 150, and the
    // price column keeps its default.
    wire(ui->eltArbetsuppgiftslista, { 50, 150 },
        { { ui->edNr, ui->Shape1 }, { ui->edName, ui->Shape2 }, { ui->edDefaultPrice, ui->Shape3 } },
        { ui->btnSave, ui->btnDelete, ui->btnClear, ui->btnClose },
        { &m_logic.eltArbetsuppgiftslista, [this] { m_logic.LoadTasks(); },
            [this](const QString &nr) { m_logic.eltArbetsuppgiftslistaItemSelectedChange(nr); },
            [this] { return m_logic.btnSaveClick(); }, [this] { return m_logic.btnDeleteClick(); },
            [this] { m_logic.btnClearClick(); } });
    // Only tasks are imported, and unlike the clients window, no refresh of the main window
    // follows the import.
    connect(ui->btnImport, &QPushButton::clicked, this, [this] { importRecords(RegisterImport::Kind::Tasks); });
}

TfrmEditProjects::~TfrmEditProjects() = default;

void TfrmEditProjects::prepare()
{
    list()->setHeaders({ Str(TextId::ColNumber), Str(TextId::ColName), Str(TextId::ColPricePerHour) });
    reloadList();
    // A DbError while loading the visibility entries is swallowed, so the window still opens; the
    // clear and fromLogic below run either way.
    try {
        m_logic.LoadVisibility();
    } catch (const DbError &) {
    }
    m_logic.btnClearClick();
    fromLogic();
}

void TfrmEditProjects::toLogic()
{
    m_logic.edNr = ui->edNr->text();
    m_logic.edName = ui->edName->text();
    m_logic.edDefaultPrice = ui->edDefaultPrice->text();
    // QComboBox answers -1 when it has no entries, and that is what the logic then receives.
    m_logic.cbVisibleWithIndex = ui->cbVisibleWith->currentIndex();
}

void TfrmEditProjects::fromLogic()
{
    ui->edNr->setText(m_logic.edNr);
    ui->edName->setText(m_logic.edName);
    ui->edDefaultPrice->setText(m_logic.edDefaultPrice);
    // The blocker keeps clear, addItems and setCurrentIndex from emitting change signals while the
    // entries are refilled.
    const QSignalBlocker block(ui->cbVisibleWith);
    QStringList current;
    for (int i = 0; i < ui->cbVisibleWith->count(); ++i)
        current << ui->cbVisibleWith->itemText(i);
    // The entries are rebuilt only when their texts differ, e.g. when a load has changed the list;
    // with equal lists, only the index is set.
    if (current != m_logic.cbVisibleWith) {
        ui->cbVisibleWith->clear();
        ui->cbVisibleWith->addItems(m_logic.cbVisibleWith);
    }
    ui->cbVisibleWith->setCurrentIndex(m_logic.cbVisibleWithIndex);
}
