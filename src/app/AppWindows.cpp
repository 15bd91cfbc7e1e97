// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppWindows.h"

#include "data/Database.h"

#include "common/windows/TfrmPassword.h"
#include "common/windows/Tfrmhelp.h"
#include "maintenance/windows/TfrmCopyOldData.h"
#include "maintenance/windows/TfrmSync.h"
#include "maintenance/windows/TfrmdbSettings.h"
#include "platform/DesktopIdle.h"
#include "platform/Hints.h"
#include "platform/SleepNotifier.h"
#include "recording/windows/AwayWatch.h"
#include "recording/windows/TfrmAbout.h"
#include "recording/windows/TfrmAwaySettings.h"
#include "recording/windows/TfrmMain.h"
#include "recording/windows/TfrmMemo.h"
#include "recording/windows/TfrmShortcuts.h"
#include "recording/windows/TfrmShowPaused.h"
#include "recording/windows/TfrmStatus.h"
#include "registers/windows/TfrmEditCommissionear.h"
#include "registers/windows/TfrmEditEmployee.h"
#include "registers/windows/TfrmEditProjects.h"
#include "reports/windows/TfrmKorrigera.h"
#include "reports/windows/TfrmReports.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMenu>
#include <QTimer>

// Category under which finishStart logs which desktop source supplies the idle time.
Q_LOGGING_CATEGORY(lcApp, "horvo.platform")

AppWindows::AppWindows(const Clock &clock, Language language)
    : m_clock(clock)
{
    // The main window is made first because every other maker reaches the database and the logic
    // through it (db() dereferences frmMain). Being declared before the other windows, it is also
    // destroyed after them, so their lambdas capturing &m never outlive it.
    frmMain = std::make_unique<TfrmMain>(clock);
    TfrmMain &m = *frmMain;

    // The main window gets makers, not windows. Each lambda builds its window on the first call
    // and returns the same object afterwards, so the password and about windows exist only once
    // the main window asks for them.
    m.setPasswordMaker([this] { return &password(); });
    m.setLanguageChecked(language);
    m.setAboutMaker([this] { return &about(); });
    // makeCompanions returns at once when the companions exist, so the main window may call this
    // maker as often as it likes.
    m.setCompanionMaker([this] { makeCompanions(); });

    using W = TfrmMain::MenuWindow;
    m.setMenuWindow(W::Users, [this] { editEmployee().prepareAndShow(); });
    m.setMenuWindow(W::Clients, [this] { editCommissionear().prepareAndShow(); });
    m.setMenuWindow(W::Tasks, [this] { editProjects().prepareAndShow(); });
    // The day's total is refreshed right after prepareAndShow returns, so the main window shows
    // the recorded times as they are after the corrections.
    m.setMenuWindow(W::Corrections, [this, &m] {
        korrigera().prepareAndShow();
        m.logic().RefreshTodayTotal();
    });
    // reports() first builds the corrections window if needed, since the report window holds a
    // reference to it. The total is then refreshed as for corrections.
    m.setMenuWindow(W::Reports, [this, &m] {
        reports().prepareAndShow(); // its pre-list opens the corrections window
        m.logic().RefreshTodayTotal();
    });
    m.setMenuWindow(W::Sync, [this] { sync().prepareAndShow(); });
    m.setMenuWindow(W::Database, [this] { dbSettings().prepareAndShow(); });

    // The settings menu's entry, before the language submenu.
    auto *away = new QAction(QCoreApplication::translate("AppWindows", "&Frånvaro..."), m.pmnuSettings);
    away->setObjectName(QStringLiteral("Franvaro1"));
    away->setToolTip(
        QCoreApplication::translate("AppWindows", "Frågor om tid utan aktivitet, sömn och glömda tidsperioder"));
    // prepare loads the stored values before exec runs the dialog modally. The main window is the
    // context object, so the connection ends with it.
    QObject::connect(away, &QAction::triggered, &m, [this] {
        TfrmAwaySettings &settings = awaySettings();
        settings.prepare();
        settings.exec();
    });
    // The settings menu must already hold a child menu named "Sprk1". The new entry is inserted
    // just before that submenu's own action.
    m.pmnuSettings->insertAction(m.pmnuSettings->findChild<QMenu *>(QStringLiteral("Sprk1"))->menuAction(), away);

    // The flag is kept so that windows built later get it through applyHint, and it is applied now
    // to the windows already built. A null pointer is a window not yet made and is skipped.
    QObject::connect(&m, &TfrmMain::showHintChanged, &m, [this](bool on) {
        m_showHint = on;
        for (QWidget *w : std::initializer_list<QWidget *> { frmAbout.get(), frmEditCommissionear.get(),
                 frmEditEmployee.get(), frmEditProjects.get(), frmKorrigera.get(), frmMemo.get(), frmReports.get(),
                 frmPassword.get(), frmShortcuts.get(), frmShowPaused.get(), frmSync.get(), frmCopyOldData.get(),
                 frmdbSettings.get(), frmAwaySettings.get() })
            if (w)
                ApplyShowHint(w, on);
    });
}

