// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QString>
#include <optional>

// What the report window's controls say, as a plain value: the pre-list, the
// printed report and the text file are computed from it without widgets.
struct ReportCriteria {
    std::optional<int> userNr; // nullopt: every user
    // Names as they stand before the entry label's number; nullopt: every client / task.
    std::optional<QString> clientName;
    std::optional<QString> taskName;
    QDate from;
    QDate to; // included, as is a period starting at midnight after it
    bool hoursAndMinutes = false; // worked time as "02h 05min" instead of 2.1
    bool includeBackup = false;
    QString currency = QStringLiteral("USD");
};
