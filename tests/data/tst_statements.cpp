// SPDX-License-Identifier: GPL-3.0-or-later
// Every statement of the catalogue on a fresh database, grouped by table: the
// rows each one leaves or reads are the ones its callers rely on.
#include "DataFixture.h"
#include "common/DayCount.h"
#include "data/Statements.h"

#include <QLocale>
#include <QtTest>
#include <algorithm>

namespace {

// Takes a copy and sorts it, so two lists can be compared without regard to order where a
// statement gives no order of its own.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// DayTime counts whole days as units of 1.0, so D is midnight of its day and a fraction added to
// it is a time of day.
const DayTime D = DayCount::fromDate(QDate(2026, 3, 10)); // a Tuesday, midnight
// One hour as a fraction of a day: D + 10 * H is 10:00 on day D, and D + 11.5 * H is 11:30.
constexpr double H = 1.0 / 24.0;

// The address, postal address, contact, telephone and e-mail (P3 to P7) are bound as empty texts,
// so only the number, name and billing type P8 vary between the clients the tests join against.
void insertClient(TDatabase &db, int nr, const QString &name, int billing)
{
    TQuery q(db);
    q.SetSQL(Sql::ClientInsert());
    q.ParamInteger("P1", nr);
    q.ParamText("P2", name);
    for (const char *p : { "P3", "P4", "P5", "P6", "P7" })
        q.ParamText(p, QString());
    q.ParamInteger("P8", billing);
    q.ExecSQL();
}

// TaskInsert takes the price as P3 and the spec as P4; the import statements further down bind
// them in the other order.
void insertTask(TDatabase &db, int nr, const QString &name, double price, int spec)
{
    TQuery q(db);
    q.SetSQL(Sql::TaskInsert());
    q.ParamInteger("P1", nr);
    q.ParamText("P2", name);
    q.ParamFloat("P3", price);
    q.ParamInteger("P4", spec);
    q.ExecSQL();
}

// A stopped period as the period engine saves it.
void insertEnginePeriod(TDatabase &db, const PeriodTable &t, DayTime in, int client, int task, DayTime worked,
    DayTime pause, const QString &note, double price)
{
    TQuery q(db);
    q.SetSQL(Sql::PeriodInsert(t));
    q.ParamDateTime("P1", in);
    q.ParamInteger("P2", client);
    q.ParamInteger("P3", task);
    // The stop time is the start plus the worked time plus the pause: a start at D + 10 * H with
    // 1.25 * H worked and 0.25 * H pause stops at D + 11.5 * H, as periodTable checks.
    q.ParamDateTime("P4", in + worked + pause);
    // Saved as stopped, so every row from this helper counts among the rows with Aktiv false.
    q.ParamBool("P5", false);
    q.ParamDateTime("P6", worked);
    q.ParamText("P7", note);
    q.ParamFloat("P8", price);
    q.ParamDateTime("P9", pause);
    q.ExecSQL();
}

// Finds a period's ID by its note instead of assuming which numbers the database hands out; it
// gives -1 when no row has that note, and with several matches the one Locate lands on first.
int idOfNote(TempDatabase &t, const PeriodTable &p, const QString &note)
{
    TQuery q(t.db);
    q.SetSQL(Sql::PeriodAll(p));
    q.Open();
    return q.Locate("Anteckning", note) ? q.FieldInt("ID") : -1;
}

} // namespace

// Each slot builds its own TempDatabase, so no rows are shared between slots and their order does
// not matter.
class TstStatements : public QObject {
    Q_OBJECT

private slots:
    // Runs before each slot and row of data; with the Swedish locale a decimal comma is expected,
    // which is why prices read as 150,5. prices() sets its own locale after this.
    void init() { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }

