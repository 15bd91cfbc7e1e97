// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistersFixture.h"
#include "registers/UsersEditor.h"

// The tests fill UsersEditor's fields, call its save and delete handlers, and check the dialogs
// recorded by the fixture along with user rows, per-user period tables and price rows.
class TstUsersEditor : public QObject {
    Q_OBJECT

private slots:
    void loadAndSelect();
    void newUserCreatesPeriodTable();
    void changeKeepsPeriodTable();
    void emptyLastNameKeepsBlank();
    void refusedInput_data();
    void refusedInput();
    void passwordPrompt_data();
    void passwordPrompt();
    void changeAnsweredNo();
    void failedCreateLeavesNoRow();
    void deleteQuestions_data();
    void deleteQuestions();
    void deleteDropsTableAndPrices();
    void deleteWhenTableHeld();
};

namespace {
// All five input fields are set in one call; omitted passwords are empty strings, which means no
// password.
void fill(UsersEditor &e, const QString &nr, const QString &name, const QString &last, const QString &pw1 = QString(),
    const QString &pw2 = QString())
{
    e.edNr = nr;
    e.edName = name;
    e.edEfternamn = last;
    e.edPassword1 = pw1;
    e.edPassword2 = pw2;
}
} // namespace

void TstUsersEditor::loadAndSelect()
{
    RegistersFixture f;
    // User 4 gets an empty password and user 3 an encoded one, so selecting user 3 shows whether
    // the stored value is decoded.
    f.exec("UPDATE Users SET psw='' WHERE Nr=4");
    {
        auto q = NewQuery(f.db);
        q->SetSQL(QStringLiteral("UPDATE Users SET psw=:P1 WHERE Nr=3"));
        q->ParamText(QStringLiteral(":P1"), EncodePassword(QStringLiteral("Hemligt")));
        q->ExecSQL();
    }
    UsersEditor e(f.db, f.ui);
    e.LoadUsers();
    // The list is ordered by name, so Ada Berg (4) comes before Zore Vedu (3).
    QCOMPARE(e.eltUserList, (QList<ListRow> { { "4", "Ada Berg" }, { "3", "Zore Vedu" } }));
    e.eltUserListItemSelectedChange(QStringLiteral("3"));
    QCOMPARE(e.edNr, QStringLiteral("3"));
    QCOMPARE(e.edName, QStringLiteral("Zore"));
    QCOMPARE(e.edEfternamn, QStringLiteral("Vedu"));
    // The decoded password fills both the password field and its verification, so saving again
    // passes the match check.
    QCOMPARE(e.edPassword1, QStringLiteral("Hemligt"));
    QCOMPARE(e.edPassword2, QStringLiteral("Hemligt"));
}

void TstUsersEditor::newUserCreatesPeriodTable()
{
    RegistersFixture f;
    UsersEditor e(f.db, f.ui);
    // "007" is accepted and stored as user 7, and the period table is named "7".
    fill(e, QStringLiteral("007"), QStringLiteral("Eva"), QStringLiteral("Ek"), QStringLiteral("abc"),
        QStringLiteral("abc"));
    QVERIFY(e.btnSaveClick());
    // Creating a new user asks no question and shows no message.
    QVERIFY(f.ui.questions.isEmpty());
    QVERIFY(f.ui.messages.isEmpty());
    QVERIFY(f.tableExists(QStringLiteral("7")));
    QCOMPARE(f.value(QStringLiteral("SELECT FullNamn FROM Users WHERE Nr=:P1"), 7), QStringLiteral("Eva Ek"));
    // The psw column holds the encoded form; DecodePassword turns it back into "abc".
    QCOMPARE(DecodePassword(f.value(QStringLiteral("SELECT psw FROM Users WHERE Nr=:P1"), 7)), QStringLiteral("abc"));
    // Saved: the list shows the user, the fields are empty, the main window refreshed.
    QVERIFY(e.eltUserList.contains(ListRow({ "7", "Eva Ek" })));
    QVERIFY(e.edNr.isEmpty() && e.edName.isEmpty() && e.edPassword1.isEmpty());
    QCOMPARE(f.ui.refreshed, 1);
}

