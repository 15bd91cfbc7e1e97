// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/SyncLogic.h"

#include "common/BackgroundRun.h"
#include "maintenance/SyncPreview.h"

#include "common/EntryLabel.h"
#include "common/Hourglass.h"
#include "common/Numbers.h"
#include "common/StringTable.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/RegisterLabels.h"
#include "data/Statements.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Tells a server name from a file name by the engine TDatabase derives from it; sameDatabase and
// btnSyncClick use it to skip file checks for server databases.
bool isServer(const QString &name)
{
    return TDatabase::engineOf(name) == Engine::PostgreSQL;
}

// These exact texts are what typeName writes to the settings and what typeFromName accepts back;
// changing one makes remembered directions unreadable.
const QString kImport = QStringLiteral("Import");
const QString kSync = QStringLiteral("Sync");
const QString kExport = QStringLiteral("Export");

// Converts a date-time in days to a whole count of seconds, rounded to the nearest second, so
// times that differ only by a fraction of a second give the same number in matchKey and MatchKey.
qint64 wholeSeconds(DayTime t)
{
    return std::llround(t * DayCount::kSecondsPerDay);
}

// Reads one row by column name. Only the slow road in readAllColumns uses it, after the column
// check has shown that every named field is there.
SyncPeriod periodOf(const TQuery &q, int user)
{
    SyncPeriod p;
    p.user = user;
    p.id = q.FieldInt(QStringLiteral("ID"));
    p.in = q.FieldDateTime(QStringLiteral("DatumTidIn"));
    p.client = q.FieldInt(QStringLiteral("Uppdragsgivare"));
    p.task = q.FieldInt(QStringLiteral("Projekt"));
    p.out = q.FieldDateTime(QStringLiteral("DatumTidUt"));
    p.total = q.FieldDateTime(QStringLiteral("TotalTid"));
    p.note = q.FieldText(QStringLiteral("Anteckning"));
    p.cost = q.FieldFloat(QStringLiteral("Kostnad"));
    p.pause = q.FieldDateTime(QStringLiteral("PauseTid"));
    return p;
}

// The price as its text of 15 significant digits reads back: prices equal
// to that many digits compare equal.
double fifteenDigits(double v)
{
    // Zero, including negative zero, becomes plain 0.0 so both hash and compare alike. Infinities
    // and NaN are returned unchanged because they have no digits to round.
    if (v == 0.0 || !std::isfinite(v))
        return v == 0.0 ? 0.0 : v;
    // Most periods share a few prices: the last one is remembered.
    thread_local double lastIn = 0.0, lastOut = 0.0;
    // A repeat of the last price skips the snprintf and strtod round trip. The cache is per
    // thread, so the two reading threads never share it.
    if (v == lastIn)
        return lastOut;
    // Forty bytes hold any "%.15g" text: at most 15 digits, sign, point and exponent.
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", v);
    lastIn = v;
    lastOut = std::strtod(text, nullptr);
    return lastOut;
}

// The values matchKey compares, kept as numbers: equal keys mean equal
// matchKey texts.
struct MatchKey {
    // Converts every field once, up front, so hashing and == work on integers, a rounded double
    // and a case-folded note instead of rebuilding the matchKey text for each comparison.
    explicit MatchKey(const SyncPeriod &p)
        : in(wholeSeconds(p.in))
        , out(wholeSeconds(p.out))
        , total(wholeSeconds(p.total))
        , pause(wholeSeconds(p.pause))
        , cost(fifteenDigits(p.cost))
        , user(p.user)
        , client(p.client)
        , task(p.task)
        , note(p.note.toCaseFolded())
    {
    }
    qint64 in, out, total, pause;
    double cost;
    int user, client, task;
    QString note;
    // Must agree with matchKey(): two periods with equal MatchKey values must also have equal
    // matchKey texts, and the reverse.
    bool operator==(const MatchKey &o) const
    {
        return in == o.in && out == o.out && total == o.total && pause == o.pause && cost == o.cost && user == o.user
            && client == o.client && task == o.task && note == o.note;
    }
    // The same as == MatchKey(p), the numbers compared first.
    bool sameAs(const SyncPeriod &p) const
    {
        // Compares the plain integers before the seconds, the rounded price and the case-folded
        // note, so most mismatches are rejected before any conversion of p is done.
        return user == p.user && client == p.client && task == p.task && in == wholeSeconds(p.in)
            && out == wholeSeconds(p.out) && total == wholeSeconds(p.total) && pause == wholeSeconds(p.pause)
            && cost == fifteenDigits(p.cost) && note == p.note.toCaseFolded();
    }
};

