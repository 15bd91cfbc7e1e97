// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Database.h"
#include "registers/EditorUi.h"

#include <QList>
#include <QStringList>

// The users editor without widgets: its list, its fields and its handlers.
// A new number creates the user's period table together with the row; a
// changed user's row is replaced in one transaction and keeps its table.
// Database failures are shown through EditorUi::message and change nothing.
class UsersEditor {
public:
    // The password fields' help: what a user's password protects and what not.
    static QString PasswordHint();

    UsersEditor(TDatabase &db, EditorUi &ui);

    // --- controls ---
    QList<ListRow> eltUserList; // Nr, FullNamn
    QString edNr, edName, edEfternamn, edPassword1, edPassword2;

    static constexpr int kTextMax = 50;
    static constexpr int kPasswordMax = 12;

    // Fills the list; throws DbError.
    void LoadUsers();
    // Loads the user with this number into the fields.
    void eltUserListItemSelectedChange(const QString &nrText);
    // True when the user was saved.
    bool btnSaveClick();
    void btnClearClick();
    // True when the user was deleted.
    bool btnDeleteClick();

private:
    void save(int nr, bool exists);
    TDatabase &m_db;
    EditorUi &m_ui;
};
