// SPDX-License-Identifier: GPL-3.0-or-later
// HorvoUninstall: its window is the program's only window.
#include "uninstaller/TfrmMain.h"

#include "platform/Accessibility.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("HorvoUninstall"));
    InstallAccessibility(app);
    app.setApplicationDisplayName(QStringLiteral("Avinstallera Horvo"));
    Uninstaller::TfrmMain frmMain;
    frmMain.show();
    return app.exec();
}
