// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Statements.h"

namespace Sql {

namespace {

    // Joins the parts with a newline, one part per line, and adds no trailing newline. For
    // example, {"SELECT Nr FROM Users", "ORDER BY Nr"} gives "SELECT Nr FROM Users\nORDER BY Nr".
    // An empty list gives an empty string.
    QString lines(std::initializer_list<QString> parts)
    {
        QStringList l;
        for (const QString &p : parts)
            l << p;
        return l.join(QLatin1Char('\n'));
    }

    // The columns of a period or backup table after ID, in table order.
    QString periodColumns(const Dialect &d)
    {
        // The dialect types map onto the columns like this: dateTime for DatumTidIn, DatumTidUt,
        // TotalTid and PauseTid; integer for Uppdragsgivare and Projekt; yesNo for Aktiv; memo for
        // Anteckning; and dbl for Kostnad. PeriodCreate and BackupCreate both use this list, so
        // the two tables differ only in the type of ID.
        return QStringLiteral("DatumTidIn %1, Uppdragsgivare %2, Projekt %2, DatumTidUt %1, Aktiv %3, TotalTid %1, "
                              "Anteckning %4, Kostnad %5, PauseTid %1")
            .arg(d.dateTime(), d.integer(), d.yesNo(), d.memo(), d.dbl());
    }

    // The joins that give a period its task and client names; a period whose
    // task or client is gone keeps its row with empty names.
    QString joinedFrom(const QString &table)
    {
        // The table name is pasted in as given, three times, so callers pass it already quoted.
        // Both joins match on the Nr column of the other table, not on its Id: Projekt matches
        // Arbetsuppgifter.Nr and Uppdragsgivare matches Uppdragsgivare.Nr.
        return QStringLiteral("FROM (%1 LEFT JOIN Arbetsuppgifter ON %1.Projekt = Arbetsuppgifter.Nr) "
                              "LEFT JOIN Uppdragsgivare ON %1.Uppdragsgivare = Uppdragsgivare.Nr")
            .arg(table);
    }

    // P2 is the day after the last day; both ends are included, so a period
    // starting exactly at that midnight is listed too.
    const QString kDaysWhere = QStringLiteral("WHERE (Aktiv=False)AND(DatumTidIn>=:P1)AND(DatumTidIn<=:P2)");

    // The names come back under the quoted aliases "Arbetsuppgifter.Namn" and
    // "Uppdragsgivare.Namn", so a row can be read by those qualified names. Only inactive periods
    // (Aktiv=False) whose start falls in [:P1, :P2] are listed, oldest first. PeriodReport passes
    // the period table and BackupReport passes the backup table.
    QString reportStatement(const QString &table)
    {
        return lines(
            { QStringLiteral("SELECT DatumTidIn, Anteckning, Arbetsuppgifter.Namn AS \"Arbetsuppgifter.Namn\", "
                             "Uppdragsgivare.Namn AS \"Uppdragsgivare.Namn\", TotalTid, Kostnad, PauseTid"),
                joinedFrom(table), kDaysWhere, QStringLiteral("ORDER BY DatumTidIn") });
    }

