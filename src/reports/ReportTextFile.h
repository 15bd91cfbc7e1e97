// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reports/ReportLayout.h"

#include <QByteArray>
#include <QString>

// The tab-separated text file of a report: per pre-list row the date, then
// each visible column 1 to 7, every field followed by a tab, the line ended
// by CR LF. No heading, no totals; texts as they stand in the cells (a line
// break in a note stays), except that numbers are written with the ASCII
// minus. Written as UTF-8.
namespace ReportTextFile {

QByteArray bytes(const ReportContent &content);
// Replaces the file only once it is complete; false with error set on failure.
bool write(const QString &path, const ReportContent &content, QString *error = nullptr);

} // namespace ReportTextFile
