#include "maintenance/DatabaseSettings.h"

#include "common/StringTable.h"
#include "data/Database.h"
#include "data/SqliteTools.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

DatabaseSettings::DatabaseSettings(TDatabase &dbMain, MaintenanceUi &ui)
    : m_dbMain(dbMain)
    , m_ui(ui)
{
}

QString DatabaseSettings::SizeText(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || TDatabase::engineOf(path) != Engine::SQLite || !info.isFile())
        return tr("Okänt");
    return QString::number(info.size()) + QStringLiteral(" byte");
}

void DatabaseSettings::refresh()
{
    lbldbSize = SizeText(eddbPath);
    toolsEnabled = TDatabase::engineOf(eddbPath) == Engine::SQLite;
}

void DatabaseSettings::FormShow()
{
    auto reg = NewRegistry();
    eddbPath = reg->OpenKey(Keys::Settings, false) ? reg->ReadString(Val::dbPath) : QString();
    btnApplyEnabled = false;
    refresh();
}

void DatabaseSettings::eddbPathChange(const QString &text)
{
    eddbPath = text;
    btnApplyEnabled = true;
    toolsEnabled = TDatabase::engineOf(eddbPath) == Engine::SQLite;
}

void DatabaseSettings::Browsed(const QString &path)
{
    eddbPath = QDir::toNativeSeparators(path);
    btnApplyEnabled = true;
    refresh();
}

QString DatabaseSettings::BrowseFolder() const
{
    if (eddbPath.isEmpty() || TDatabase::engineOf(eddbPath) != Engine::SQLite)
        return QString();
    return QFileInfo(eddbPath).absolutePath();
}

bool DatabaseSettings::btnApplyClick()
{
    if (TDatabase::engineOf(eddbPath) == Engine::SQLite) {
        const QFileInfo info(eddbPath);
        if (eddbPath.isEmpty() || !info.isFile()) {
            m_ui.message(Str(65171));
            return false;
        }
        if (info.fileName().toUpper() != QLatin1String("TIMEDATA.MDB")) {
            m_ui.message(tr("Den angivna filen är fel fil."));
            return false;
        }
    }
    // A file of the right name that Horvo cannot use (an Access file, a damaged
    // or foreign file), or a server that refuses, is named now rather than at
    // the next start.
    try {
        TDatabase probe(QStringLiteral("dbSettingsProbe"));
        probe.setDatabaseName(eddbPath);
        // A database without Horvo's tables is offered them at the next start.
        probe.connect(TDatabase::Tables::Optional);
    } catch (const DbError &e) {
        m_ui.error(e.message());
        return false;
    }
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Settings, true) || !reg->WriteString(Val::dbPath, eddbPath)) {
        m_ui.error(tr("Sökvägen kunde inte sparas i inställningarna.\n%1").arg(reg->LastError()));
        return false;
    }
    btnApplyEnabled = false;
    refresh();
    m_ui.message(Str(65173));
    return true;
}

bool DatabaseSettings::confirmed()
{
    return m_ui.askYesNo(Str(65153),
                         tr("Kontrollera att ingen användare är aktivt ansluten till databasen innan du fortsätter.\n"
                            "Med aktiv anslutning menas användare som korrigerar, påbörjar eller avslutar "
                            "tidsperioder.\nÄven användare som har Horvo startat har aktiva anslutningar."));
}

void DatabaseSettings::reopenMain()
{
    try {
        m_dbMain.connect();
    } catch (const DbError &) {
        // The main window says so at its next use of the connection, as at start-up.
    }
}

DatabaseSettings::ToolRun DatabaseSettings::runTool(const std::function<void()> &work, QString *error)
{
    if (!toolsEnabled || !confirmed())
        return ToolRun::Declined;
    m_dbMain.disconnect();
    ToolRun run = ToolRun::Done;
    m_ui.busy(true);
    try {
        work();
    } catch (const DbError &e) {
        *error = e.message();
        run = ToolRun::Failed;
    }
    m_ui.busy(false);
    reopenMain();
    return run;
}

bool DatabaseSettings::btnCompressClick()
{
    QString why;
    const ToolRun run = runTool([this] { SqliteTools::Compact(eddbPath, busyTimeoutMs); }, &why);
    if (run == ToolRun::Declined)
        return false;
    if (run == ToolRun::Failed) {
        m_ui.message(tr("Det gick inte att komprimera databasen.\n"
                        "Kontrollera att ingen är ansluten, starta om Horvo och försök igen."));
        return false;
    }
    m_ui.message(tr("Databasen blev komprimerad."));
    refresh();
    return true;
}

bool DatabaseSettings::btnRepairClick()
{
    SqliteTools::RepairResult result;
    QString why;
    const ToolRun run = runTool([&] { result = SqliteTools::Repair(eddbPath, busyTimeoutMs); }, &why);
    if (run == ToolRun::Declined)
        return false;
    if (run == ToolRun::Failed) {
        m_ui.message(tr("Det gick inte att reparera databasen.\n"
                        "Kontrollera att ingen är ansluten, starta om Horvo och försök igen.")
                     + QStringLiteral("\n\n") + why);
        return false;
    }
    QString text = tr("Databasen blev reparerad");
    if (result.wasDamaged)
        text += QStringLiteral("\n\n")
            + tr("%1 rader räddades, %2 rader gick inte att läsa. Den skadade filen finns kvar som %3.")
                  .arg(result.rowsCopied)
                  .arg(result.rowsLost)
                  .arg(QDir::toNativeSeparators(result.keptAs));
    m_ui.message(text);
    refresh();
    return true;
}

HelpText DatabaseSettings::Help()
{
    HelpText h(tr("Hjälp om inställningar"));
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
    block(tr("Information."),
          tr("Här visas ur mycket utrymme databasen tar upp på hårddisken. Värdet anges i bytes."));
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
