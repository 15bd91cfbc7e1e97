// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/TasksEditor.h"
#include "registers/EditorCommon.h"

#include "common/EntryLabel.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "data/Query.h"
#include "data/RegisterLabels.h"
#include "data/Statements.h"

namespace {
// The parameter name shared by the delete statements, the task lookup and the insert's number.
const QString P1 = QStringLiteral(":P1");
} // namespace

TasksEditor::TasksEditor(TDatabase &db, EditorUi &ui)
    : m_db(db)
    , m_ui(ui)
{
}

void TasksEditor::LoadTasks()
{
    // The list is replaced only when the query opens; the price is turned into the locale's text,
    // so it reads as the operator types it.
    EditorCommon::LoadList(m_db, Sql::TasksAll(), eltArbetsuppgiftslista, [](const TQuery &q) {
        return ListRow { q.FieldText(QStringLiteral("Nr")), q.FieldText(QStringLiteral("Namn")),
            Numbers::toText(q.FieldFloat(QStringLiteral("Pris"))) };
    });
}

void TasksEditor::LoadVisibility()
{
    // Entry 0 is always the general choice and is selected; the client labels follow, so if
    // reading them throws, only "Global" remains.
    cbVisibleWith = QStringList { Str(TextId::GlobalTask) };
    cbVisibleWithIndex = 0;
    cbVisibleWith << RegisterLabels::clients(m_db);
}

void TasksEditor::eltArbetsuppgiftslistaItemSelectedChange(const QString &nrText)
{
    // Besides the fields, the number and spec are remembered so that a save can keep a binding the
    // combo box cannot show.
    EditorCommon::LoadRecord(m_db, m_ui, nrText, Sql::TaskByNr(), [this](const TQuery &q, int nr) {
        edNr = q.FieldText(QStringLiteral("Nr"));
        edName = q.FieldText(QStringLiteral("Namn"));
        edDefaultPrice = Numbers::toText(q.FieldFloat(QStringLiteral("Pris")));
        const int spec = q.FieldInt(QStringLiteral("spec"));
        m_loadedNr = nr;
        m_loadedSpec = spec;
        if (spec == kGeneral) {
            cbVisibleWithIndex = 0;
        } else {
            // Entry 0 is "Global", never a client.
            const int i = EntryLabel::find(cbVisibleWith.mid(1), QString::number(spec));
            // Searching without entry 0 and adding one back maps to the combo index; a spec whose
            // client has no entry (e.g. a deleted client 12) gives -1, meaning nothing is chosen.
            cbVisibleWithIndex = i < 0 ? -1 : i + 1;
        }
    });
}

bool TasksEditor::btnSaveClick()
{
    const auto task = EditorCommon::NumberOrFocus(m_ui, edNr, TextId::TaskNumberInvalid);
    if (!task || !EditorCommon::NameOrFocus(m_ui, edName, TextId::TaskNameMissing))
        return false;
    // An empty price field is saved as 0, and the field shows "0" afterwards if the save fails
    // later.
    if (edDefaultPrice.isEmpty())
        edDefaultPrice = QStringLiteral("0");
    const auto price = Numbers::parsePrice(edDefaultPrice);
    if (!price) {
        m_ui.message(Str(TextId::InvalidValue));
        m_ui.focus(QStringLiteral("edDefaultPrice"));
        return false;
    }
    const int nr = *task;
    int spec = kGeneral;
    // A valid client entry gives that client's number, or general when its label carries none; no
    // choice (-1) keeps the loaded spec only for the same task number; anything else, including
    // index 0, makes the task general.
    if (cbVisibleWithIndex > 0 && cbVisibleWithIndex < cbVisibleWith.size())
        spec = EntryLabel::number(cbVisibleWith.at(cbVisibleWithIndex)).value_or(kGeneral);
    else if (cbVisibleWithIndex < 0 && nr == m_loadedNr)
        spec = m_loadedSpec;
    // Delete then insert on one query; ReplaceRecord runs this inside a single transaction, so a
    // failed insert does not leave the task removed.
    const auto write = [&](TQuery &q) {
        q.SetSQL(Sql::TaskDelete());
        q.ParamInteger(P1, nr);
        q.ExecSQL();
        q.SetSQL(Sql::TaskInsert());
        q.ParamInteger(P1, nr);
        q.ParamText(QStringLiteral(":P2"), edName);
        q.ParamFloat(QStringLiteral(":P3"), *price);
        q.ParamInteger(QStringLiteral(":P4"), spec);
        q.ExecSQL();
    };
    // Read before the save overwrites the row, so FollowRename can move open periods from the old
    // label to the new one.
    const auto oldLabel = EditorCommon::StoredLabel(m_db, Sql::TaskByNr(), nr, QStringLiteral("Namn"));
    if (!EditorCommon::ReplaceRecord(
            m_db, m_ui, Sql::TaskNrExists(), nr, TextId::ChangeTaskQuestion, write, [this] { LoadTasks(); }))
        return false;
    EditorCommon::FollowRename(m_ui, OpenPeriods::Part::Task, oldLabel, EntryLabel::make(edName, nr));
    // The fields are cleared only after a successful save; on failure they keep what was typed.
    btnClearClick();
    m_ui.refreshMain();
    return true;
}

void TasksEditor::btnClearClick()
{
    edNr.clear();
    edName.clear();
    edDefaultPrice.clear();
}

bool TasksEditor::btnDeleteClick()
{
    if (!EditorCommon::ConfirmDelete(
            m_ui, edNr, TextId::NoTaskChosen, TextId::DeleteTaskQuestion, TextId::DeleteTaskFinal))
        return false;
    // When edNr is no register number, no task row is deleted, but the prices under the label made
    // from the raw edNr text still are.
    const auto task = Numbers::registerNumber(edNr);
    const bool deleted = EditorCommon::WriteInTransaction(m_db, m_ui, [&] {
        auto q = NewQuery(m_db);
        if (task) {
            q->SetSQL(Sql::TaskDelete());
            q->ParamInteger(P1, *task);
            q->ExecSQL();
        }
        q->SetSQL(Sql::PricesDeleteForLabel());
        // Prices are keyed by the entry label built from the name field as it is now, not as it is
        // stored.
        q->ParamText(P1, EntryLabel::make(edName, task ? QString::number(*task) : edNr));
        q->ExecSQL();
    });
    if (!deleted)
        return false;
    EditorCommon::FinishDelete(m_ui, TextId::TaskDeleted, [this] { LoadTasks(); });
    return true;
}
