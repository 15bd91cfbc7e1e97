// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegistersFixture.h"
#include "common/EntryLabel.h"
#include "registers/RegisterImport.h"

#include <QDir>
#include <QFile>

// Each test builds a fresh RegistersFixture as the import target and, where one is needed, a
// Source database in the same directory. It then checks the single question RegisterImport::run
// asks, what reaches the target, or the message ImportSource gives.
class TstRegisterImport : public QObject {
    Q_OBJECT

private slots:
    void clients_data();
    void clients();
    void tasks();
    void answeredNo();
    void namesWithSeparatorSkipped_data();
    void namesWithSeparatorSkipped();
    void notAHorvoDatabase_data();
    void notAHorvoDatabase();
    void sourceChecks();
    void choicesRemembered();
};

namespace {
// A second Horvo database beside the fixture's.
struct Source {
    // Full path of the source database inside the fixture's directory. sourceChecks hands this
    // path to ImportSource.
    QString file;
    TDatabase db { QStringLiteral("source") };
    // The constructor creates a new database file with the schema from
    // Schema::CreateNewDatabaseFile and then connects to it. The file must exist before connect,
    // so these steps run in this order. Tests then add rows, or drop tables and columns, to shape
    // the source.
    Source(RegistersFixture &f, const QString &name = QStringLiteral("source.mdb"))
    {
        file = f.dir.filePath(name);
        Schema::CreateNewDatabaseFile(file);
        db.setDatabaseName(file);
        db.connect();
    }
    // Takes UTF-8 literals so that inserted names such as 'Väg 1' keep their Swedish letters.
    void exec(const char *sql) { db.execDirect(QString::fromUtf8(sql)); }
};
} // namespace

// Runs clients() twice: once letting the import change known clients, once with only new ones.
void TstRegisterImport::clients_data()
{
    QTest::addColumn<bool>("onlyNew");
    QTest::newRow("add and change") << false;
    QTest::newRow("only new") << true;
}

void TstRegisterImport::clients()
{
    QFETCH(bool, onlyNew);
    RegistersFixture f;
    Source s(f);
    // Client 12 is known to the target as "Kontor AB", so this row is a change. The two number-30
    // rows are both new.
    s.exec("INSERT INTO Uppdragsgivare (Nr, Namn, Adress, PostAdress, Kontakt, Telefon, epost, DebiteringsTyp) "
           "VALUES (12, 'Kontor Nya AB', 'Väg 1', '123 45 By', 'Eva', '0123', 'e@x.se', 1)");
    s.exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (30, 'Ny AB', 1)");
    s.exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (30, 'Ny igen AB', 0)");
    // The target's full row 12 before the import. It is compared afterwards when only new clients
    // are taken.
    const QStringList kontorBefore = f.rows(QStringLiteral("SELECT * FROM Uppdragsgivare WHERE Nr=12"));

    QVERIFY(RegisterImport::run(f.db, s.db, RegisterImport::Kind::Clients, onlyNew, f.ui));
    // Each listed entry reads "Nr.  Name" on its own line under its heading. Both number-30 rows
    // are listed.
    const QString added = Str(TextId::ImportClientsAdded) + "\n30.  Ny AB\n30.  Ny igen AB\n";
    // With onlyNew the "changed" heading is still part of the question but lists nothing.
    // Otherwise client 12's old name, RangeTo and its new name make one line.
    const QString changed = onlyNew
        ? Str(TextId::ImportClientsChanged) + "\n"
        : Str(TextId::ImportClientsChanged) + "\n12.  Kontor AB" + Str(TextId::RangeTo) + "12.  Kontor Nya AB\n";
    // The whole question is the added block, a blank line, the changed block, a blank line and the
    // closing WantToContinue.
    QCOMPARE(f.ui.questions, QStringList { added + "\n" + changed + "\n" + Str(TextId::WantToContinue) });

    // A number that is new to the target is inserted as often as the source has it.
    QCOMPARE(f.rows(QStringLiteral("SELECT Nr, Namn, DebiteringsTyp FROM Uppdragsgivare WHERE Nr=30 ORDER BY Namn")),
        (QStringList { "Nr=30|Namn=Ny AB|DebiteringsTyp=1", "Nr=30|Namn=Ny igen AB|DebiteringsTyp=0" }));
    // With onlyNew, row 12 must match its earlier copy column for column. Otherwise every listed
    // column takes the source's value.
    if (onlyNew)
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM Uppdragsgivare WHERE Nr=12")), kontorBefore);
    else
        QCOMPARE(f.rows(QStringLiteral("SELECT Nr, Namn, Adress, Postadress, Kontakt, Telefon, epost, DebiteringsTyp "
                                       "FROM Uppdragsgivare WHERE Nr=12")),
            QStringList { "Nr=12|Namn=Kontor Nya AB|Adress=Väg 1|Postadress=123 45 By|Kontakt=Eva|Telefon=0123|"
                          "epost=e@x.se|DebiteringsTyp=1" });
    // Price rows are not imported, and the target's stay.
    QCOMPARE(f.prices(12, 0).size(), 2);
    QVERIFY(f.prices(30, 0).isEmpty());
}

