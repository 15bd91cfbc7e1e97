// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistersFixture.h"
#include "registers/TasksEditor.h"

// The tests set the editor's fields directly and call its load, select, save and delete handlers,
// then check the questions, messages, focus and refresh count recorded in the fixture's ui, and
// the database rows.
class TstTasksEditor : public QObject {
    Q_OBJECT

private slots:
    void loadListAndVisibility();
    void selectShowsVisibility_data();
    void selectShowsVisibility();
    void saveNewAndChanged_data();
    void saveNewAndChanged();
    void refusedInput_data();
    void refusedInput();
    void visibilityOfDeletedClientIsKept();
    void deleteRemovesPriceRows();
    void deleteAnsweredNo();
};

void TstTasksEditor::loadListAndVisibility()
{
    RegistersFixture f;
    TasksEditor e(f.db, f.ui);
    // The expected list is ordered by name (Konsult, Möte, Ritning), not by number (5, 7, 6), and
    // its prices use a decimal comma, as in "500,5".
    e.LoadTasks();
    e.LoadVisibility();
    QCOMPARE(e.eltArbetsuppgiftslista,
        (QList<ListRow> { { "5", "Konsult", "500,5" }, { "7", "Möte", "0" }, { "6", "Ritning", "300" } }));
    // A fixed entry comes first, then the clients in name order with their number in parentheses;
    // index 0 is selected after loading.
    QCOMPARE(
        e.cbVisibleWith, (QStringList { Str(TextId::GlobalTask), "Bygg HB (13)", "Kontor AB (12)", "Tomt AB (14)" }));
    QCOMPARE(e.cbVisibleWithIndex, 0);
}

void TstTasksEditor::selectShowsVisibility_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("price");
    QTest::newRow("general") << "5" << 0 << "500,5";
    QTest::newRow("bound to 13") << "6" << 1 << "300";
}

void TstTasksEditor::selectShowsVisibility()
{
    QFETCH(QString, nr);
    QFETCH(int, index);
    QFETCH(QString, price);
    RegistersFixture f;
    TasksEditor e(f.db, f.ui);
    e.LoadVisibility();
    // The index is set to 3 ("Tomt AB (14)") first, so the test can see that selecting a task
    // overwrites it: task 5 gives 0, and task 6, bound to client 13, gives 1 ("Bygg HB (13)").
    e.cbVisibleWithIndex = 3;
    e.eltArbetsuppgiftslistaItemSelectedChange(nr);
    QCOMPARE(e.edNr, nr);
    QCOMPARE(e.cbVisibleWithIndex, index);
    QCOMPARE(e.edDefaultPrice, price);
}

void TstTasksEditor::saveNewAndChanged_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("questions");
    // Each row gives the price as typed, the visibility index, the expected stored row and the
    // number of questions asked. An empty price is stored as 0. Either decimal separator is
    // accepted and stored in the locale's form: "12.5" in sv_SE becomes "12,5", and "12,5" in
    // en_US becomes "12.5".
    QTest::newRow("new, empty price") << "sv_SE"
                                      << "9"
                                      << "" << 0 << "Nr=9|Namn=Städ|Pris=0|spec=-666" << 0;
    // Index 2 is "Kontor AB (12)" in the loaded list, so spec is stored as 12.
    QTest::newRow("new, Swedish price, one client") << "sv_SE"
                                                    << "9"
                                                    << "12,5" << 2 << "Nr=9|Namn=Städ|Pris=12,5|spec=12" << 0;
    QTest::newRow("English separator on a Swedish machine") << "sv_SE"
                                                            << "9"
                                                            << "12.5" << 0 << "Nr=9|Namn=Städ|Pris=12,5|spec=-666" << 0;
    QTest::newRow("Swedish separator on an English machine")
        << "en_US"
        << "9"
        << "12,5" << 0 << "Nr=9|Namn=Städ|Pris=12.5|spec=-666" << 0;
    QTest::newRow("English price") << "en_US"
                                   << "9"
                                   << "12.5" << 0 << "Nr=9|Namn=Städ|Pris=12.5|spec=-666" << 0;
    // Task 6 already exists, so saving asks one question before changing it; index 0 makes it
    // general again, as with task 5.
    QTest::newRow("changed, made general") << "sv_SE"
                                           << "6"
                                           << "310" << 0 << "Nr=6|Namn=Städ|Pris=310|spec=-666" << 1;
}

void TstTasksEditor::saveNewAndChanged()
{
    QFETCH(QString, locale);
    QFETCH(QString, nr);
    QFETCH(QString, price);
    QFETCH(int, visibility);
    QFETCH(QString, row);
    QFETCH(int, questions);
    // The fixture is built with the row's locale, which decides both the accepted input and the
    // stored price text.
    RegistersFixture f { QLocale(locale) };
    TasksEditor e(f.db, f.ui);
    // Visibility must be loaded before saving so that cbVisibleWithIndex can be mapped to a stored
    // spec value.
    e.LoadVisibility();
    e.edNr = nr;
    e.edName = QStringLiteral("Städ");
    e.edDefaultPrice = price;
    e.cbVisibleWithIndex = visibility;
    QVERIFY(e.btnSaveClick());
    QCOMPARE(f.ui.questions.size(), questions);
    QCOMPARE(
        f.rows(QStringLiteral("SELECT Nr, Namn, Pris, spec FROM Arbetsuppgifter WHERE Nr=") + nr), QStringList { row });
    // After a successful save, the number and price fields are cleared and the main view is
    // refreshed exactly once.
    QVERIFY(e.edNr.isEmpty() && e.edDefaultPrice.isEmpty());
    QCOMPARE(f.ui.refreshed, 1);
    // A new task adds a fourth entry to the three loaded ones; changing task 6 keeps the count at
    // three.
    QCOMPARE(e.eltArbetsuppgiftslista.size(), questions ? 3 : 4);
}

