// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/DatabaseSettings.h"

#include "common/StringTable.h"
#include "data/Database.h"
#include "data/SqliteTools.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include "common/LogCategories.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <exception>
#include <memory>
#include <optional>

DatabaseSettings::DatabaseSettings(TDatabase &dbMain, UserDialogs &ui)
    : m_dbMain(dbMain)
    , m_ui(ui)
{
}

QString DatabaseSettings::SizeText(const QString &path)
{
    const QFileInfo info(path);
    // Only a SQLite path names a file whose size can be shown; an empty path, any other engine or
    // a path that is not an existing file gives "Okänt" instead of a byte count.
    if (path.isEmpty() || TDatabase::engineOf(path) != Engine::SQLite || !info.isFile())
        return tr("Okänt");
    return QString::number(info.size()) + QStringLiteral(" byte");
}

// Recomputes the size label and whether the compress and repair tools may run; runTool checks
// toolsEnabled, so the tools run only on a SQLite path.
void DatabaseSettings::refresh()
{
    lbldbSize = SizeText(m_dbPath);
    toolsEnabled = TDatabase::engineOf(m_dbPath) == Engine::SQLite;
}

void DatabaseSettings::FormShow()
{
    auto reg = NewRegistry();
    // When the settings key cannot be opened, the path is empty and the size reads "Okänt".
    m_dbPath = reg->OpenKey(Keys::Settings, false) ? reg->ReadString(Val::dbPath) : QString();
    // The edit field holds TDatabase::displayName of the path while m_dbPath keeps the full path;
    // eddbPathChange maps edits back through withPasswordOf.
    eddbPath = TDatabase::displayName(m_dbPath);
    btnApplyEnabled = false;
    refresh();
}

void DatabaseSettings::eddbPathChange(const QString &text)
{
    // The size label is left as it is here; it changes only when Browse or Apply calls refresh.
    eddbPath = text;
    m_dbPath = TDatabase::withPasswordOf(text, m_dbPath);
    btnApplyEnabled = true;
    toolsEnabled = TDatabase::engineOf(m_dbPath) == Engine::SQLite;
}

void DatabaseSettings::Browsed(const QString &path)
{
    // A browsed file replaces the whole path, so nothing is carried over from the previous
    // m_dbPath, unlike a typed edit.
    eddbPath = QDir::toNativeSeparators(path);
    m_dbPath = eddbPath;
    btnApplyEnabled = true;
    refresh();
}

QString DatabaseSettings::BrowseFolder() const
{
    // Empty when the current path names no SQLite file, so browsing then starts wherever the
    // dialog chooses.
    if (m_dbPath.isEmpty() || TDatabase::engineOf(m_dbPath) != Engine::SQLite)
        return QString();
    return QFileInfo(m_dbPath).absolutePath();
}

bool DatabaseSettings::btnApplyClick()
{
    // Only SQLite paths get the file checks; any other engine is judged by the probe connection
    // alone.
    if (TDatabase::engineOf(m_dbPath) == Engine::SQLite) {
        const QFileInfo info(m_dbPath);
        if (m_dbPath.isEmpty() || !info.isFile()) {
            m_ui.message(Str(TextId::FileNotFound));
            return false;
        }
        // The comparison is made in upper case, so "timedata.mdb" passes and "TimeData.db" is
        // refused.
        if (info.fileName().toUpper() != QLatin1String("TIMEDATA.MDB")) {
            m_ui.message(tr("Den angivna filen är fel fil."));
            return false;
        }
    }
    // A file of the right name that Horvo cannot use (an Access file, a damaged
    // or foreign file), or a server that refuses, is named now rather than at
    // the next start.
    try {
        // The probe uses a connection name of its own, so m_dbMain stays on the old database, and
        // the probe is closed when the try block ends.
        TDatabase probe(QStringLiteral("dbSettingsProbe"));
        probe.setDatabaseName(m_dbPath);
        // A database without Horvo's tables is offered them at the next start.
        probe.connect(TDatabase::Tables::Optional);
    } catch (const DbError &e) {
        m_ui.error(e.message());
        return false;
    }
    // The path is stored only after the probe succeeded; a refused path leaves the settings
    // unchanged.
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Settings, true) || !reg->WriteString(Val::dbPath, m_dbPath)) {
        qCWarning(lcMaintenance).noquote() << "dbPath not stored:" << reg->LastError();
        m_ui.error(tr("Sökvägen kunde inte sparas i inställningarna.\n%1").arg(reg->LastError()));
        return false;
    }
    eddbPath = TDatabase::displayName(m_dbPath);
    btnApplyEnabled = false;
    refresh();
    // The main connection is not switched here; the stored path is used at the next start.
    m_ui.message(Str(TextId::RestartToApply));
    return true;
}