// Hashes every field that == compares, so equal keys always land in the same hash chain of match's
// table.
size_t qHash(const MatchKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.in, k.out, k.total, k.pause, k.cost, k.user, k.client, k.task, k.note);
}

// Two server URLs name the same database when host (any letter case), port (5432 when absent),
// path and the socket folder in the "host" query item all agree. User name and password are
// ignored.
bool sameServerDatabase(const QString &a, const QString &b)
{
    const QUrl x(a), y(b);
    if (!x.isValid() || !y.isValid())
        return false;
    const QString socketX = QUrlQuery(x).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    const QString socketY = QUrlQuery(y).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    return x.host().compare(y.host(), Qt::CaseInsensitive) == 0 && x.port(5432) == y.port(5432)
        && x.path(QUrl::FullyDecoded) == y.path(QUrl::FullyDecoded) && socketX == socketY;
}

} // namespace

// Fields joined by ';' with a trailing ';' after the pause; dates go through DayCount's text and
// the price through Numbers::toText.
QString SyncPeriod::rowText() const
{
    const QChar sep = QLatin1Char(';');
    return QString::number(user) + sep + DayCount::dateTimeText(in) + sep + QString::number(client) + sep
        + QString::number(task) + sep + DayCount::dateTimeText(out) + sep + DayCount::dateTimeText(total) + sep + note
        + sep + Numbers::toText(cost) + sep + DayCount::dateTimeText(pause) + sep;
}

QString SyncPeriod::matchKey() const
{
    // The note last: every field before it is a number without '|', so two
    // keys are equal only when every field is.
    const QChar sep = QLatin1Char('|');
    // The price is written with 15 significant digits like fifteenDigits; negative zero is turned
    // into 0.0 so it does not print as "-0".
    return QString::number(user) + sep + QString::number(wholeSeconds(in)) + sep + QString::number(client) + sep
        + QString::number(task) + sep + QString::number(wholeSeconds(out)) + sep + QString::number(wholeSeconds(total))
        + sep + QString::number(cost == 0.0 ? 0.0 : cost, 'g', 15) + sep + QString::number(wholeSeconds(pause)) + sep
        + note.toCaseFolded();
}

namespace Sync {

namespace {

    // Every column through SELECT *: tells a missing table (nullopt) from a
    // table of an older layout, which stops the run with a message.
    std::optional<QList<SyncPeriod>> readAllColumns(TDatabase &db, int user)
    {
        // Falls back on SELECT * so the returned field names can be checked; a General DbError on
        // Open is taken as a missing table and becomes nullopt, while any other kind goes to the
        // caller.
        const PeriodTable table(user);
        auto q = NewQuery(db);
        q->SetSQL(Sql::PeriodAllByStart(table));
        try {
            q->Open();
        } catch (const DbError &e) {
            if (e.kind() != DbError::Kind::General)
                throw;
            return std::nullopt;
        }
        // A table of an older layout (no PauseTid before the database was last
        // opened by Horvo) would be read with zeros; it stops the run instead.
        const QStringList have = q->FieldNames();
        for (const char *column : { "ID", "DatumTidIn", "Uppdragsgivare", "Projekt", "DatumTidUt", "TotalTid",
                 "Anteckning", "Kostnad", "PauseTid" }) {
            if (!have.contains(QLatin1String(column), Qt::CaseInsensitive))
                throw DbError(QCoreApplication::translate("Sync",
                    "Tidsperioderna för användare %1 i %2 saknar kolumnen %3. "
                    "Öppna den databasen i Horvo en gång så att den "
                    "uppdateras, och försök igen.")
                                  .arg(user)
                                  .arg(db.displayName(), QLatin1String(column)));
        }
        // Reserving RecordCount avoids regrowth while every row is appended in the query's order.
        QList<SyncPeriod> rows;
        rows.reserve(q->RecordCount());
        for (q->First(); !q->Eof(); q->Next())
            rows.append(periodOf(*q, user));
        return rows;
    }

