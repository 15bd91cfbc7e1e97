// SPDX-License-Identifier: GPL-3.0-or-later
// Names of users, clients and tasks end up in the names of the open periods'
// values ("user;;client;;task;;-S"), so no editor may save a name that holds
// ";;"; a single ';' is an ordinary character.
#include "RegistersFixture.h"
#include "common/EntryLabel.h"
#include "registers/ClientsEditor.h"
#include "registers/TasksEditor.h"
#include "registers/UsersEditor.h"

// Runs each editor's save with names that do or do not hold ";;".
class TstRegisterNames : public QObject {
    Q_OBJECT

private slots:
    void separatorInName_data();
    void separatorInName();
};

// Any ";;" is refused, including one standing alone or inside ";;;". Single semicolons are
// accepted, also at both ends of a name.
void TstRegisterNames::separatorInName_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("user, first name") << "users"
                                      << "edName"
                                      << "Zo;;re" << true;
    QTest::newRow("user, last name") << "users"
                                     << "edEfternamn"
                                     << "Vedu;;" << true;
    QTest::newRow("user, one semicolon") << "users"
                                         << "edEfternamn"
                                         << "Ve;du" << false;
    QTest::newRow("client") << "clients"
                            << "edName"
                            << "A;;B" << true;
    QTest::newRow("client, separator alone") << "clients"
                                             << "edName"
                                             << ";;" << true;
    QTest::newRow("client, one semicolon at each end") << "clients"
                                                       << "edName"
                                                       << ";A;" << false;
    QTest::newRow("task") << "tasks"
                          << "edName"
                          << "Konsult;;5" << true;
    QTest::newRow("task, three semicolons") << "tasks"
                                            << "edName"
                                            << "X;;;Y" << true;
    QTest::newRow("task, one semicolon") << "tasks"
                                         << "edName"
                                         << "Konsult; extra" << false;
}

// New entries (number 20) and changed ones (an existing number) alike: a
// refused name writes nothing, names the name and puts the focus on its field.
void TstRegisterNames::separatorInName()
{
    QFETCH(QString, editor);
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    // Each row is tried twice: with number 20, which is new, and with a number the fixture already
    // holds for that editor (user 3, client 12, task 5).
    for (const QString &nr : { QStringLiteral("20"),
             editor == "users"         ? QStringLiteral("3")
                 : editor == "clients" ? QStringLiteral("12")
                                       : QStringLiteral("5") }) {
        // A fresh fixture for each pass, so a save in the first pass cannot affect the second.
        RegistersFixture f;
        const QStringList before = f.snapshot();
        bool saved = false;
        QString stored;
        if (editor == "users") {
            UsersEditor e(f.db, f.ui);
            e.edNr = nr;
            // Both user fields start with valid names; then the field under test alone gets the
            // tested text.
            e.edName = QStringLiteral("Zore");
            e.edEfternamn = QStringLiteral("Vedu");
            (field == "edName" ? e.edName : e.edEfternamn) = name;
            saved = e.btnSaveClick();
            // Users are checked through FullNamn, which holds both names. This is why the accepted
            // case below uses contains rather than equality.
            stored = f.value(QStringLiteral("SELECT FullNamn FROM Users WHERE Nr=:P1"), nr.toInt());
        } else if (editor == "clients") {
            ClientsEditor e(f.db, f.ui);
            e.edNr = nr;
            e.edName = name;
            saved = e.btnSaveClick();
            stored = f.value(QStringLiteral("SELECT Namn FROM Uppdragsgivare WHERE Nr=:P1"), nr.toInt());
        } else {
            TasksEditor e(f.db, f.ui);
            e.LoadVisibility();
            e.edNr = nr;
            e.edName = name;
            saved = e.btnSaveClick();
            stored = f.value(QStringLiteral("SELECT Namn FROM Arbetsuppgifter WHERE Nr=:P1"), nr.toInt());
        }
        // A refusal gives exactly one message, nameRefusal(name), which quotes the name. Focus
        // goes to the offending field, no confirmation question is asked, and the database is
        // unchanged.
        if (refused) {
            QVERIFY2(!saved, qPrintable(nr));
            QCOMPARE(f.ui.messages, QStringList { EntryLabel::nameRefusal(name) });
            QVERIFY(f.ui.messages.first().contains(QLatin1String("\"") + name + QLatin1String("\"")));
            QCOMPARE(f.ui.focused, field);
            QVERIFY(f.ui.questions.isEmpty());
            QCOMPARE(f.snapshot(), before);
        } else {
            // On failure the messages are printed, showing why an accepted name was not saved.
            QVERIFY2(saved, qPrintable(f.ui.messages.join(QLatin1Char('\n'))));
            QVERIFY2(stored.contains(name), qPrintable(stored));
        }
    }
}

QTEST_GUILESS_MAIN(TstRegisterNames)
#include "tst_registernames.moc"
