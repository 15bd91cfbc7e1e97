// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistersFixture.h"
#include "registers/ClientsEditor.h"

class TstClientsEditor : public QObject {
    Q_OBJECT

private slots:
    void firstSelectionCompletesPriceLists_data();
    void firstSelectionCompletesPriceLists();
    void switchingTypeKeepsOtherList();
    void saveWritesClientAndPrices_data();
    void saveWritesClientAndPrices();
    void saveChecksEveryPriceFirst_data();
    void saveChecksEveryPriceFirst();
    void editedPriceMustBeNumber();
    void refusedInput_data();
    void refusedInput();
    void newClientWithoutGrid();
    void changeAnsweredNo();
    void deleteRemovesBothListsKeepsTasks();
    void deleteAnsweredNo();
};

namespace {
// The editor's visible price list as "label=price", in the order the editor holds it.
QStringList grid(const ClientsEditor &e)
{
    QStringList out;
    for (const PriceRow &r : e.sgPrisLista)
        out << r.label + QLatin1Char('=') + r.price;
    return out;
}
} // namespace

// Task 5's default 500.5 must come out in the locale's separator: "500,5" in Swedish, "500.5" in
// English.
void TstClientsEditor::firstSelectionCompletesPriceLists_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("konsult");
    QTest::newRow("Swedish") << "sv_SE"
                             << "500,5";
    QTest::newRow("English") << "en_US"
                             << "500.5";
}

void TstClientsEditor::firstSelectionCompletesPriceLists()
{
    QFETCH(QString, locale);
    QFETCH(QString, konsult);
    RegistersFixture f { QLocale(locale) };
    ClientsEditor e(f.db, f.ui);
    e.LoadComs();
    // The list is in name order, so "Bygg HB" comes before "Kontor AB" and "Tomt AB".
    QCOMPARE(e.eltUppdragsgivarLista.first(), ListRow({ "13", "Bygg HB" }));

    // Client 14 bills per user (DebiteringsTyp 0) and has no price rows, so selecting it checks
    // rbdebanst, adds each user without a price and each task at its default, and shows only the
    // user list.
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("14"));
    QCOMPARE(e.edName, QStringLiteral("Tomt AB"));
    QVERIFY(e.rbdebanst && !e.rbdebarb);
    // New users without price, new tasks with their default price as text.
    QCOMPARE(f.prices(14, 0), (QStringList { "Ada Berg (4)=<null>", "Zore Vedu (3)=<null>" }));
    QCOMPARE(f.prices(14, 1), (QStringList { "Konsult (5)=" + konsult, "Möte (7)=0", "Ritning (6)=300" }));
    QCOMPARE(grid(e), (QStringList { "Ada Berg (4)=", "Zore Vedu (3)=" }));

    // Client 13 has some rows: only the missing ones are added, the labels
    // are compared without regard to letter case.
    f.price(13, 1, "KONSULT (5)", "1");
    // Client 13 bills per task, so rbdebarb is checked; only Ada Berg (4) and Möte (7) are
    // missing, while Zore's 100 and Ritning's 800 stay as they were.
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("13"));
    QVERIFY(e.rbdebarb && !e.rbdebanst);
    QCOMPARE(f.prices(13, 0), (QStringList { "Ada Berg (4)=<null>", "Zore Vedu (3)=100" }));
    QCOMPARE(f.prices(13, 1), (QStringList { "KONSULT (5)=1", "Möte (7)=0", "Ritning (6)=800" }));

    // Selecting again adds nothing.
    const QStringList before = f.snapshot();
    // Both clients are complete by now, so a second selection of 14 must change no table and show
    // no message.
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("14"));
    QCOMPARE(f.snapshot(), before);
    QVERIFY(f.ui.messages.isEmpty());
}

