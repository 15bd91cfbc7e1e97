#include "app/AppWindows.h"

#include "common/windows/TfrmPassword.h"
#include "maintenance/windows/TfrmCopyOldData.h"
#include "maintenance/windows/TfrmSync.h"
#include "maintenance/windows/TfrmdbSettings.h"
#include "common/windows/Tfrmhelp.h"
#include "platform/DesktopIdle.h"
#include "platform/Hints.h"
#include "platform/SleepNotifier.h"
#include "recording/windows/AwayWatch.h"
#include "recording/windows/TfrmAwaySettings.h"
#include "recording/windows/TfrmAbout.h"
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
    TDatabase &db = m.logic().dbMain;
    auto askPassword = [&m](int userNr) { return m.askPassword(userNr); };
    auto refreshMain = [&m] { m.refreshAfterEdit(); };

    frmPassword = std::make_unique<TfrmPassword>();
    frmPassword->setPasswordLookup([&m](int userNr) { return m.logic().PasswordOf(userNr); });
    m.setPasswordPrompt(frmPassword.get());
    frmShortcuts = std::make_unique<TfrmShortcuts>(&m);
    frmhelp = std::make_unique<Tfrmhelp>();
    m.setLanguageChecked(language);
    frmEditEmployee = std::make_unique<TfrmEditEmployee>(db, refreshMain, askPassword);
    frmEditCommissionear = std::make_unique<TfrmEditCommissionear>(db, refreshMain, nullptr, [&m] { m.FormShow(); });
    frmEditProjects = std::make_unique<TfrmEditProjects>(db, refreshMain);
    frmAbout = std::make_unique<TfrmAbout>();
    m.setAboutBox(frmAbout.get());
    frmKorrigera = std::make_unique<TfrmKorrigera>(db, askPassword);
    frmReports = std::make_unique<TfrmReports>(db, [&m] { return m.logic().CheckConnection(); }, *frmKorrigera);
    frmMemo = std::make_unique<TfrmMemo>();
    frmStatus = std::make_unique<TfrmStatus>();
    frmShowPaused = std::make_unique<TfrmShowPaused>(m.logic(), &m);
    frmShowPaused->setHelpWindow(frmhelp.get());
    m.setCompanions(frmStatus.get(), frmMemo.get(), frmShowPaused.get(), frmShortcuts.get());
    frmSync = std::make_unique<TfrmSync>(db);
    frmSync->setHelpWindow(frmhelp.get());
    frmCopyOldData = std::make_unique<TfrmCopyOldData>(db);
    frmCopyOldData->dialogs().onPassword = askPassword;
    frmdbSettings = std::make_unique<TfrmdbSettings>(db);
    frmdbSettings->setHelpWindow(frmhelp.get());
    frmdbSettings->setArchiving([this] { frmCopyOldData->prepareAndShow(); });

    using W = TfrmMain::MenuWindow;
    m.setMenuWindow(W::Users, [this] { frmEditEmployee->prepareAndShow(); });
    m.setMenuWindow(W::Clients, [this] { frmEditCommissionear->prepareAndShow(); });
    m.setMenuWindow(W::Tasks, [this] { frmEditProjects->prepareAndShow(); });
    m.setMenuWindow(W::Corrections, [this, &m] {
        frmKorrigera->prepareAndShow();
        m.logic().RefreshTodayTotal();
    });
    m.setMenuWindow(W::Reports, [this, &m] {
        frmReports->prepareAndShow(); // its pre-list opens the corrections window
        m.logic().RefreshTodayTotal();
    });
    m.setMenuWindow(W::Sync, [this] { frmSync->prepareAndShow(); });
    m.setMenuWindow(W::Database, [this] { frmdbSettings->prepareAndShow(); });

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
    away->setToolTip(QCoreApplication::translate("AppWindows", "Frågor om tid utan aktivitet, sömn och glömda tidsperioder"));
    QObject::connect(away, &QAction::triggered, frmAwaySettings.get(), [this] {
        frmAwaySettings->prepare();
        frmAwaySettings->exec();
    });
    m.pmnuSettings->insertAction(m.pmnuSettings->findChild<QMenu *>(QStringLiteral("Sprk1"))->menuAction(), away);

    QObject::connect(&m, &TfrmMain::showHintChanged, &m, [this](bool on) {
        for (QWidget *w : std::initializer_list<QWidget *>{frmAbout.get(), frmEditCommissionear.get(), frmEditEmployee.get(),
                                                           frmEditProjects.get(), frmKorrigera.get(), frmMemo.get(),
                                                           frmReports.get(), frmPassword.get(), frmShortcuts.get(),
                                                           frmShowPaused.get(), frmSync.get(), frmCopyOldData.get(),
                                                           frmdbSettings.get(), frmAwaySettings.get()})
            ApplyShowHint(w, on);
    });
}

AppWindows::~AppWindows() = default;
