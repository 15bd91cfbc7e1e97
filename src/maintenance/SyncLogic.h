// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/DayCount.h"
#include "common/HelpText.h"
#include "data/Database.h"
#include "maintenance/SyncUi.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

// Which way saved periods go: from the other database into the one in use,
// both ways, or from the one in use into the other.
enum class SyncType { Import, Sync, Export };

// One saved period taking part in a synchronisation, with the typed values
// that are copied. A missing value reads as 0 or empty text.
struct SyncPeriod {
    int user = 0; // names the period table on both sides
    int id = 0; // of its row on the side it was read from
    DayTime in = 0;
    int client = 0;
    int task = 0;
    DayTime out = 0;
    DayTime total = 0;
    QString note;
    double cost = 0;
    DayTime pause = 0;

    // "user;in;client;task;out;total;note;cost;pause;": date-times as short
    // date and time text, numbers as the locale writes them.
    QString rowText() const;
    // Equal for periods that are the same period: date-times equal to the
    // whole second, the price to 15 significant digits, the notes without
    // regard to letter case. It does not depend on the locale.
    QString matchKey() const;
};

namespace Sync {

// Every period of the user's period table, by start. nullopt when the table
// cannot be read there (the user has none); a lost connection or a lock
// throws DbError.
// progress, when given, counts the rows read.
std::optional<QList<SyncPeriod>> readPeriods(
    TDatabase &db, int user, std::atomic<qint64> *progress = nullptr, const std::atomic<bool> *cancelled = nullptr);

// Removes the pairs of equal periods from both lists. The other side's rows
// are walked from the last; each pairs with the first unpaired equal row of
// the main side, so a period held twice on one side and once on the other
// leaves one copy.
void match(QList<SyncPeriod> &mainRows, QList<SyncPeriod> &otherRows);

// Adds the periods to their users' period tables in target, all in one
// transaction: a failure adds none of them and throws DbError. The target
// gives each row its own ID; Aktiv takes its default (no).
void write(TDatabase &target, const QList<SyncPeriod> &rows);

// True when the two names reach the same database: the same file under any
// spelling of its path, or the same server database.
bool sameDatabase(const QString &a, const QString &b);

QString typeName(SyncType type); // "Import", "Sync", "Export"
std::optional<SyncType> typeFromName(const QString &name); // exact names only

HelpText help();

} // namespace Sync

// The synchronisation window without widgets: its controls' state, the
// settings it keeps, and the run behind its Synchronise button.
class SyncLogic {
public:
    explicit SyncLogic(TDatabase &dbMain);

    QStringList cbUsers; // "(Alla)", then one entry label per user
    int cbUsersIndex = 0;
    QString edsyncpath;
    SyncType type = SyncType::Sync;
    bool cbPreview = true;

    TDatabase dbImp; // the other database, connected during a run only

    // Fills the user list and reads the remembered path, preview choice and
    // direction.
    void FormShow(SyncUi &ui);
    // The first-time message, once per machine.
    void FirstShowMessage(SyncUi &ui);
    void TypeClick(SyncType chosen); // remembered at once
    void cbPreviewClick(bool checked); // remembered at once
    // Checks the path, reads both sides, shows the preview or asks, then
    // writes. True when the run went to its end without an error.
    bool btnSyncClick(SyncUi &ui);
    void FormClose();

private:
    bool run(SyncUi &ui);

    TDatabase &m_dbMain;
};
