// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

// Lists of names (entry labels) in the order the user's language sorts names:
// without regard to letter case, and with letters such as Å, Ä and Ö where the
// language puts them. The database's own order cannot give that on every
// engine (SQLite folds a-z only).
namespace NameOrder {
// Sorts labels from position from on; the entries before it ("(Ingen vald)",
// "(Alla)") keep their place. Equal names keep their order.
void sort(QStringList &labels, qsizetype from = 0);
} // namespace NameOrder
