// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SchemaUpgrade.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/Statements.h"

#include <QSet>
#include <functional>
#include <optional>

namespace {

// A probe: the statement opens, or the column or table is taken as missing.
bool opens(TDatabase &db, const QString &sql)
{
    try {
        auto q = NewQuery(db);
        q->Add(sql);
        q->Open();
        return true;
    } catch (const DbError &) {
        return false;
    }
}

bool hasIndex(TDatabase &db, const PeriodTable &t)
{
    try {
        auto q = NewQuery(db);
        q->SetSQL(Sql::PeriodIndexProbe(db.dialect()));
        q->ParamText(QStringLiteral("P1"), t.indexName());
        q->Open();
        return !q->Eof();
    } catch (const DbError &) {
        return false;
    }
}

bool executes(TDatabase &db, const QString &sql)
{
    try {
        db.execDirect(sql);
        return true;
    } catch (const DbError &) {
        return false;
    }
}

// The lower-case names a catalogue statement lists; nothing when it cannot
// be read, and the upgrade then asks table by table.
std::optional<QSet<QString>> names(TDatabase &db, const QString &sql)
{
    try {
        auto q = NewQuery(db);
        q->SetSQL(sql);
        q->Open();
        QSet<QString> found;
        for (; !q->Eof(); q->Next())
            found.insert(q->FieldText(QStringLiteral("name")));
        return found;
    } catch (const DbError &) {
        return std::nullopt;
    }
}

// What the catalogue says, or what asking says when it could not be read.
bool listedOr(const std::optional<QSet<QString>> &listed, const QString &name, const std::function<bool()> &ask)
{
    return listed ? listed->contains(name.toLower()) : ask();
}

} // namespace

void RunSchemaUpgrade(TDatabase &db, UpgradeMessages &messages)
{
    const Dialect &d = db.dialect();
    bool failed = false;

    if (!opens(db, Sql::TasksSpecProbe())) {
        messages.databaseMustBeUpdated();
        if (!executes(db, Sql::TasksAddSpec(d)) || !executes(db, Sql::TasksMakeAllGeneral()))
            failed = true;
    }

    if (!opens(db, Sql::UsersPasswordProbe())) {
        // The text column needs its collation, which an older database may lack.
        for (const QString &sql : Sql::NoCaseCollationCreate(d))
            executes(db, sql);
        if (!executes(db, Sql::UsersAddPassword(d)))
            failed = true;
    }

    QList<PeriodTable> tables;
    try {
        auto users = NewQuery(db);
        users->Add(Sql::UsersNumbers());
        users->Open();
        for (; !users->Eof(); users->Next()) {
            // A user row without a number has no period table.
            if (!users->FieldIsNull(QStringLiteral("Nr")))
                tables << PeriodTable(users->FieldInt(QStringLiteral("Nr")));
        }
    } catch (const DbError &) {
        failed = true;
    }
    // Read once, so that a start does not try every table's columns and
    // index one statement at a time.
    const auto allTables = tables.isEmpty() ? std::nullopt : names(db, Sql::CatalogueTables(d));
    const auto pauseTables = tables.isEmpty() ? std::nullopt : names(db, Sql::CataloguePauseTables(d));
    const auto indexes = tables.isEmpty() ? std::nullopt : names(db, Sql::CatalogueIndexes(d));
    for (const PeriodTable &t : std::as_const(tables)) {
        if (!listedOr(pauseTables, t.name(), [&] { return opens(db, Sql::PeriodPauseProbe(t)); })
            && !executes(db, Sql::PeriodAddPause(d, t)))
            failed = true;
        // The backup table may be missing or have the column already; asked
        // first, because the ALTER would lock the table even when it has it.
        const bool backup = listedOr(allTables, t.backupName(), [] { return true; });
        if (backup && !listedOr(pauseTables, t.backupName(), [&] { return opens(db, Sql::BackupPauseProbe(t)); }))
            executes(db, Sql::BackupAddPause(d, t));
        // Tables of older databases lack the index; it only makes reading
        // quicker, so a failure here is no failure of the upgrade.
        if (!listedOr(indexes, t.indexName(), [&] { return hasIndex(db, t); }))
            executes(db, Sql::PeriodIndexCreate(t));
    }

    if (failed)
        messages.updateFailed();
}
