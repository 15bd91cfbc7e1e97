#include "recording/MainLogic.h"
#include "recording/OpenPeriods.h"

#include "common/EntryLabel.h"
#include "common/Log.h"
#include "data/RegisterLabels.h"
#include "common/StringTable.h"
#include "data/Query.h"
#include "data/Schema.h"
#include "data/Statements.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace {
const QString kZero = QStringLiteral("00:00:00");
} // namespace

MainLogic::MainLogic(MainUi &ui, const Clock &clock, QObject *parent)
    : QObject(parent), m_ui(ui), m_clock(clock)
{
    const QString none = Str(65130);
    cbCurrentUser.reset(none);
    cbUppdragsgivare.reset(none);
    cbProjekt.reset(none);
    cbDefaultCom.reset(none);
    cbDefaultProject.reset(none);
    cbDefaultCom.enabled = cbDefaultProject.enabled = false;
    btnStartStop = {0, BtnImage::Start, Str(65151)};
    btnPause = {0, BtnImage::PauseInactive, Str(65121)};
    lblCurrentUser = Str(65131);
    lblCurrent = lblTotal = kZero;
    Caption = Str(65128);
}

MainLogic::~MainLogic() = default;

DayTime MainLogic::now() const { return DayCount::fromQDateTime(m_clock.now()); }


bool MainLogic::FormCreate()
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Settings, true))
        return false;
    auto colour = [&](const QString &name, int def) {
        std::optional<int> v = reg->ReadInteger(name);
        if (!v) {
            reg->WriteInteger(name, def);
            v = def;
        }
        return *v;
    };
    const int current = colour(Val::CurrentColor, SysColor::clWindowText);
    const int panel = colour(Val::pnlColor, SysColor::clBtnFace);
    const int back = colour(Val::bkColor, SysColor::clBtnFace);
    emit colorsLoaded(current, panel, back);

    dbMain.setDatabaseName(reg->ReadString(Val::dbPath));
    QString error;
    bool noSchema = false;
    // The second attempt gets past a share or server that was slow to answer.
    for (int attempt = 0; attempt < 2 && !dbMain.connected() && !noSchema; ++attempt) {
        try {
            dbMain.connect();
        } catch (const DbError &e) {
            error = e.message();
            noSchema = e.kind() == DbError::Kind::NoSchema;
        }
    }
    // A new, empty database (a fresh server database, typically) gets Horvo's
    // tables only when the user says so.
    if (noSchema
        && m_ui.askYesNo(Str(65153), error + QStringLiteral("\n\n") + tr("Vill du skapa tabellerna nu?"))) {
        try {
            Schema::CreateRegisterTables(dbMain);
            dbMain.connect();
        } catch (const DbError &e) {
            error = e.message();
        }
    }
    if (!dbMain.connected()) {
        m_ui.message(Str(65187) + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error));
        return false;
    }
    return true;
}

// A connection that was lost (a server restart, a network that came back)
// is made again here, so the next action works without a restart of Horvo.
bool MainLogic::CheckConnection()
{
    if (dbMain.databaseName().isEmpty())
        return false;
    const auto probe = [this] {
        auto q = NewQuery(dbMain);
        q->SetSQL(Sql::UsersCheck());
        q->Open();
    };
    const bool wasConnected = dbMain.connected();
    try {
        if (!wasConnected)
            dbMain.connect();
        probe();
        return true;
    } catch (const DbError &first) {
        qCWarning(lcData) << "database check failed, connecting again:" << first.message();
        try {
            dbMain.disconnect();
            dbMain.connect();
            probe();
            return true;
        } catch (const DbError &e) {
            qCWarning(lcData) << "connecting again failed:" << e.message();
            if (wasConnected) // otherwise the caller says there is no connection
                m_ui.message(tr("Förbindelsen med databasen är bruten och kunde inte tas upp igen.\n%1\n\n"
                            "Försök igen när databasen går att nå; Horvo ansluter då av sig själv.")
                                 .arg(e.message()));
            return false;
        }
    }
}

void MainLogic::LoadLists()
{
    const QString none = Str(65130);
    const auto fill = [&](const QStringList &labels, std::initializer_list<ListState *> lists) {
        for (ListState *l : lists)
            l->items << labels;
    };
    for (ListState *l : {&cbUppdragsgivare, &cbDefaultCom, &cbCurrentUser, &cbProjekt, &cbDefaultProject})
        l->reset(none);
    try {
        fill(RegisterLabels::clients(dbMain), {&cbUppdragsgivare, &cbDefaultCom});
        fill(RegisterLabels::users(dbMain), {&cbCurrentUser});
        fill(RegisterLabels::tasks(dbMain), {&cbProjekt, &cbDefaultProject});
    } catch (const DbError &e) {
        m_ui.message(e.message());
    }
    emit changed();
}

void MainLogic::FormShow()
{
    const bool connected = CheckConnection();
    if (connected) {
        if (m_upgradeMessages)
            RunSchemaUpgrade(dbMain, *m_upgradeMessages);
        LoadLists();
    }
    {
        auto reg = NewRegistry();
        if (reg->OpenKey(Keys::Settings, false)) {
            if (reg->ValueExists(Val::UserId)) {
                const QString id = reg->ReadString(Val::UserId);
                const int i = EntryLabel::find(cbCurrentUser.items, id);
                if (i >= 0)
                    cbCurrentUser.index = i;
                CurrentUserNr = id;
            }
            if (auto on = reg->ReadInteger(Val::DefaultOn))
                cbLoggaInMed = (*on == 1);
            if (reg->ValueExists(Val::DefaultCom)) {
                const int i = EntryLabel::find(cbDefaultCom.items, reg->ReadString(Val::DefaultCom));
                if (i >= 0)
                    cbDefaultCom.index = i;
            }
            if (reg->ValueExists(Val::DefaultProject)) {
                const int i = EntryLabel::find(cbDefaultProject.items, reg->ReadString(Val::DefaultProject));
                if (i >= 0)
                    cbDefaultProject.index = i;
            }
            cbLoggaInMedClick();
        }
    }
    if (connected && cbLoggaInMed) {
        // Both pairs of lists were loaded in the same order.
        if (cbDefaultCom.index < cbUppdragsgivare.items.size())
            cbUppdragsgivare.index = cbDefaultCom.index;
        selectClient();
        if (cbDefaultProject.index < cbProjekt.items.size())
            cbProjekt.index = cbDefaultProject.index;
        CurrentTaskNr = EntryLabel::numberText(cbProjekt.text());
    }
    if (connected)
        cbCurrentUserChange();
    emit changed();
}

