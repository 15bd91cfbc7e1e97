#pragma once
#include <QString>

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
inline QString activeName(const QString &userNr) { return QStringLiteral("Active") + userNr; }

enum class Part { User = 0, Client = 1, Task = 2 };

// Gives every open period whose label at part equals oldLabel the label
// newLabel, in one change of the settings store. True when done or nothing to
// do; false with error set when the store refused (nothing changed then).
bool relabel(Part part, const QString &oldLabel, const QString &newLabel, QString *error = nullptr);

// Removes the open periods of a deleted user (their period table is gone, so
// they can no longer be saved), and the user's Active value. As relabel.
bool forgetUser(const QString &userLabel, int userNr, QString *error = nullptr);

} // namespace OpenPeriods
