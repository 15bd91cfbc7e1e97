// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/ClientsEditor.h"
#include "registers/EditorCommon.h"

#include "common/EntryLabel.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "data/Query.h"
#include "data/Statements.h"

#include <QCoreApplication>
#include <QSet>

namespace {
// These are the parameter names the statements use. :P5 to :P8 are spelled out only in the client
// insert.
const QString P1 = QStringLiteral(":P1");
const QString P2 = QStringLiteral(":P2");
const QString P3 = QStringLiteral(":P3");
const QString P4 = QStringLiteral(":P4");

// 65198, and which row of the grid holds the price that cannot be read.
QString badPrice(const PriceRow &row, const QString &text)
{
    // The message is the InvalidValue text, then a line break, then a sentence naming the row's
    // label and the rejected text.
    return Str(TextId::InvalidValue) + QLatin1Char('\n')
        + QCoreApplication::translate("ClientsEditor", "Priset för %1 är inte ett giltigt tal: \"%2\".")
              .arg(row.label, text);
}
} // namespace

ClientsEditor::ClientsEditor(TDatabase &db, EditorUi &ui)
    : m_db(db)
    , m_ui(ui)
{
    // The grid starts as the single empty row. btnSaveClick reads that form as "no prices to
    // write".
    ClearPriceGrid();
}

void ClientsEditor::LoadComs()
{
    EditorCommon::LoadList(m_db, Sql::ClientsAll(), eltUppdragsgivarLista, [](const TQuery &q) {
        return ListRow { q.FieldText(QStringLiteral("Nr")), q.FieldText(QStringLiteral("Namn")) };
    });
}

void ClientsEditor::CompletePriceList(int client)
{
    // Collects the case-folded labels already in this client's list of the given type (0 per user,
    // 1 per task), so a stored label that differs only in letter case counts as present.
    auto existing = [&](int type) {
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::PriceLabels());
        q->ParamInteger(P1, type);
        q->ParamInteger(P2, client);
        q->Open();
        QSet<QString> labels;
        for (q->First(); !q->Eof(); q->Next())
            labels.insert(q->FieldText(QStringLiteral("UppgiftORUser")).toCaseFolded());
        return labels;
    };

    // Both insert loops are committed together at the end. An exception on the way skips the
    // commit.
    Transaction t(m_db);
    const QSet<QString> users = existing(0);
    auto q = NewQuery(m_db);
    q->SetSQL(Sql::UsersLabelsUnsorted());
    q->Open();
    auto ins = NewQuery(m_db);
    ins->SetSQL(Sql::PriceInsertEmpty());
    for (q->First(); !q->Eof(); q->Next()) {
        const QString label
            = EntryLabel::make(q->FieldText(QStringLiteral("FullNamn")), q->FieldText(QStringLiteral("Nr")));
        if (users.contains(label.toCaseFolded()))
            continue;
        // Users go to the type 0 list with the statement that inserts no price.
        ins->ParamInteger(P1, client);
        ins->ParamInteger(P2, 0);
        ins->ParamText(P3, label);
        ins->ExecSQL();
    }

    const QSet<QString> tasks = existing(1);
    // The same two query objects are reused with new statements for the task list.
    q->SetSQL(Sql::TasksWithPrice());
    q->Open();
    ins->SetSQL(Sql::PriceInsertDefault());
    for (q->First(); !q->Eof(); q->Next()) {
        const QString label
            = EntryLabel::make(q->FieldText(QStringLiteral("Namn")), q->FieldText(QStringLiteral("Nr")));
        if (tasks.contains(label.toCaseFolded()))
            continue;
        ins->ParamInteger(P1, client);
        ins->ParamInteger(P2, 1);
        ins->ParamText(P3, label);
        // The task's default price from Pris becomes the row's starting price.
        ins->ParamFloatText(P4, q->FieldFloat(QStringLiteral("Pris")));
        ins->ExecSQL();
    }
    t.commit();
}