// Task 5 ("Konsult" in the target) is renamed and priced in the source. Task 40 is new and has a
// NULL price.
void TstRegisterImport::tasks()
{
    RegistersFixture f;
    Source s(f);
    s.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (5, 'Konsult ny', 610.25, 14)");
    s.exec("INSERT INTO Arbetsuppgifter (Nr, Namn, Pris, spec) VALUES (40, 'Utan pris', NULL, -666)");
    QVERIFY(RegisterImport::run(f.db, s.db, RegisterImport::Kind::Tasks, false, f.ui));
    QCOMPARE(f.ui.questions,
        QStringList { Str(TextId::ImportTasksAdded) + "\n40.  Utan pris\n\n" + Str(TextId::ImportTasksChanged)
            + "\n5.  Konsult" + Str(TextId::RangeTo) + "5.  Konsult ny\n\n" + Str(TextId::WantToContinue) });
    // The NULL price arrives as 0, and spec -666 is copied unchanged. Prices are compared as
    // f.rows writes them, with a decimal comma.
    QCOMPARE(f.rows(QStringLiteral("SELECT Nr, Namn, Pris, spec FROM Arbetsuppgifter WHERE Nr IN (5, 40) ORDER BY Nr")),
        (QStringList { "Nr=5|Namn=Konsult ny|Pris=610,25|spec=14", "Nr=40|Namn=Utan pris|Pris=0|spec=-666" }));
}

void TstRegisterImport::answeredNo()
{
    RegistersFixture f;
    Source s(f);
    s.exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (12, 'Ändrad', 1)");
    s.exec("INSERT INTO Uppdragsgivare (Nr, Namn, DebiteringsTyp) VALUES (31, 'Ny', 1)");
    const QStringList before = f.snapshot();
    // The one question is answered no. run then returns false, and the snapshot shows neither the
    // change to 12 nor the new 31 reached the target.
    f.ui.answers = { false };
    QVERIFY(!RegisterImport::run(f.db, s.db, RegisterImport::Kind::Clients, false, f.ui));
    QCOMPARE(f.ui.questions.size(), 1);
    QCOMPARE(f.snapshot(), before);
}

// The kind is stored as an int and cast back to RegisterImport::Kind in the test.
void TstRegisterImport::namesWithSeparatorSkipped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onlyNew");
    QTest::newRow("clients") << int(RegisterImport::Kind::Clients) << false;
    QTest::newRow("clients, only new") << int(RegisterImport::Kind::Clients) << true;
    QTest::newRow("tasks") << int(RegisterImport::Kind::Tasks) << false;
    QTest::newRow("tasks, only new") << int(RegisterImport::Kind::Tasks) << true;
}