    // Unlike reportStatement, this gives the joined names no aliases and also selects Anteckning.
    // PreListRows passes the quoted period table and PreListBackupRows passes the quoted backup
    // table.
    QString preListStatement(const QString &table)
    {
        return lines({ QStringLiteral("SELECT DatumTidIn, Arbetsuppgifter.Namn, Uppdragsgivare.Namn, TotalTid, "
                                      "Kostnad, Anteckning"),
            joinedFrom(table), kDaysWhere, QStringLiteral("ORDER BY DatumTidIn") });
    }

} // namespace

// ---- Users ----

QString UsersAll()
{
    return QStringLiteral("SELECT * FROM Users ORDER BY FullNamn");
}
QString UserByNr()
{
    // Nr has only a non-unique index in the template schema, so more than one row can match.
    return QStringLiteral("SELECT * FROM Users WHERE Nr=:P1");
}
QString UserNrAndPassword()
{
    return QStringLiteral("SELECT Nr, psw FROM Users WHERE Nr=:P1");
}

QString UserInsert()
{
    // Id is not listed, so it is left to its column definition. :P1 to :P5 bind in the listed
    // column order.
    return lines({ QStringLiteral("INSERT INTO Users"), QStringLiteral("(Nr, Fornamn, Efternamn, FullNamn, psw)"),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4,:P5)") });
}

QString UserDelete()
{
    return QStringLiteral("DELETE FROM Users WHERE Nr=:P1");
}
QString UserPassword()
{
    return QStringLiteral("SELECT psw FROM Users WHERE Nr=:P1");
}
QString UsersLabels()
{
    return QStringLiteral("SELECT FullNamn, Nr FROM Users ORDER BY FullNamn");
}
QString UsersLabelsUnsorted()
{
    return QStringLiteral("SELECT FullNamn, Nr FROM Users");
}

QString UserFirstName()
{
    // The ORDER BY only matters when several users share the Nr given in :P1.
    return lines({ QStringLiteral("SELECT Nr, Fornamn FROM Users"), QStringLiteral("WHERE Nr=:P1"),
        QStringLiteral("ORDER BY Fornamn") });
}

QString UserFullName()
{
    return QStringLiteral("SELECT FullNamn FROM Users WHERE Nr=:P1");
}
QString UsersCheck()
{
    return QStringLiteral("SELECT * FROM Users");
}
QString UsersPasswordProbe()
{
    // Selecting a column that does not exist makes the statement fail. This probe therefore tells
    // whether UsersAddPassword is still needed.
    return QStringLiteral("SELECT psw FROM Users");
}

QString UsersAddPassword(const Dialect &d)
{
    // Rows that already exist get NULL in the new psw column.
    return QStringLiteral("ALTER TABLE Users ADD COLUMN psw ") + d.text(25);
}

QString UsersNumbers()
{
    return QStringLiteral("SELECT Nr FROM Users ORDER BY Nr");
}

QString UsersFirstNames()
{
    return lines({ QStringLiteral("SELECT Nr, Fornamn FROM Users"), QStringLiteral("ORDER BY Fornamn") });
}

// ---- Uppdragsgivare ----

QString ClientsAll()
{
    return QStringLiteral("SELECT * FROM Uppdragsgivare ORDER BY Namn");
}
QString ClientByNr()
{
    return QStringLiteral("SELECT * FROM Uppdragsgivare WHERE Nr=:P1");
}
QString ClientNrExists()
{
    return QStringLiteral("SELECT Nr FROM Uppdragsgivare WHERE Nr=:P1");
}
QString ClientDelete()
{
    return QStringLiteral("DELETE FROM Uppdragsgivare WHERE Nr=:P1");
}

QString ClientInsert()
{
    // :P1 to :P8 bind in the listed column order. Id is left to the database.
    return lines({ QStringLiteral("INSERT INTO Uppdragsgivare"),
        QStringLiteral("(Nr, Namn, Adress, PostAdress, Kontakt, Telefon, epost, DebiteringsTyp)"),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4,:P5,:P6,:P7,:P8)") });
}

QString ClientsNumbersByNr()
{
    return lines({ QStringLiteral("SELECT Nr, Namn FROM Uppdragsgivare"), QStringLiteral("ORDER BY Nr") });
}

QString ClientsAllByNr()
{
    return lines({ QStringLiteral("SELECT * FROM Uppdragsgivare"), QStringLiteral("ORDER BY Nr") });
}

QString ClientImportUpdate()
{
    // The numbering matches ClientImportInsert: :P0 is Nr and :P1 to :P7 are the same fields in
    // both statements, so one set of bindings serves either. When no row has that Nr, the update
    // changes nothing.
    return lines({ QStringLiteral("UPDATE Uppdragsgivare SET Namn=:P1, Adress=:P2, PostAdress=:P3, Kontakt=:P4, "
                                  "Telefon=:P5, epost=:P6, DebiteringsTyp=:P7"),
        QStringLiteral("WHERE Nr=:P0") });
}

QString ClientImportInsert()
{
    return lines(
        { QStringLiteral("INSERT INTO Uppdragsgivare (Nr,Namn,Adress,PostAdress,Kontakt,Telefon,epost,DebiteringsTyp)"),
            QStringLiteral("VALUES(:P0,:P1,:P2,:P3,:P4,:P5,:P6,:P7)") });
}

QString ClientsLabels()
{
    return QStringLiteral("SELECT Namn, Nr FROM Uppdragsgivare ORDER BY Namn");
}

QString ClientBillingType()
{
    // Debiteringstyp here and DebiteringsTyp in the schema name the same column, because neither
    // engine tells unquoted names apart by case.
    return lines({ QStringLiteral("SELECT Debiteringstyp FROM Uppdragsgivare"), QStringLiteral("WHERE Nr=:P1") });
}

QString ClientName()
{
    return QStringLiteral("SELECT Namn FROM Uppdragsgivare WHERE Nr=:P1");
}

// ---- Arbetsuppgifter ----

QString TasksAll()
{
    return QStringLiteral("SELECT * FROM Arbetsuppgifter ORDER BY Namn");
}
QString TaskByNr()
{
    return QStringLiteral("SELECT * FROM Arbetsuppgifter WHERE Nr=:P1");
}
QString TaskNrExists()
{
    return QStringLiteral("SELECT Nr FROM Arbetsuppgifter WHERE Nr=:P1");
}
QString TaskDelete()
{
    return QStringLiteral("DELETE FROM Arbetsuppgifter WHERE Nr=:P1");
}

QString TaskInsert()
{
    return lines({ QStringLiteral("INSERT INTO Arbetsuppgifter"), QStringLiteral("(Nr, Namn, Pris, spec)"),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4)") });
}

QString TasksNumbersByNr()
{
    return lines({ QStringLiteral("SELECT Nr, Namn FROM Arbetsuppgifter"), QStringLiteral("ORDER BY Nr") });
}

QString TasksAllByNr()
{
    return lines({ QStringLiteral("SELECT * FROM Arbetsuppgifter"), QStringLiteral("ORDER BY Nr") });
}

QString TaskImportUpdate()
{
    // The parameters line up with TaskImportInsert: :P0 is Nr, :P1 is Namn, :P2 is spec and :P3 is
    // Pris.
    return lines(
        { QStringLiteral("UPDATE Arbetsuppgifter SET Namn=:P1, spec=:P2, Pris=:P3"), QStringLiteral("WHERE Nr=:P0") });
}

QString TaskImportInsert()
{
    return lines({ QStringLiteral("INSERT INTO Arbetsuppgifter (Nr,Namn,spec,Pris)"),
        QStringLiteral("VALUES(:P0,:P1,:P2,:P3)") });
}

QString TasksWithPrice()
{
    return QStringLiteral("SELECT Namn, Nr, Pris FROM Arbetsuppgifter");
}

QString TasksForClient()
{
    // Lists the tasks whose spec equals either :P1 or :P2, sorted by name.
    return QStringLiteral("SELECT Nr, Namn FROM Arbetsuppgifter WHERE (Spec=:P1)or(Spec=:P2) ORDER BY Namn");
}

QString TasksLabelsNameFirst()
{
    return QStringLiteral("SELECT Namn, Nr FROM Arbetsuppgifter ORDER BY Namn");
}
QString TaskName()
{
    return QStringLiteral("SELECT Namn FROM Arbetsuppgifter WHERE Nr=:P1");
}
QString TasksSpecProbe()
{
    return QStringLiteral("SELECT spec FROM Arbetsuppgifter");
}

QString TasksAddSpec(const Dialect &d)
{
    // Existing tasks get NULL in spec until TasksMakeAllGeneral sets a value.
    return QStringLiteral("ALTER TABLE Arbetsuppgifter ADD COLUMN spec ") + d.integer();
}

QString TasksMakeAllGeneral()
{
    // There is no WHERE clause, so every row of Arbetsuppgifter gets the same spec.
    return QStringLiteral("UPDATE Arbetsuppgifter SET spec=-666");
}

// ---- Prislista ----

QString PriceLabels()
{
    // A price row is found by client (Uppdragsgivare), by Typ and by the label in UppgiftORUser.
    return lines({ QStringLiteral("SELECT UppgiftORUser FROM Prislista"),
        QStringLiteral("WHERE (Typ=:P1)AND(Uppdragsgivare=:P2)") });
}

QString PriceInsertEmpty()
{
    // TimKostnad is left out, so the new row gets that column's default.
    return lines({ QStringLiteral("INSERT INTO Prislista(Uppdragsgivare,Typ,UppgiftORUser)"),
        QStringLiteral("VALUES(:P1,:P2,:P3)") });
}

QString PriceInsertDefault()
{
    return lines({ QStringLiteral("INSERT INTO Prislista(Uppdragsgivare,Typ,UppgiftORUser,TimKostnad)"),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4)") });
}

QString PriceList()
{
    return lines({ QStringLiteral("SELECT UppgiftORUser, TimKostnad FROM Prislista"),
        QStringLiteral("WHERE (Typ=:P1)AND(Uppdragsgivare=:P2)"), QStringLiteral("ORDER By UppgiftORUser") });
}

QString PriceDelete()
{
    // The statement binds :P2 to :P4 and has no :P1, so callers must bind by these names.
    // PrisLista and UppdragsGivare match the schema's Prislista and Uppdragsgivare regardless of
    // case.
    return QStringLiteral("DELETE FROM PrisLista WHERE (UppdragsGivare=:P2)AND(Typ=:P3)AND(UppgiftORUser=:P4)");
}

QString PriceInsert()
{
    // Here TimKostnad is bound to :P1 and the key to :P2 to :P4. In PriceInsertDefault the price
    // is :P4, so the bindings of the two statements are not interchangeable.
    return lines({ QStringLiteral("INSERT INTO Prislista(TimKostnad,UppdragsGivare,Typ,UppgiftORUser)"),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4)") });
}

QString PricesDeleteForClient()
{
    return lines({ QStringLiteral("DELETE FROM Prislista"), QStringLiteral("WHERE Uppdragsgivare=:P1") });
}

QString PricesDeleteForLabel()
{
    // The match is on the label alone, so rows for every client and every Typ are removed.
    return lines({ QStringLiteral("DELETE FROM Prislista"), QStringLiteral("WHERE UppgiftORUser=:P1") });
}

QString PriceForPeriod()
{
    return lines({ QStringLiteral("SELECT TimKostnad FROM Prislista"),
        QStringLiteral("WHERE (Uppdragsgivare=:P1)AND(Typ=:P2)AND(UppgiftORUser=:P3)") });
}

// ---- Period table ----

QString PeriodCreate(const Dialect &d, const PeriodTable &t)
{
    // ID takes the dialect's counter type. The backup table uses a plain integer instead, so it
    // can hold the IDs it copies.
    return QStringLiteral("CREATE TABLE %1 (ID %2, %3)").arg(t.quoted(), d.counter(), periodColumns(d));
}

QString PeriodIndexCreate(const PeriodTable &t)
{
    // PeriodIndexProbe is checked first, because of how PostgreSQL handles IF NOT EXISTS.
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (DatumTidIn)").arg(t.quotedIndex(), t.quoted());
}

// A catalogue lookup: on PostgreSQL, CREATE INDEX IF NOT EXISTS would first
// wait for every writer of the table.
QString PeriodIndexProbe(const Dialect &d)
{
    // Returns one row with found = 1 when an index named :P1 exists, and no rows otherwise. On
    // PostgreSQL the search is limited to the current schema. :P1 is compared with the stored
    // name, so it must not carry quotes.
    return d.engine == Engine::PostgreSQL
        ? QStringLiteral("SELECT 1 AS found FROM pg_indexes WHERE schemaname = current_schema() AND indexname = :P1")
        : QStringLiteral("SELECT 1 AS found FROM sqlite_master WHERE type = 'index' AND name = :P1");
}

QString PeriodDrop(const PeriodTable &t)
{
    return QStringLiteral("DROP TABLE ") + t.quoted();
}

// LIMIT 1: the probe only has to open; a period table may hold many rows.
QString CatalogueTables(const Dialect &d)
{
    // Names are lowercased so callers can compare them without regard to case. On PostgreSQL only
    // tables of the current schema are listed.
    return d.engine == Engine::PostgreSQL
        ? QStringLiteral("SELECT lower(tablename) AS name FROM pg_tables WHERE schemaname = current_schema()")
        : QStringLiteral("SELECT lower(name) AS name FROM sqlite_master WHERE type = 'table'");
}

QString CataloguePauseTables(const Dialect &d)
{
    return d.engine == Engine::PostgreSQL
        ? QStringLiteral("SELECT lower(table_name) AS name FROM information_schema.columns "
                         "WHERE table_schema = current_schema() AND lower(column_name) = 'pausetid'")
        : QStringLiteral("SELECT lower(m.name) AS name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                         "WHERE m.type = 'table' AND lower(c.name) = 'pausetid'");
}

QString CatalogueIndexes(const Dialect &d)
{
    return d.engine == Engine::PostgreSQL
        ? QStringLiteral("SELECT lower(indexname) AS name FROM pg_indexes WHERE schemaname = current_schema()")
        : QStringLiteral("SELECT lower(name) AS name FROM sqlite_master WHERE type = 'index'");
}

QString PeriodPauseProbe(const PeriodTable &t)
{
    // The statement fails when PauseTid is missing. On an empty table it succeeds with no rows.
    return QStringLiteral("SELECT PauseTid FROM %1 LIMIT 1").arg(t.quoted());
}

QString PeriodAddPause(const Dialect &d, const PeriodTable &t)
{
    // The column gets the dateTime type, the same as PauseTid in periodColumns, so upgraded tables
    // match newly created ones.
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN PauseTid %2").arg(t.quoted(), d.dateTime());
}

QString PeriodInsert(const PeriodTable &t)
{
    // :P1 to :P9 bind in the listed column order. ID is left to its counter.
    return lines({ QStringLiteral("INSERT INTO ") + t.quoted(),
        QStringLiteral("(DatumTidIn,UppdragsGivare,Projekt,DatumTidUt,Aktiv,TotalTid, Anteckning, Kostnad, "
                       "PauseTid)"),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4,:P5,:P6,:P7,:P8,:P9)") });
}

QString PeriodFindSaved(const PeriodTable &t)
{
    // Finds a saved period again by its start, client and task. If the same three values were
    // saved twice, several IDs come back.
    return lines({ QStringLiteral("SELECT ID FROM ") + t.quoted(),
        QStringLiteral("WHERE (DatumTidIn=:P1)AND(Uppdragsgivare=:P2)AND(Projekt=:P3)") });
}

QString PeriodLastId(const PeriodTable &t)
{
    // On an empty table this still returns one row, with LastId NULL.
    return lines({ QStringLiteral("SELECT MAX(ID) AS LastId FROM ") + t.quoted() });
}

QString PeriodFindStopped(const PeriodTable &t)
{
    // :P0 is a lower bound on ID. With :P0 = 41, only rows with ID 42 and above can match, even if
    // an older row has the same start, client and task.
    return lines({ QStringLiteral("SELECT ID FROM ") + t.quoted(),
        QStringLiteral("WHERE (ID>:P0)AND(DatumTidIn=:P1)AND(Uppdragsgivare=:P2)AND(Projekt=:P3)") });
}

// After midnight: a period started exactly at 00:00:00 is not counted.
QString PeriodTodayTotals(const PeriodTable &t)
{
    // Returns the single TotalTid values rather than their sum. :P2 is the Aktiv value to match.
    return lines({ QStringLiteral("SELECT TotalTid FROM ") + t.quoted(),
        QStringLiteral("WHERE (DatumTidIn>:P1)AND(Aktiv=:P2)") });
}

QString PeriodCorrections(const PeriodTable &t)
{
    // Id is qualified with the period table because Arbetsuppgifter and Uppdragsgivare also have
    // an ID or Id column, so a bare Id would be ambiguous. The Nr columns are returned so an
    // edited row can be written back with its task and client.
    return lines({ QStringLiteral("SELECT %1.Id, DatumTidIn, DatumTidUt, PauseTid, Anteckning, "
                                  "Arbetsuppgifter.Namn AS \"Arbetsuppgifter.Namn\", "
                                  "Arbetsuppgifter.Nr AS \"Arbetsuppgifter.Nr\", "
                                  "Uppdragsgivare.Namn AS \"Uppdragsgivare.Namn\", "
                                  "Uppdragsgivare.Nr AS \"Uppdragsgivare.Nr\", TotalTid, Kostnad")
                       .arg(t.quoted()),
        joinedFrom(t.quoted()), kDaysWhere, QStringLiteral("ORDER BY DatumTidIn") });
}

QString PeriodDelete(const PeriodTable &t)
{
    return lines({ QStringLiteral("DELETE FROM ") + t.quoted(), QStringLiteral("WHERE Id=:P1") });
}

QString PeriodCorrectionInsert(const PeriodTable &t)
{
    // The column order differs from PeriodInsert. Here :P3 is TotalTid, whereas there it is
    // Projekt, so bindings must follow this list.
    return lines({ QStringLiteral("INSERT INTO ") + t.quoted(),
        QStringLiteral("(DatumTidIn,DatumTidUt,TotalTid,UppdragsGivare,Projekt,Kostnad,Anteckning,Aktiv,"
                       "PauseTid)"),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4,:P5,:P6,:P7,:P8,:P9)") });
}

QString PeriodReport(const PeriodTable &t)
{
    return reportStatement(t.quoted());
}

QString PreListRows(const PeriodTable &t)
{
    return preListStatement(t.quoted());
}

QString PreListBackupRows(const PeriodTable &t)
{
    return preListStatement(t.quotedBackup());
}

QString PreListPeriods(const PeriodTable &t)
{
    // Returns the raw task and client numbers without joining names. PreListBackupPeriods is the
    // same query run on the backup table.
    return lines({ QStringLiteral("SELECT DatumTidIn, Projekt, Uppdragsgivare, TotalTid, Kostnad, Anteckning"),
        QStringLiteral("FROM ") + t.quoted(), kDaysWhere, QStringLiteral("ORDER BY DatumTidIn") });
}

QString PreListBackupPeriods(const PeriodTable &t)
{
    return lines({ QStringLiteral("SELECT DatumTidIn, Projekt, Uppdragsgivare, TotalTid, Kostnad, Anteckning"),
        QStringLiteral("FROM ") + t.quotedBackup(), kDaysWhere, QStringLiteral("ORDER BY DatumTidIn") });
}

QString PreListTaskNames()
{
    // Sorting by ID within Nr keeps the rows that share a Nr in insertion order.
    // PreListClientNames does the same with Id, which is the same column whatever its case.
    return QStringLiteral("SELECT Nr, Namn FROM Arbetsuppgifter ORDER BY Nr, ID");
}

QString PreListClientNames()
{
    return QStringLiteral("SELECT Nr, Namn FROM Uppdragsgivare ORDER BY Nr, Id");
}

QString PeriodSyncRows(const PeriodTable &t)
{
    // There is no WHERE clause and no Aktiv column, so active periods are included too.
    return QStringLiteral("SELECT ID, DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, TotalTid, Anteckning, Kostnad, "
                          "PauseTid FROM %1 ORDER BY DatumTidIn")
        .arg(t.quoted());
}

QString PeriodAllByStart(const PeriodTable &t)
{
    return QStringLiteral("SELECT * FROM %1 ORDER By DatumTidIn").arg(t.quoted());
}

QString PeriodAll(const PeriodTable &t)
{
    return QStringLiteral("SELECT * FROM ") + t.quoted();
}

QString PeriodById(const PeriodTable &t)
{
    return lines({ QStringLiteral("SELECT * FROM ") + t.quoted(), QStringLiteral("WHERE Id=:P1") });
}

QString PeriodSyncInsert(const PeriodTable &t)
{
    // ID and Aktiv are not set, so both take whatever their column definitions give.
    return lines({ QStringLiteral("INSERT INTO %1(DatumTidIn,Uppdragsgivare,Projekt,DatumTidUt,TotalTid,Anteckning,"
                                  "Kostnad,PauseTid) ")
                       .arg(t.quoted()),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4,:P5,:P6,:P7,:P8)") });
}

QString PeriodBeforeCutOff(const PeriodTable &t)
{
    // The comparison is strict: a period that starts exactly at :P1 is kept. The count, copy and
    // delete statements use the same condition, so with the same :P1 they cover the same rows.
    return lines({ QStringLiteral("SELECT * FROM ") + t.quoted(), QStringLiteral("WHERE DatumTidIn < :P1"),
        QStringLiteral("ORDER BY DatumTidIn") });
}

QString PeriodDeleteBeforeCutOff(const PeriodTable &t)
{
    return lines({ QStringLiteral("DELETE FROM ") + t.quoted(), QStringLiteral("WHERE DatumTidIn < :P1") });
}

// ---- Backup table ----

QString BackupIds(const PeriodTable &t)
{
    // Selects only the IDs of the backup table.
    return QStringLiteral("SELECT ID FROM ") + t.quotedBackup();
}

QString BackupCreate(const Dialect &d, const PeriodTable &t)
{
    return QStringLiteral("CREATE TABLE %1 (ID %2, %3)").arg(t.quotedBackup(), d.integer(), periodColumns(d));
}

QString BackupInsert(const PeriodTable &t)
{
    // Aktiv is written as False, so there is no :P6. The bindings run :P1 to :P5 and then :P7 to
    // :P10.
    return lines({ QStringLiteral("INSERT INTO ") + t.quotedBackup(),
        QStringLiteral("(ID, DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, TotalTid, Anteckning "
                       ",Kostnad, PauseTid)"),
        QStringLiteral("VALUES(:P1,:P2,:P3,:P4,:P5,False,:P7,:P8,:P9,:P10)") });
}

QString BackupCopyBeforeCutOff(const PeriodTable &t)
{
    // The copy keeps each period's ID and writes Aktiv as False, in one statement with no round
    // trip through the program.
    return lines({ QStringLiteral("INSERT INTO ") + t.quotedBackup(),
        QStringLiteral(
            "(ID, DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, Aktiv, TotalTid, Anteckning, Kostnad, PauseTid)"),
        QStringLiteral(
            "SELECT ID, DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, False, TotalTid, Anteckning, Kostnad, "
            "PauseTid FROM ")
            + t.quoted(),
        QStringLiteral("WHERE DatumTidIn < :P1") });
}

QString PeriodCountBeforeCutOff(const PeriodTable &t)
{
    // Counts the same rows that BackupCopyBeforeCutOff copies and PeriodDeleteBeforeCutOff
    // removes.
    return QStringLiteral("SELECT count(*) AS n FROM %1 WHERE DatumTidIn < :P1").arg(t.quoted());
}

QString BackupAddPause(const Dialect &d, const PeriodTable &t)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN PauseTid %2").arg(t.quotedBackup(), d.dateTime());
}

QString BackupPauseProbe(const PeriodTable &t)
{
    return QStringLiteral("SELECT PauseTid FROM %1 LIMIT 1").arg(t.quotedBackup());
}

QString BackupProbe(const PeriodTable &t)
{
    // LIMIT 1 keeps the probe cheap. Its success only shows that the backup table exists.
    return QStringLiteral("SELECT ID FROM %1 LIMIT 1").arg(t.quotedBackup());
}

QString BackupReport(const PeriodTable &t)
{
    return reportStatement(t.quotedBackup());
}

// ---- Template database ----

QStringList RegisterTablesCreate(const Dialect &d)
{
    // Number columns default to 0, so a row inserted without them does not hold NULL there.
    const QString intZero = d.integer() + QStringLiteral(" DEFAULT 0");
    const QString text50 = d.text(50);
    // The list begins with the collation statement, which appears only on PostgreSQL, so it runs
    // before any table is created.
    QStringList s = NoCaseCollationCreate(d);
    s << QStringLiteral("CREATE TABLE Users (Id %1, Nr %2, Fornamn %3, Efternamn %3, FullNamn %3, psw %3)")
             .arg(d.counter(), intZero, text50);
    s << QStringLiteral("CREATE TABLE Uppdragsgivare (Id %1, Nr %2, Namn %3, Adress %3, Postadress %3, Kontakt %3, "
                        "Telefon %3, epost %3, DebiteringsTyp %2)")
             .arg(d.counter(), intZero, text50);
    // Pris defaults to 0, and spec, like Nr, takes intZero.
    s << QStringLiteral("CREATE TABLE Arbetsuppgifter (ID %1, Nr %2, Namn %3, Pris %4 DEFAULT 0, spec %2)")
             .arg(d.counter(), intZero, text50, d.dbl());
    // In this table TimKostnad is created as text of 50, not as a number.
    s << QStringLiteral("CREATE TABLE Prislista (ID %1, Uppdragsgivare %2, Typ %2, UppgiftORUser %3, TimKostnad %3)")
             .arg(d.counter(), intZero, text50);

    // Non-unique single-column indexes; the identity columns are primary keys.
    const QList<QPair<QString, QStringList>> indexed {
        { QStringLiteral("Users"),
            { QStringLiteral("Nr"), QStringLiteral("Fornamn"), QStringLiteral("Efternamn"),
                QStringLiteral("FullNamn") } },
        { QStringLiteral("Uppdragsgivare"),
            { QStringLiteral("Nr"), QStringLiteral("Namn"), QStringLiteral("Adress"), QStringLiteral("Postadress"),
                QStringLiteral("Kontakt"), QStringLiteral("Telefon"), QStringLiteral("epost"),
                QStringLiteral("DebiteringsTyp") } },
        { QStringLiteral("Arbetsuppgifter"), { QStringLiteral("Nr"), QStringLiteral("Namn"), QStringLiteral("Pris") } },
        { QStringLiteral("Prislista"),
            { QStringLiteral("Uppdragsgivare"), QStringLiteral("Typ"), QStringLiteral("UppgiftORUser"),
                QStringLiteral("TimKostnad") } },
    };
    // Each listed column gets an index named Table_Column, for example Users_Nr on Users (Nr).
    // That makes 4 + 8 + 3 + 4 = 19 indexes, so the list holds 23 statements on SQLite and 24 on
    // PostgreSQL.
    for (const auto &[table, columns] : indexed) {
        for (const QString &c : columns)
            s << QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(table, c);
    }
    return s;
}

// Level 2: letters compare without case but with their accents (e and é
// differ). Nondeterministic: equal texts may differ in case.
QStringList NoCaseCollationCreate(const Dialect &d)
{
    // On SQLite no statement is needed, so the list is empty.
    if (d.engine != Engine::PostgreSQL)
        return {};
    // IF NOT EXISTS makes a second run harmless. The collation's name comes from the dialect.
    return { QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 "
                            "(provider = icu, locale = 'sv-u-ks-level2', deterministic = false)")
                 .arg(d.noCaseCollation()) };
}

} // namespace Sql
