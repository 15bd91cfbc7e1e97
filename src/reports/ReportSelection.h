// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/DayCount.h"
#include "reports/ReportCriteria.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TDatabase;

// The report window's pre-list: one row per saved period that passes the
// criteria, with its worked time, fee and the totals of all rows.
namespace PreCol {
enum : int { Date, User, Task, Client, Worked, Price, Fee, Note, Count };
}

// One row in compact form: the texts of the columns date to fee are positions
// in the list's text table, where each distinct text is held once.
struct PreListRow {
    std::array<quint32, PreCol::Note> text {};
    QString note; // Anteckning
    DayTime start = 0; // DatumTidIn; the date column sorts by it
    int userNr = 0; // whose period it is (the user column shows a first name only)
    double fee = 0; // the fee as shown (whole number; 0 when the cell is empty)
};
// Moved by copying its bytes: long lists grow and sort without a move per row.
Q_DECLARE_TYPEINFO(PreListRow, Q_RELOCATABLE_TYPE);

struct PreList {
    QList<PreListRow> rows;
    QStringList texts; // the texts the rows point at
    int minuteSum = 0;
    QString totalTime; // text of lblTotTime
    QString totalFee; // text of lblTotArvode
    std::array<bool, PreCol::Count> visible { true, true, true, true, true, true, true, true };
    bool complete = true; // false when the build was cancelled

    QString cell(qsizetype row, int column) const
    {
        const PreListRow &r = rows.at(row);
        return column == PreCol::Note ? r.note : texts.at(r.text[column]);
    }
    std::array<QString, PreCol::Count> cells(qsizetype row) const;
};

// Lets a build that runs on another thread report how far it is and stop
// early when its result is no longer wanted.
struct PreListProgress {
    std::function<void(int usersDone, int usersTotal)> progress;
    std::function<bool()> cancelled;
    // When set, the rows leave the build in pages as they are read, so that a
    // window can show the first ones at once: each page holds the rows read
    // since the last page and the texts added to the text table since then.
    // The list build returns then has no rows, the rest as usual.
    std::function<void(QList<PreListRow> &&rows, QStringList &&newTexts)> page;
};

namespace ReportSelection {

// Rows of every chosen user (by first name): their archived periods first when
// asked for, then the current ones, each by start. A user without backup
// table simply has no archived rows. Throws DbError for other failures.
// With control, it calls control->progress after each user and stops (with
// complete false) soon after control->cancelled answers true.
PreList build(TDatabase &db, const ReportCriteria &c, const PreListProgress *control = nullptr);

// Column captions in the current language; column 5 is the currency + "/h".
QStringList captions(const QString &currency);
// Which columns show: user, task and client disappear when one is chosen.
std::array<bool, PreCol::Count> visibleColumns(const ReportCriteria &c);

// Worked time of a stored duration, seconds ignored: "1,3" or "01h 20min".
// minutes receives hours * 60 + minutes.
QString workedText(DayTime totalTid, bool hoursAndMinutes, int *minutes = nullptr);
// Decimal hours rounded to one decimal, times the price, rounded to a whole
// number (halves away from zero); 0 gives the empty text.
QString feeText(DayTime totalTid, double price, double *fee = nullptr);
QString totalTimeText(int minuteSum, bool hoursAndMinutes); // "2,1" or "2h 5min"
QString totalFeeText(double feeSum); // "225,0"

// The rows sorted ascending (or descending) by one column with the list sort
// rule, as a permutation: result[i] is the old index of new row i. The date
// column compares dates whatever the short date format. Stable.
QList<int> sortOrder(const PreList &list, int column, bool descending = false);

// Half away from zero at the given number of decimals, as text in the current locale.
QString fixedText(double v, int decimals);

} // namespace ReportSelection