    void users()
    {
        TempDatabase t;
        // The full name is first name, space, last name, so a missing last name leaves a trailing
        // space: "ada " in the expected rows.
        auto insert = [&](int nr, const QString &first, const QString &last, const QString &psw) {
            TQuery q(t.db);
            q.SetSQL(Sql::UserInsert());
            q.ParamInteger("P1", nr);
            q.ParamText("P2", first);
            q.ParamText("P3", last);
            q.ParamText("P4", first + QLatin1Char(' ') + last);
            q.ParamText("P5", psw);
            q.ExecSQL();
        };
        insert(3, "Zore", "Vedu", "x1y2");
        insert(7, "ada", QString(), QString()); // no last name, no password
        insert(5, "Bo", "Ek", "");
        TQuery q(t.db);

        // Names sort without regard to letter case, as the lists expect.
        q.SetSQL(Sql::UsersAll());
        // "ada" before "Bo" shows a case-insensitive sort: a plain binary sort would put the
        // lowercase name last.
        QCOMPARE(openRows(q, { "Nr", "FullNamn", "psw" }), QStringList({ "7|ada |", "5|Bo Ek|", "3|Zore Vedu|x1y2" }));
        // Empty texts are stored as texts: a missing last name or password is not NULL.
        QCOMPARE(t.value("SELECT count(*) FROM Users WHERE Efternamn IS NULL OR psw IS NULL"), "0");

        // The column spellings differ from the other statements (nr, PSW), so the names are looked
        // up without regard to case.
        q.SetSQL(Sql::UsersCheck());
        q.Open();
        QCOMPARE(q.RecordCount(), 3);
        for (const char *c : { "ID", "nr", "Fornamn", "Efternamn", "FullNamn", "PSW" })
            QVERIFY2(q.FieldNames().contains(QString::fromLatin1(c), Qt::CaseInsensitive), c);

        q.SetSQL(Sql::UserByNr());
        q.ParamInteger("P1", 3);
        QCOMPARE(openRows(q, { "Nr", "Fornamn", "Efternamn", "FullNamn", "psw" }),
            QStringList({ "3|Zore|Vedu|Zore Vedu|x1y2" }));

        // User 5 was stored with an empty password, which reads back as an empty field after the
        // separator.
        q.SetSQL(Sql::UserNrAndPassword());
        q.ParamInteger("P1", 5);
        QCOMPARE(openRows(q, { "Nr", "psw" }), QStringList({ "5|" }));

        q.SetSQL(Sql::UserPassword());
        q.ParamInteger("P1", 3);
        QCOMPARE(openRows(q, { "psw" }), QStringList({ "x1y2" }));
        // A number with no user gives no rows rather than an empty one.
        q.ParamInteger("P1", 4);
        QCOMPARE(openRows(q, { "psw" }), QStringList());

        q.SetSQL(Sql::UsersLabels());
        QCOMPARE(openRows(q, { "FullNamn", "Nr" }), QStringList({ "ada |7", "Bo Ek|5", "Zore Vedu|3" }));
        // No order is promised here, so both lists are sorted before comparing.
        q.SetSQL(Sql::UsersLabelsUnsorted());
        QCOMPARE(sorted(openRows(q, { "FullNamn", "Nr" })), sorted({ "ada |7", "Bo Ek|5", "Zore Vedu|3" }));

        q.SetSQL(Sql::UsersFirstNames());
        QCOMPARE(openRows(q, { "Nr", "Fornamn" }), QStringList({ "7|ada", "5|Bo", "3|Zore" }));

        q.SetSQL(Sql::UserFirstName());
        q.ParamInteger("P1", 7);
        QCOMPARE(openRows(q, { "Nr", "Fornamn" }), QStringList({ "7|ada" }));

        q.SetSQL(Sql::UserFullName());
        q.ParamInteger("P1", 5);
        QCOMPARE(openRows(q, { "FullNamn" }), QStringList({ "Bo Ek" }));

        // The probe reads every user row, 3 here, whatever their passwords.
        q.SetSQL(Sql::UsersPasswordProbe());
        q.Open();
        QCOMPARE(q.RecordCount(), 3);

        // After user 5 goes, the numbers read back in ascending order, 3 before 7.
        q.SetSQL(Sql::UserDelete());
        q.ParamInteger("P1", 5);
        q.ExecSQL();
        q.SetSQL(Sql::UsersNumbers());
        QCOMPARE(openRows(q, { "Nr" }), QStringList({ "3", "7" }));
    }

