// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistersFixture.h"
#include "WidgetTest.h"
#include "common/windows/SortableList.h"
#include "registers/windows/TfrmEditCommissionear.h"
#include "registers/windows/TfrmEditEmployee.h"
#include "registers/windows/TfrmEditProjects.h"
#include "registers/windows/TfrmImportData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

// Drives the register windows through their widgets, found by object name. QTEST_MAIN is used
// because these tests need a QApplication for real widgets.
class TstRegisterWindows : public QObject {
    Q_OBJECT

private slots:
    void usersSaveAndDelete();
    void usersFieldsAndFrames();
    void listSortsByClickedColumn();
    void clientsSaveAndDelete();
    void tasksSaveAndDelete();
    void escCloses();
    void openingLeavesTheFieldsEmpty();
    void importDialogRemembersChoices();
    void screenshots_data();
    void screenshots();
};

namespace {

// Answers every question Yes and records every message.
struct Recorder {
    QStringList messages, questions;
    // Replaces the window's DialogUi callbacks. Questions ignore their first argument and are
    // always answered yes.
    void attach(DialogUi &d)
    {
        d.onMessage = [this](const QString &t) { messages << t; };
        d.onAsk = [this](const QString &, const QString &t) {
            questions << t;
            return true;
        };
    }
};

// Clears first, so the typed text replaces what the field held.
void type(QWidget &w, const char *name, const QString &text)
{
    auto *ed = control<QLineEdit>(w, name);
    ed->clear();
    // QTest types ASCII keys only; other characters arrive as committed text.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(ed, c.toLatin1());
        else
            ed->insert(QString(c));
    }
}

// Returns the index, in the model's current order, of the first row whose first column equals nr,
// or -1 if there is none.
int rowOf(SortableList *list, const QString &nr)
{
    const auto &rows = list->model()->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).value(0) == nr)
            return i;
    }
    return -1;
}

QStringList headers(QTreeView *view)
{
    QStringList out;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        out << view->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

} // namespace

void TstRegisterWindows::usersSaveAndDelete()
{
    RegistersFixture f;
    int refreshed = 0;
    TfrmEditEmployee w(
        f.db, [&] { ++refreshed; }, [](int) { return 1; });
    Recorder r;
    r.attach(w.dialogs());
    // The fixture holds two users, 3 and 4, so the list starts with two rows.
    w.prepare();
    QCOMPARE(
        headers(control<QTreeView>(w, "eltUserList")), (QStringList { Str(TextId::ColNumber), Str(TextId::ColName) }));
    QCOMPARE(w.list()->model()->rowCount(), 2);

    type(w, "edNr", QStringLiteral("12"));
    type(w, "edName", QStringLiteral("Eva"));
    type(w, "edEfternamn", QStringLiteral("Ek"));
    QTest::mouseClick(control<QPushButton>(w, "btnSave"), Qt::LeftButton);
    QVERIFY(r.messages.isEmpty());
    // Saving user 12 also creates a table named after the number.
    QVERIFY(f.tableExists(QStringLiteral("12")));
    // FullNamn is the first and last name joined by one space.
    QCOMPARE(f.value(QStringLiteral("SELECT FullNamn FROM Users WHERE Nr=:P1"), 12), QStringLiteral("Eva Ek"));
    QCOMPARE(w.list()->model()->rowCount(), 3);
    // After a save the fields are cleared, the list reloads and the refresh callback runs once.
    QVERIFY(control<QLineEdit>(w, "edNr")->text().isEmpty());
    QCOMPARE(refreshed, 1);

    w.list()->selectRow(rowOf(w.list(), QStringLiteral("12")));
    QCOMPARE(control<QLineEdit>(w, "edName")->text(), QStringLiteral("Eva"));
    QTest::mouseClick(control<QPushButton>(w, "btnDelete"), Qt::LeftButton);
    // Deleting asks two questions, both answered yes here. Only then does it drop table "12" and
    // the user's row, and refresh again.
    QCOMPARE(r.questions, (QStringList { Str(TextId::DeleteUserQuestion), Str(TextId::DeleteUserFinal) }));
    QCOMPARE(r.messages, QStringList { Str(TextId::UserDeleted) });
    QVERIFY(!f.tableExists(QStringLiteral("12")));
    QCOMPARE(f.count(QStringLiteral("SELECT * FROM Users WHERE Nr=12")), 0);
    QCOMPARE(w.list()->model()->rowCount(), 2);
    QCOMPARE(refreshed, 2);
}