void AppWindows::finishStart()
{
    // Only the first call builds anything. awayWatch() and buildAll also call this, so the sources
    // and the watch are made once.
    if (m_awayWatch)
        return;
    m_monotonic = std::make_unique<SystemMonotonicClock>();
    m_sleep = std::make_unique<SleepNotifier>(QDBusConnection::systemBus());
    QString idleName;
    // forThisDesktop may give no source; the name is logged only when one is found. The possibly
    // empty pointer is handed to the watch either way.
    auto idle = DesktopIdle::forThisDesktop(&idleName);
    if (idle)
        qCInfo(lcApp) << "idle time from the" << idleName;
    // The watch keeps references to the main window, the clock and m_monotonic. m_awayWatch is
    // declared after m_monotonic and m_sleep, so it is destroyed before them.
    m_awayWatch = std::make_unique<AwayWatch>(*frmMain, m_clock, *m_monotonic, std::move(idle), m_sleep.get());
    // The settings window may have been built before the watch existed. In that case awaySettings
    // could not connect it, so the connection is made here. The opposite order is handled in
    // awaySettings.
    if (frmAwaySettings)
        QObject::connect(frmAwaySettings.get(), &TfrmAwaySettings::stored, m_awayWatch.get(), &AwayWatch::setSettings);
    // The watch missed the first showing: it looks for a forgotten period now.
    if (frmMain->isVisible())
        QTimer::singleShot(0, m_awayWatch.get(), &AwayWatch::checkForgotten);
}

AwayWatch &AppWindows::awayWatch()
{
    finishStart();
    return *m_awayWatch;
}

TfrmPassword &AppWindows::password()
{
    if (!frmPassword) {
        TfrmMain &m = *frmMain;
        frmPassword = std::make_unique<TfrmPassword>();
        // The lookup keeps a reference to the main window, which outlives this window because
        // frmMain is declared earlier.
        frmPassword->setPasswordLookup([&m](int userNr) { return m.logic().PasswordOf(userNr); });
        applyHint(frmPassword.get());
    }
    return *frmPassword;
}

Tfrmhelp &AppWindows::help()
{
    if (!frmhelp)
        frmhelp = std::make_unique<Tfrmhelp>();
    return *frmhelp;
}

TfrmAbout &AppWindows::about()
{
    if (!frmAbout) {
        frmAbout = std::make_unique<TfrmAbout>();
        applyHint(frmAbout.get());
    }
    return *frmAbout;
}

// The status window, the note, the paused periods and the shortcuts bar:
// made together when the main window first needs one of them.
void AppWindows::makeCompanions()
{
    // frmStatus is made only together with the other three, so its presence means all four exist.
    if (frmStatus)
        return;
    TfrmMain &m = *frmMain;
    frmShortcuts = std::make_unique<TfrmShortcuts>(&m);
    frmMemo = std::make_unique<TfrmMemo>();
    frmStatus = std::make_unique<TfrmStatus>();
    frmShowPaused = std::make_unique<TfrmShowPaused>(m.logic(), &m);
    // help() builds the shared help window if needed; sync and database settings use the same one.
    frmShowPaused->setHelpWindow(&help());
    for (QWidget *w : std::initializer_list<QWidget *> { frmShortcuts.get(), frmMemo.get(), frmShowPaused.get() })
        applyHint(w);
    m.setCompanions(frmStatus.get(), frmMemo.get(), frmShowPaused.get(), frmShortcuts.get());
}

