// The start sequence: language, single instance, the windows in their fixed
// order, the tray icon, the message loop.
#include "common/Clock.h"
#include "common/StringTable.h"
#include "common/windows/TfrmPassword.h"
#include "common/windows/Tfrmhelp.h"
#include "platform/SingleInstance.h"
#include "recording/Language.h"
#include "recording/windows/TfrmMain.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Horvo"));
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/horvo.png")));

    const Language language = Languages::chosen();
    QTranslator module;
    const QString modulePath = Languages::findModule(QCoreApplication::applicationFilePath(), language);
    if (!modulePath.isEmpty() && module.load(modulePath))
        QCoreApplication::installTranslator(&module);

    SingleInstance instance;
    if (!instance.acquire()) {
        std::fprintf(stderr, "Horvo: %s\n", qUtf8Printable(Str(65185)));
        QMessageBox::information(nullptr, QStringLiteral("Horvo"), Str(65185));
        return 0;
    }

    SystemClock clock;
    TfrmMain frmMain(clock);
    TfrmPassword frmPassword;
    Tfrmhelp frmhelp;
    frmPassword.setPasswordLookup([&frmMain](int userNr) { return frmMain.logic().PasswordOf(userNr); });
    frmMain.setPasswordPrompt(&frmPassword);

    QSystemTrayIcon tray(QIcon(QStringLiteral(":/icons/horvo.png")));
    tray.setToolTip(QStringLiteral("Horvo"));
    QObject::connect(&tray, &QSystemTrayIcon::activated, &frmMain, [&](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick) {
            frmMain.show();
            frmMain.raise();
            frmMain.activateWindow();
        }
    });
    tray.show();

    frmMain.show();
    const int rc = app.exec();
    tray.hide();
    return rc;
}
