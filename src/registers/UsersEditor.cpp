// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/UsersEditor.h"
#include "registers/EditorCommon.h"

#include "common/EntryLabel.h"
#include "common/Numbers.h"
#include "common/Password.h"
#include "common/StringTable.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "data/Statements.h"

#include <QCoreApplication>

UsersEditor::UsersEditor(TDatabase &db, EditorUi &ui)
    : m_db(db)
    , m_ui(ui)
{
}

void UsersEditor::LoadUsers()
{
    // The list shows the stored FullNamn, which save builds from the first and last names.
    EditorCommon::LoadList(m_db, Sql::UsersAll(), eltUserList, [](const TQuery &q) {
        return ListRow { q.FieldText(QStringLiteral("Nr")), q.FieldText(QStringLiteral("FullNamn")) };
    });
}

void UsersEditor::eltUserListItemSelectedChange(const QString &nrText)
{
    EditorCommon::LoadRecord(m_db, m_ui, nrText, Sql::UserByNr(), [this](const TQuery &q, int) {
        edNr = q.FieldText(QStringLiteral("Nr"));
        edName = q.FieldText(QStringLiteral("Fornamn"));
        edEfternamn = q.FieldText(QStringLiteral("Efternamn"));
        // Both password fields get the decoded password, so saving without touching them passes
        // the equality check below.
        edPassword1 = edPassword2 = DecodePassword(q.FieldText(QStringLiteral("psw")));
    });
}

bool UsersEditor::btnSaveClick()
{
    const auto userNr = EditorCommon::NumberOrFocus(m_ui, edNr, TextId::UserNumberInvalid);
    // The first name must be present; the surname may be empty and is only checked for the period
    // key separator.
    if (!userNr || !EditorCommon::NameOrFocus(m_ui, edName, TextId::UserNameMissing)
        || !EditorCommon::AllowedNameOrFocus(m_ui, edEfternamn, QStringLiteral("edEfternamn")))
        return false;
    // Both fields are compared as typed; an empty password in both is allowed and means no
    // password.
    if (edPassword1 != edPassword2) {
        m_ui.message(Str(TextId::PasswordsDiffer));
        return false;
    }
    const int nr = *userNr;
    try {
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::UserNrAndPassword());
        q->ParamInteger(QStringLiteral(":P1"), nr);
        q->Open();
        // Whether a row exists decides between replacing it and creating the user's period table
        // in save.
        const bool exists = !q->Eof();
        if (exists) {
            // Only a stored non-empty password is checked; any answer from askPassword other than
            // 1 refuses the change.
            if (!q->FieldText(QStringLiteral("psw")).isEmpty() && m_ui.askPassword(nr) != 1) {
                m_ui.message(Str(TextId::WrongPassword));
                return false;
            }
            if (!m_ui.askYesNo(Str(TextId::Confirm), Str(TextId::ChangeUserQuestion)))
                return false;
        }
        // Read before save replaces the row; a new user has no old label, so FollowRename gets
        // nullopt.
        const auto oldLabel
            = exists ? EditorCommon::StoredLabel(m_db, Sql::UserByNr(), nr, QStringLiteral("FullNamn")) : std::nullopt;
        // A DbError from save is caught below, and its transaction has not committed.
        save(nr, exists);
        EditorCommon::FollowRename(
            m_ui, OpenPeriods::Part::User, oldLabel, EntryLabel::make(edName + QLatin1Char(' ') + edEfternamn, nr));
        LoadUsers();
    } catch (const DbError &e) {
        m_ui.message(e.message());
        return false;
    }
    btnClearClick();
    m_ui.refreshMain();
    return true;
}

