// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/EditorCommon.h"

#include "common/EntryLabel.h"
#include "common/StringTable.h"
#include "data/Query.h"

#include <QCoreApplication>

namespace EditorCommon {

// The list is cleared only after the query has opened, so if opening throws, the previous rows
// stay.
void LoadList(
    TDatabase &db, const QString &sql, QList<ListRow> &list, const std::function<ListRow(const TQuery &)> &row)
{
    auto q = NewQuery(db);
    q->SetSQL(sql);
    q->Open();
    list.clear();
    for (q->First(); !q->Eof(); q->Next())
        list << row(*q);
}

void ShowingErrors(EditorUi &ui, const std::function<void()> &f)
{
    // Only DbError is caught and shown. Other exceptions pass on to the caller.
    try {
        f();
    } catch (const DbError &e) {
        ui.message(e.message());
    }
}

bool LoadRecord(TDatabase &db, EditorUi &ui, const QString &nrText, const QString &sql,
    const std::function<void(const TQuery &q, int nr)> &fill)
{
    const auto nr = Numbers::registerNumber(nrText);
    // A text that is not a number returns false without any message.
    if (!nr)
        return false;
    ShowingErrors(ui, [&] {
        auto q = NewQuery(db);
        q->SetSQL(sql);
        q->ParamInteger(QStringLiteral(":P1"), *nr);
        q->Open();
        // When there is no matching row, fill is not called, yet the result is still true.
        if (!q->Eof())
            fill(*q, *nr);
    });
    return true;
}

std::optional<int> NumberOrFocus(EditorUi &ui, const QString &nrText, TextId badNumber)
{
    const auto nr = Numbers::registerNumber(nrText);
    if (!nr) {
        ui.message(Str(badNumber));
        // The message is shown first, and then the focus goes to the control named edNr.
        ui.focus(QStringLiteral("edNr"));
    }
    return nr;
}

bool NameOrFocus(EditorUi &ui, const QString &name, TextId empty)
{
    if (name.isEmpty()) {
        ui.message(Str(empty));
        ui.focus(QStringLiteral("edName"));
        return false;
    }
    // Only a non-empty name reaches the allowed-name check.
    return AllowedNameOrFocus(ui, name, QStringLiteral("edName"));
}

bool AllowedNameOrFocus(EditorUi &ui, const QString &name, const QString &control)
{
    if (EntryLabel::nameAllowed(name))
        return true;
    ui.message(EntryLabel::nameRefusal(name));
    ui.focus(control);
    return false;
}

bool ReplaceRecord(TDatabase &db, EditorUi &ui, const QString &existsSql, int nr, TextId replace,
    const std::function<void(TQuery &)> &write, const std::function<void()> &reload)
{
    try {
        auto q = NewQuery(db);
        q->SetSQL(existsSql);
        q->ParamInteger(QStringLiteral(":P1"), nr);
        q->Open();
        // A number not yet stored is written without asking. An existing one needs Yes, and the
        // transaction starts only after the answer.
        if (!q->Eof() && !ui.askYesNo(Str(TextId::Confirm), Str(replace)))
            return false;
        Transaction t(db);
        // write receives the same query that ran the existence check.
        write(*q);
        t.commit();
    } catch (const DbError &e) {
        ui.message(e.message());
        return false;
    }
    // Saved: a list that cannot be read again is shown as an error, and the
    // caller still finishes the save.
    ShowingErrors(ui, reload);
    return true;
}

// Read errors are swallowed, so nullopt means either no such record or a failed read.
std::optional<QString> StoredLabel(TDatabase &db, const QString &sql, int nr, const QString &nameField)
{
    try {
        auto q = NewQuery(db);
        q->SetSQL(sql);
        q->ParamInteger(QStringLiteral(":P1"), nr);
        q->Open();
        if (!q->Eof())
            return EntryLabel::make(q->FieldText(nameField), nr);
    } catch (const DbError &) {
    }
    return std::nullopt;
}

void FollowRename(EditorUi &ui, OpenPeriods::Part part, const std::optional<QString> &oldLabel, const QString &newLabel)
{
    QString error;
    // Without an old label nothing is renamed. A failed rename is reported after the save has
    // already been committed.
    if (oldLabel && !OpenPeriods::relabel(part, *oldLabel, newLabel, &error))
        ui.message(QCoreApplication::translate("EditorCommon",
            "Ändringen sparades, men de öppna tidsperioderna kunde inte få det nya "
            "namnet i inställningarna.\n%1")
                       .arg(error));
}

bool ConfirmDelete(EditorUi &ui, const QString &nrText, TextId none, TextId first, TextId second)
{
    if (nrText.isEmpty()) {
        ui.message(Str(none));
        return false;
    }
    // The second question is asked only after a Yes to the first; both must be Yes.
    return ui.askYesNo(Str(TextId::Confirm), Str(first)) && ui.askYesNo(Str(TextId::Confirm), Str(second));
}

bool WriteInTransaction(TDatabase &db, EditorUi &ui, const std::function<void()> &write)
{
    try {
        Transaction t(db);
        write();
        t.commit();
    } catch (const DbError &e) {
        // On a DbError the commit is skipped, the message is shown and false is returned.
        ui.message(e.message());
        return false;
    }
    return true;
}

void FinishDelete(EditorUi &ui, TextId done, const std::function<void()> &reload)
{
    // The done message comes first, then the list is reloaded (showing any error), then the main
    // window is refreshed.
    ui.message(Str(done));
    ShowingErrors(ui, reload);
    ui.refreshMain();
}

} // namespace EditorCommon
