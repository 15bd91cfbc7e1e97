// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Database.h"
#include "registers/EditorUi.h"

#include <QList>
#include <QString>

// One row of the price grid: the entry label of a user or task, its price text.
struct PriceRow {
    QString label, price;
    bool operator==(const PriceRow &o) const { return label == o.label && price == o.price; }
};

// The clients editor without widgets. Each client has two price lists in
// Prislista, one per billing type; the grid shows and edits the list of the
// billing type chosen with the two boxes. Prices are written as the locale's
// decimal text and read with either decimal separator (Numbers::parsePrice),
// as machines sharing the database may differ. Saving writes the client's row
// and the grid's list in one transaction, after every price of the grid has
// been checked.
class ClientsEditor {
public:
    ClientsEditor(TDatabase &db, EditorUi &ui);

    // --- controls ---
    QList<ListRow> eltUppdragsgivarLista; // Nr, Namn
    QString edNr, edName, edAddress, edPostAddress, edContact, edTelephone, edemail;
    bool rbdebanst = true, rbdebarb = false;
    QList<PriceRow> sgPrisLista; // data rows; an empty grid has one empty row

    static constexpr int kTextMax = 50;

    // Fills the list; throws DbError.
    void LoadComs();
    // Adds the missing price rows of a client: every user to the per-user
    // list without price, every task to the per-task list with its default
    // price. Throws DbError.
    void CompletePriceList(int client);
    // Loads the list of billing type t of the client in edNr into the grid.
    void ShowPriceList(int t);
    void ClearPriceGrid();

    void eltUppdragsgivarListaAfterSelectionChange(const QString &nrText);
    // The box's new check state, as the click left it.
    void rbdebanstClick(bool checked);
    void rbdebarbClick(bool checked);
    // An edited price: a text that is not a price shows 65198 with the row's
    // label and empties the cell. False then.
    bool sgPrisListaSetEditText(int row, const QString &text);

    bool btnSaveClick();
    void btnClearClick();
    bool btnDeleteClick();

private:
    TDatabase &m_db;
    EditorUi &m_ui;
};
