// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "HorvoVersion.h"

#include <QString>

// How the desktop knows Horvo: one application id names the installed
// .desktop file, the icon in the icon theme, the AppStream metainfo and the
// window's desktop file name.
namespace AppIdentity {

inline QString id()
{
    return QStringLiteral(HORVO_APP_ID);
}

// The lines after Name= that every entry starting Horvo carries: the
// installed .desktop file, the installer's shortcuts and the autostart entry.
inline QString launcherLines()
{
    return QStringLiteral(
        "GenericName=Time Recorder\n"
        "GenericName[sv]=Tidrapportering\n"
        "Comment=Record working time per client and task, and report hours and fees\n"
        "Comment[sv]=Registrera arbetstid per uppdragsgivare och arbetsuppgift, och rapportera timmar och arvoden\n"
        "Keywords=time;timer;timesheet;tracking;hours;billing;invoice;client;task;project;\n"
        "Keywords[sv]=tid;tidtagning;tidrapport;arbetstid;timmar;fakturering;arvode;uppdragsgivare;arbetsuppgift;"
        "projekt;\n"
        "Categories=Office;ProjectManagement;\n");
}

} // namespace AppIdentity
