// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/UserDialogs.h"

#include <QString>
#include <QStringList>

// What the register editors ask of their windows besides messages and
// questions: where the focus goes, and the main window's refresh.
class EditorUi : public UserDialogs {
public:
    // Puts the focus into the named control (edNr, edName, edDefaultPrice,
    // or the price grid's row with focusPriceRow).
    virtual void focus(const QString & /*control*/) { }
    virtual void focusPriceRow(int /*row*/) { }
    // The main window's show-time initialisation, then its wide form.
    virtual void refreshMain() { }
};

// A row of a sortable list: the texts of its columns, the number first.
using ListRow = QStringList;