void TstUsersEditor::changeKeepsPeriodTable()
{
    RegistersFixture f;
    // A row is put into user 3's period table; after the change it must still be there, so the
    // table is neither recreated nor emptied.
    f.exec("INSERT INTO \"3\" (DatumTidIn, Uppdragsgivare, Projekt) VALUES (46000.5, 12, 5)");
    UsersEditor e(f.db, f.ui);
    fill(e, QStringLiteral("3"), QStringLiteral("Zara"), QStringLiteral("Vedu"));
    QVERIFY(e.btnSaveClick());
    QCOMPARE(f.ui.questions, QStringList { Str(TextId::ChangeUserQuestion) });
    QCOMPARE(f.ui.passwordAsked, 0); // no password, no prompt
    QCOMPARE(f.count(QStringLiteral("SELECT * FROM Users WHERE Nr=3")), 1);
    QCOMPARE(f.value(QStringLiteral("SELECT FullNamn FROM Users WHERE Nr=:P1"), 3), QStringLiteral("Zara Vedu"));
    QCOMPARE(f.count(QStringLiteral("SELECT * FROM \"3\"")), 1);
    // Price rows keep the old label.
    QCOMPARE(f.prices(12, 0).first(), QStringLiteral("Ada Berg (4)=700"));
    QVERIFY(f.prices(12, 0).contains(QStringLiteral("Zore Vedu (3)=650,5")));
}

void TstUsersEditor::emptyLastNameKeepsBlank()
{
    RegistersFixture f;
    UsersEditor e(f.db, f.ui);
    fill(e, QStringLiteral("8"), QStringLiteral("Ada"), QString());
    QVERIFY(e.btnSaveClick());
    // FullNamn joins the first and last names with a space even when the last name is empty, so
    // "Ada" + " " + "" gives "Ada ".
    QCOMPARE(f.value(QStringLiteral("SELECT FullNamn FROM Users WHERE Nr=:P1"), 8), QStringLiteral("Ada "));
    QCOMPARE(f.value(QStringLiteral("SELECT Efternamn FROM Users WHERE Nr=:P1"), 8), QString());
}

void TstUsersEditor::refusedInput_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pw1");
    QTest::addColumn<QString>("pw2");
    QTest::addColumn<TextId>("message"); // none: TextId()
    QTest::addColumn<QString>("focus");

    QTest::newRow("no number") << ""
                               << "Eva"
                               << ""
                               << "" << TextId::UserNumberInvalid << "edNr";
    QTest::newRow("letters") << "7a"
                             << "Eva"
                             << ""
                             << "" << TextId::UserNumberInvalid << "edNr";
    // "1,5" is refused even in a locale where it is a decimal number; a user number must be whole.
    QTest::newRow("decimal") << "1,5"
                             << "Eva"
                             << ""
                             << "" << TextId::UserNumberInvalid << "edNr";
    // 2147483648 is one more than the largest 32-bit signed int, so it is refused like any other
    // invalid number.
    QTest::newRow("beyond 32 bits") << "2147483648"
                                    << "Eva"
                                    << ""
                                    << "" << TextId::UserNumberInvalid << "edNr";
    QTest::newRow("no name") << "9"
                             << ""
                             << ""
                             << "" << TextId::UserNameMissing << "edName";
    // Passwords are compared case-sensitively; a mismatch gives a message but moves focus to no
    // field.
    QTest::newRow("passwords differ in case") << "9"
                                              << "Eva"
                                              << "Hemligt"
                                              << "hemligt" << TextId::PasswordsDiffer << "";
    // A password without its verification is refused in the same way as two different passwords.
    QTest::newRow("verification missing") << "9"
                                          << "Eva"
                                          << "abc"
                                          << "" << TextId::PasswordsDiffer << "";
}

