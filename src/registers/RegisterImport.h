// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Database.h"
#include "registers/EditorUi.h"

#include <QString>

// The import dialog without widgets: the source path, the only-new choice
// (both kept in the settings store) and the second connection dbImp.
class ImportSource {
public:
    explicit ImportSource(const TDatabase &dbMain);

    QString edImportPath;
    bool cbOnlyNew = false;
    int Tag = 0; // 1 when the source database is open on dbImp
    TDatabase dbImp;

    // Tag 0; the path and the choice of the last import.
    void FormShow();
    void cbOnlyNewClick(bool checked);
    void CorelButton1Click() { Tag = 0; }
    // Checks the path (65171 missing, 65102 the database in use) and connects
    // dbImp (65092). True, Tag 1 and ImportPath written when it is open.
    bool CorelButton2Click(EditorUi &ui);
    void closeSource();

private:
    const TDatabase &m_dbMain;
};

// Copies clients or tasks from the source into the target, matched by number:
// a new number is added, a known one is changed unless onlyNew. The operator
// sees both lists and confirms first. A row whose name holds the period key
// separator (EntryLabel::nameAllowed) is skipped and listed as such in the
// question. All rows are written in one transaction; a source without the
// table or one of its columns is reported and nothing is written.
namespace RegisterImport {

enum class Kind { Clients, Tasks };

// True when rows were written (the operator said Yes and the commit held).
bool run(TDatabase &target, TDatabase &source, Kind kind, bool onlyNew, EditorUi &ui);

} // namespace RegisterImport
