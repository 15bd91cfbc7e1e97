#include "registers/TasksEditor.h"

#include "common/EntryLabel.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Statements.h"

namespace {
const QString P1 = QStringLiteral(":P1");
} // namespace

TasksEditor::TasksEditor(TDatabase &db, EditorUi &ui)
    : m_db(db)
    , m_ui(ui)
{
}

void TasksEditor::LoadTasks()
{
    auto q = NewQuery(m_db);
    q->SetSQL(Sql::TasksAll());
    q->Open();
    eltArbetsuppgiftslista.clear();
    for (q->First(); !q->Eof(); q->Next())
        eltArbetsuppgiftslista << ListRow { q->FieldText(QStringLiteral("Nr")), q->FieldText(QStringLiteral("Namn")),
            Numbers::toText(q->FieldFloat(QStringLiteral("Pris"))) };
}

void TasksEditor::LoadVisibility()
{
    cbVisibleWith = QStringList { Str(65135) };
    cbVisibleWithIndex = 0;
    auto q = NewQuery(m_db);
    q->SetSQL(Sql::ClientsNumbersByName());
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        cbVisibleWith << EntryLabel::make(q->FieldText(QStringLiteral("Namn")), q->FieldText(QStringLiteral("Nr")));
}

void TasksEditor::eltArbetsuppgiftslistaItemSelectedChange(const QString &nrText)
{
    const auto task = PeriodTable::fromText(nrText);
    if (!task)
        return;
    try {
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::TaskByNr());
        q->ParamInteger(P1, task->number());
        q->Open();
        if (q->Eof())
            return;
        edNr = q->FieldText(QStringLiteral("Nr"));
        edName = q->FieldText(QStringLiteral("Namn"));
        edDefaultPrice = Numbers::toText(q->FieldFloat(QStringLiteral("Pris")));
        const int spec = q->FieldInt(QStringLiteral("spec"));
        m_loadedNr = task->number();
        m_loadedSpec = spec;
        if (spec == kGeneral) {
            cbVisibleWithIndex = 0;
        } else {
            // Entry 0 is "Global", never a client.
            const int i = EntryLabel::find(cbVisibleWith.mid(1), QString::number(spec));
            cbVisibleWithIndex = i < 0 ? -1 : i + 1;
        }
    } catch (const DbError &e) {
        m_ui.message(e.message());
    }
}

bool TasksEditor::btnSaveClick()
{
    const auto task = PeriodTable::fromText(edNr);
    if (!task) {
        m_ui.message(Str(65199));
        m_ui.focus(QStringLiteral("edNr"));
        return false;
    }
    if (edName.isEmpty()) {
        m_ui.message(Str(65168));
        m_ui.focus(QStringLiteral("edName"));
        return false;
    }
    if (edDefaultPrice.isEmpty())
        edDefaultPrice = QStringLiteral("0");
    const auto price = Numbers::parse(edDefaultPrice);
    if (!price) {
        m_ui.message(Str(65198));
        m_ui.focus(QStringLiteral("edDefaultPrice"));
        return false;
    }
    const int nr = task->number();
    int spec = kGeneral;
    if (cbVisibleWithIndex > 0 && cbVisibleWithIndex < cbVisibleWith.size())
        spec = EntryLabel::number(cbVisibleWith.at(cbVisibleWithIndex)).value_or(kGeneral);
    else if (cbVisibleWithIndex < 0 && nr == m_loadedNr)
        spec = m_loadedSpec;
    try {
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::TaskNrExists());
        q->ParamInteger(P1, nr);
        q->Open();
        if (!q->Eof() && !m_ui.askYesNo(Str(65153), Str(65161)))
            return false;
        Transaction t(m_db);
        q->SetSQL(Sql::TaskDelete());
        q->ParamInteger(P1, nr);
        q->ExecSQL();
        q->SetSQL(Sql::TaskInsert());
        q->ParamInteger(P1, nr);
        q->ParamText(QStringLiteral(":P2"), edName);
        q->ParamFloat(QStringLiteral(":P3"), *price);
        q->ParamInteger(QStringLiteral(":P4"), spec);
        q->ExecSQL();
        t.commit();
        LoadTasks();
    } catch (const DbError &e) {
        m_ui.message(e.message());
        return false;
    }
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
    if (edNr.isEmpty()) {
        m_ui.message(Str(65169));
        return false;
    }
    if (!m_ui.askYesNo(Str(65153), Str(65162)) || !m_ui.askYesNo(Str(65153), Str(65163)))
        return false;
    const auto task = PeriodTable::fromText(edNr);
    try {
        Transaction t(m_db);
        auto q = NewQuery(m_db);
        if (task) {
            q->SetSQL(Sql::TaskDelete());
            q->ParamInteger(P1, task->number());
            q->ExecSQL();
        }
        q->SetSQL(Sql::PricesDeleteForLabel());
        q->ParamText(P1, EntryLabel::make(edName, task ? QString::number(task->number()) : edNr));
        q->ExecSQL();
        t.commit();
    } catch (const DbError &e) {
        m_ui.message(e.message());
        return false;
    }
    m_ui.message(Str(65170));
    try {
        LoadTasks();
    } catch (const DbError &e) {
        m_ui.message(e.message());
    }
    m_ui.refreshMain();
    return true;
}