void TstClientsEditor::switchingTypeKeepsOtherList()
{
    RegistersFixture f;
    ClientsEditor e(f.db, f.ui);
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("12"));
    QCOMPARE(grid(e), (QStringList { "Ada Berg (4)=700", "Zore Vedu (3)=650,5" }));
    // Checking per task swaps the grid to client 12's task list, where Möte and Ritning were added
    // at their defaults when 12 was selected.
    e.rbdebarbClick(true);
    QVERIFY(e.rbdebarb && !e.rbdebanst);
    QCOMPARE(grid(e), (QStringList { "Konsult (5)=450", "Möte (7)=0", "Ritning (6)=300" }));
    // Setting the cell directly skips the check that sgPrisListaSetEditText makes.
    e.sgPrisLista[0].price = QStringLiteral("475,25");
    QVERIFY(e.btnSaveClick());
    QCOMPARE(
        f.value(QStringLiteral("SELECT DebiteringsTyp FROM Uppdragsgivare WHERE Nr=:P1"), 12), QStringLiteral("1"));
    // Only the shown task list is written; the user list keeps its earlier prices.
    QCOMPARE(f.prices(12, 1), (QStringList { "Konsult (5)=475,25", "Möte (7)=0", "Ritning (6)=300" }));
    QCOMPARE(f.prices(12, 0), (QStringList { "Ada Berg (4)=700", "Zore Vedu (3)=650,5" }));

    // Unchecking a box leaves both unchecked and still shows that box's list.
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("12"));
    e.rbdebarbClick(false);
    QVERIFY(!e.rbdebarb && !e.rbdebanst);
    QCOMPARE(grid(e).first(), QStringLiteral("Konsult (5)=475,25"));
}

// A typed price is stored as typed in the locale's form, and an empty cell is stored as "0".
void TstClientsEditor::saveWritesClientAndPrices_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Swedish") << "sv_SE"
                             << "812,75"
                             << "812,75";
    QTest::newRow("English") << "en_US"
                             << "812.75"
                             << "812.75";
    QTest::newRow("empty is 0") << "sv_SE"
                                << ""
                                << "0";
}

void TstClientsEditor::saveWritesClientAndPrices()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    RegistersFixture f { QLocale(locale) };
    f.exec("UPDATE Prislista SET TimKostnad='650' WHERE TimKostnad='650,5'");
    ClientsEditor e(f.db, f.ui);
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("12"));
    e.edAddress = QStringLiteral("Storgatan 1");
    e.edemail = QStringLiteral("a@b.se");
    // Row 1 is Zore Vedu (3), since the grid is sorted by label and Ada comes first.
    QVERIFY(e.sgPrisListaSetEditText(1, typed));
    QVERIFY(e.btnSaveClick());
    // Saving an existing client asks exactly one question, and the save then goes ahead.
    QCOMPARE(f.ui.questions, QStringList { Str(TextId::ChangeClientQuestion) });
    QCOMPARE(f.rows(QStringLiteral("SELECT Nr, Namn, Adress, epost, DebiteringsTyp FROM Uppdragsgivare WHERE Nr=12")),
        QStringList { "Nr=12|Namn=Kontor AB|Adress=Storgatan 1|epost=a@b.se|DebiteringsTyp=0" });
    QCOMPARE(f.prices(12, 0), (QStringList { "Ada Berg (4)=700", "Zore Vedu (3)=" + stored }));
    // After the save the form is cleared: no number, one empty grid row, and one refresh of the
    // main window.
    QVERIFY(e.edNr.isEmpty());
    QCOMPARE(grid(e), QStringList { "=" });
    QCOMPARE(f.ui.refreshed, 1);
}

// Text with the other separator is read and rewritten with this machine's; a number with a
// grouping mark is refused in either locale, and so is text with a unit.
void TstClientsEditor::saveChecksEveryPriceFirst_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("saved"); // empty: refused
    // Machines sharing a database may write either decimal separator.
    QTest::newRow("English text, Swedish machine") << "sv_SE"
                                                   << "700.5"
                                                   << "700,5";
    QTest::newRow("Swedish text, English machine") << "en_US"
                                                   << "12,75"
                                                   << "12.75";
    QTest::newRow("grouped, Swedish machine") << "sv_SE"
                                              << "1.234,5"
                                              << "";
    QTest::newRow("grouped, English machine") << "en_US"
                                              << "1,234.5"
                                              << "";
    QTest::newRow("not a number") << "sv_SE"
                                  << "700 kr"
                                  << "";
}