void TstUsersEditor::refusedInput()
{
    QFETCH(QString, nr);
    QFETCH(QString, name);
    QFETCH(QString, pw1);
    QFETCH(QString, pw2);
    QFETCH(TextId, message);
    QFETCH(QString, focus);
    RegistersFixture f;
    const QStringList before = f.snapshot();
    UsersEditor e(f.db, f.ui);
    // The last name is fixed at "Ek", so only the number, the name and the passwords vary between
    // rows.
    fill(e, nr, name, QStringLiteral("Ek"), pw1, pw2);
    QVERIFY(!e.btnSaveClick());
    // Each refusal gives exactly one message, asks no question and leaves the fields for
    // correction.
    QCOMPARE(f.ui.messages, QStringList { Str(message) });
    QCOMPARE(f.ui.focused, focus);
    QVERIFY(f.ui.questions.isEmpty());
    QCOMPARE(f.snapshot(), before);
    QCOMPARE(e.edName, name); // the fields stay for correction
}

void TstUsersEditor::passwordPrompt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("right password") << 1 << true;
    QTest::newRow("wrong or cancelled") << 0 << false;
}

void TstUsersEditor::passwordPrompt()
{
    QFETCH(int, answer);
    QFETCH(bool, saved);
    RegistersFixture f;
    {
        auto q = NewQuery(f.db);
        // User 4 gets the password "x", so changing user 4 prompts for it.
        q->SetSQL(QStringLiteral("UPDATE Users SET psw=:P1 WHERE Nr=4"));
        q->ParamText(QStringLiteral(":P1"), EncodePassword(QStringLiteral("x")));
        q->ExecSQL();
    }
    const QStringList before = f.snapshot();
    // Per the data rows, 1 stands for the right password and 0 for a wrong or cancelled prompt.
    f.ui.passwordAnswer = answer;
    UsersEditor e(f.db, f.ui);
    fill(e, QStringLiteral("4"), QStringLiteral("Ada"), QStringLiteral("Ny"), QStringLiteral("x"), QStringLiteral("x"));
    QCOMPARE(e.btnSaveClick(), saved);
    // The prompt comes once and before the change question: when it fails, no question has been
    // asked.
    QCOMPARE(f.ui.passwordAsked, 1);
    if (saved) {
        QCOMPARE(f.ui.questions, QStringList { Str(TextId::ChangeUserQuestion) });
        QCOMPARE(f.value(QStringLiteral("SELECT FullNamn FROM Users WHERE Nr=:P1"), 4), QStringLiteral("Ada Ny"));
    } else {
        QCOMPARE(f.ui.messages, QStringList { Str(TextId::WrongPassword) });
        QVERIFY(f.ui.questions.isEmpty());
        QCOMPARE(f.snapshot(), before);
    }
}

void TstUsersEditor::changeAnsweredNo()
{
    RegistersFixture f;
    const QStringList before = f.snapshot();
    // A No to the change question leaves the database as it was and causes no refresh.
    f.ui.answers = { false };
    UsersEditor e(f.db, f.ui);
    fill(e, QStringLiteral("3"), QStringLiteral("Annan"), QString());
    QVERIFY(!e.btnSaveClick());
    QCOMPARE(f.snapshot(), before);
    QCOMPARE(f.ui.refreshed, 0);
}

void TstUsersEditor::failedCreateLeavesNoRow()
{
    // A period table without a user row (left by another program): creating it fails.
    RegistersFixture f;
    // Creating table "9" beforehand makes the editor's own table creation fail; the snapshot then
    // shows that no Users row for 9 was left either.
    Schema::CreatePeriodTable(f.db, PeriodTable(9));
    const QStringList before = f.snapshot();
    UsersEditor e(f.db, f.ui);
    fill(e, QStringLiteral("9"), QStringLiteral("Eva"), QString());
    QVERIFY(!e.btnSaveClick());
    // Only the number of messages is checked, not their text.
    QCOMPARE(f.ui.messages.size(), 1);
    QCOMPARE(f.snapshot(), before);
}

void TstUsersEditor::deleteQuestions_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("asked");
    QTest::addColumn<TextId>("message"); // none: TextId()
    // An empty number gives NoUserChosen with no question; otherwise the number of questions asked
    // equals the position of the first No.
    QTest::newRow("no user chosen") << "" << QList<bool> {} << 0 << TextId::NoUserChosen;
    QTest::newRow("No at the first") << "3" << QList<bool> { false } << 1 << TextId();
    QTest::newRow("No at the second") << "3" << QList<bool> { true, false } << 2 << TextId();
}