// A source row whose name holds ";;" is neither added nor changes a row; the
// question names it, and the other rows are imported as usual.
void TstRegisterImport::namesWithSeparatorSkipped()
{
    QFETCH(int, kind);
    QFETCH(bool, onlyNew);
    const bool clients = RegisterImport::Kind(kind) == RegisterImport::Kind::Clients;
    RegistersFixture f;
    Source s(f);
    const QString table = clients ? QStringLiteral("Uppdragsgivare") : QStringLiteral("Arbetsuppgifter");
    // 12 and 5 are known to the target (client Kontor AB, task Konsult).
    const int known = clients ? 12 : 5;
    // Three source rows: a new number holding ";;", the known number renamed with ";;", and 32
    // whose single ';' is an ordinary character.
    for (const auto &[nr, name] :
        { std::pair { 31, "A;;B" }, std::pair { known, "Bytt;;namn" }, std::pair { 32, "Hel; rad" } })
        s.db.execDirect(QStringLiteral("INSERT INTO %1 (Nr, Namn) VALUES (%2, '%3')")
                            .arg(table)
                            .arg(nr)
                            .arg(QString::fromUtf8(name)));
    // The known row's name before the import. It must be unchanged afterwards, even when changes
    // are allowed.
    const QString knownBefore = f.value(QStringLiteral("SELECT Namn FROM %1 WHERE Nr=:P1").arg(table), known);

    QVERIFY(RegisterImport::run(f.db, s.db, RegisterImport::Kind(kind), onlyNew, f.ui));
    QCOMPARE(f.ui.questions.size(), 1);
    const QString question = f.ui.questions.first();
    const QString skippedHeading = clients
        ? QStringLiteral("Följande uppdragsgivare hoppas över, eftersom namnet innehåller \";;\":")
        : QStringLiteral("Följande arbetsuppgifter hoppas över, eftersom namnet innehåller \";;\":");
    // With onlyNew the known row would not be changed anyway, so only 31 is listed as skipped.
    // Otherwise the known number (12 or 5) comes before 31.
    const QString skipped
        = onlyNew ? QStringLiteral("\n31.  A;;B\n") : QStringLiteral("\n%1.  Bytt;;namn\n31.  A;;B\n").arg(known);
    // The skipped block sits right before the closing WantToContinue line, after one blank line.
    QVERIFY2(question.contains(skippedHeading + skipped + QLatin1Char('\n') + Str(TextId::WantToContinue)),
        qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("\n32.  Hel; rad\n")), qPrintable(question));
    // "A;;B" appears only once, so the skipped row is not also listed among the added ones.
    QCOMPARE(f.ui.questions.first().count(QStringLiteral("A;;B")), 1);

    QCOMPARE(f.value(QStringLiteral("SELECT Namn FROM %1 WHERE Nr=:P1").arg(table), 31), QStringLiteral("<none>"));
    QCOMPARE(f.value(QStringLiteral("SELECT Namn FROM %1 WHERE Nr=:P1").arg(table), known), knownBefore);
    QCOMPARE(f.value(QStringLiteral("SELECT Namn FROM %1 WHERE Nr=:P1").arg(table), 32), QStringLiteral("Hel; rad"));
    QVERIFY(f.ui.messages.isEmpty());
}

// Each row removes one table or column from the source and names the text the message must report
// as missing.
void TstRegisterImport::notAHorvoDatabase_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("missing");
    QTest::newRow("no client table") << int(RegisterImport::Kind::Clients)
                                     << QStringList { "DROP TABLE Uppdragsgivare" } << "Uppdragsgivare";
    QTest::newRow("no task table") << int(RegisterImport::Kind::Tasks) << QStringList { "DROP TABLE Arbetsuppgifter" }
                                   << "Arbetsuppgifter";
    QTest::newRow("old tasks without spec")
        << int(RegisterImport::Kind::Tasks) << QStringList { "ALTER TABLE Arbetsuppgifter DROP COLUMN spec" }
        << "Arbetsuppgifter.spec";
    QTest::newRow("clients without e-mail")
        << int(RegisterImport::Kind::Clients)
        << QStringList { "DROP INDEX Uppdragsgivare_epost", "ALTER TABLE Uppdragsgivare DROP COLUMN epost" }
        << "Uppdragsgivare.epost";
}