void TstClientsEditor::saveChecksEveryPriceFirst()
{
    // A price that cannot be read stops the save before anything is written,
    // and the message names its row.
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(QString, saved);
    RegistersFixture f { QLocale(locale) };
    // Writes the raw text into Zore's row of client 12, past any check the editor makes.
    f.db.execDirect(QStringLiteral("UPDATE Prislista SET TimKostnad='%1' WHERE UppgiftORUser='Zore Vedu (3)' AND "
                                   "Uppdragsgivare=12")
                        .arg(stored));
    ClientsEditor e(f.db, f.ui);
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("12"));
    // Loading shows the stored text as it is; it is checked only when the save is tried.
    QCOMPARE(grid(e).last(), "Zore Vedu (3)=" + stored);
    const QStringList before = f.snapshot();
    e.edName = QStringLiteral("Nytt namn");
    e.sgPrisLista[0].price = QStringLiteral("1");
    if (saved.isEmpty()) {
        QVERIFY(!e.btnSaveClick());
        QCOMPARE(f.ui.messages,
            QStringList { Str(TextId::InvalidValue) + "\nPriset för Zore Vedu (3) är inte ett giltigt tal: \"" + stored
                + "\"." });
        // Row 1 is Zore's row, the one whose price could not be read.
        QCOMPARE(f.ui.focusedRow, 1);
        QVERIFY(f.ui.questions.isEmpty());
        QCOMPARE(f.snapshot(), before);
    } else {
        QVERIFY(e.btnSaveClick());
        QVERIFY(f.ui.messages.isEmpty());
        // Ada's edited 1 is saved, and Zore's price is written back with the machine's separator.
        QCOMPARE(f.prices(12, 0), (QStringList { "Ada Berg (4)=1", "Zore Vedu (3)=" + saved }));
    }
}

// A refused edit empties the cell instead of keeping the loaded 700 or 650,5, and it shows one
// message per refusal.
void TstClientsEditor::editedPriceMustBeNumber()
{
    RegistersFixture f;
    ClientsEditor e(f.db, f.ui);
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("12"));
    QVERIFY(!e.sgPrisListaSetEditText(0, QStringLiteral("7a")));
    QCOMPARE(f.ui.messages,
        QStringList { Str(TextId::InvalidValue) + "\nPriset för Ada Berg (4) är inte ett giltigt tal: \"7a\"." });
    QCOMPARE(e.sgPrisLista.at(0).price, QString());
    QVERIFY(!e.sgPrisListaSetEditText(1, QStringLiteral("1.234,5"))); // ambiguous
    QCOMPARE(e.sgPrisLista.at(1).price, QString());
    QVERIFY(e.sgPrisListaSetEditText(0, QStringLiteral("12.5"))); // another machine's separator
    QVERIFY(e.sgPrisListaSetEditText(0, QStringLiteral("12,5")));
    QVERIFY(e.sgPrisListaSetEditText(0, QString()));
    // Only the two refused edits gave messages; "12.5", "12,5" and empty text are all accepted in
    // Swedish.
    QCOMPARE(f.ui.messages.size(), 2);
}

void TstClientsEditor::refusedInput_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("perUser");
    QTest::addColumn<bool>("perTask");
    QTest::addColumn<TextId>("message"); // none: TextId()
    QTest::newRow("no number") << ""
                               << "X" << true << false << TextId::ClientNumberInvalid;
    // One below the smallest 32-bit integer, so it cannot be read as a client number.
    QTest::newRow("beyond 32 bits") << "-2147483649"
                                    << "X" << true << false << TextId::ClientNumberInvalid;
    QTest::newRow("no billing type") << "20"
                                     << "X" << false << false << TextId::ClientChargeTypeMissing;
    QTest::newRow("no name") << "20"
                             << "" << false << true << TextId::ClientNameMissing;
}