void TstUsersEditor::deleteQuestions()
{
    QFETCH(QString, nr);
    QFETCH(QList<bool>, answers);
    QFETCH(int, asked);
    QFETCH(TextId, message);
    RegistersFixture f;
    const QStringList before = f.snapshot();
    f.ui.answers = answers;
    UsersEditor e(f.db, f.ui);
    fill(e, nr, QStringLiteral("Zore"), QStringLiteral("Vedu"));
    // btnDeleteClick returns false for every row, and the snapshot proves nothing was removed.
    QVERIFY(!e.btnDeleteClick());
    QCOMPARE(f.ui.questions.size(), asked);
    QCOMPARE(f.ui.messages, message != TextId() ? QStringList { Str(message) } : QStringList());
    QCOMPARE(f.snapshot(), before);
}

void TstUsersEditor::deleteDropsTableAndPrices()
{
    RegistersFixture f;
    // User 3 also has a backup table; the delete must drop "3" but leave "3Backup".
    Schema::CreateBackupTable(f.db, PeriodTable(3));
    UsersEditor e(f.db, f.ui);
    e.eltUserListItemSelectedChange(QStringLiteral("3"));
    QVERIFY(e.btnDeleteClick());
    QCOMPARE(f.ui.questions, (QStringList { Str(TextId::DeleteUserQuestion), Str(TextId::DeleteUserFinal) }));
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::UserDeleted) });
    QVERIFY(!f.tableExists(QStringLiteral("3")));
    QVERIFY(f.tableExists(QStringLiteral("3Backup")));
    QCOMPARE(f.count(QStringLiteral("SELECT * FROM Users WHERE Nr=3")), 0);
    // The user's price rows are gone from every client; others stay.
    QCOMPARE(f.prices(12, 0), QStringList { QStringLiteral("Ada Berg (4)=700") });
    QVERIFY(f.prices(13, 0).isEmpty());
    // The row under prices(13, 1) names a task, not a user, and is not touched by deleting user 3.
    QCOMPARE(f.prices(13, 1), QStringList { QStringLiteral("Ritning (6)=800") });
    QCOMPARE(e.eltUserList, QList<ListRow> { ListRow({ "4", "Ada Berg" }) });
    // Unlike a save, a delete leaves the input fields filled.
    QCOMPARE(e.edNr, QStringLiteral("3")); // the fields keep the deleted user
    QCOMPARE(f.ui.refreshed, 1);
    // The connection is still open after the table drop.
    QVERIFY(f.db.connected());
}

void TstUsersEditor::deleteWhenTableHeld()
{
    // Another program holds the database's write lock: the drop cannot run.
    RegistersFixture f;
    // A short busy timeout makes the blocked delete give up quickly instead of waiting on the
    // other connection.
    f.db.setBusyTimeout(100);
    TDatabase other(QStringLiteral("otherProgram"));
    // A second connection is opened to the same database file.
    f.open(other);
    const QStringList before = f.snapshot();
    // The other connection's transaction stays open until the rollback below, covering the whole
    // delete attempt.
    other.beginTransaction();
    UsersEditor e(f.db, f.ui);
    e.eltUserListItemSelectedChange(QStringLiteral("3"));
    QVERIFY(!e.btnDeleteClick());
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::UserNotDeleted) });
    other.rollback();
    // After the rollback, the user row, the period table and the price rows are all unchanged.
    QCOMPARE(f.snapshot(), before);
    QCOMPARE(f.ui.refreshed, 0);

    // A period table that is missing cannot be dropped either; the user stays complete.
    f.ui.messages.clear();
    // User 4's period table is dropped directly, so the editor's drop fails and the Users row for
    // 4 must stay.
    f.exec("DROP TABLE \"4\"");
    const QStringList without = f.snapshot();
    // The same editor is reused, and messages were cleared so that only this attempt's message is
    // counted.
    e.eltUserListItemSelectedChange(QStringLiteral("4"));
    QVERIFY(!e.btnDeleteClick());
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::UserNotDeleted) });
    QCOMPARE(f.snapshot(), without);
}

QTEST_GUILESS_MAIN(TstUsersEditor)
#include "tst_userseditor.moc"