void ClientsEditor::ShowPriceList(int t)
{
    // An empty edNr returns with the grid untouched. A non-empty edNr that is not a number clears
    // the grid and then returns.
    const auto client = Numbers::registerNumber(edNr);
    if (edNr.isEmpty())
        return;
    ClearPriceGrid();
    if (!client)
        return;
    EditorCommon::ShowingErrors(m_ui, [&] {
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::PriceList());
        q->ParamInteger(P1, t);
        q->ParamInteger(P2, *client);
        q->Open();
        QList<PriceRow> rows;
        for (q->First(); !q->Eof(); q->Next())
            rows << PriceRow { q->FieldText(QStringLiteral("UppgiftORUser")),
                q->FieldText(QStringLiteral("TimKostnad")) };
        // When there are no rows, the grid keeps the single empty row from ClearPriceGrid. On a
        // DbError the message is shown and the grid stays cleared.
        if (!rows.isEmpty())
            sgPrisLista = rows;
    });
}

void ClientsEditor::ClearPriceGrid()
{
    sgPrisLista = { PriceRow {} };
}

void ClientsEditor::eltUppdragsgivarListaAfterSelectionChange(const QString &nrText)
{
    const auto fill = [this](const TQuery &q, int nr) {
        edNr = q.FieldText(QStringLiteral("Nr"));
        edName = q.FieldText(QStringLiteral("Namn"));
        edAddress = q.FieldText(QStringLiteral("Adress"));
        edPostAddress = q.FieldText(QStringLiteral("PostAdress"));
        edContact = q.FieldText(QStringLiteral("Kontakt"));
        edTelephone = q.FieldText(QStringLiteral("Telefon"));
        edemail = q.FieldText(QStringLiteral("epost"));
        // A non-zero DebiteringsTyp selects the per-task box (type 1); zero selects the per-user
        // box (type 0). Exactly one box ends up checked.
        rbdebarb = q.FieldInt(QStringLiteral("DebiteringsTyp")) != 0;
        rbdebanst = !rbdebarb;
        // Completing runs inside LoadRecord's error handling, so a DbError here is shown after the
        // fields have already been filled.
        CompletePriceList(nr);
    };
    // LoadRecord is false only for a text that is not a number. With no matching row or a read
    // error, the list of the current box is still shown.
    if (!EditorCommon::LoadRecord(m_db, m_ui, nrText, Sql::ClientByNr(), fill))
        return;
    ShowPriceList(rbdebanst ? 0 : 1);
}

void ClientsEditor::rbdebanstClick(bool checked)
{
    // Checking a box unchecks the other, but unchecking leaves both boxes false; btnSaveClick then
    // refuses to save. The list of this box's type is shown in either case.
    rbdebanst = checked;
    if (checked)
        rbdebarb = false;
    ShowPriceList(0);
}

void ClientsEditor::rbdebarbClick(bool checked)
{
    rbdebarb = checked;
    if (checked)
        rbdebanst = false;
    ShowPriceList(1);
}

bool ClientsEditor::sgPrisListaSetEditText(int row, const QString &text)
{
    // A row outside the grid is refused without a message.
    if (row < 0 || row >= sgPrisLista.size())
        return false;
    // An empty text is accepted and is saved as price 0.
    if (!text.isEmpty() && !Numbers::parsePrice(text)) {
        m_ui.message(badPrice(sgPrisLista.at(row), text));
        sgPrisLista[row].price.clear();
        return false;
    }
    sgPrisLista[row].price = text;
    return true;
}

