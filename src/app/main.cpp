// The start sequence: language, single instance, the windows in their fixed
// order, the tray icon, the message loop.
#include "common/Clock.h"
#include "common/StringTable.h"
#include "app/AppWindows.h"
#include "app/QtStandardTexts.h"
#include "platform/Accessibility.h"
#include "platform/GlobalHotKey.h"
#include "platform/Hints.h"
#include "platform/SingleInstance.h"
#include "platform/TrayIcon.h"
#include "recording/Language.h"
#include "recording/windows/TfrmMain.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

namespace {
// Said once per run: without X11 the function key cannot be grabbed.
void tellHotKeyUnavailable()
{
    const QString text = QCoreApplication::translate(
        "main", "Snabbvalet (F5–F12) kan inte användas eftersom skrivbordet inte har någon X11-anslutning "
                "(till exempel Wayland). Använd ikonen i meddelandefältet för att visa Horvo.");
    std::fprintf(stderr, "Horvo: %s\n", qUtf8Printable(text));
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Horvo"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
} // namespace

int main(int argc, char **argv)
{
    // The icons live in the static window library; its resources must be pulled in by name.
    Q_INIT_RESOURCE(horvo);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Horvo"));
    app.setApplicationDisplayName(QStringLiteral("Horvo"));
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/horvo.png")));
    InstallHints(app);
    InstallAccessibility(app);

    const Language language = Languages::chosen();
    QTranslator module;
    const QString modulePath = Languages::findModule(QCoreApplication::applicationFilePath(), language);
    if (!modulePath.isEmpty() && module.load(modulePath))
        QCoreApplication::installTranslator(&module);
    // Qt's own texts (message box buttons, file, colour and print dialogs)
    // follow the chosen language too; English is Qt's built-in language.
    QTranslator qtTexts;
    if (language == Language::Swedish
        && qtTexts.load(QLocale(QLocale::Swedish, QLocale::Sweden), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    SingleInstance instance;
    if (!instance.acquire()) {
        std::fprintf(stderr, "Horvo: %s\n", qUtf8Printable(Str(65185)));
        QMessageBox::information(nullptr, QStringLiteral("Horvo"), Str(65185));
        return 0;
    }

    SystemClock clock;
    AppWindows windows(clock, language);
    TfrmMain &frmMain = windows.main();

    TrayIcon tray(QIcon(QStringLiteral(":/icons/horvo.png")));
    QObject::connect(&tray, &TrayIcon::doubleClicked, &frmMain, &TfrmMain::trayDoubleClick);
    QObject::connect(&tray, &TrayIcon::rightClicked, &frmMain, &TfrmMain::trayRightClick);
    tray.show();

    frmMain.show();
    if (!frmMain.hotKey().available())
        QTimer::singleShot(0, &tellHotKeyUnavailable);
    const int rc = app.exec();
    tray.hide();
    return rc;
}
