// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NameOrder.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace NameOrder {

// Sorts only the labels from index from on.
void sort(QStringList &labels, qsizetype from)
{
    // When from is at or past the end, nothing is left to sort.
    if (from >= labels.size())
        return;
    QCollator collator { QLocale() };
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator follows the default locale at call time. stable_sort keeps names that compare
    // equal in their existing order.
    std::stable_sort(labels.begin() + from, labels.end(),
        [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

} // namespace NameOrder