TfrmAwaySettings &AppWindows::awaySettings()
{
    if (!frmAwaySettings) {
        frmAwaySettings = std::make_unique<TfrmAwaySettings>();
        applyHint(frmAwaySettings.get());
        // This is the counterpart of the connection in finishStart. Whichever of the two objects
        // comes second makes the single connection.
        if (m_awayWatch)
            QObject::connect(
                frmAwaySettings.get(), &TfrmAwaySettings::stored, m_awayWatch.get(), &AwayWatch::setSettings);
    }
    return *frmAwaySettings;
}

TDatabase &AppWindows::db()
{
    // Every window built here shares the main logic's database connection.
    return frmMain->logic().dbMain;
}

void AppWindows::applyHint(QWidget *w) const
{
    ApplyShowHint(w, m_showHint);
}

TfrmEditEmployee &AppWindows::editEmployee()
{
    if (!frmEditEmployee) {
        TfrmMain &m = *frmMain;
        frmEditEmployee = std::make_unique<TfrmEditEmployee>(
            db(), [&m] { m.refreshAfterEdit(); }, [&m](int userNr) { return m.askPassword(userNr); });
        applyHint(frmEditEmployee.get());
    }
    return *frmEditEmployee;
}

TfrmEditCommissionear &AppWindows::editCommissionear()
{
    if (!frmEditCommissionear) {
        TfrmMain &m = *frmMain;
        frmEditCommissionear = std::make_unique<TfrmEditCommissionear>(
            db(), [&m] { m.refreshAfterEdit(); }, nullptr, [&m] { m.FormShow(); });
        applyHint(frmEditCommissionear.get());
    }
    return *frmEditCommissionear;
}

TfrmEditProjects &AppWindows::editProjects()
{
    if (!frmEditProjects) {
        TfrmMain &m = *frmMain;
        frmEditProjects = std::make_unique<TfrmEditProjects>(db(), [&m] { m.refreshAfterEdit(); });
        applyHint(frmEditProjects.get());
    }
    return *frmEditProjects;
}

TfrmKorrigera &AppWindows::korrigera()
{
    if (!frmKorrigera) {
        TfrmMain &m = *frmMain;
        frmKorrigera = std::make_unique<TfrmKorrigera>(db(), [&m](int userNr) { return m.askPassword(userNr); });
        applyHint(frmKorrigera.get());
    }
    return *frmKorrigera;
}

TfrmReports &AppWindows::reports()
{
    if (!frmReports) {
        TfrmMain &m = *frmMain;
        // korrigera() runs while the report window is built, so the corrections window always
        // exists first. Since it is declared earlier, it is also destroyed after the report
        // window.
        frmReports = std::make_unique<TfrmReports>(
            db(), [&m] { return m.logic().CheckConnection(); }, korrigera());
        applyHint(frmReports.get());
    }
    return *frmReports;
}

TfrmSync &AppWindows::sync()
{
    if (!frmSync) {
        frmSync = std::make_unique<TfrmSync>(db());
        frmSync->setHelpWindow(&help());
        applyHint(frmSync.get());
    }
    return *frmSync;
}

TfrmCopyOldData &AppWindows::copyOldData()
{
    if (!frmCopyOldData) {
        TfrmMain &m = *frmMain;
        frmCopyOldData = std::make_unique<TfrmCopyOldData>(db());
        // The password callback is set through dialogs() after construction, not passed to the
        // constructor.
        frmCopyOldData->dialogs().onPassword = [&m](int userNr) { return m.askPassword(userNr); };
        applyHint(frmCopyOldData.get());
    }
    return *frmCopyOldData;
}

TfrmdbSettings &AppWindows::dbSettings()
{
    if (!frmdbSettings) {
        frmdbSettings = std::make_unique<TfrmdbSettings>(db());
        frmdbSettings->setHelpWindow(&help());
        // The archiving action builds the copy-old-data window only when it is first used.
        frmdbSettings->setArchiving([this] { copyOldData().prepareAndShow(); });
        applyHint(frmdbSettings.get());
    }
    return *frmdbSettings;
}

// Defined here, where every window type is complete, as unique_ptr members of forward-declared
// types require.
AppWindows::~AppWindows() = default;

// awaySettings is built before finishStart, so the stored-to-setSettings connection is made inside
// finishStart.
void AppWindows::buildAll()
{
    editEmployee();
    editCommissionear();
    editProjects();
    korrigera();
    reports();
    sync();
    copyOldData();
    dbSettings();
    password();
    about();
    makeCompanions();
    awaySettings();
    finishStart();
}