bool ClientsEditor::btnSaveClick()
{
    const auto client = EditorCommon::NumberOrFocus(m_ui, edNr, TextId::ClientNumberInvalid);
    if (!client)
        return false;
    if (!rbdebanst && !rbdebarb) {
        m_ui.message(Str(TextId::ClientChargeTypeMissing));
        return false;
    }
    const int c = *client;
    const int type = rbdebanst ? 0 : 1;
    if (!EditorCommon::NameOrFocus(m_ui, edName, TextId::ClientNameMissing))
        return false;
    // Every price is checked before anything is written: a stored price in
    // another number format would otherwise stop the save half way.
    const bool withPrices = !sgPrisLista.isEmpty() && !sgPrisLista.first().label.isEmpty();
    // withPrices is false for the empty-grid row (no label), and then only the client row is
    // written.
    QList<double> prices;
    if (withPrices) {
        for (int row = 0; row < sgPrisLista.size(); ++row) {
            const QString &text = sgPrisLista.at(row).price;
            // For example, the cells "12,5" and "" give 12.5 and 0.0, because parsePrice reads
            // either decimal separator.
            const auto v = text.isEmpty() ? std::optional<double>(0.0) : Numbers::parsePrice(text);
            if (!v) {
                m_ui.message(badPrice(sgPrisLista.at(row), text));
                // The first unreadable row gets the focus, and nothing has been written yet.
                m_ui.focusPriceRow(row);
                return false;
            }
            prices << *v;
        }
    }
    // Runs inside ReplaceRecord's transaction, which hands in its query. The client row is
    // replaced by a delete followed by an insert under the same number.
    const auto write = [&](TQuery &q) {
        q.SetSQL(Sql::ClientDelete());
        q.ParamInteger(P1, c);
        q.ExecSQL();
        q.SetSQL(Sql::ClientInsert());
        q.ParamInteger(P1, c);
        q.ParamText(P2, edName);
        q.ParamText(P3, edAddress);
        q.ParamText(P4, edPostAddress);
        q.ParamText(QStringLiteral(":P5"), edContact);
        q.ParamText(QStringLiteral(":P6"), edTelephone);
        q.ParamText(QStringLiteral(":P7"), edemail);
        q.ParamInteger(QStringLiteral(":P8"), type);
        q.ExecSQL();
        // Without prices, the stored price rows of the client stay as they are.
        if (!withPrices)
            return;
        auto del = NewQuery(m_db);
        del->SetSQL(Sql::PriceDelete());
        auto ins = NewQuery(m_db);
        ins->SetSQL(Sql::PriceInsert());
        // prices.at(row) matches the grid row because both loops walk the same rows. Only the list
        // of the chosen type is rewritten; the other type's list is kept.
        for (int row = 0; row < sgPrisLista.size(); ++row) {
            const QString &label = sgPrisLista.at(row).label;
            del->ParamInteger(P2, c);
            del->ParamInteger(P3, type);
            del->ParamText(P4, label);
            del->ExecSQL();
            ins->ParamFloatText(P1, prices.at(row));
            ins->ParamInteger(P2, c);
            ins->ParamInteger(P3, type);
            ins->ParamText(P4, label);
            ins->ExecSQL();
        }
    };
    // Read before writing, so the open periods can be renamed from the old label. The result is
    // empty for a new client or when the read fails, and FollowRename then does nothing.
    const auto oldLabel = EditorCommon::StoredLabel(m_db, Sql::ClientByNr(), c, QStringLiteral("Namn"));
    // An existing number needs a Yes before it is overwritten. LoadComs reloads the list after a
    // save.
    if (!EditorCommon::ReplaceRecord(
            m_db, m_ui, Sql::ClientNrExists(), c, TextId::ChangeClientQuestion, write, [this] { LoadComs(); }))
        return false;
    EditorCommon::FollowRename(m_ui, OpenPeriods::Part::Client, oldLabel, EntryLabel::make(edName, c));
    // The form is cleared before the main window is refreshed.
    btnClearClick();
    m_ui.refreshMain();
    return true;
}

void ClientsEditor::btnClearClick()
{
    edNr.clear();
    edName.clear();
    edAddress.clear();
    edPostAddress.clear();
    edContact.clear();
    edTelephone.clear();
    edemail.clear();
    ClearPriceGrid();
}

bool ClientsEditor::btnDeleteClick()
{
    if (!EditorCommon::ConfirmDelete(
            m_ui, edNr, TextId::NoClientChosen, TextId::DeleteClientQuestion, TextId::DeleteClientFinal))
        return false;
    // A non-empty edNr need not be a valid number, so it is checked again here.
    const auto client = Numbers::registerNumber(edNr);
    if (!client) {
        m_ui.message(Str(TextId::ClientNumberInvalid));
        return false;
    }
    // The client row and every price of that client are deleted in one transaction.
    const bool deleted = EditorCommon::WriteInTransaction(m_db, m_ui, [&] {
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::ClientDelete());
        q->ParamInteger(P1, *client);
        q->ExecSQL();
        q->SetSQL(Sql::PricesDeleteForClient());
        q->ParamInteger(P1, *client);
        q->ExecSQL();
    });
    if (!deleted)
        return false;
    EditorCommon::FinishDelete(m_ui, TextId::ClientDeleted, [this] { LoadComs(); });
    return true;
}
