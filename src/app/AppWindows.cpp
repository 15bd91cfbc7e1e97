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

Q_LOGGING_CATEGORY(lcApp, "horvo.platform")

AppWindows::AppWindows(const Clock &clock, Language language)
{
    frmMain = std::make_unique<TfrmMain>(clock);
    TfrmMain &m = *frmMain;

    frmPassword = std::make_unique<TfrmPassword>();
    frmPassword->setPasswordLookup([&m](int userNr) { return m.logic().PasswordOf(userNr); });
    m.setPasswordPrompt(frmPassword.get());
    frmShortcuts = std::make_unique<TfrmShortcuts>(&m);
    frmhelp = std::make_unique<Tfrmhelp>();
    m.setLanguageChecked(language);
    frmAbout = std::make_unique<TfrmAbout>();
    m.setAboutBox(frmAbout.get());
    frmMemo = std::make_unique<TfrmMemo>();
    frmStatus = std::make_unique<TfrmStatus>();
    frmShowPaused = std::make_unique<TfrmShowPaused>(m.logic(), &m);
    frmShowPaused->setHelpWindow(frmhelp.get());
    m.setCompanions(frmStatus.get(), frmMemo.get(), frmShowPaused.get(), frmShortcuts.get());

    using W = TfrmMain::MenuWindow;
    m.setMenuWindow(W::Users, [this] { editEmployee().prepareAndShow(); });
    m.setMenuWindow(W::Clients, [this] { editCommissionear().prepareAndShow(); });
    m.setMenuWindow(W::Tasks, [this] { editProjects().prepareAndShow(); });
    m.setMenuWindow(W::Corrections, [this, &m] {
        korrigera().prepareAndShow();
        m.logic().RefreshTodayTotal();
    });
    m.setMenuWindow(W::Reports, [this, &m] {
        reports().prepareAndShow(); // its pre-list opens the corrections window
        m.logic().RefreshTodayTotal();
    });
    m.setMenuWindow(W::Sync, [this] { sync().prepareAndShow(); });
    m.setMenuWindow(W::Database, [this] { dbSettings().prepareAndShow(); });

    frmAwaySettings = std::make_unique<TfrmAwaySettings>();
    m_monotonic = std::make_unique<SystemMonotonicClock>();
    m_sleep = std::make_unique<SleepNotifier>(QDBusConnection::systemBus());
    QString idleName;
    auto idle = DesktopIdle::forThisDesktop(&idleName);
    if (idle)
        qCInfo(lcApp) << "idle time from the" << idleName;
    m_awayWatch = std::make_unique<AwayWatch>(m, clock, *m_monotonic, std::move(idle), m_sleep.get());
    QObject::connect(frmAwaySettings.get(), &TfrmAwaySettings::stored, m_awayWatch.get(), &AwayWatch::setSettings);
    // The settings menu's entry, before the language submenu.
    auto *away = new QAction(QCoreApplication::translate("AppWindows", "&Frånvaro..."), m.pmnuSettings);
    away->setObjectName(QStringLiteral("Franvaro1"));
    away->setToolTip(
        QCoreApplication::translate("AppWindows", "Frågor om tid utan aktivitet, sömn och glömda tidsperioder"));
    QObject::connect(away, &QAction::triggered, frmAwaySettings.get(), [this] {
        frmAwaySettings->prepare();
        frmAwaySettings->exec();
    });
    m.pmnuSettings->insertAction(m.pmnuSettings->findChild<QMenu *>(QStringLiteral("Sprk1"))->menuAction(), away);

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

TDatabase &AppWindows::db()
{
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
        frmSync->setHelpWindow(frmhelp.get());
        applyHint(frmSync.get());
    }
    return *frmSync;
}

TfrmCopyOldData &AppWindows::copyOldData()
{
    if (!frmCopyOldData) {
        TfrmMain &m = *frmMain;
        frmCopyOldData = std::make_unique<TfrmCopyOldData>(db());
        frmCopyOldData->dialogs().onPassword = [&m](int userNr) { return m.askPassword(userNr); };
        applyHint(frmCopyOldData.get());
    }
    return *frmCopyOldData;
}

TfrmdbSettings &AppWindows::dbSettings()
{
    if (!frmdbSettings) {
        frmdbSettings = std::make_unique<TfrmdbSettings>(db());
        frmdbSettings->setHelpWindow(frmhelp.get());
        frmdbSettings->setArchiving([this] { copyOldData().prepareAndShow(); });
        applyHint(frmdbSettings.get());
    }
    return *frmdbSettings;
}

AppWindows::~AppWindows() = default;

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
}