void TstClientsEditor::refusedInput()
{
    QFETCH(QString, nr);
    QFETCH(QString, name);
    QFETCH(bool, perUser);
    QFETCH(bool, perTask);
    QFETCH(TextId, message);
    RegistersFixture f;
    const QStringList before = f.snapshot();
    ClientsEditor e(f.db, f.ui);
    e.edNr = nr;
    e.edName = name;
    e.rbdebanst = perUser;
    e.rbdebarb = perTask;
    // An editor with nothing selected refuses the save with exactly one message and writes
    // nothing.
    QVERIFY(!e.btnSaveClick());
    QCOMPARE(f.ui.messages, QStringList { Str(message) });
    QCOMPARE(f.snapshot(), before);
}

// Number 20 is new, so no question is asked, no price rows are made, and the client list gains the
// row.
void TstClientsEditor::newClientWithoutGrid()
{
    RegistersFixture f;
    ClientsEditor e(f.db, f.ui);
    e.edNr = QStringLiteral("20");
    e.edName = QStringLiteral("Ny AB");
    e.rbdebanst = false;
    e.rbdebarb = true;
    QVERIFY(e.btnSaveClick());
    QVERIFY(f.ui.questions.isEmpty());
    QCOMPARE(
        f.value(QStringLiteral("SELECT DebiteringsTyp FROM Uppdragsgivare WHERE Nr=:P1"), 20), QStringLiteral("1"));
    QVERIFY(f.prices(20, 0).isEmpty());
    QVERIFY(f.prices(20, 1).isEmpty());
    QVERIFY(e.eltUppdragsgivarLista.contains(ListRow({ "20", "Ny AB" })));
}

void TstClientsEditor::changeAnsweredNo()
{
    RegistersFixture f;
    const QStringList before = f.snapshot();
    // The first question will be answered no.
    f.ui.answers = { false };
    ClientsEditor e(f.db, f.ui);
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("12"));
    const QStringList completed = f.snapshot();
    // Selecting writes the completed price lists at once, before any save, so the refused save is
    // compared with this state.
    QVERIFY(completed != before); // the selection completed the lists
    e.edName = QStringLiteral("Annat");
    QVERIFY(!e.btnSaveClick());
    QCOMPARE(f.snapshot(), completed);
}

// Deleting asks two questions, removes client 13 and both its price lists, and leaves the other
// client's rows and task 6's spec of 13.
void TstClientsEditor::deleteRemovesBothListsKeepsTasks()
{
    RegistersFixture f;
    ClientsEditor e(f.db, f.ui);
    e.eltUppdragsgivarListaAfterSelectionChange(QStringLiteral("13"));
    QVERIFY(e.btnDeleteClick());
    QCOMPARE(f.ui.questions, (QStringList { Str(TextId::DeleteClientQuestion), Str(TextId::DeleteClientFinal) }));
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::ClientDeleted) });
    QCOMPARE(f.count(QStringLiteral("SELECT * FROM Uppdragsgivare WHERE Nr=13")), 0);
    QVERIFY(f.prices(13, 0).isEmpty());
    QVERIFY(f.prices(13, 1).isEmpty());
    QCOMPARE(f.prices(12, 0).size(), 2);
    QCOMPARE(f.value(QStringLiteral("SELECT spec FROM Arbetsuppgifter WHERE Nr=:P1"), 6), QStringLiteral("13"));
    // The number field still holds 13 after the delete.
    QCOMPARE(e.edNr, QStringLiteral("13"));
    QCOMPARE(f.ui.refreshed, 1);
}

void TstClientsEditor::deleteAnsweredNo()
{
    RegistersFixture f;
    const QStringList before = f.snapshot();
    ClientsEditor e(f.db, f.ui);
    // Without a client number the delete stops at a message and asks nothing.
    QVERIFY(!e.btnDeleteClick());
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::NoClientChosen) });
    QVERIFY(f.ui.questions.isEmpty());
    e.edNr = QStringLiteral("12");
    // The first question is answered yes and the final one no, so both are asked and nothing is
    // removed.
    f.ui.answers = { true, false };
    QVERIFY(!e.btnDeleteClick());
    QCOMPARE(f.ui.questions.size(), 2);
    QCOMPARE(f.snapshot(), before);
}

// Runs the tests without a window system.
QTEST_GUILESS_MAIN(TstClientsEditor)
#include "tst_clientseditor.moc"
