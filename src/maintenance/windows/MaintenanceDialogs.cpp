#include "maintenance/windows/MaintenanceDialogs.h"

#include "common/Hourglass.h"

#include <QMessageBox>

void MaintenanceDialogs::message(const QString &text)
{
    if (onMessage)
        onMessage(text);
    else
        QMessageBox::information(m_owner, QStringLiteral("Horvo"), text);
}

void MaintenanceDialogs::error(const QString &text)
{
    if (onMessage)
        onMessage(text);
    else
        QMessageBox::critical(m_owner, QStringLiteral("Horvo"), text);
}

bool MaintenanceDialogs::askYesNo(const QString &caption, const QString &text)
{
    if (onAsk)
        return onAsk(caption, text);
    return QMessageBox::question(m_owner, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MaintenanceDialogs::busy(bool on)
{
    if (on)
        HourglassOn();
    else
        HourglassOff();
}
