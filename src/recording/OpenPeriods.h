// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Running and paused periods are stored under their labels ("user;;client;;task"
// followed by ";;-S", ";;-C", ...; Active<user nr> holds "key;;-S"). When an
// entry of a register is renamed, its open periods follow the new label, so
// they stay reachable from the main window's lists and its paused list.
namespace OpenPeriods {

// The value name suffixes of an open period and the user's Active value.
inline const QString kStart = QStringLiteral(";;-S");
inline const QString kPrice = QStringLiteral(";;-C");
inline const QString kPauseStart = QStringLiteral(";;-PS");
inline const QString kPauses = QStringLiteral(";;-P");
inline const QString kNote = QStringLiteral(";;-A");
// Written before a stopped period's row is inserted: "end|pause|last ID", the
// end and pause as day counts and the highest ID of the period table before the
// insert. Only a period carrying it looks for its row, so a stop repeated after
// a crash saves it once and a new period is never taken for an old one.
inline const QString kStopMark = QStringLiteral(";;-E");
inline QString activeName(const QString &userNr)
{
    return QStringLiteral("Active") + userNr;
}

enum class Part { User = 0, Client = 1, Task = 2 };

// The three labels of a period key and the numbers in them. A label is
// "name (number)"; a name may itself hold ";;", so the key is split where a
// label's number ends.
struct Key {
    QString user, client, task;
    int userNr = 0, clientNr = 0, taskNr = 0;
};
std::optional<Key> parseKey(const QString &key);

// The open period (one with a start value) of these numbers among the Time
// key's value names, found by the numbers in its labels so that a user,
// client or task renamed elsewhere never hides it. Empty when there is none.
QString findKey(const QStringList &timeNames, int userNr, int clientNr, int taskNr);

// The stop mark's content.
struct StopMark {
    double end = 0, pause = 0;
    qint64 lastId = 0;
};
QString markText(const StopMark &m);
std::optional<StopMark> parseMark(const QString &text);

// Gives every open period whose label at part equals oldLabel the label
// newLabel, in one change of the settings store. True when done or nothing to
// do; false with error set when the store refused (nothing changed then).
bool relabel(Part part, const QString &oldLabel, const QString &newLabel, QString *error = nullptr);

// Removes the open periods of a deleted user (their period table is gone, so
// they can no longer be saved), and the user's Active value. As relabel.
bool forgetUser(const QString &userLabel, int userNr, QString *error = nullptr);

} // namespace OpenPeriods
