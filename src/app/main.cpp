// SPDX-License-Identifier: GPL-3.0-or-later
// The start sequence: language, single instance, the main window; after its
// first painting the tray icon, the remote control and the desktop watchers;
// the message loop.
#include "app/AfterFirstPaint.h"
#include "app/AppWindows.h"
#include "app/QtStandardTexts.h"
#include "common/Clock.h"
#include "common/StringTable.h"
#include "platform/Accessibility.h"
#include "platform/AppIdentity.h"
#include "platform/DesktopNotice.h"
#include "platform/GlobalHotKey.h"
#include "platform/Hints.h"
#include "platform/PortalShortcut.h"
#include "platform/RemoteControl.h"
#include "platform/SingleInstance.h"
#include "platform/TrayIcon.h"
#include "recording/Language.h"
#include "recording/windows/MainRemote.h"
#include "recording/windows/TfrmMain.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Said once per run: what this desktop cannot do, and the ways back to the window.
void tellDesktopLimits(const QString &text)
{
    std::fprintf(stderr, "Horvo: %s\n", qUtf8Printable(text));
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Horvo"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

// The language module of the chosen language, and Qt's own texts with it.
void loadLanguage(Language language, QTranslator &module, QTranslator &qtTexts)
{
    const QString modulePath = Languages::findModule(QCoreApplication::applicationFilePath(), language);
    if (!modulePath.isEmpty() && module.load(modulePath))
        QCoreApplication::installTranslator(&module);
    // English is Qt's built-in language.
    if (language == Language::Swedish
        && qtTexts.load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qt"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

// "Horvo --toggle" and its kin: a call to the running instance, no window.
int runRemoteCommand(int argc, char **argv, const QString &command)
{
    QCoreApplication app(argc, argv);
    QTranslator module, qtTexts;
    loadLanguage(Languages::chosen(), module, qtTexts);
    return RemoteClient::run(command);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 2) {
        const QString command = RemoteClient::commandOf(QString::fromLocal8Bit(argv[1]));
        if (!command.isEmpty())
            return runRemoteCommand(argc, argv, command);
    }

    // The icons live in the static window library; its resources must be pulled in by name.
    Q_INIT_RESOURCE(horvo);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Horvo"));
    app.setApplicationDisplayName(QStringLiteral("Horvo"));
    app.setApplicationVersion(QStringLiteral(HORVO_VERSION));
    // Lets the desktop (Wayland's app id, the task switcher) find Horvo's .desktop file and icon.
    app.setDesktopFileName(AppIdentity::id());
    app.setQuitOnLastWindowClosed(false);
    InstallHints(app);
    InstallAccessibility(app);

    const Language language = Languages::chosen();
    // Qt's own texts (message box buttons, file, colour and print dialogs)
    // follow the chosen language too.
    QTranslator module, qtTexts;
    loadLanguage(language, module, qtTexts);

    SingleInstance instance;
    if (!instance.acquire()) {
        // The running one comes to the front; this one still says why it ends.
        app.setWindowIcon(QIcon(QStringLiteral(":/icons/horvo.png")));
        RemoteClient::showRunning();
        std::fprintf(stderr, "Horvo: %s\n", qUtf8Printable(Str(TextId::AlreadyRunning)));
        QMessageBox::information(nullptr, QStringLiteral("Horvo"), Str(TextId::AlreadyRunning));
        return 0;
    }

    // The buses are first reached from a thread of their own: a bus that
    // takes the connection and never answers then holds that thread, not the
    // window (D-Bus sets no time limit on connecting).
    std::unique_ptr<QThread> buses(QThread::create([] {
        QDBusConnection::sessionBus();
        QDBusConnection::systemBus();
    }));
    int rc = 0;
    {
        SystemClock clock;
        AppWindows windows(clock, language);
        TfrmMain &frmMain = windows.main();

        // The window first; what its first painting does not need follows at once.
        std::unique_ptr<TrayIcon> tray;
        std::unique_ptr<MainRemote> remote;
        std::unique_ptr<RemoteControl> control;
        std::unique_ptr<PortalShortcut> portal;
        const auto onBuses = [&] {
            remote = std::make_unique<MainRemote>(frmMain);
            control = std::make_unique<RemoteControl>(*remote);
            const bool reachable = control->registerOn(QDBusConnection::sessionBus());
            windows.finishStart();

            // Without a key grab, the desktop's global shortcuts take the hot key where offered.
            portal = std::make_unique<PortalShortcut>(QDBusConnection::sessionBus());
            DesktopAbilities abilities = DesktopAbilities::current(frmMain.hotKey().available(), reachable);
            if (!abilities.hotKey && PortalShortcut::offered(QDBusConnection::sessionBus())) {
                abilities.portal = true;
                QObject::connect(portal.get(), &PortalShortcut::activated, &frmMain, &TfrmMain::hotKeyMessage);
                auto reg = NewRegistry(); // the showing has stored the chosen key
                const QString key = reg->OpenKey(Keys::Settings, false) ? reg->ReadString(Val::HotKey) : QString();
                portal->bind(key.isEmpty() ? QStringLiteral("F5") : key,
                    QCoreApplication::translate("main", "Visa eller dölj Horvo"));
            }
            const QString limits = DesktopNotice::text(abilities);
            if (!limits.isEmpty())
                tellDesktopLimits(limits);
        };
        QObject::connect(buses.get(), &QThread::finished, &frmMain, onBuses, Qt::QueuedConnection);
        AfterFirstPaint::run(&frmMain, [&] {
            const QIcon icon(QStringLiteral(":/icons/horvo.png"));
            app.setWindowIcon(icon);
            tray = std::make_unique<TrayIcon>(icon);
            QObject::connect(tray.get(), &TrayIcon::doubleClicked, &frmMain, &TfrmMain::trayDoubleClick);
            QObject::connect(tray.get(), &TrayIcon::rightClicked, &frmMain, &TfrmMain::trayRightClick);
            tray->show();
            buses->start();
        });
        frmMain.show();
        rc = app.exec();
        if (tray)
            tray->hide();
    }
    if (buses->isRunning()) {
        // Still waiting for a bus: ending normally would wait for it too.
        std::fflush(nullptr);
        std::_Exit(rc);
    }
    return rc;
}
