// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The report window's choices kept in the settings store: print the date,
// the time style, and the currency the prices are in.
struct ReportOptions {
    bool printDate = false;
    bool timeStyle = false;
    QString currency = QStringLiteral("USD");

    // What the store holds; defaults for what it lacks.
    static ReportOptions load();

    // Each writes one choice; false when the store refused it (the store
    // logs why).
    static bool savePrintDate(bool on);
    static bool saveTimeStyle(bool on);
    static bool saveCurrency(const QString &currency);
};