    // Rounds a value read as a number to the nearest integer for ID, client and task, so 2.9999999
    // stored for 3 still reads as 3.
    int wholeOf(double v)
    {
        return int(std::llround(v));
    }

} // namespace

std::optional<QList<SyncPeriod>> readPeriods(
    TDatabase &db, int user, std::atomic<qint64> *progress, const std::atomic<bool> *cancelled)
{
    // The columns by position, streamed: each row is read once.
    QList<SyncPeriod> rows;
    // Reads the nine values by position 0 to 8, in the order in, client, task, out, total, note,
    // cost and pause after the ID; the statement from Sql::PeriodSyncRows must yield its columns
    // in that order.
    auto q = NewQuery(db);
    q->SetSQL(Sql::PeriodSyncRows(PeriodTable(user)));
    try {
        q->Stream([&](const TRow &r) {
            // On cancel the callback returns false without appending, and the rows read so far
            // stay in the list; the caller checks cancelled afterwards and discards them.
            if (cancelled && *cancelled)
                return false;
            SyncPeriod p;
            p.user = user;
            p.id = wholeOf(r.number(0));
            p.in = r.number(1);
            p.client = wholeOf(r.number(2));
            p.task = wholeOf(r.number(3));
            p.out = r.number(4);
            p.total = r.number(5);
            p.note = r.text(6);
            p.cost = r.number(7);
            p.pause = r.number(8);
            rows.append(std::move(p));
            // Relaxed ordering is enough: the counter is only read for the progress text and
            // synchronises nothing else.
            if (progress)
                progress->fetch_add(1, std::memory_order_relaxed);
            return true;
        });
    } catch (const DbError &e) {
        // Only a General error falls back; readAllColumns then tells a missing table (nullopt)
        // from a missing column (a thrown message). Lost connections or locks keep their own kind
        // and propagate.
        if (e.kind() != DbError::Kind::General)
            throw;
        // No table, or one without some column: the slow road says which.
        return readAllColumns(db, user);
    }
    return rows;
}

void match(QList<SyncPeriod> &mainRows, QList<SyncPeriod> &otherRows)
{
    // The main rows in a flat table by the hash of their values, one slot per
    // distinct value: a lookup touches one place in memory. Each slot chains
    // its equal rows top first (next[]), from the first not yet paired.
    struct Slot {
        size_t hash = 0;
        qint32 row = -1; // a main row with the slot's values; -1: empty slot
        qint32 first = -1, last = -1;
    };
    // Capacity is the smallest power of two of at least 16 and at least twice the main row count,
    // so the table is never more than half full and probing always meets an empty slot. With 20
    // main rows: 16, 32, then 64, and mask is 63.
    qsizetype capacity = 16;
    while (capacity < 2 * mainRows.size())
        capacity *= 2;
    QList<Slot> table(capacity);
    const size_t mask = size_t(capacity - 1);
    // Linear probing from hash & mask: stops at an empty slot or at one whose first row has the
    // same hash and equal values. The hash check comes first so sameAs runs only on likely
    // matches.
    const auto slotOf = [&](const MatchKey &key, size_t hash) -> Slot & {
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = table[qsizetype(i)];
            if (slot.row < 0 || (slot.hash == hash && key.sameAs(mainRows.at(slot.row))))
                return slot;
        }
    };
    QList<qint32> next(mainRows.size(), -1);
    for (qsizetype i = 0; i < mainRows.size(); ++i) {
        const MatchKey key(mainRows.at(i));
        const size_t hash = qHash(key);
        Slot &slot = slotOf(key, hash);
        if (slot.row < 0) {
            // A new slot records the row both as its representative (row) and as the head and tail
            // of its unpaired chain.
            slot = Slot { hash, qint32(i), qint32(i), qint32(i) };
        } else {
            // Appends the duplicate to the tail of the slot's chain through next[], so the chain
            // keeps main rows in their original order.
            if (slot.first < 0)
                slot.first = qint32(i);
            else
                next[slot.last] = qint32(i);
            slot.last = qint32(i);
        }
    }