bool MainLogic::FormCloseQuery()
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, false))
        return true;
    const QStringList names = reg->GetValueNames();
    const bool paused = std::any_of(names.begin(), names.end(),
                                    [](const QString &n) { return n.contains(OpenPeriods::kPauseStart); });
    return !paused || m_ui.askYesNo(Str(65153), Str(65146));
}

void MainLogic::FormClose()
{
    timerRunning = false;
    m_ui.statusClose();
    dbMain.disconnect();
    emit changed();
}

void MainLogic::cbUppdragsgivareChange()
{
    selectClient();
    cbProjektChange();
}

// The client shown changed: its number, and the tasks offered with it.
void MainLogic::selectClient()
{
    CurrentClientNr = EntryLabel::numberText(cbUppdragsgivare.text());
    reloadTasks();
}

void MainLogic::reloadTasks()
{
    const QString kept = cbProjekt.text();
    const auto client = EntryLabel::number(cbUppdragsgivare.text());
    cbProjekt.reset(Str(65130));
    try {
        cbProjekt.items << RegisterLabels::tasksForClient(dbMain, cbUppdragsgivare.index > 0 ? client : std::nullopt);
    } catch (const DbError &e) {
        m_ui.message(e.message());
    }
    const int i = cbProjekt.items.lastIndexOf(kept);
    cbProjekt.index = i >= 1 ? i : 0;
}

void MainLogic::cbProjektChange()
{
    CurrentTaskNr = EntryLabel::numberText(cbProjekt.text());
    cbCurrentUserChange();
}

void MainLogic::cbLoggaInMedClick()
{
    cbDefaultCom.enabled = cbDefaultProject.enabled = cbLoggaInMed;
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(Val::DefaultOn, cbLoggaInMed ? 1 : 0);
    emit changed();
}

void MainLogic::cbDefaultComChange()
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::DefaultCom, EntryLabel::numberText(cbDefaultCom.text()));
}

void MainLogic::cbDefaultProjectChange()
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::DefaultProject, EntryLabel::numberText(cbDefaultProject.text()));
}

void MainLogic::setListsEnabled(bool on) { cbUppdragsgivare.enabled = cbProjekt.enabled = on; }

void MainLogic::JumpTo(const QString &clientLabel, const QString &taskLabel)
{
    if (!cbUppdragsgivare.enabled)
        return;
    selectLabelOrAdd(cbUppdragsgivare, clientLabel);
    selectClient();
    selectLabelOrAdd(cbProjekt, taskLabel);
    cbProjektChange();
}

// Selects the entry equal to label, searching from the last entry. A label
// that is no longer in the list (a renamed or deleted entry of a period that
// is still open) is added, so that the period can be shown and stopped.
void MainLogic::selectLabelOrAdd(ListState &list, const QString &label)
{
    int i = EntryLabel::findExact(list.items, label);
    if (i < 0 && !label.isEmpty()) {
        list.items.append(label);
        i = list.items.size() - 1;
    }
    list.index = i;
}

int MainLogic::HotKeyIndex(const QStringList &hotKeys)
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Settings, false) || !reg->ValueExists(Val::HotKey))
        return hotKeys.isEmpty() ? -1 : 0;
    return hotKeys.lastIndexOf(reg->ReadString(Val::HotKey));
}

void MainLogic::cbHotKeyChange(const QString &text)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::HotKey, text);
}

bool MainLogic::ShowHintSetting()
{
    auto reg = NewRegistry();
    return !reg->OpenKey(Keys::Settings, false) || reg->ReadInteger(Val::ShowHint).value_or(1) != 0;
}

void MainLogic::cbShowHintClick(bool on)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(Val::ShowHint, on ? 1 : 0);
}

bool MainLogic::ShortcutsSetting()
{
    auto reg = NewRegistry();
    return reg->OpenKey(Keys::Settings, false) && reg->ReadInteger(Val::Shortcuts).value_or(0) == 1;
}

void MainLogic::StoreShortcuts(bool on)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(Val::Shortcuts, on ? 1 : 0);
}

void MainLogic::StoreStatus(bool on)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(Val::Status, on ? 1 : 0);
}

void MainLogic::StoreLanguage(Language language)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteString(Val::Language, Languages::settingText(language));
}

void MainLogic::StoreColor(const QString &name, int code)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true))
        reg->WriteInteger(name, code);
}

void MainLogic::StorePosition(const QPoint &topLeft)
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true)) {
        reg->WriteInteger(Val::PosX, topLeft.x());
        reg->WriteInteger(Val::PosY, topLeft.y());
    }
}

QPoint MainLogic::StoredPosition(const QPoint &current)
{
    QPoint p = current;
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, false)) {
        if (auto x = reg->ReadInteger(Val::PosX))
            p.setX(*x);
        if (auto y = reg->ReadInteger(Val::PosY))
            p.setY(*y);
    }
    return p;
}