    void clients()
    {
        TempDatabase t;
        {
            TQuery q(t.db);
            q.SetSQL(Sql::ClientInsert());
            const QStringList values { "Kontor AB", "Gatan 1", "123 45 Orten", "Kim", "08-1", "k@x.se" };
            q.ParamInteger("P1", 12);
            // The six texts fill P2 to P7 (i + 2), between the number P1 and the billing type P8.
            for (int i = 0; i < values.size(); ++i)
                q.ParamText(QStringLiteral("P%1").arg(i + 2), values[i]);
            q.ParamInteger("P8", 0);
            q.ExecSQL();
        }
        insertClient(t.db, 13, "bygg HB", 1);
        TQuery q(t.db);

        q.SetSQL(Sql::ClientsAll());
        // "bygg HB" comes before "Kontor AB" because the names are sorted without regard to letter
        // case.
        QCOMPARE(openRows(q, { "Nr", "Namn" }), QStringList({ "13|bygg HB", "12|Kontor AB" }));
        // The helper bound empty texts for the address and e-mail, and they are stored as texts,
        // not NULL.
        QCOMPARE(t.value("SELECT count(*) FROM Uppdragsgivare WHERE Adress IS NULL OR epost IS NULL"), "0");

        // The statements' spellings (PostAdress, Debiteringstyp) read the columns.
        const QStringList all { "Nr", "Namn", "Adress", "PostAdress", "Kontakt", "Telefon", "epost", "Debiteringstyp" };
        q.SetSQL(Sql::ClientByNr());
        q.ParamInteger("P1", 12);
        QCOMPARE(openRows(q, all), QStringList({ "12|Kontor AB|Gatan 1|123 45 Orten|Kim|08-1|k@x.se|0" }));

        // The existence check is read by its row count: 1 for number 13, 0 for the unused 14.
        q.SetSQL(Sql::ClientNrExists());
        q.ParamInteger("P1", 13);
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        q.ParamInteger("P1", 14);
        q.Open();
        QCOMPARE(q.RecordCount(), 0);

        // The import changes a row in place and adds the new ones.
        const QString idBefore = t.value("SELECT Id FROM Uppdragsgivare WHERE Nr=13").toString();
        // Cleared before the import statements, which number their parameters from P0 (the
        // client's number) rather than P1.
        q.Clear();
        q.SetSQL(Sql::ClientImportUpdate());
        q.ParamInteger("P0", 13);
        const QStringList imported { "Bygg HB", "Vägen 2", "543 21 Byn", "Lo", "031-2", "b@y.se" };
        for (int i = 0; i < imported.size(); ++i)
            q.ParamText(QStringLiteral("P%1").arg(i + 1), imported[i]);
        // P7 is the billing type; P1 to P6 are the same six texts as in ClientInsert.
        q.ParamInteger("P7", 0);
        q.ExecSQL();
        // Only P0 and P1 are bound again, so P2 to P7 keep the values bound for the update. That
        // is why client 4 reads back with the same address, contact and e-mail as client 13.
        q.SetSQL(Sql::ClientImportInsert());
        q.ParamInteger("P0", 4);
        q.ParamText("P1", "Ny AB");
        q.ExecSQL();
        // The same Id shows that the import changed row 13 where it stood rather than deleting and
        // inserting it.
        QCOMPARE(t.value("SELECT Id FROM Uppdragsgivare WHERE Nr=13").toString(), idBefore);

        q.Clear();
        q.SetSQL(Sql::ClientsAllByNr());
        QCOMPARE(openRows(q, all),
            QStringList(
                { "4|Ny AB|Vägen 2|543 21 Byn|Lo|031-2|b@y.se|0", "12|Kontor AB|Gatan 1|123 45 Orten|Kim|08-1|k@x.se|0",
                    "13|Bygg HB|Vägen 2|543 21 Byn|Lo|031-2|b@y.se|0" }));
        // Sorted by number as a number: 4 comes before 12.
        q.SetSQL(Sql::ClientsNumbersByNr());
        QCOMPARE(openRows(q, { "Nr", "Namn" }), QStringList({ "4|Ny AB", "12|Kontor AB", "13|Bygg HB" }));
        q.SetSQL(Sql::ClientsLabels());
        QCOMPARE(openRows(q, { "Namn", "Nr" }), QStringList({ "Bygg HB|13", "Kontor AB|12", "Ny AB|4" }));

        // Client 15 is billed by type 1, so the two reads below tell the billing types 1 and 0
        // apart.
        insertClient(t.db, 15, "Per timme", 1);
        q.SetSQL(Sql::ClientBillingType());
        q.ParamInteger("P1", 15);
        q.Open();
        // Read under the spelling DebiteringsTyp; the earlier rows read the column as
        // Debiteringstyp.
        QCOMPARE(q.FieldInt("DebiteringsTyp"), 1);
        q.ParamInteger("P1", 12);
        q.Open();
        QCOMPARE(q.FieldInt("DebiteringsTyp"), 0);

        q.SetSQL(Sql::ClientName());
        q.ParamInteger("P1", 4);
        QCOMPARE(openRows(q, { "Namn" }), QStringList({ "Ny AB" }));

        // Deleting client 4 leaves 12, 13 and 15, in ascending order.
        q.SetSQL(Sql::ClientDelete());
        q.ParamInteger("P1", 4);
        q.ExecSQL();
        q.SetSQL(Sql::ClientsNumbersByNr());
        QCOMPARE(openRows(q, { "Nr" }), QStringList({ "12", "13", "15" }));
    }