    QList<bool> mainPaired(mainRows.size(), false);
    QList<bool> otherPaired(otherRows.size(), false);
    qsizetype pairs = 0;
    // Walking the other side from its last row: each match takes the slot's first unpaired main
    // row and moves first to the next one in the chain. Example: main holds the same period at
    // rows 2 and 5, the other side holds it once; row 2 is paired, first becomes 5, and row 5 is
    // kept to be copied.
    for (qsizetype i = otherRows.size() - 1; i >= 0; --i) {
        const MatchKey key(otherRows.at(i));
        Slot &slot = slotOf(key, qHash(key));
        // No slot with these values, or a chain already used up: the other row stays unpaired and
        // will be copied to the main side.
        if (slot.row < 0 || slot.first < 0)
            continue;
        mainPaired[slot.first] = true;
        slot.first = next[slot.first];
        otherPaired[i] = true;
        ++pairs;
    }

    // Each pair removes one row from each side, so rows.size() - pairs is the exact count left on
    // either side. Kept rows keep their order; with no pairs the list is left untouched.
    auto keepUnpaired = [pairs](QList<SyncPeriod> &rows, const QList<bool> &paired) {
        if (pairs == 0)
            return;
        QList<SyncPeriod> left;
        left.reserve(rows.size() - pairs);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!paired.at(i))
                left.append(std::move(rows[i]));
        }
        rows = std::move(left);
    };
    keepUnpaired(mainRows, mainPaired);
    keepUnpaired(otherRows, otherPaired);
}

void write(TDatabase &target, const QList<SyncPeriod> &rows)
{
    // An empty list returns before a transaction is opened on target.
    if (rows.isEmpty())
        return;
    Transaction t(target);
    // The insert for each user's table is prepared once, on its first row, and then reused with
    // new parameters for that user's later rows.
    QHash<int, std::shared_ptr<TQuery>> inserts; // one prepared statement per period table
    for (const SyncPeriod &p : rows) {
        auto &q = inserts[p.user];
        if (!q) {
            q = NewQuery(target);
            q->SetSQL(Sql::PeriodSyncInsert(PeriodTable(p.user)));
        }
        q->ParamDateTime(QStringLiteral(":P1"), p.in);
        q->ParamInteger(QStringLiteral(":P2"), p.client);
        q->ParamInteger(QStringLiteral(":P3"), p.task);
        q->ParamDateTime(QStringLiteral(":P4"), p.out);
        q->ParamDateTime(QStringLiteral(":P5"), p.total);
        q->ParamText(QStringLiteral(":P6"), p.note);
        q->ParamFloat(QStringLiteral(":P7"), p.cost);
        q->ParamDateTime(QStringLiteral(":P8"), p.pause);
        // A DbError from any row leaves this loop before commit, so none of this call's rows are
        // kept.
        q->ExecSQL();
    }
    // Commits only after every row was inserted.
    t.commit();
}

bool sameDatabase(const QString &a, const QString &b)
{
    // Identical text is the same database without touching the file system or parsing a URL.
    if (a == b)
        return true;
    // A server name and a file name never match; two server names are compared by their URL parts.
    if (isServer(a) || isServer(b))
        return isServer(a) && isServer(b) && sameServerDatabase(a, b);
    const QFileInfo x(a), y(b);
    // Both files must exist: canonicalFilePath is empty for a missing file, and two empty paths
    // would otherwise compare equal. Canonical paths resolve links and relative spellings.
    return x.exists() && y.exists() && x.canonicalFilePath() == y.canonicalFilePath();
}

