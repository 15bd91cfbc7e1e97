// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// What the register editors ask of their windows. The windows implement it
// with message boxes; tests use a recording fake.
class EditorUi {
public:
    virtual ~EditorUi() = default;

    virtual void message(const QString &text) = 0; // OK box
    virtual bool askYesNo(const QString &caption, const QString &text) = 0; // true = Yes
    // The password prompt for an existing user; answers its Tag (1 = right).
    virtual int askPassword(int userNr) { return 0; }
    // Puts the focus into the named control (edNr, edName, edDefaultPrice,
    // or the price grid's row with focusPriceRow).
    virtual void focus(const QString &control) { }
    virtual void focusPriceRow(int row) { }
    // The main window's show-time initialisation, then its wide form.
    virtual void refreshMain() { }
};

// A row of a sortable list: the texts of its columns, the number first.
using ListRow = QStringList;