bool DatabaseSettings::confirmed()
{
    return m_ui.askYesNo(Str(TextId::Confirm),
        tr("Kontrollera att ingen användare är aktivt ansluten till databasen innan du fortsätter.\n"
           "Med aktiv anslutning menas användare som korrigerar, påbörjar eller avslutar "
           "tidsperioder.\nÄven användare som har Horvo startat har aktiva anslutningar."));
}

// Called after every tool run, whether it succeeded or failed, because runTool closes the main
// connection first.
void DatabaseSettings::reopenMain()
{
    try {
        m_dbMain.connect();
    } catch (const DbError &) {
        // The main window says so at its next use of the connection, as at start-up.
    }
}

namespace {

// Runs work on a thread of its own while this thread's events go on without
// user input (the window repaints, nothing can be clicked twice); a DbError
// of the work is thrown here.
void runOffThread(const std::function<void()> &work)
{
    // Written on the worker thread and read only after thread->wait(), so the rethrow sees
    // whatever the work stored.
    std::exception_ptr failure;
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // Queued delivery runs quit in this thread's loop; a thread that finishes before exec starts
    // still ends the loop, since the posted quit is handled once exec runs.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop has returned on finished; waiting here makes sure the thread has ended before it is
    // deleted and before failure is read.
    thread->wait();
    // Any exception of the work is rethrown, not only DbError; runTool catches only DbError, so
    // anything else leaves it.
    if (failure)
        std::rethrow_exception(failure);
}

// A table of the database as the user knows it.
QString tableText(const QString &table)
{
    // "7" gives "Perioder för användare 7", "7backup" gives "Arkiverade perioder för användare 7",
    // since the backup match ignores case; other tables are compared in lower case against the
    // four register tables, and the rest fall back to "Tabellen <name>".
    static const QRegularExpression period(QStringLiteral("^([0-9]+)$"));
    static const QRegularExpression backup(
        QStringLiteral("^([0-9]+)Backup$"), QRegularExpression::CaseInsensitiveOption);
    if (const auto m = period.match(table); m.hasMatch())
        return DatabaseSettings::tr("Perioder för användare %1").arg(m.captured(1));
    if (const auto m = backup.match(table); m.hasMatch())
        return DatabaseSettings::tr("Arkiverade perioder för användare %1").arg(m.captured(1));
    const QString lower = table.toLower();
    if (lower == QLatin1String("users"))
        return DatabaseSettings::tr("Användare");
    if (lower == QLatin1String("uppdragsgivare"))
        return DatabaseSettings::tr("Uppdragsgivare");
    if (lower == QLatin1String("arbetsuppgifter"))
        return DatabaseSettings::tr("Arbetsuppgifter");
    if (lower == QLatin1String("prislista"))
        return DatabaseSettings::tr("Prislista");
    return DatabaseSettings::tr("Tabellen %1").arg(table);
}

} // namespace

