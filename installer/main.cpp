// HorvoInstaller: the wizard is the program's only window.
#include "installer/TfrmMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("HorvoInstaller"));
    Installer::TfrmMain frmMain;
    app.setWindowIcon(QIcon(InstallSteps::iconResource()));
    frmMain.show();
    return app.exec();
}