QString typeName(SyncType type)
{
    // Sync and any value outside the three fall through to "Sync".
    switch (type) {
    case SyncType::Import:
        return kImport;
    case SyncType::Export:
        return kExport;
    case SyncType::Sync:
        break;
    }
    return kSync;
}

// Case-sensitive: "sync" or any other text gives nullopt, and FormShow then keeps the current
// direction.
std::optional<SyncType> typeFromName(const QString &name)
{
    if (name == kImport)
        return SyncType::Import;
    if (name == kSync)
        return SyncType::Sync;
    if (name == kExport)
        return SyncType::Export;
    return std::nullopt;
}

HelpText help()
{
    HelpText h(QCoreApplication::translate("Sync", "Hjälp om synkronisering."));
    h.emptyLine().paragraph(QCoreApplication::translate("Sync",
        "Synkroniseringen är till för att man ska kunna använda horvo i flera databaser men ändå kunna "
        "sammanställa all information. \nSynkroniseringen kommer, beroende på dina val, att föra över sparade "
        "tidsperioder mellan databaserna.\n\nDet finns tre olika sätt att föra över data:"));
    // QT_TRANSLATE_NOOP only marks the texts for translation tools under the "Sync" context; the
    // loop below translates them with that same context.
    const std::pair<const char *, const char *> blocks[] = {
        { QT_TRANSLATE_NOOP("Sync", "Importera data från annan databas."),
            QT_TRANSLATE_NOOP("Sync",
                "Använd denna funktionen för att kopiera data från den andra angivna databasen till databasen som "
                "används på denna datorn.") },
        { QT_TRANSLATE_NOOP("Sync", "Synkronisera databaserna."),
            QT_TRANSLATE_NOOP("Sync",
                "Använd denna funktionen för att både importera och exportera data från och till båda databaserna. "
                "När synkroniseringen är slutförd så kommer samma information att finnas i båda databaserna.") },
        { QT_TRANSLATE_NOOP("Sync", "Exportera data till annan databas."),
            QT_TRANSLATE_NOOP("Sync",
                "Använd denna funktionen för att kopiera data från databasen som används på denna datorn till den "
                "angivna databasen.") },
        { QT_TRANSLATE_NOOP("Sync", "För att synkroniseringen ska fungera."),
            QT_TRANSLATE_NOOP("Sync",
                "Synkroniseringsfunktionen kommer inte att överföra hela användare, uppdragsgivare eller "
                "arbetsuppgifter utan endast användarnas sparade tidsperioder. Det är därför viktigt att "
                "användarna, uppdragsgivarna och arbetsuppgifter redan finns i båda databaserna.\nEftersom "
                "synkroniseringen använder sig av användarnas, uppdragsgivarna och arbetsuppgifter nummer är det "
                "viktigt att även dessa stämmer överens innan synkroniseringen utförs.") },
    };
    // Each block adds an empty line, its heading and its paragraph, in array order.
    for (const auto &[heading, paragraph] : blocks)
        h.emptyLine()
            .heading(QCoreApplication::translate("Sync", heading))
            .paragraph(QCoreApplication::translate("Sync", paragraph));
    return h;
}

} // namespace Sync

// The other database's connection gets its own name, "dbImpSync", apart from the main connection;
// it is only connected in btnSyncClick.
SyncLogic::SyncLogic(TDatabase &dbMain)
    : dbImp(QStringLiteral("dbImpSync"))
    , m_dbMain(dbMain)
{
}