    void tasks()
    {
        TempDatabase t;
        insertTask(t.db, 5, "Konsult", 500, -666);
        insertTask(t.db, 6, "Ritning", 150.5, 13);
        insertTask(t.db, 7, "Möte", 0, 12);
        insertTask(t.db, 8, "arkiv", 0, -666);
        TQuery q(t.db);

        q.SetSQL(Sql::TasksAll());
        // Sorted by name without regard to case ("arkiv" first, "Möte" before "Ritning"); 150.5
        // reads as 150,5 under the Swedish locale.
        QCOMPARE(openRows(q, { "Nr", "Namn", "Pris", "spec" }),
            QStringList({ "8|arkiv|0|-666", "5|Konsult|500|-666", "7|Möte|0|12", "6|Ritning|150,5|13" }));

        q.SetSQL(Sql::TaskByNr());
        q.ParamInteger("P1", 6);
        q.Open();
        QCOMPARE(q.FieldFloat("Pris"), 150.5);
        QCOMPARE(q.FieldInt("Spec"), 13);

        q.SetSQL(Sql::TaskNrExists());
        q.ParamInteger("P1", 7);
        q.Open();
        QCOMPARE(q.RecordCount(), 1);
        q.ParamInteger("P1", 9);
        q.Open();
        QCOMPARE(q.RecordCount(), 0);

        const QString idBefore = t.value("SELECT ID FROM Arbetsuppgifter WHERE Nr=6").toString();
        q.Clear();
        // The import binds the spec as P2 and the price as P3, the other way round from
        // TaskInsert.
        q.SetSQL(Sql::TaskImportUpdate());
        q.ParamInteger("P0", 6);
        q.ParamText("P1", "Ritning A3");
        q.ParamInteger("P2", -666);
        q.ParamFloat("P3", 200.25);
        q.ExecSQL();
        q.SetSQL(Sql::TaskImportInsert());
        q.ParamInteger("P0", 9);
        q.ParamText("P1", "Resa");
        q.ParamInteger("P2", 12);
        q.ParamFloat("P3", 0);
        q.ExecSQL();
        // An unchanged ID shows the update kept row 6 in place.
        QCOMPARE(t.value("SELECT ID FROM Arbetsuppgifter WHERE Nr=6").toString(), idBefore);

        q.Clear();
        q.SetSQL(Sql::TasksAllByNr());
        QCOMPARE(openRows(q, { "Nr", "Namn", "Pris", "Spec" }),
            QStringList(
                { "5|Konsult|500|-666", "6|Ritning A3|200,25|-666", "7|Möte|0|12", "8|arkiv|0|-666", "9|Resa|0|12" }));
        q.SetSQL(Sql::TasksNumbersByNr());
        QCOMPARE(
            openRows(q, { "Nr", "Namn" }), QStringList({ "5|Konsult", "6|Ritning A3", "7|Möte", "8|arkiv", "9|Resa" }));
        // Zero-priced tasks are listed too, so all five rows come back, in no promised order.
        q.SetSQL(Sql::TasksWithPrice());
        QCOMPARE(sorted(openRows(q, { "Namn", "Nr", "Pris" })),
            sorted({ "Konsult|5|500", "Ritning A3|6|200,25", "Möte|7|0", "arkiv|8|0", "Resa|9|0" }));
        // Sorted by name: "arkiv" first despite its lowercase letter, "Resa" before "Ritning A3".
        const QStringList byName { "arkiv|8", "Konsult|5", "Möte|7", "Resa|9", "Ritning A3|6" };
        q.SetSQL(Sql::TasksLabelsNameFirst());
        QCOMPARE(openRows(q, { "Namn", "Nr" }), byName);

        q.SetSQL(Sql::TaskName());
        q.ParamInteger("P1", 7);
        QCOMPARE(openRows(q, { "Namn" }), QStringList({ "Möte" }));

        // The probe reads every task, five after the import.
        q.SetSQL(Sql::TasksSpecProbe());
        q.Open();
        QCOMPARE(q.RecordCount(), 5);

        q.SetSQL(Sql::TaskDelete());
        q.ParamInteger("P1", 9);
        q.ExecSQL();
        // After this statement the spec of each of the four remaining tasks reads -666.
        t.exec(Sql::TasksMakeAllGeneral());
        q.SetSQL(Sql::TasksAllByNr());
        QCOMPARE(openRows(q, { "Nr", "spec" }), QStringList({ "5|-666", "6|-666", "7|-666", "8|-666" }));
    }

