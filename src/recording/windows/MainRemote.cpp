// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/MainRemote.h"

#include "common/DayCount.h"
#include "recording/windows/TfrmMain.h"
#include "ui_TfrmMain.h"

// Takes the same path as pressing the global hot key.
void MainRemote::toggleWindow()
{
    m_main.hotKeyMessage();
}
// Takes the same path as a double-click on the notification-area icon.
void MainRemote::showWindow()
{
    m_main.trayDoubleClick();
}
void MainRemote::minimizeWindow()
{
    m_main.minimizeCommand();
}

// The buttons themselves are clicked: the same handler, checks and messages.
QStringList MainRemote::startStop()
{
    // runForRemote collects the messages raised while the click is handled and returns them to the
    // caller, instead of leaving them in a blocking box.
    return m_main.runForRemote([this] { m_main.ui()->btnStartStop->click(); });
}

QStringList MainRemote::pause()
{
    return m_main.runForRemote([this] { m_main.ui()->btnPause->click(); });
}

// A period is open while the start/stop Tag is 1. In that case a pause Tag of 0 reports running
// and 1 reports paused; with no period open, both report false. A list at index 0 or below reports
// an empty name.
QVariantMap MainRemote::status()
{
    const MainLogic &l = m_main.logic();
    const bool open = l.btnStartStop.Tag == 1;
    return { { QStringLiteral("running"), open && l.btnPause.Tag == 0 },
        { QStringLiteral("paused"), open && l.btnPause.Tag == 1 },
        { QStringLiteral("user"), l.cbCurrentUser.index > 0 ? l.cbCurrentUser.text() : QString() },
        { QStringLiteral("client"), l.cbUppdragsgivare.index > 0 ? l.cbUppdragsgivare.text() : QString() },
        { QStringLiteral("task"), l.cbProjekt.index > 0 ? l.cbProjekt.text() : QString() },
        { QStringLiteral("worked"), l.lblCurrent }, { QStringLiteral("today"), l.lblTotal } };
}
