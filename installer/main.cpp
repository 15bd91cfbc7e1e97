// SPDX-License-Identifier: GPL-3.0-or-later
// HorvoInstaller: the wizard is the program's only window.
#include "installer/TfrmMain.h"

#include "platform/Accessibility.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("HorvoInstaller"));
    InstallAccessibility(app);
    // The installer speaks English; the database checks it shares with Horvo
    // say their errors through Horvo's English module beside it.
    QTranslator english;
    if (english.load(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Horvo.enu"))))
        QCoreApplication::installTranslator(&english);
    Installer::TfrmMain frmMain;
    app.setWindowIcon(QIcon(InstallSteps::iconResource()));
    frmMain.show();
    return app.exec();
}