    // Each row gives the client bound as P1 and the labels expected. Task 5 has spec -666, which
    // is also bound as P2, and it appears in every row.
    void tasksForClient_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("client 12: general and its own") << 12 << QStringList({ "Konsult|5", "Möte|7" });
        QTest::newRow("client 13") << 13 << QStringList({ "Konsult|5", "Ritning|6" });
        QTest::newRow("no client chosen: general only") << -666 << QStringList({ "Konsult|5" });
        // A number with no tasks of its own still gets the tasks whose spec equals P2.
        QTest::newRow("client without own tasks") << 99 << QStringList({ "Konsult|5" });
    }

    void tasksForClient()
    {
        QFETCH(int, client);
        QFETCH(QStringList, expected);
        TempDatabase t;
        insertTask(t.db, 5, "Konsult", 500, -666);
        insertTask(t.db, 6, "Ritning", 0, 13);
        insertTask(t.db, 7, "Möte", 0, 12);
        // NewQuery gives a pointer to the query, so it is dereferenced for openRows.
        auto q = NewQuery(t.db);
        q->SetSQL(Sql::TasksForClient());
        q->ParamInteger("P1", client);
        // Tasks whose spec equals P2 are listed along with those whose spec equals the client P1;
        // with P1 also -666 only task 5 matches.
        q->ParamInteger("P2", -666);
        QCOMPARE(openRows(*q, { "Namn", "Nr" }), expected);
    }

    // TimKostnad is text in the locale's number format; a price is written
    // and read in that format.
    void prices_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("otherPrice");
        QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << "150,5"
                               << "1234,25";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "150.5"
                               << "1234.25";
    }

    void prices()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, price);
        QFETCH(QString, otherPrice);
        // Replaces the locale set by init for this row; init sets the Swedish one again before the
        // next.
        QLocale::setDefault(locale);
        TempDatabase t;
        TQuery q(t.db);

        // P1 is the client, P2 is the value PriceList filters by its own P1, and P3 is the label;
        // this row gets no price, which later reads as an empty field.
        q.SetSQL(Sql::PriceInsertEmpty());
        q.ParamInteger("P1", 12);
        q.ParamInteger("P2", 0);
        q.ParamText("P3", "Zore Vedu (3)");
        q.ExecSQL();
        q.Clear();
        q.SetSQL(Sql::PriceInsertDefault());
        q.ParamInteger("P1", 13);
        q.ParamInteger("P2", 1);
        q.ParamText("P3", "Ritning (6)");
        // The price is written as text in the default locale's format: "150,5" or "150.5"
        // depending on the row.
        q.ParamFloatText("P4", 150.5);
        q.ExecSQL();
        q.Clear();
        q.SetSQL(Sql::PriceInsert());
        // P1 stays bound for the second ExecSQL, so the task label "Ritning (6)" for client 12
        // also gets 1234.25.
        q.ParamFloatText("P1", 1234.25);
        q.ParamInteger("P2", 12);
        q.ParamInteger("P3", 0);
        // The double space in the label is kept as it stands, and later lookups must match it
        // exactly.
        q.ParamText("P4", "ada  (7)");
        q.ExecSQL();
        q.ParamInteger("P2", 12);
        q.ParamInteger("P3", 1);
        q.ParamText("P4", "Ritning (6)");
        q.ExecSQL();
        // A text column is checked per engine: the declared type on the server, the stored type of
        // each value on SQLite.
        if (t.onServer())
            QVERIFY(t.columnType("Prislista", "TimKostnad").startsWith("VARCHAR"));
        else
            QCOMPARE(t.value("SELECT DISTINCT typeof(TimKostnad) FROM Prislista WHERE TimKostnad IS NOT NULL"), "text");

        q.Clear();
        q.SetSQL(Sql::PriceList());
        q.ParamInteger("P1", 0);
        q.ParamInteger("P2", 12);
        // Four rows exist; with P1 0 and P2 12, only client 12's two user labels match, and the
        // one inserted empty reads with an empty price.
        QCOMPARE(openRows(q, { "UppgiftORUser", "TimKostnad" }),
            QStringList({ "ada  (7)|" + otherPrice, "Zore Vedu (3)|" }));
        q.ParamInteger("P1", 1);
        QCOMPARE(openRows(q, { "UppgiftORUser", "TimKostnad" }), QStringList({ "Ritning (6)|" + otherPrice }));

        q.SetSQL(Sql::PriceLabels());
        q.ParamInteger("P1", 1);
        q.ParamInteger("P2", 13);
        QCOMPARE(openRows(q, { "UppgiftORUser" }), QStringList({ "Ritning (6)" }));

        q.Clear();
        q.SetSQL(Sql::PriceForPeriod());
        q.ParamInteger("P1", 13);
        q.ParamInteger("P2", 1);
        q.ParamText("P3", "Ritning (6)");
        q.Open();
        QCOMPARE(q.FieldText("TimKostnad"), price);
        // The text stored as "150,5" or "150.5" reads back as the same number 150.5 under either
        // locale.
        QCOMPARE(q.FieldFloat("TimKostnad"), 150.5);
        q.ParamText("P3", "Zore Vedu (3)");
        q.Open();
        // "Zore Vedu (3)" was stored for client 12, not 13, so nothing is found.
        QVERIFY(q.Eof());

        // A label matches without regard to letter case, as with the old engine.
        q.Clear();
        q.SetSQL(Sql::PriceDelete());
        // This statement's parameters start at P2; the label is given in lowercase to show the
        // case-insensitive match.
        q.ParamInteger("P2", 12);
        q.ParamInteger("P3", 0);
        q.ParamText("P4", "zore vedu (3)");
        q.ExecSQL();
        q.Clear();
        q.SetSQL(Sql::PriceList());
        q.ParamInteger("P1", 0);
        q.ParamInteger("P2", 12);
        QCOMPARE(openRows(q, { "UppgiftORUser" }), QStringList({ "ada  (7)" }));

        // A task's label goes from every client.
        q.Clear();
        // Of the three rows left, the two "Ritning (6)" rows (clients 12 and 13) go and "ada  (7)"
        // stays; the next deletion then empties the table.
        q.SetSQL(Sql::PricesDeleteForLabel());
        q.ParamText("P1", "Ritning (6)");
        q.ExecSQL();
        QCOMPARE(t.value("SELECT count(*) FROM Prislista WHERE UppgiftORUser='Ritning (6)'"), "0");
        QCOMPARE(t.value("SELECT count(*) FROM Prislista"), "1");

        q.SetSQL(Sql::PricesDeleteForClient());
        q.ParamInteger("P1", 12);
        q.ExecSQL();
        QCOMPARE(t.value("SELECT count(*) FROM Prislista"), "0");
    }

    void periodTable()
    {
        TempDatabase t;
        insertClient(t.db, 12, "Kontor AB", 0);
        insertClient(t.db, 13, "Bygg HB", 1);
        insertClient(t.db, 14, "Borta AB", 0);
        insertTask(t.db, 5, "Konsult", 500, -666);
        insertTask(t.db, 6, "Ritning", 0, 13);
        insertTask(t.db, 8, "Gammal", 0, -666);

        // The number as typed names the table by its value.
        const auto table = PeriodTable::fromText("007");
        // "007" is accepted and gives the table number 7, so the table is named "7", not "007".
        QVERIFY(table);
        Schema::CreatePeriodTable(t.db, *table);
        QVERIFY(t.tableExists("7"));
        QVERIFY(!t.tableExists("007"));
        QCOMPARE(t.indexes("7"), QStringList({ "7_DatumTidIn" }));
        const PeriodTable p(7);

        // This period starts exactly at D's midnight; the day queries below show which ranges take
        // in a start on a boundary.
        insertEnginePeriod(t.db, p, D, 12, 5, 0.5 * H, 0, "midnatt", 650.5);
        insertEnginePeriod(t.db, p, D + 10 * H, 12, 5, 1.25 * H, 0.25 * H, "Första", 650.5);
        {
            TQuery q(t.db);
            // The correction binds start, stop, worked time, client, task, cost, note, Aktiv and
            // pause as P1 to P9, a different order from PeriodInsert.
            q.SetSQL(Sql::PeriodCorrectionInsert(p));
            q.ParamDateTime("P1", D + 13 * H);
            q.ParamDateTime("P2", D + 14 * H);
            q.ParamDateTime("P3", H);
            q.ParamInteger("P4", 13);
            q.ParamInteger("P5", 6);
            q.ParamFloat("P6", 800);
            q.ParamText("P7", QString());
            q.ParamBool("P8", false);
            q.ParamDateTime("P9", 0);
            q.ExecSQL();
            // Synchronised rows leave Aktiv to its default.
            q.Clear();
            q.SetSQL(Sql::PeriodSyncInsert(p));
            // The synchronised row lies on the day before D, 09:00 to 10:00.
            q.ParamDateTime("P1", D - 1 + 9 * H);
            q.ParamInteger("P2", 14);
            q.ParamInteger("P3", 8);
            q.ParamDateTime("P4", D - 1 + 10 * H);
            q.ParamDateTime("P5", H);
            q.ParamText("P6", "synk");
            q.ParamFloat("P7", 0);
            q.ParamDateTime("P8", 0);
            q.ExecSQL();
        }
        // This one starts exactly at the next midnight, D + 1.
        insertEnginePeriod(t.db, p, D + 1, 12, 5, 2 * H, 0, "nästa midnatt", 0);

        // The client and task of the synchronised row are deleted afterwards.
        {
            TQuery q(t.db);
            q.SetSQL(Sql::ClientDelete());
            q.ParamInteger("P1", 14);
            q.ExecSQL();
            q.SetSQL(Sql::TaskDelete());
            q.ParamInteger("P1", 8);
            q.ExecSQL();
        }

        // All five rows are stopped: three from the engine, the correction with P8 false, and the
        // synchronised row through the column default.
        QCOMPARE(t.value("SELECT count(*) FROM \"7\" WHERE Aktiv=False"), "5");
        // Whole days stay floating-point values.
        if (t.onServer())
            QCOMPARE(t.columnType("7", "DatumTidIn"), "DOUBLE PRECISION");
        else
            QCOMPARE(t.value("SELECT group_concat(DISTINCT typeof(DatumTidIn)) FROM \"7\""), "real");

        // Rows counted: Första 1.25 h, the correction 1 h and "nästa midnatt" 2 h; "midnatt" at
        // exactly D and the previous day's row are left out.
        TQuery q(t.db);
        // Today's totals: periods started after midnight, not the one started
        // exactly at 00:00:00, nor yesterday's.
        q.SetSQL(Sql::PeriodTodayTotals(p));
        q.ParamDate("P1", D + 0.6); // now; the date parameter keeps the day only
        q.ParamBool("P2", false);
        q.Open();
        double total = 0;
        for (; !q.Eof(); q.Next())
            total += q.FieldDateTime("TotalTid");
        QCOMPARE(q.RecordCount(), 3);
        // Days are turned into minutes and rounded: 4.25 hours give 255 minutes, which avoids
        // comparing floating-point sums exactly.
        QCOMPARE(qRound(total / H * 60), qRound((1.25 + 1 + 2) * 60));

        // One day: from its midnight up to and including the next midnight.
        q.SetSQL(Sql::PeriodCorrections(p));
        // Both ends are included: "midnatt" at D and "nästa midnatt" at D + 1 both appear, four
        // rows in order of start.
        q.ParamDate("P1", D);
        q.ParamDate("P2", D + 1);
        const QStringList fields { "Anteckning", "Arbetsuppgifter.Namn", "Arbetsuppgifter.Nr", "Uppdragsgivare.Namn",
            "Uppdragsgivare.Nr", "Kostnad" };
        QCOMPARE(openRows(q, fields),
            QStringList({ "midnatt|Konsult|5|Kontor AB|12|650,5", "Första|Konsult|5|Kontor AB|12|650,5",
                "|Ritning|6|Bygg HB|13|800", "nästa midnatt|Konsult|5|Kontor AB|12|0" }));
        // The second row is Första, the one with a pause, so the stop time D + 11.5 * H bears out
        // the in + worked + pause rule.
        q.First();
        q.Next();
        QCOMPARE(q.FieldDateTime("DatumTidIn"), D + 10 * H);
        QCOMPARE(q.FieldDateTime("DatumTidUt"), D + 11.5 * H);
        QCOMPARE(q.FieldDateTime("TotalTid"), 1.25 * H);
        QCOMPARE(q.FieldDateTime("PauseTid"), 0.25 * H);
        QCOMPARE(q.FieldInt("Id"), idOfNote(t, p, "Första"));
        // A period whose client and task were deleted shows with empty names.
        q.ParamDate("P1", D - 1);
        q.ParamDate("P2", D);
        // The range ending at D also takes in "midnatt", so a start exactly at midnight belongs to
        // both days' corrections.
        QCOMPARE(openRows(q, fields), QStringList({ "synk|||||0", "midnatt|Konsult|5|Kontor AB|12|650,5" }));

        q.SetSQL(Sql::PeriodReport(p));
        q.ParamDate("P1", D);
        q.ParamDate("P2", D + 1);
        QCOMPARE(openRows(q, { "Anteckning", "Arbetsuppgifter.Namn", "Uppdragsgivare.Namn", "Kostnad" }),
            QStringList({ "midnatt|Konsult|Kontor AB|650,5", "Första|Konsult|Kontor AB|650,5", "|Ritning|Bygg HB|800",
                "nästa midnatt|Konsult|Kontor AB|0" }));
        q.First();
        q.Next();
        QCOMPARE(q.FieldDateTime("TotalTid"), 1.25 * H);
        QCOMPARE(q.FieldDateTime("PauseTid"), 0.25 * H);
        // From D - 1 to D + 2 all five periods fall inside, in order of start.
        q.ParamDate("P1", D - 1);
        q.ParamDate("P2", D + 2);
        QCOMPARE(openRows(q, { "Anteckning", "Arbetsuppgifter.Namn", "Uppdragsgivare.Namn" }),
            QStringList({ "synk||", "midnatt|Konsult|Kontor AB", "Första|Konsult|Kontor AB", "|Ritning|Bygg HB",
                "nästa midnatt|Konsult|Kontor AB" }));

        // The pre-list reads the same periods with numbers for names, and the
        // names apart, by number.
        const auto streamed = [&](const QList<int> &columns) {
            // The callback joins the values at the given column indexes with '|' and returns true
            // for each row.
            QStringList rows;
            q.Stream([&](const TRow &r) {
                QStringList values;
                for (const int c : columns)
                    values << r.text(c);
                rows << values.join(QLatin1Char('|'));
                return true;
            });
            return rows;
        };
        q.SetSQL(Sql::PreListPeriods(p));
        q.ParamDate("P1", D);
        q.ParamDate("P2", D + 1);
        // Columns 1, 2, 4 and 5 hold the task number, client number, cost and note, going by the
        // expected values.
        QCOMPARE(streamed({ 1, 2, 4, 5 }),
            QStringList({ "5|12|650,5|midnatt", "5|12|650,5|Första", "6|13|800|", "5|12|0|nästa midnatt" }));
        q.SetSQL(Sql::PreListTaskNames());
        QCOMPARE(streamed({ 0, 1 }), QStringList({ "5|Konsult", "6|Ritning" })); // 8 was deleted
        q.SetSQL(Sql::PreListClientNames());
        QCOMPARE(streamed({ 0, 1 }), QStringList({ "12|Kontor AB", "13|Bygg HB" })); // 14 too

        // A stop saved before is found by its start, client and task.
        q.SetSQL(Sql::PeriodFindSaved(p));
        // The start must match exactly: D + 10 * H with client 12 and task 5 finds Första, while
        // the same start with task 6 finds nothing.
        q.ParamDateTime("P1", D + 10 * H);
        q.ParamInteger("P2", 12);
        q.ParamInteger("P3", 5);
        QCOMPARE(openRows(q, { "ID" }), QStringList({ QString::number(idOfNote(t, p, "Första")) }));
        q.ParamInteger("P3", 6);
        q.Open();
        QVERIFY(q.Eof());

        // Sorted by start, so the previous day's "synk" comes first; Aktiv reads as 0 on every
        // row.
        q.SetSQL(Sql::PeriodAllByStart(p));
        QCOMPARE(openRows(q, { "Anteckning", "Aktiv" }),
            QStringList({ "synk|0", "midnatt|0", "Första|0", "|0", "nästa midnatt|0" }));
        q.SetSQL(Sql::PeriodAll(p));
        q.Open();
        QCOMPARE(q.RecordCount(), 5);

        // The correction was the only row saved with an empty note, so locating the empty text
        // finds it.
        const int corrected = idOfNote(t, p, QString());
        q.SetSQL(Sql::PeriodById(p));
        q.ParamInteger("P1", corrected);
        QCOMPARE(openRows(q, { "Uppdragsgivare", "Projekt", "Kostnad" }), QStringList({ "13|6|800" }));
        // P1 still holds the correction's ID, so the delete and the lookup after it act on the
        // same row.
        q.SetSQL(Sql::PeriodDelete(p));
        q.ExecSQL();
        q.SetSQL(Sql::PeriodById(p));
        q.Open();
        QVERIFY(q.Eof());

        // Archiving's cut-off is a bound date-time; rows at the cut-off stay.
        q.SetSQL(Sql::PeriodBeforeCutOff(p));
        // Only rows starting before D + 10 * H go; Första, starting exactly at the cut-off, stays.
        q.ParamDateTime("P1", D + 10 * H);
        QCOMPARE(openRows(q, { "Anteckning" }), QStringList({ "synk", "midnatt" }));
        q.SetSQL(Sql::PeriodDeleteBeforeCutOff(p));
        q.ExecSQL();
        q.SetSQL(Sql::PeriodAllByStart(p));
        QCOMPARE(openRows(q, { "Anteckning" }), QStringList({ "Första", "nästa midnatt" }));

        // Numbers of deleted rows are not handed out again: archived rows keep theirs.
        const int last = idOfNote(t, p, "nästa midnatt");
        q.SetSQL(Sql::PeriodDelete(p));
        q.ParamInteger("P1", last);
        q.ExecSQL();
        // The new row's ID is larger than that of the deleted last row, so numbers of deleted rows
        // are not reused.
        insertEnginePeriod(t.db, p, D + 2, 12, 5, H, 0, "ny", 0);
        QVERIFY(idOfNote(t, p, "ny") > last);

        q.Clear();
        // The probe opens because PauseTid exists, and adding the column a second time throws
        // DbError.
        q.SetSQL(Sql::PeriodPauseProbe(p));
        q.Open();
        QVERIFY_THROWS_EXCEPTION(DbError, t.exec(Sql::PeriodAddPause(t.db.dialect(), p)));
        // Once the table is dropped, the same probe throws DbError.
        t.exec(Sql::PeriodDrop(p));
        QVERIFY(!t.tableExists("7"));
        QVERIFY_THROWS_EXCEPTION(DbError, q.Open());
        // The index went with the table: the number can be given again.
        Schema::CreatePeriodTable(t.db, p);
        QCOMPARE(t.indexes("7"), QStringList({ "7_DatumTidIn" }));
        // Creating an existing table throws, and the failure leaves no transaction open.
        QVERIFY_THROWS_EXCEPTION(DbError, Schema::CreatePeriodTable(t.db, p));
        QVERIFY(!t.db.inTransaction());
    }

    void backupTable()
    {
        TempDatabase t;
        insertClient(t.db, 12, "Kontor AB", 0);
        insertTask(t.db, 5, "Konsult", 500, -666);
        const PeriodTable p(7);
        TQuery q(t.db);

        // Before CreateBackupTable both reads throw DbError, since table "7Backup" does not exist
        // yet.
        q.SetSQL(Sql::BackupProbe(p));
        QVERIFY_THROWS_EXCEPTION(DbError, q.Open());
        q.SetSQL(Sql::BackupIds(p));
        QVERIFY_THROWS_EXCEPTION(DbError, q.Open());

        Schema::CreateBackupTable(t.db, p);
        QVERIFY(t.tableExists("7Backup"));
        q.SetSQL(Sql::BackupProbe(p));
        q.Open();

        // P1 carries the ID from the period table, so archived rows keep 42, 17 and 3 rather than
        // numbers the database counts.
        auto archive = [&](int id, DayTime in, int client, int task, const QString &note) {
            TQuery a(t.db);
            a.SetSQL(Sql::BackupInsert(p));
            a.ParamInteger("P1", id);
            a.ParamDateTime("P2", in);
            a.ParamInteger("P3", client);
            a.ParamInteger("P4", task);
            a.ParamDateTime("P5", in + H);
            a.ParamDateTime("P7", H);
            a.ParamText("P8", note);
            a.ParamFloat("P9", 650.5);
            a.ParamDateTime("P10", 0);
            a.ExecSQL();
        };
        archive(42, D + 8 * H, 12, 5, "arkiv");
        // Client 99 and task 98 do not exist, so the report shows this row with empty names.
        archive(17, D + 9 * H, 99, 98, "borta");
        archive(3, D + 1, 12, 5, "nästa dag");

        // An archived row keeps its number, and Aktiv is no.
        q.SetSQL(Sql::BackupIds(p));
        QCOMPARE(sorted(openRows(q, { "ID" })), sorted({ "42", "17", "3" }));
        QCOMPARE(t.value("SELECT count(*) FROM \"7Backup\" WHERE Aktiv=False"), "3");

        // The range is inclusive at D + 1, so "nästa dag" is reported with the two rows from D.
        q.SetSQL(Sql::BackupReport(p));
        q.ParamDate("P1", D);
        q.ParamDate("P2", D + 1);
        QCOMPARE(openRows(q, { "Anteckning", "Arbetsuppgifter.Namn", "Uppdragsgivare.Namn", "Kostnad" }),
            QStringList({ "arkiv|Konsult|Kontor AB|650,5", "borta|||650,5", "nästa dag|Konsult|Kontor AB|650,5" }));

        q.Clear();
        // PauseTid is already in the new backup table, so adding it throws, and so does creating
        // the table again.
        QVERIFY_THROWS_EXCEPTION(DbError, t.exec(Sql::BackupAddPause(t.db.dialect(), p)));
        QVERIFY_THROWS_EXCEPTION(DbError, Schema::CreateBackupTable(t.db, p));
    }
};

// Runs the slots with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstStatements)
#include "tst_statements.moc"