void TstTasksEditor::refusedInput_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<TextId>("message"); // none: TextId()
    QTest::addColumn<QString>("focus");
    QTest::newRow("no number") << ""
                               << "X"
                               << "1" << QList<bool> {} << TextId::TaskNumberInvalid << "edNr";
    QTest::newRow("number too big") << "99999999999"
                                    << "X"
                                    << "1" << QList<bool> {} << TextId::TaskNumberInvalid << "edNr";
    QTest::newRow("no name") << "9"
                             << ""
                             << "1" << QList<bool> {} << TextId::TaskNameMissing << "edName";
    // "1.234,5" mixes both separators and is refused rather than read as thousands grouping.
    QTest::newRow("two separators") << "9"
                                    << "X"
                                    << "1.234,5" << QList<bool> {} << TextId::InvalidValue << "edDefaultPrice";
    QTest::newRow("letters") << "9"
                             << "X"
                             << "tio" << QList<bool> {} << TextId::InvalidValue << "edDefaultPrice";
    // Task 5 exists, so saving asks whether to change it; the single queued No ends the save with
    // no message and no focus.
    QTest::newRow("change answered No") << "5"
                                        << "X"
                                        << "1" << QList<bool> { false } << TextId() << "";
}

void TstTasksEditor::refusedInput()
{
    QFETCH(QString, nr);
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(QList<bool>, answers);
    QFETCH(TextId, message);
    QFETCH(QString, focus);
    RegistersFixture f;
    // The snapshot taken before the save is compared with one taken after it, to prove that
    // nothing in the database changed.
    const QStringList before = f.snapshot();
    // Queued answers are consumed in order by the editor's questions, so they are set before the
    // editor is used.
    f.ui.answers = answers;
    TasksEditor e(f.db, f.ui);
    e.LoadVisibility();
    e.edNr = nr;
    e.edName = name;
    e.edDefaultPrice = price;
    QVERIFY(!e.btnSaveClick());
    // TextId() marks a row that expects no message at all.
    QCOMPARE(f.ui.messages, message != TextId() ? QStringList { Str(message) } : QStringList());
    QCOMPARE(f.ui.focused, focus);
    QCOMPARE(f.snapshot(), before);
}

void TstTasksEditor::visibilityOfDeletedClientIsKept()
{
    RegistersFixture f;
    // Client 99 is not among the loaded clients, so the combo index becomes -1; saving with that
    // index must keep the stored spec of 99.
    f.exec("UPDATE Arbetsuppgifter SET spec=99 WHERE Nr=6");
    TasksEditor e(f.db, f.ui);
    e.LoadVisibility();
    e.eltArbetsuppgiftslistaItemSelectedChange(QStringLiteral("6"));
    QCOMPARE(e.cbVisibleWithIndex, -1);
    e.edName = QStringLiteral("Ritning ny");
    QVERIFY(e.btnSaveClick());
    QCOMPARE(f.value(QStringLiteral("SELECT spec FROM Arbetsuppgifter WHERE Nr=:P1"), 6), QStringLiteral("99"));
}

void TstTasksEditor::deleteRemovesPriceRows()
{
    RegistersFixture f;
    // Client 14 also gets a price row for task 6, so the delete has to clear that task's prices
    // under more than one client.
    f.price(14, 1, "Ritning (6)", "1");
    TasksEditor e(f.db, f.ui);
    e.eltArbetsuppgiftslistaItemSelectedChange(QStringLiteral("6"));
    // The delete asks two questions, the second one final, and reports the deletion with one
    // message.
    QVERIFY(e.btnDeleteClick());
    QCOMPARE(f.ui.questions, (QStringList { Str(TextId::DeleteTaskQuestion), Str(TextId::DeleteTaskFinal) }));
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::TaskDeleted) });
    QCOMPARE(f.count(QStringLiteral("SELECT * FROM Arbetsuppgifter WHERE Nr=6")), 0);
    // Task 6's price rows are removed for clients 13 and 14, while client 12's row for task 5
    // stays.
    QVERIFY(f.prices(13, 1).isEmpty());
    QVERIFY(f.prices(14, 1).isEmpty());
    QCOMPARE(f.prices(12, 1), QStringList { "Konsult (5)=450" });
    // The list drops from the three fixture tasks to two.
    QCOMPARE(e.eltArbetsuppgiftslista.size(), 2);
    QCOMPARE(f.ui.refreshed, 1);
}

void TstTasksEditor::deleteAnsweredNo()
{
    RegistersFixture f;
    const QStringList before = f.snapshot();
    TasksEditor e(f.db, f.ui);
    // With no task selected, delete asks nothing and shows NoTaskChosen.
    QVERIFY(!e.btnDeleteClick());
    QCOMPARE(f.ui.messages, QStringList { Str(TextId::NoTaskChosen) });
    e.eltArbetsuppgiftslistaItemSelectedChange(QStringLiteral("5"));
    // A No to the first question stops the delete before the second question is asked.
    f.ui.answers = { false };
    QVERIFY(!e.btnDeleteClick());
    QCOMPARE(f.ui.questions.size(), 1);
    QCOMPARE(f.snapshot(), before);
}

QTEST_GUILESS_MAIN(TstTasksEditor)
#include "tst_taskseditor.moc"
