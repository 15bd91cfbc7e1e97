// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "data/Database.h"
#include "recording/OpenPeriods.h"
#include "registers/EditorUi.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TQuery;

// The steps the register editors share. Every DbError that reaches one of
// them is shown through EditorUi::message, unless its contract says it throws.
namespace EditorCommon {

// Replaces list with one row per record of sql, made by row. Throws DbError;
// when the query itself fails the list is unchanged.
void LoadList(
    TDatabase &db, const QString &sql, QList<ListRow> &list, const std::function<ListRow(const TQuery &)> &row);

// Runs f; a DbError is shown, and what f did before it stays.
void ShowingErrors(EditorUi &ui, const std::function<void()> &f);
// Reads the record numbered nrText with sql (:P1 = the number) and hands it to
// fill, unless no record has that number. False when nrText is no number.
bool LoadRecord(TDatabase &db, EditorUi &ui, const QString &nrText, const QString &sql,
    const std::function<void(const TQuery &q, int nr)> &fill);

// The record number typed in nrText. Otherwise shows badNumber, puts the
// focus into edNr and answers nullopt.
std::optional<int> NumberOrFocus(EditorUi &ui, const QString &nrText, TextId badNumber);
// False after showing empty and putting the focus into edName when name is
// empty, or after refusing a name that holds the period key separator.
bool NameOrFocus(EditorUi &ui, const QString &name, TextId empty);
// False after refusing a name (or part of one) that holds the period key
// separator (EntryLabel::nameAllowed), with the focus put into control.
bool AllowedNameOrFocus(EditorUi &ui, const QString &name, const QString &control);

// The entry label ("name (nr)") of the stored record numbered nr, read with
// sql (:P1 = the number); nullopt when there is none or it cannot be read.
std::optional<QString> StoredLabel(TDatabase &db, const QString &sql, int nr, const QString &nameField);
// After a save: open periods under the record's old label take its new one.
// A refused settings store is reported; the saved record stays.
void FollowRename(
    EditorUi &ui, OpenPeriods::Part part, const std::optional<QString> &oldLabel, const QString &newLabel);

// Stores the record with number nr as write writes it, on the query it gets:
// when existsSql (parameter :P1 = nr) finds a stored row, only after replace
// is answered Yes. write runs in one transaction, then reload (whose failure
// is shown but does not undo the save). False when the question is answered
// No or the write failed and was shown.
bool ReplaceRecord(TDatabase &db, EditorUi &ui, const QString &existsSql, int nr, TextId replace,
    const std::function<void(TQuery &)> &write, const std::function<void()> &reload);

// No record chosen (nrText empty): shows none and answers false. Otherwise
// asks first and then second; true when both are answered Yes.
bool ConfirmDelete(EditorUi &ui, const QString &nrText, TextId none, TextId first, TextId second);
// Runs write in one transaction; a DbError rolls it back and is shown. True when committed.
bool WriteInTransaction(TDatabase &db, EditorUi &ui, const std::function<void()> &write);
// After a delete: shows done, reloads the list (a failure is shown) and refreshes the main window.
void FinishDelete(EditorUi &ui, TextId done, const std::function<void()> &reload);

} // namespace EditorCommon