// The row and, for a new number, its period table: both or neither.
void UsersEditor::save(int nr, bool exists)
{
    // For an existing number the row is deleted and inserted again and its period table stays; for
    // a new number the table is created in the same transaction, so the row and the table exist
    // together or not at all.
    Transaction t(m_db);
    auto q = NewQuery(m_db);
    if (exists) {
        q->SetSQL(Sql::UserDelete());
        q->ParamInteger(QStringLiteral(":P1"), nr);
        q->ExecSQL();
    } else {
        Schema::CreatePeriodTable(m_db, PeriodTable(nr));
    }
    q->SetSQL(Sql::UserInsert());
    q->ParamInteger(QStringLiteral(":P1"), nr);
    q->ParamText(QStringLiteral(":P2"), edName);
    q->ParamText(QStringLiteral(":P3"), edEfternamn);
    // FullNamn is stored as "first last" with one space, the same text the entry labels are made
    // from.
    q->ParamText(QStringLiteral(":P4"), edName + QLatin1Char(' ') + edEfternamn);
    // Stored with EncodePassword, which DecodePassword turns back when the user is loaded.
    q->ParamText(QStringLiteral(":P5"), EncodePassword(edPassword1));
    q->ExecSQL();
    t.commit();
}

void UsersEditor::btnClearClick()
{
    edNr.clear();
    edName.clear();
    edEfternamn.clear();
    edPassword1.clear();
    edPassword2.clear();
}

bool UsersEditor::btnDeleteClick()
{
    if (!EditorCommon::ConfirmDelete(
            m_ui, edNr, TextId::NoUserChosen, TextId::DeleteUserQuestion, TextId::DeleteUserFinal))
        return false;
    // ConfirmDelete only checks that edNr is not empty, so text that is no number is refused here.
    const auto userNr = Numbers::registerNumber(edNr);
    if (!userNr) {
        m_ui.message(Str(TextId::UserNumberInvalid));
        return false;
    }
    // Built from the fields as they are now; this is the label whose prices are deleted.
    const QString label = EntryLabel::make(edName + QLatin1Char(' ') + edEfternamn, *userNr);
    // The open periods carry the label as stored, whatever the fields hold now.
    const QString storedLabel
        = EditorCommon::StoredLabel(m_db, Sql::UserByNr(), *userNr, QStringLiteral("FullNamn")).value_or(label);
    try {
        // No query of this program may hold the period table while it is dropped.
        m_db.disconnect();
        m_db.connect();
    } catch (const DbError &e) {
        m_ui.message(e.message());
        return false;
    }
    try {
        Transaction t(m_db);
        try {
            // The period table is dropped first; if that fails, the return leaves the transaction
            // uncommitted and the user row stays.
            m_db.execDirect(Sql::PeriodDrop(PeriodTable(*userNr)));
        } catch (const DbError &) {
            m_ui.message(Str(TextId::UserNotDeleted));
            return false;
        }
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::UserDelete());
        q->ParamInteger(QStringLiteral(":P1"), *userNr);
        q->ExecSQL();
        q->SetSQL(Sql::PricesDeleteForLabel());
        q->ParamText(QStringLiteral(":P1"), label);
        q->ExecSQL();
        // The drop, the row delete and the price delete commit together.
        t.commit();
    } catch (const DbError &e) {
        // Includes the write lock that another program holds.
        m_ui.message(e.kind() == DbError::Kind::Locked ? Str(TextId::UserNotDeleted) : e.message());
        return false;
    }
    // The user's running and paused periods went with the period table.
    QString error;
    // Runs only after the commit; if the settings store refuses, the error is shown but the
    // deletion in the database stands.
    if (!OpenPeriods::forgetUser(storedLabel, *userNr, &error))
        m_ui.message(QCoreApplication::translate(
            "UsersEditor", "Användarens öppna tidsperioder kunde inte tas bort ur inställningarna.\n%1")
                         .arg(error));
    EditorCommon::FinishDelete(m_ui, TextId::UserDeleted, [this] { LoadUsers(); });
    return true;
}

QString UsersEditor::PasswordHint()
{
    // The help text warns that the password is stored so that it can be read back, matching
    // EncodePassword and DecodePassword.
    return QCoreApplication::translate("UsersEditor",
        "Användarens lösenord (valfritt).\n"
        "Lösenordet hindrar att någon annan på en delad dator av misstag eller i förbigående väljer användaren "
        "och ser, ändrar eller rapporterar hans eller hennes perioder.\n"
        "Det är ett lås, ingen hemlighet: lösenordet sparas i databasen i en form som kan läsas tillbaka, så "
        "det skyddar inte mot den som kan läsa databasfilen. Använd inte ett lösenord som används någon "
        "annanstans.");
}