void TstRegisterImport::notAHorvoDatabase()
{
    QFETCH(int, kind);
    QFETCH(QStringList, setup);
    QFETCH(QString, missing);
    RegistersFixture f;
    Source s(f);
    // Both tables hold a row, so the only thing wrong with the source is what the setup removes.
    s.exec("INSERT INTO Uppdragsgivare (Nr, Namn) VALUES (50, 'X')");
    s.exec("INSERT INTO Arbetsuppgifter (Nr, Namn) VALUES (50, 'X')");
    // Setup runs after the inserts, because those inserts use the table and column it drops.
    for (const QString &sql : setup)
        s.db.execDirect(sql);
    const QStringList before = f.snapshot();
    // A broken source fails before any question: no question, one message with "<name> saknas",
    // and the target unchanged.
    QVERIFY(!RegisterImport::run(f.db, s.db, RegisterImport::Kind(kind), false, f.ui));
    QVERIFY(f.ui.questions.isEmpty());
    QCOMPARE(f.ui.messages.size(), 1);
    QVERIFY2(f.ui.messages.first().contains(missing + " saknas"), qPrintable(f.ui.messages.first()));
    QCOMPARE(f.snapshot(), before);
}

void TstRegisterImport::sourceChecks()
{
    RegistersFixture f;
    Source s(f);
    // Closes the test's own connection, so the file is opened later only through src.dbImp.
    s.db.disconnect();
    ImportSource src(f.db);

    src.edImportPath = f.dir.filePath(QStringLiteral("saknas.mdb"));
    // Each refusal is taken off with takeLast. The final isEmpty check then proves the successful
    // pick added no message.
    QVERIFY(!src.CorelButton2Click(f.ui));
    QCOMPARE(f.ui.messages.takeLast(), Str(TextId::FileNotFound));

    src.edImportPath = f.dbFile;
    QVERIFY(!src.CorelButton2Click(f.ui));
    QCOMPARE(f.ui.messages.takeLast(), Str(TextId::SameDatabaseChosen));
    // The same file under another spelling of its path.
    src.edImportPath = f.dir.path() + QStringLiteral("/./TimeData.mdb");
    // The "/./" spelling names the same file, so the check compares resolved paths, not the typed
    // text.
    QVERIFY(!src.CorelButton2Click(f.ui));
    QCOMPARE(f.ui.messages.takeLast(), Str(TextId::SameDatabaseChosen));

    const QString text = f.dir.filePath(QStringLiteral("text.mdb"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a database at all");
    file.close();
    src.edImportPath = text;
    QVERIFY(!src.CorelButton2Click(f.ui));
    QCOMPARE(f.ui.messages.takeLast(), Str(TextId::ChosenDatabaseUnreachable));
    // A file that cannot be opened leaves Tag at 0 and dbImp unconnected.
    QCOMPARE(src.Tag, 0);
    QVERIFY(!src.dbImp.connected());

    src.edImportPath = s.file;
    // A readable source sets Tag to 1, stays connected and saves its path in the registry under
    // Settings.
    QVERIFY(src.CorelButton2Click(f.ui));
    QCOMPARE(src.Tag, 1);
    QVERIFY(src.dbImp.connected());
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, false));
    QCOMPARE(reg->ReadString(Val::ImportPath), s.file);
    src.closeSource();
    QVERIFY(!src.dbImp.connected());
    QVERIFY(f.ui.messages.isEmpty());
}

void TstRegisterImport::choicesRemembered()
{
    RegistersFixture f;
    {
        ImportSource src(f.db);
        src.FormShow();
        QVERIFY(src.edImportPath.isEmpty());
        QVERIFY(!src.cbOnlyNew);
        src.cbOnlyNewClick(true);
    }
    auto reg = NewRegistry();
    QVERIFY(reg->OpenKey(Keys::Settings, true));
    // The path is written straight into the registry, so FormShow must read it from there.
    reg->WriteString(Val::ImportPath, QStringLiteral("/data/TimeData.mdb"));
    ImportSource src(f.db);
    // FormShow resets Tag to 0 even when it was set before.
    src.Tag = 1;
    src.FormShow();
    QCOMPARE(src.Tag, 0);
    QCOMPARE(src.edImportPath, QStringLiteral("/data/TimeData.mdb"));
    QVERIFY(src.cbOnlyNew);
}

QTEST_GUILESS_MAIN(TstRegisterImport)
#include "tst_registerimport.moc"
