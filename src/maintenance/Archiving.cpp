// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/Archiving.h"

#include "common/BackgroundRun.h"
#include "common/DayCount.h"
#include "common/EntryLabel.h"
#include "common/LogCategories.h"
#include "common/StringTable.h"
#include "data/Database.h"
#include "data/DbMessage.h"
#include "data/PeriodTable.h"
#include "data/Query.h"
#include "data/RegisterLabels.h"
#include "data/Schema.h"
#include "data/Statements.h"

#include <memory>
#include <optional>

namespace {
const QString P1 = QStringLiteral("P1");

std::optional<PeriodTable> tableOf(const QString &label)
{
    const auto nr = EntryLabel::number(label);
    return nr ? std::optional<PeriodTable>(PeriodTable(*nr)) : std::nullopt;
}

// Turns the wait cursor on for its lifetime.
struct Busy {
    UserDialogs &ui;
    explicit Busy(UserDialogs &u)
        : ui(u)
    {
        ui.busy(true);
    }
    ~Busy() { ui.busy(false); }
};
} // namespace

Archiving::Archiving(TDatabase &db, UserDialogs &ui)
    : m_db(db)
    , m_ui(ui)
{
}

QDateTime Archiving::cutOff(const QDate &date)
{
    return QDateTime(date, QTime(0, 0, 1));
}

void Archiving::FormShow(const QDate &today)
{
    cbCopyUser = QStringList { Str(TextId::NoneChosen) };
    cbCopyUserIndex = 0;
    try {
        cbCopyUser << RegisterLabels::users(m_db);
    } catch (const DbError &e) {
        m_ui.error(DbMessage::report(lcMaintenance(), tr("Användarna kunde inte läsas."), e));
    }
    dtpCopy = today.addDays(-120);
}

void Archiving::cbCopyUserChange()
{
    if (cbCopyUserIndex <= 0 || cbCopyUserIndex >= cbCopyUser.size())
        return;
    const auto table = tableOf(cbCopyUser.at(cbCopyUserIndex));
    QString psw;
    try {
        if (!table)
            throw DbError(tr("Användarens nummer kunde inte läsas."));
        auto q = NewQuery(m_db);
        q->SetSQL(Sql::UserPassword());
        q->ParamInteger(P1, table->number());
        q->Open();
        psw = q->FieldText(QStringLiteral("psw"));
    } catch (const DbError &e) {
        // Without the password check the user may not be chosen.
        m_ui.error(DbMessage::report(lcMaintenance(), tr("Användarens lösenord kunde inte läsas."), e));
        cbCopyUserIndex = 0;
        return;
    }
    if (!psw.isEmpty() && m_ui.askPassword(table->number()) != 1) {
        m_ui.message(Str(TextId::WrongPassword));
        cbCopyUserIndex = 0;
    }
}

bool Archiving::CorelButton1Click()
{
    m_moved = 0;
    if (cbCopyUserIndex <= 0 || cbCopyUserIndex >= cbCopyUser.size())
        return false;
    const QString label = cbCopyUser.at(cbCopyUserIndex);
    const QString date = DayCount::dateText(DayCount::fromQDateTime(QDateTime(dtpCopy, QTime(0, 0))));
    const QString question = tr("All data som finns registrerad på %1 före %2 kommer att kopieras till \n"
                                "en backuptabell för att minska åtkomsttiderna i programmet.\n"
                                "Data före %3 kan även senare inkluderas i rapporterna genom att \n"
                                "\"Inkludera gammal data\" markeras i rapportfönstret.\n"
                                "Vill du fortsätta och kopiera data ?")
                                 .arg(label, date, date);
    if (!m_ui.askYesNo(Str(TextId::Confirm), question))
        return false;
    const auto table = tableOf(label);
    if (!table)
        return false;
    // The wait cursor ends before any message.
    std::optional<Busy> busy(std::in_place, m_ui);

    // The backup table is created on first use and kept.
    try {
        auto probe = NewQuery(m_db);
        probe->SetSQL(Sql::BackupProbe(*table));
        probe->Open();
    } catch (const DbError &) {
        try {
            Schema::CreateBackupTable(m_db, *table);
        } catch (const DbError &) {
            busy.reset();
            m_ui.message(tr("Kunde inte skapa backuptabell. Starta om Horvo och försök igen"));
            return false;
        }
    }

    // Copy and delete with the same bound cut-off, in one transaction: a run
    // that fails leaves both tables as they were, never a partial copy.
    const DayTime cut = DayCount::fromQDateTime(cutOff(dtpCopy));
    const PeriodTable user = *table;
    auto moved = std::make_shared<int>(0);
    // On a connection of its own, off the window's thread: the window keeps
    // painting and says what is happening.
    BackgroundRun job;
    job.start(m_db.databaseName(), [user, cut, moved](TDatabase &db, const std::atomic<bool> &) {
        Transaction t(db);
        // One statement copies the rows the same condition then deletes.
        auto count = NewQuery(db);
        count->SetSQL(Sql::PeriodCountBeforeCutOff(user));
        count->ParamDateTime(P1, cut);
        count->Open();
        *moved = count->FieldInt(QStringLiteral("n"));
        auto copy = NewQuery(db);
        copy->SetSQL(Sql::BackupCopyBeforeCutOff(user));
        copy->ParamDateTime(P1, cut);
        copy->ExecSQL();
        auto del = NewQuery(db);
        del->SetSQL(Sql::PeriodDeleteBeforeCutOff(user));
        del->ParamDateTime(P1, cut);
        del->ExecSQL();
        t.commit();
    });
    bool ok = true;
    QString failure;
    QObject::connect(&job, &BackgroundRun::finished, [&](bool done, const QString &e) {
        ok = done;
        failure = e;
    });
    m_ui.progress(tr("Flyttar tidsperioderna före %1 till backuptabellen...").arg(DayCount::dateText(cut)));
    job.wait();
    m_ui.progress(QString());
    if (!ok) {
        busy.reset();
        // The reason in words; the statement went to the log with the failure.
        const QString what = tr("De gamla perioderna kopierades inte; ingenting har ändrats.");
        qCWarning(lcMaintenance).noquote() << what << failure;
        m_ui.error(what + QStringLiteral("\n\n") + failure);
        return false;
    }
    busy.reset();
    m_moved = *moved;
    m_ui.message(tr("Data kopierades ok."));
    return true;
}