void TstRegisterWindows::usersFieldsAndFrames()
{
    RegistersFixture f;
    TfrmEditEmployee w(
        f.db, [] {}, [](int) { return 0; });
    // Name fields take 50 characters; both password fields take 12 and are masked.
    for (const char *name : { "edName", "edEfternamn" })
        QCOMPARE(control<QLineEdit>(w, name)->maxLength(), 50);
    for (const char *name : { "edPassword1", "edPassword2" }) {
        QCOMPARE(control<QLineEdit>(w, name)->maxLength(), 12);
        QCOMPARE(control<QLineEdit>(w, name)->echoMode(), QLineEdit::Password);
    }
    QCOMPARE(control<QFrame>(w, "Shape2")->toolTip(), control<QLineEdit>(w, "edName")->toolTip());
    const char *fields[] = { "edNr", "edName", "edEfternamn", "edPassword1", "edPassword2" };
    // Fields and frames pair up in order, edNr with Shape1 through edPassword2 with Shape5.
    // Entering a field gives its frame width 2 and every other frame width 1. The focus event is
    // sent directly, so the window need not be shown.
    for (int entered = 0; entered < 5; ++entered) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(control<QLineEdit>(w, fields[entered]), &in);
        for (int i = 0; i < 5; ++i) {
            const QByteArray shape = "Shape" + QByteArray::number(i + 1);
            QCOMPARE(control<QFrame>(w, shape.constData())->lineWidth(), i == entered ? 2 : 1);
        }
    }
}

