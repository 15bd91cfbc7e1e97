// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Database.h"
#include "data/Schema.h"
#include "registers/EditorUi.h"

#include <QList>
#include <QStringList>

// The tasks editor without widgets. A task is general (spec -666, offered
// with every client) or bound to one client (spec = the client's number).
// A changed task's row is replaced in one transaction.
class TasksEditor {
public:
    TasksEditor(TDatabase &db, EditorUi &ui);

    static constexpr int kGeneral = Schema::kGeneralTask;
    static constexpr int kTextMax = 50;

    // --- controls ---
    QList<ListRow> eltArbetsuppgiftslista; // Nr, Namn, Pris as the locale's text
    QString edNr, edName, edDefaultPrice;
    QStringList cbVisibleWith; // "Global", then one entry label per client
    int cbVisibleWithIndex = -1;

    // Both throw DbError.
    void LoadTasks();
    void LoadVisibility();

    void eltArbetsuppgiftslistaItemSelectedChange(const QString &nrText);
    bool btnSaveClick();
    void btnClearClick();
    bool btnDeleteClick();

private:
    TDatabase &m_db;
    EditorUi &m_ui;
    // The task last loaded into the fields, and its visibility: kept when the
    // client it is bound to has no entry (it was deleted) and none is chosen.
    int m_loadedNr = 0;
    int m_loadedSpec = kGeneral;
};