DatabaseSettings::ToolRun DatabaseSettings::runTool(
    const QString &doing, const std::function<void()> &work, QString *error)
{
    // Declined comes before any change: nothing is disconnected when the engine is not SQLite or
    // the user says no.
    if (!toolsEnabled || !confirmed())
        return ToolRun::Declined;
    // The main connection is closed so that it is not open on the file while the tool works on it.
    m_dbMain.disconnect();
    ToolRun run = ToolRun::Done;
    m_ui.busy(true);
    m_ui.progress(doing);
    try {
        runOffThread(work);
    } catch (const DbError &e) {
        // The reason in words for the user; the engine's text to the log.
        *error = e.message();
        qCWarning(lcMaintenance).noquote() << doing << "failed:" << e.message() << "|" << e.detail();
        run = ToolRun::Failed;
    }
    m_ui.busy(false);
    reopenMain();
    return run;
}

bool DatabaseSettings::btnCompressClick()
{
    QString why;
    const QString file = m_dbPath;
    // The file and the timeout are captured by value, so the worker thread reads no member of this
    // object.
    const int timeout = busyTimeoutMs;
    const ToolRun run = runTool(
        tr("Databasen komprimeras..."), [file, timeout] { SqliteTools::Compact(file, timeout); }, &why);
    if (run == ToolRun::Declined)
        return false;
    if (run == ToolRun::Failed) {
        m_ui.message(tr("Det gick inte att komprimera databasen.\n"
                        "Kontrollera att ingen är ansluten, starta om Horvo och försök igen.")
            + (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
        return false;
    }
    m_ui.message(tr("Databasen blev komprimerad."));
    // Refreshed so the size label shows the compressed file's size.
    refresh();
    return true;
}

QString DatabaseSettings::RepairReport(const SqliteTools::RepairResult &result)
{
    QString text = tr("Databasen blev reparerad");
    // An undamaged database gets only the first sentence; the table lines and the notes about
    // missing rows appear only after damage.
    if (!result.wasDamaged)
        return text;
    // The tables the damage touched by name; the whole ones in one line, so
    // that twenty users do not make a message taller than the screen.
    QStringList lines;
    int wholeTables = 0;
    qint64 wholeRows = 0;
    for (const SqliteTools::TableRepair &t : result.tables) {
        // A table counts as whole when it was not damaged, had no rows put back and cannot be
        // missing rows; for example, whole tables of 10, 20 and 5 rows give one line "Övriga
        // tabeller (3) var hela: 35 rader."
        if (!t.damaged && t.putBack == 0 && !t.mayMiss()) {
            ++wholeTables;
            wholeRows += t.rows;
            continue;
        }
        QString line;
        // The most specific case wins: a known count of missing rows, else "rows may be missing",
        // else the plain row count, which covers a damaged table that lost nothing.
        if (t.missing() > 0)
            line = tr("%1: %2 rader räddades, %3 rader saknas.").arg(tableText(t.table)).arg(t.rows).arg(t.missing());
        else if (t.mayMiss())
            line = tr("%1: %2 rader räddades, rader kan saknas.").arg(tableText(t.table)).arg(t.rows);
        else
            line = tr("%1: %2 rader.").arg(tableText(t.table)).arg(t.rows);
        if (t.putBack > 0)
            line += QLatin1Char(' ') + tr("%1 av dem hittades utanför tabellen och lades tillbaka.").arg(t.putBack);
        lines << line;
    }
    if (wholeTables > 0)
        lines << tr("Övriga tabeller (%1) var hela: %2 rader.").arg(wholeTables).arg(wholeRows);
    text += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    // Rows that could be assigned to no table are reported with the name of the table holding them
    // in the repaired database.
    if (result.unassigned > 0)
        text += QStringLiteral("\n\n")
            + tr("%1 rader kunde inte föras till någon tabell. De finns i tabellen %2 i den reparerade databasen.")
                  .arg(result.unassigned)
                  .arg(SqliteTools::LostRowsTable);
    text += QStringLiteral("\n\n")
        + (result.mayMiss() ? tr("Rader kan saknas i den reparerade databasen.")
                            : tr("Inga rader saknas i den reparerade databasen."))
        + QLatin1Char(' ') + tr("Den skadade filen finns kvar som %1.").arg(QDir::toNativeSeparators(result.keptAs));
    // Each entry of notKept is named, joined with " och ", for example "A och B".
    if (!result.notKept.isEmpty())
        text += QStringLiteral("\n\n")
            + tr("Den reparerade filen kunde inte få samma %1 som den gamla; andra användare kan ha förlorat "
                 "åtkomsten till den.")
                  .arg(result.notKept.join(tr(" och ")));
    return text;
}

bool DatabaseSettings::btnRepairClick()
{
    SqliteTools::RepairResult result;
    QString why;
    const QString file = m_dbPath;
    const int timeout = busyTimeoutMs;
    const ToolRun run = runTool(
        tr("Databasen kontrolleras och repareras..."),
        [&result, file, timeout] { result = SqliteTools::Repair(file, timeout); }, &why);
    if (run == ToolRun::Declined)
        return false;
    if (run == ToolRun::Failed) {
        m_ui.message(tr("Det gick inte att reparera databasen.\n"
                        "Kontrollera att ingen är ansluten, starta om Horvo och försök igen.")
            + (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
        return false;
    }
    if (result.wasDamaged)
        qCInfo(lcMaintenance).noquote() << "repair of" << file << "done:" << RepairReport(result).simplified();
    m_ui.message(RepairReport(result));
    refresh();
    return true;
}

HelpText DatabaseSettings::Help()
{
    HelpText h(tr("Hjälp om inställningar"));
    // Each block is an empty line, a heading and a paragraph in that order; the blocks appear in
    // the order they are added.
    const auto block = [&h](const QString &heading, const QString &paragraph) {
        h.emptyLine().heading(heading).paragraph(paragraph);
    };
    block(tr("Sökväg till databasen."),
        tr("Här anges sökvägen till den databas som man vill spara eller hämta information från.\n"
           "Normalt så ligger databasen i samma mapp som Horvo är installerat i, har man anget något annat vid "
           "installationen så pekar denna sökvägen på databasen som angavs vid installationen.\n"
           "Det går bra att ange sökvägen till en annan dator, nätverksenhet, bärbar dator, mm. \n"
           "Flera användare kan koppla sig mot samma databas samtidigt.\n"
           "Använd knappen \"Bläddra...\" för att leta upp databasen"));
    block(tr("Information."), tr("Här visas ur mycket utrymme databasen tar upp på hårddisken. Värdet anges i bytes."));
    block(tr("Verktyg."), tr("Under verktyg finns följande administrativa verktyg:"));
    block(tr("1. Komprimera databas."),
        tr("När man lagrat mycket data i databasen så kommer den också att ta upp mycket utrymme på hårddisken.\n"
           "När denna funktionen körs så kommer databasen att komprimeras och ta upp mindre utrymme. Dessutom "
           "kommer prestandarden på databasen att förbättras. Man kan därför med fördel använda sig av denna "
           "funktionen då och då."));
    block(tr("2. Reparera databas."),
        tr("Om Horvo vid uppstarten meddelar att det inte går att ansluta till databasen samt att sökvägen till "
           "databasen är korrekt inställd så kan den ha blivit skadad.\n"
           "Skador på databasen kan uppstå vid felaktig avstängning av datorn, nätverksproblem eller andra "
           "oförutsedda händelser.\n"
           "Använd denna funktionen för att reparera databasen om den blivit skadad.\n"
           "Starta sedan om Horvo.\n\n"
           "Om det inte går att reparera databasen så har troligen något annat problem upstått."));
    block(tr("3. Kopiera gamla data."),
        tr("När Horvo använts under en längre period så finns det mycket gammal information i databasen. Detta gör "
           "att kontakten mellan Horvo och databasen blir långsammare, det blir svårare att hitta relevant "
           "information, mm.\n"
           "Med funktionen \"Kopiera gamla data\" kan du kopiera gamla data till en backup i databasen.\n"
           "I det nya fönstret, ange för vilken användare data ska kopieras samt från vilket datum och bakåt i "
           "tiden som data ska kopieras.\n"
           "Gamla data kan inkluderas i rapporter om man kryssar i \"Inkludera gamla data\" i rapportfönstret."));
    return h;
}
