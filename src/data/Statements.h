// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Dialect.h"
#include "data/PeriodTable.h"

#include <QString>
#include <QStringList>

// Every statement the program sends to its databases. Lines are joined with
// "\n"; parameters are named :P0, :P1 ... and always bound (TQuery::Param...).
// The text works unchanged on SQLite and PostgreSQL: period and backup tables
// are quoted ("7", "7Backup") and only ever named through PeriodTable; columns
// are never quoted. Where a join returns two columns of the same name they are
// named "Arbetsuppgifter.Namn", "Uppdragsgivare.Namn" (and .Nr) in the result.
// Statements that need a column type take the Dialect.
namespace Sql {

// ---- Users ----
QString UsersAll(); // every column, by FullNamn
QString UserByNr(); // every column; P1 integer user number
QString UserNrAndPassword(); // Nr, psw; P1 integer user number
QString UserInsert(); // P1 integer Nr, P2 Fornamn, P3 Efternamn, P4 FullNamn, P5 psw (text)
QString UserDelete(); // P1 integer user number
QString UserPassword(); // psw; P1 integer user number
QString UsersLabels(); // FullNamn, Nr by FullNamn
QString UsersLabelsUnsorted(); // FullNamn, Nr in no particular order
QString UserFirstName(); // Nr, Fornamn; P1 integer user number
QString UserFullName(); // FullNamn; P1 integer user number
QString UsersCheck(); // every column of every user: the connection check
QString UsersPasswordProbe(); // opens when Users has psw
QString UsersAddPassword(const Dialect &d); // adds psw as text of at most 25 characters
QString UsersNumbers(); // Nr ascending
QString UsersFirstNames(); // Nr, Fornamn of every user by Fornamn

// ---- Uppdragsgivare (clients) ----
QString ClientsAll(); // every column, by Namn
QString ClientByNr(); // every column; P1 integer client number
QString ClientNrExists(); // Nr; P1 integer client number
QString ClientDelete(); // P1 integer client number
// P1 integer Nr, P2 Namn, P3 Adress, P4 PostAdress, P5 Kontakt, P6 Telefon, P7 epost (text), P8 integer DebiteringsTyp
QString ClientInsert();
QString ClientsNumbersByNr(); // Nr, Namn by Nr
QString ClientsAllByNr(); // every column by Nr (import source)
// P0 integer Nr of the row; P1 Namn, P2 Adress, P3 PostAdress, P4 Kontakt, P5 Telefon, P6 epost (text), P7 integer
// DebiteringsTyp
QString ClientImportUpdate();
QString ClientImportInsert(); // P0 integer Nr, then P1 to P7 as ClientImportUpdate
QString ClientsLabels(); // Namn, Nr by Namn
QString ClientBillingType(); // DebiteringsTyp; P1 integer client number
QString ClientName(); // Namn; P1 integer client number

// ---- Arbetsuppgifter (tasks) ----
QString TasksAll(); // every column, by Namn
QString TaskByNr(); // every column; P1 integer task number
QString TaskNrExists(); // Nr; P1 integer task number
QString TaskDelete(); // P1 integer task number
QString TaskInsert(); // P1 integer Nr, P2 text Namn, P3 float Pris, P4 integer spec
QString TasksNumbersByNr(); // Nr, Namn by Nr
QString TasksAllByNr(); // every column by Nr (import source)
QString TaskImportUpdate(); // P0 integer Nr of the row; P1 text Namn, P2 integer spec, P3 float Pris
QString TaskImportInsert(); // P0 integer Nr, P1 text Namn, P2 integer spec, P3 float Pris
QString TasksWithPrice(); // Namn, Nr, Pris in no particular order
// Nr, Namn by Namn of the tasks offered with a client; P1 integer client
// number (-666 when no client is chosen), P2 integer -666 (general tasks)
QString TasksForClient();
QString TasksLabelsNameFirst(); // Namn, Nr by Namn
QString TaskName(); // Namn; P1 integer task number
QString TasksSpecProbe(); // opens when Arbetsuppgifter has spec
QString TasksAddSpec(const Dialect &d);
QString TasksMakeAllGeneral(); // spec = -666 in every task

// ---- Prislista (price rows) ----
// TimKostnad is a text column holding the price as the locale's decimal
// text: bind a price with ParamFloatText.
QString PriceLabels(); // UppgiftORUser; P1 integer billing type, P2 integer client
QString PriceInsertEmpty(); // P1 integer client, P2 integer billing type, P3 text label; no price
QString PriceInsertDefault(); // P1 integer client, P2 integer billing type, P3 text label, P4 price (ParamFloatText)
QString PriceList(); // UppgiftORUser, TimKostnad by label; P1 integer billing type, P2 integer client
QString PriceDelete(); // P2 integer client, P3 integer billing type, P4 text label
QString PriceInsert(); // P1 price (ParamFloatText), P2 integer client, P3 integer billing type, P4 text label
QString PricesDeleteForClient(); // P1 integer client
QString PricesDeleteForLabel(); // P1 text: a user's or a task's entry label, in every client
QString PriceForPeriod(); // TimKostnad; P1 integer client, P2 integer billing type, P3 text label

// ---- Period table of one user ----
QString PeriodCreate(const Dialect &d, const PeriodTable &t);
// The index on DatumTidIn that keeps a stop and today's total quick in a long
// table; made with the table, and by the schema upgrade where missing.
QString PeriodIndexCreate(const PeriodTable &t);
QString PeriodIndexProbe(const Dialect &d); // one row when the index named by P1 (text) exists
// The schema upgrade's look at the catalogue, each a column "name" in lower
// case: every table; every table with a PauseTid column; every index.
QString CatalogueTables(const Dialect &d);
QString CataloguePauseTables(const Dialect &d);
QString CatalogueIndexes(const Dialect &d);
QString PeriodDrop(const PeriodTable &t);
QString PeriodPauseProbe(const PeriodTable &t); // opens when the table has PauseTid
QString PeriodAddPause(const Dialect &d, const PeriodTable &t);
// A stopped period. P1 date-time in, P2 integer client, P3 integer task,
// P4 date-time out, P5 yes/no Aktiv (no), P6 date-time worked, P7 text note,
// P8 float price, P9 date-time paused
QString PeriodInsert(const PeriodTable &t);
// ID of a saved period with this start, client and task (a stop that was
// saved before); P1 date-time in, P2 integer client, P3 integer task
QString PeriodFindSaved(const PeriodTable &t);
// The highest ID of a period table as LastId (NULL when it is empty)
QString PeriodLastId(const PeriodTable &t);
// ID of a row inserted after the row P0 (integer ID) with this start, client
// and task: the row of a stop that was written before a crash. P1 date-time
// in, P2 integer client, P3 integer task
QString PeriodFindStopped(const PeriodTable &t);
// TotalTid of the periods started after today's midnight; P1 date today, P2 yes/no (no)
QString PeriodTodayTotals(const PeriodTable &t);
// Periods with names for the corrections window: Id, DatumTidIn, DatumTidUt,
// PauseTid, Anteckning, Arbetsuppgifter.Namn, Arbetsuppgifter.Nr,
// Uppdragsgivare.Namn, Uppdragsgivare.Nr, TotalTid, Kostnad, by DatumTidIn.
// P1 date first day, P2 date the day after the last day (both ends included)
QString PeriodCorrections(const PeriodTable &t);
QString PeriodDelete(const PeriodTable &t); // P1 integer Id
// A corrected period. P1 date-time in, P2 date-time out, P3 date-time worked,
// P4 integer client, P5 integer task, P6 float price, P7 text note,
// P8 yes/no Aktiv (no), P9 date-time paused
QString PeriodCorrectionInsert(const PeriodTable &t);
// Periods with names for reports: DatumTidIn, Anteckning, Arbetsuppgifter.Namn,
// Uppdragsgivare.Namn, TotalTid, Kostnad, PauseTid, by DatumTidIn.
// P1 date first day, P2 date the day after the last day (both ends included)
QString PeriodReport(const PeriodTable &t);
// The report pre-list's columns in list order: DatumTidIn, task name, client
// name, TotalTid, Kostnad, Anteckning; P1, P2 as PeriodReport; by DatumTidIn.
QString PreListRows(const PeriodTable &t);
QString PreListBackupRows(const PeriodTable &t); // the same from the backup table
// The same periods with numbers for names: DatumTidIn, Projekt,
// Uppdragsgivare, TotalTid, Kostnad, Anteckning. The names are looked up in
// PreListTaskNames and PreListClientNames, read once, instead of once a row.
QString PreListPeriods(const PeriodTable &t);
QString PreListBackupPeriods(const PeriodTable &t);
// Nr, Namn of every task (client) by Nr, equal numbers in table order: the
// order in which the joins of PreListRows meet them.
QString PreListTaskNames();
QString PreListClientNames();
QString PeriodAllByStart(const PeriodTable &t); // every column by DatumTidIn
QString PeriodAll(const PeriodTable &t);
// ID, DatumTidIn, Uppdragsgivare, Projekt, DatumTidUt, TotalTid, Anteckning,
// Kostnad, PauseTid in this order, by DatumTidIn (the synchronisation's read).
QString PeriodSyncRows(const PeriodTable &t); // every column (synchronisation source)
QString PeriodById(const PeriodTable &t); // every column; P1 integer Id
// A synchronised period; Aktiv takes its default (no). P1 date-time in,
// P2 integer client, P3 integer task, P4 date-time out, P5 date-time worked,
// P6 text note, P7 float price, P8 date-time paused
QString PeriodSyncInsert(const PeriodTable &t);
QString PeriodBeforeCutOff(const PeriodTable &t); // every column by DatumTidIn; P1 date-time cut-off (excluded)
QString PeriodDeleteBeforeCutOff(const PeriodTable &t); // P1 date-time cut-off (excluded)

// ---- Backup table of one user ----
QString BackupIds(const PeriodTable &t); // ID of every archived period
QString BackupCreate(const Dialect &d, const PeriodTable &t);
// An archived period keeping its ID; Aktiv is no. P1 integer ID, P2 date-time
// in, P3 integer client, P4 integer task, P5 date-time out, P7 date-time
// worked, P8 text note, P9 float price, P10 date-time paused (there is no P6)
QString BackupInsert(const PeriodTable &t);
// Every period before the cut-off (P1 date-time, excluded) copied into the
// backup table with its ID, Aktiv written as no.
QString BackupCopyBeforeCutOff(const PeriodTable &t);
QString PeriodCountBeforeCutOff(const PeriodTable &t); // n; P1 as above
QString BackupAddPause(const Dialect &d, const PeriodTable &t);
QString BackupPauseProbe(const PeriodTable &t); // opens when the backup table has PauseTid
QString BackupProbe(const PeriodTable &t); // opens when the backup table exists
QString BackupReport(const PeriodTable &t); // as PeriodReport, on the backup table

// ---- Template database ----
// The four register tables and their indexes, one statement each, in order;
// on PostgreSQL preceded by NoCaseCollationCreate.
QStringList RegisterTablesCreate(const Dialect &d);
// The collation of the text columns where the engine does not have it built
// in (PostgreSQL); empty on SQLite. Does nothing when it exists.
QStringList NoCaseCollationCreate(const Dialect &d);

} // namespace Sql