void SyncLogic::FormShow(SyncUi &ui)
{
    // Index 0 is the all-users entry; run takes cbUsersIndex 0 to mean every user from index 1 on.
    cbUsers = { QCoreApplication::translate("Sync", "(Alla)") };
    cbUsersIndex = 0;
    try {
        cbUsers << RegisterLabels::users(m_dbMain);
    } catch (const DbError &e) {
        // A read error is shown, and the list keeps only the all-users entry.
        ui.message(e.message());
    }

    auto reg = NewRegistry();
    // Without the settings key the direction falls back to Sync, while path and preview keep their
    // current values.
    if (!reg->OpenKey(Keys::Settings, true)) {
        type = SyncType::Sync;
        return;
    }
    if (reg->ValueExists(Val::SyncPath))
        edsyncpath = reg->ReadString(Val::SyncPath);
    // ReadBool gives no value when the setting is missing; cbPreview then keeps its default.
    if (const auto preview = reg->ReadBool(Val::SyncPreview))
        cbPreview = *preview;
    // An unknown direction leaves the last choice as it is.
    if (!reg->ValueExists(Val::SyncType))
        type = SyncType::Sync;
    else if (const auto t = Sync::typeFromName(reg->ReadString(Val::SyncType)))
        type = *t;
}

void SyncLogic::FirstShowMessage(SyncUi &ui)
{
    auto reg = NewRegistry();
    // The message is skipped when the settings cannot be opened or FirstSync is already set.
    if (!reg->OpenKey(Keys::Settings, true) || reg->ValueExists(Val::FirstSync))
        return;
    ui.message(QCoreApplication::translate("Sync",
        "Eftersom detta är första gången som synkroniseringen körs så rekommenderas det att ni läser "
        "igenom hjälpen innan ni fortsätter.\nNär detta meddelandet stängts, klicka på knappen Hjälp i "
        "synkroniseringsfönstret.\nDetta meddelandet kommer inte att visas igen."));
    // Written after the message, so the message appears once per settings store.
    reg->WriteString(Val::FirstSync, QStringLiteral("1"));
}

void SyncLogic::TypeClick(SyncType chosen)
{
    type = chosen;
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::SyncType, Sync::typeName(chosen));
}

void SyncLogic::cbPreviewClick(bool checked)
{
    cbPreview = checked;
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteBool(Val::SyncPreview, checked);
}

bool SyncLogic::btnSyncClick(SyncUi &ui)
{
    const QString path = edsyncpath;
    // Server names skip the file test; an empty path or one that is not a regular file stops here.
    if (!isServer(path) && (path.isEmpty() || !QFileInfo(path).isFile())) {
        ui.message(Str(TextId::FileNotFound));
        return false;
    }
    // Refuses the database in use under any spelling of its path, before the other connection is
    // touched.
    if (Sync::sameDatabase(path, m_dbMain.databaseName())) {
        ui.message(QCoreApplication::translate("Sync",
            "Den angivna databasen är samma som används av horvo.\nDet går inte att synkronisera en "
            "databas med sig själv.\nAnge en annan databas och försök igen."));
        return false;
    }
    // Any connection left from an earlier run is dropped before the name changes.
    dbImp.disconnect();
    dbImp.setDatabaseName(path);
    try {
        // The wait cursor is scoped to the connect, so it is gone before the error message
        // appears.
        Hourglass wait;
        dbImp.connect();
    } catch (const DbError &e) {
        ui.message(Str(TextId::ChosenDatabaseUnreachable) + QStringLiteral("\n\n") + e.message());
        return false;
    }
    {
        // The path is remembered only once it has connected.
        auto reg = NewRegistry();
        if (reg->OpenKey(Keys::Settings, true))
            reg->WriteString(Val::SyncPath, path);
    }
    // The other database is not held open between runs.
    const bool done = run(ui);
    // Disconnects whatever run returned, so the other database is never left open after the
    // button's work.
    dbImp.disconnect();
    return done;
}