void TstRegisterWindows::listSortsByClickedColumn()
{
    RegistersFixture f;
    // With users 3 and 4 from the fixture, the list holds four users.
    f.exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (10, 'bo', 'X', 'bo X', '')");
    f.exec("INSERT INTO Users (Nr, Fornamn, Efternamn, FullNamn, psw) VALUES (2, 'Cilla', 'Y', 'Cilla Y', '')");
    TfrmEditEmployee w(
        f.db, [] {}, [](int) { return 0; });
    w.prepare();
    // The header needs real geometry before a click can hit a section.
    w.show();
    auto *view = control<QTreeView>(w, "eltUserList");
    auto click = [&](int column) {
        QHeaderView *h = view->header();
        // Clicks 5 pixels into the column's section, halfway down the header.
        QTest::mouseClick(
            h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
    };
    auto column = [&](int c) {
        QStringList out;
        for (const QStringList &row : w.list()->model()->rows())
            out << row.value(c);
        return out;
    };
    click(0);
    // Numbers sort as numbers, so 10 comes last, not before 2.
    QCOMPARE(column(0), (QStringList { "2", "3", "4", "10" }));
    click(1);
    // Names sort without regard to case: "bo X" falls between "Ada Berg" and "Cilla Y".
    QCOMPARE(column(1), (QStringList { "Ada Berg", "bo X", "Cilla Y", "Zore Vedu" }));
    // A selection made after sorting loads the row that is shown there.
    w.list()->selectRow(1);
    QCOMPARE(control<QLineEdit>(w, "edNr")->text(), QStringLiteral("10"));
}

void TstRegisterWindows::clientsSaveAndDelete()
{
    RegistersFixture f;
    int refreshed = 0;
    TfrmEditCommissionear w(f.db, [&] { ++refreshed; });
    Recorder r;
    r.attach(w.dialogs());
    w.prepare();
    auto *grid = control<QTableWidget>(w, "sgPrisLista");
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), Str(TextId::ColName));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), Str(TextId::ColPricePerHour));
    // Before any client is chosen, the price grid has one row.
    QCOMPARE(grid->rowCount(), 1);

    w.list()->selectRow(rowOf(w.list(), QStringLiteral("12")));
    QCOMPARE(control<QLineEdit>(w, "edName")->text(), QStringLiteral("Kontor AB"));
    // Client 12 uses the per-user box. Its grid lists users with their numbers, and only the price
    // column is editable.
    QVERIFY(control<QCheckBox>(w, "rbdebanst")->isChecked());
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Ada Berg (4)"));
    QVERIFY(!(grid->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(grid->item(0, 1)->flags() & Qt::ItemIsEditable);

    // Typing: the letter is refused at once, while the cell is still edited.
    // The message comes as a modal box does: it takes the focus, so the grid
    // closes the cell editor, and its event loop deletes that editor.
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    QPointer<QLineEdit> editor = grid->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    // A digit alone raises no message.
    QTest::keyClicks(editor, QStringLiteral("7"));
    QVERIFY(r.messages.isEmpty());
    // Stands in for a modal box. It commits and closes the cell editor, then runs deferred
    // deletes, so the QPointer becomes null.
    w.dialogs().onMessage = [&](const QString &t) {
        r.messages << t;
        if (editor) { // what the grid does when its editor loses the focus
            QAbstractItemDelegate *d = grid->itemDelegateForColumn(1);
            emit d->commitData(editor);
            emit d->closeEditor(editor);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QTest::keyClicks(editor, QStringLiteral("a"));
    // QTRY_COMPARE waits while the refusal passes through the event loop. The message names the
    // row and the whole text typed, "7a".
    QTRY_COMPARE(r.messages,
        QStringList { Str(TextId::InvalidValue) + "\nPriset för Ada Berg (4) är inte ett giltigt tal: \"7a\"." });
    QVERIFY(editor.isNull());
    // The refused text does not stay in the cell; it is emptied.
    QCOMPARE(grid->item(0, 1)->text(), QString());
    r.attach(w.dialogs());
    r.messages.clear();

    // Text set on the item without the editor is checked too.
    grid->item(0, 1)->setText(QStringLiteral("sju"));
    QCOMPARE(r.messages,
        QStringList { Str(TextId::InvalidValue) + "\nPriset för Ada Berg (4) är inte ett giltigt tal: \"sju\"." });
    QCOMPARE(grid->item(0, 1)->text(), QString());
    // A decimal comma is accepted.
    grid->item(0, 1)->setText(QStringLiteral("725,5"));
    type(w, "edTelephone", QStringLiteral("08-123"));
    QTest::mouseClick(control<QPushButton>(w, "btnSave"), Qt::LeftButton);
    QCOMPARE(r.questions, QStringList { Str(TextId::ChangeClientQuestion) });
    // Ada Berg's new price is saved. Zore Vedu's price from the fixture stays as it was.
    QCOMPARE(f.prices(12, 0), (QStringList { "Ada Berg (4)=725,5", "Zore Vedu (3)=650,5" }));
    QCOMPARE(f.value(QStringLiteral("SELECT Telefon FROM Uppdragsgivare WHERE Nr=:P1"), 12), QStringLiteral("08-123"));
    // After the save the grid drops back to its single empty row, and the refresh callback has run
    // once.
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(refreshed, 1);

    // The per-task box shows the other list.
    w.list()->selectRow(rowOf(w.list(), QStringLiteral("13")));
    QVERIFY(control<QCheckBox>(w, "rbdebarb")->isChecked());
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Konsult (5)"));
    // Checking the per-user box unchecks the per-task one and switches the grid back to users.
    QTest::mouseClick(control<QCheckBox>(w, "rbdebanst"), Qt::LeftButton);
    QVERIFY(!control<QCheckBox>(w, "rbdebarb")->isChecked());
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Ada Berg (4)"));

    r.messages.clear();
    r.questions.clear();
    QTest::mouseClick(control<QPushButton>(w, "btnDelete"), Qt::LeftButton);
    QCOMPARE(r.questions, (QStringList { Str(TextId::DeleteClientQuestion), Str(TextId::DeleteClientFinal) }));
    QCOMPARE(r.messages, QStringList { Str(TextId::ClientDeleted) });
    QCOMPARE(f.count(QStringLiteral("SELECT * FROM Uppdragsgivare WHERE Nr=13")), 0);
    // Deleting the client also removes its price rows in both lists, 0 and 1.
    QVERIFY(f.prices(13, 0).isEmpty() && f.prices(13, 1).isEmpty());
    QCOMPARE(w.list()->model()->rowCount(), 2);
    QCOMPARE(refreshed, 2);
}

void TstRegisterWindows::tasksSaveAndDelete()
{
    RegistersFixture f;
    int refreshed = 0;
    TfrmEditProjects w(f.db, [&] { ++refreshed; });
    Recorder r;
    r.attach(w.dialogs());
    w.prepare();
    QCOMPARE(headers(control<QTreeView>(w, "eltArbetsuppgiftslista")),
        (QStringList { Str(TextId::ColNumber), Str(TextId::ColName), Str(TextId::ColPricePerHour) }));
    auto *visible = control<QComboBox>(w, "cbVisibleWith");
    // The visibility box holds four entries and starts at index 0.
    QCOMPARE(visible->count(), 4);
    QCOMPARE(visible->currentIndex(), 0);

    type(w, "edNr", QStringLiteral("9"));
    type(w, "edName", QStringLiteral("Städ"));
    // Picking client 14 stores its number, 14, in spec. An empty price is stored as 0.
    visible->setCurrentIndex(visible->findText(QStringLiteral("Tomt AB (14)")));
    QTest::mouseClick(control<QPushButton>(w, "btnSave"), Qt::LeftButton);
    QVERIFY(r.messages.isEmpty());
    QCOMPARE(f.rows(QStringLiteral("SELECT Nr, Namn, Pris, spec FROM Arbetsuppgifter WHERE Nr=9")),
        QStringList { "Nr=9|Namn=Städ|Pris=0|spec=14" });
    QCOMPARE(w.list()->model()->rowCount(), 4);
    QCOMPARE(refreshed, 1);

    w.list()->selectRow(rowOf(w.list(), QStringLiteral("5")));
    QCOMPARE(control<QLineEdit>(w, "edDefaultPrice")->text(), QStringLiteral("500,5"));
    // Task 5 shows the box at index 0 again.
    QCOMPARE(visible->currentIndex(), 0);
    QTest::mouseClick(control<QPushButton>(w, "btnDelete"), Qt::LeftButton);
    QCOMPARE(r.messages, QStringList { Str(TextId::TaskDeleted) });
    QCOMPARE(f.count(QStringLiteral("SELECT * FROM Arbetsuppgifter WHERE Nr=5")), 0);
    // Deleting task 5 also removes client 12's price for it in list 1.
    QVERIFY(f.prices(12, 1).isEmpty());
    QCOMPARE(w.list()->model()->rowCount(), 3);
    QCOMPARE(refreshed, 2);
}

void TstRegisterWindows::escCloses()
{
    RegistersFixture f;
    TfrmEditProjects w(f.db, [] {});
    // The zero-delay timer fires inside prepareAndShow's modal loop and presses Esc on the active
    // modal window.
    QTimer::singleShot(0, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    QCOMPARE(w.prepareAndShow(), int(QDialog::Rejected));
    QVERIFY(!w.isVisible());
    // Closing with Esc leaves the list as it was loaded, with three tasks.
    QCOMPARE(w.list()->model()->rowCount(), 3);
}

// The list takes the focus when the window opens; that alone must not fill
// the fields with its first row (typing a number would then add to it).
void TstRegisterWindows::openingLeavesTheFieldsEmpty()
{
    RegistersFixture f;
    TfrmEditCommissionear w(f.db, [] {});
    QStringList shown;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        QVERIFY(QTest::qWaitForWindowActive(modal));
        // Focus arrives as by Tab. processEvents lets the focus handlers run before the fields are
        // read.
        control<QTreeView>(w, "eltUppdragsgivarLista")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        shown << control<QLineEdit>(w, "edNr")->text() << control<QLineEdit>(w, "edName")->text();
        // Esc ends the modal loop so that prepareAndShow returns.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    w.prepareAndShow();
    QCOMPARE(shown, (QStringList { QString(), QString() }));
}

void TstRegisterWindows::importDialogRemembersChoices()
{
    RegistersFixture f;
    TfrmImportData d(f.db);
    Recorder r;
    r.attach(d.dialogs());
    d.show();
    auto *onlyNew = control<QCheckBox>(d, "cbOnlyNew");
    QVERIFY(!onlyNew->isChecked());
    QTest::mouseClick(onlyNew, Qt::LeftButton);
    // Picking the target's own file is refused; the dialog then stays open.
    type(d, "edImportPath", f.dbFile);
    QTest::mouseClick(control<QPushButton>(d, "CorelButton2"), Qt::LeftButton);
    QCOMPARE(r.messages, QStringList { Str(TextId::SameDatabaseChosen) });
    QVERIFY(d.isVisible());
    // CorelButton1 closes the dialog without importing, leaving Tag at 0.
    QTest::mouseClick(control<QPushButton>(d, "CorelButton1"), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.logic().Tag, 0);

    TfrmImportData again(f.db);
    again.show();
    // The checkbox click is remembered even though no import was started.
    QVERIFY(control<QCheckBox>(again, "cbOnlyNew")->isChecked());
}

void TstRegisterWindows::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("sv") << "sv";
    QTest::newRow("en") << "en";
}

// With HORVO_SHOTS_DIR set, the four windows are saved there as PNG files.
void TstRegisterWindows::screenshots()
{
    QFETCH(QString, language);
    const QString dir = qEnvironmentVariable("HORVO_SHOTS_DIR");
    // Screenshots are optional; without the variable the test is skipped.
    if (dir.isEmpty())
        QSKIP("HORVO_SHOTS_DIR not set");
    QTranslator translator;
    if (language == QLatin1String("en")) {
        // English needs the translation file from the build directory. Swedish runs without a
        // translator.
        QVERIFY(translator.load(QStringLiteral(HORVO_BUILD_DIR "/Horvo.enu")));
        QCoreApplication::installTranslator(&translator);
    }
    {
        // The fixture gets the locale matching the language.
        RegistersFixture f { language == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                             : QLocale(QLocale::Swedish, QLocale::Sweden) };
        auto shot = [&](QWidget &w, const QString &name) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Saves, for example, "TfrmEditEmployee_sv.png" in the given directory.
            QVERIFY(w.grab().save(QDir(dir).filePath(name + QLatin1Char('_') + language + QStringLiteral(".png"))));
            w.hide();
        };
        TfrmEditEmployee users(
            f.db, [] {}, [](int) { return 0; });
        users.prepare();
        users.list()->selectRow(0);
        shot(users, QStringLiteral("TfrmEditEmployee"));
        TfrmEditCommissionear clients(f.db, [] {});
        clients.prepare();
        clients.list()->selectRow(rowOf(clients.list(), QStringLiteral("12")));
        shot(clients, QStringLiteral("TfrmEditCommissionear"));
        TfrmEditProjects tasks(f.db, [] {});
        tasks.prepare();
        tasks.list()->selectRow(rowOf(tasks.list(), QStringLiteral("6")));
        shot(tasks, QStringLiteral("TfrmEditProjects"));
        TfrmImportData import(f.db);
        shot(import, QStringLiteral("TfrmImportData"));
    }
    // The windows and the fixture are gone by the end of the inner block, before the translator is
    // removed.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TstRegisterWindows)
#include "tst_registerwindows.moc"