bool SyncLogic::run(SyncUi &ui)
{
    const QString unexpected
        = QCoreApplication::translate("Sync", "Ett oväntat fel uppstod.\nAnvänd hjälp-knappen för att lokalisera det.");
    const QString mainName = m_dbMain.displayName();
    const QString otherName = dbImp.displayName();
    // What goes to the database in use and to the other one, and its preview.
    struct Read {
        QList<SyncPeriod> toMain, toOther;
        SyncPreview lb1, lb2;
        QString refusal;
        std::atomic<qint64> mainRead { 0 }, otherRead { 0 };
    };
    // Shared by pointer because the background job fills it and this function reads the results
    // and the two row counters afterwards.
    auto read = std::make_shared<Read>();
    QList<int> users;
    QHash<int, QString> labels;
    // With cbUsersIndex 0 every entry from 1 on is taken; with 3, only cbUsers[3]. Entries with no
    // number in their label are skipped.
    for (int i = 1; i < cbUsers.size(); ++i) {
        if (cbUsersIndex != 0 && cbUsersIndex != i)
            continue;
        if (const auto user = EntryLabel::number(cbUsers.at(i))) {
            users << *user;
            labels.insert(*user, cbUsers.at(i));
        }
    }
    // Path, direction and preview choice are copied before the job starts, because the job runs on
    // another thread and must not read this object's members.
    const QString otherPath = dbImp.databaseName();
    const SyncType type = this->type;
    const bool wantPreview = cbPreview;

    // Both sides are read once, on a thread of their own with connections of
    // their own, so that the window keeps painting and tells how far it is.
    BackgroundRun job;
    // The job gets its own connection to the main database, named by the path given to start.
    job.start(m_dbMain.databaseName(), [=](TDatabase &main, const std::atomic<bool> &cancelled) {
        QList<SyncPeriod> mainRows, otherRows;
        // Users taking part whose period table is missing on one side.
        QHash<int, QString> missingOnMain, missingOnOther;
        // The other side is read at the same time, on a thread and a
        // connection of its own.
        std::optional<DbError> otherFailed;
        // The other side opens its own TDatabase on its own thread. Tables::Optional lets it
        // connect even when tables are missing there, so readPeriods can report them as nullopt.
        std::thread otherSide([&] {
            try {
                TDatabase other(QStringLiteral("dbImpRead"));
                other.setDatabaseName(otherPath);
                other.connect(TDatabase::Tables::Optional);
                for (const int user : users) {
                    if (auto rows = Sync::readPeriods(other, user, &read->otherRead, &cancelled))
                        otherRows += std::move(*rows);
                    else
                        missingOnOther.insert(user, labels.value(user));
                    if (cancelled)
                        return;
                }
            } catch (const DbError &e) {
                // The error is kept and rethrown after join, because an exception cannot leave a
                // std::thread.
                otherFailed = e;
            }
        });
        try {
            for (const int user : users) {
                if (auto rows = Sync::readPeriods(main, user, &read->mainRead, &cancelled))
                    mainRows += std::move(*rows);
                else
                    missingOnMain.insert(user, labels.value(user));
                if (cancelled)
                    break;
            }
        } catch (...) {
            // The other thread is joined before rethrowing: destroying a joinable std::thread ends
            // the program.
            otherSide.join();
            throw;
        }
        otherSide.join();
        if (otherFailed)
            throw *otherFailed;
        if (cancelled)
            return;
        // What is left after match has no twin on the other side: the other side's leftovers go to
        // the main database unless exporting, the main side's leftovers go to the other unless
        // importing.
        Sync::match(mainRows, otherRows);
        if (type != SyncType::Export)
            read->toMain = otherRows;
        if (type != SyncType::Import)
            read->toOther = mainRows;

        // Rows for a table that is not there would fail the whole side: say so
        // before anything is written.
        auto lacking = [](const QList<SyncPeriod> &rows, const QHash<int, QString> &missing) {
            QStringList users;
            for (const SyncPeriod &p : rows) {
                const QString label = missing.value(p.user);
                if (!label.isEmpty() && !users.contains(label))
                    users << label;
            }
            return users;
        };
        const QStringList noTableOther = lacking(read->toOther, missingOnOther);
        const QStringList noTableMain = lacking(read->toMain, missingOnMain);
        // A refusal is set instead of a preview, and nothing is written.
        if (!noTableOther.isEmpty() || !noTableMain.isEmpty()) {
            QString text;
            const QString missingText = QCoreApplication::translate(
                "Sync", "Följande användare har ingen tabell för tidsperioder i databasen %1:\n%2\n\n");
            if (!noTableOther.isEmpty())
                text += missingText.arg(otherName, noTableOther.join(QLatin1Char('\n')));
            if (!noTableMain.isEmpty())
                text += missingText.arg(mainName, noTableMain.join(QLatin1Char('\n')));
            read->refusal = text
                + QCoreApplication::translate(
                    "Sync", "Lägg till användarna i den databasen och försök igen.\nIngenting har synkroniserats.");
        } else if (wantPreview) {
            // Names come from the database in use, for both lists.
            read->lb1 = SyncPreview(main, read->toMain);
            read->lb2 = SyncPreview(main, read->toOther);
        }
    });
    bool ok = true;
    QString error;
    // The finished signal records whether the job succeeded and its error text for the checks
    // after wait.
    QObject::connect(&job, &BackgroundRun::finished, [&](bool done, const QString &e) {
        ok = done;
        error = e;
    });
    // Every 100 ms the counters the two threads increase are shown; tell is also called once at
    // once so the text appears before the first tick.
    QTimer ticker;
    const auto tell = [&] {
        ui.progress(QCoreApplication::translate("Sync", "Läser tidsperioderna: %1 i %2, %3 i %4")
                        .arg(read->mainRead.load())
                        .arg(mainName)
                        .arg(read->otherRead.load())
                        .arg(otherName));
    };
    QObject::connect(&ticker, &QTimer::timeout, tell);
    ticker.start(100);
    tell();
    job.wait();
    ticker.stop();
    // An empty text ends the progress display.
    ui.progress(QString());
    if (!ok) {
        ui.message(unexpected + QStringLiteral("\n\n") + error + QLatin1Char('\n')
            + QCoreApplication::translate("Sync", "Ingenting har lagts till i någon av databaserna."));
        return false;
    }
    if (!read->refusal.isEmpty()) {
        ui.message(read->refusal);
        return false;
    }
    const QList<SyncPeriod> &toMain = read->toMain;
    const QList<SyncPeriod> &toOther = read->toOther;
    const SyncPreview &lb1 = read->lb1;
    const SyncPreview &lb2 = read->lb2;

    // Without a preview, a Yes/No question stands in for the preview's confirmation; declining
    // either writes nothing.
    if (cbPreview) {
        if (!ui.preview(mainName, lb1, otherName, lb2))
            return false;
    } else if (!ui.askYesNo(Str(TextId::Confirm),
                   QCoreApplication::translate("Sync", "Vill du fortsätta med synkroniseringen?"))) {
        return false;
    }

    try {
        Hourglass wait;
        // The other database is written first. When it fails nothing has been written anywhere,
        // which the message below says.
        Sync::write(dbImp, toOther);
    } catch (const DbError &e) {
        ui.message(unexpected + QStringLiteral("\n\n") + e.message() + QLatin1Char('\n')
            + QCoreApplication::translate("Sync", "Ingenting har lagts till i någon av databaserna."));
        return false;
    }
    try {
        Hourglass wait;
        // A failure here comes after the other side's rows may be committed; the message then says
        // which database received rows, or that nothing was added when toOther was empty.
        Sync::write(m_dbMain, toMain);
    } catch (const DbError &e) {
        const QString written = toOther.isEmpty()
            ? QCoreApplication::translate("Sync", "Ingenting har lagts till i någon av databaserna.")
            : QCoreApplication::translate("Sync", "Tidsperioderna har lagts till i %1 men inte i %2.")
                  .arg(otherName, mainName);
        ui.message(unexpected + QStringLiteral("\n\n") + e.message() + QLatin1Char('\n') + written);
        return false;
    }
    ui.message(QCoreApplication::translate("Sync", "Synkroniseringen genomfördes utan fel."));
    return true;
}

void SyncLogic::FormClose()
{
    // The other database is closed when the window closes, whatever state the last run left it in.
    dbImp.disconnect();
}
