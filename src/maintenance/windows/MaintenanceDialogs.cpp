// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/windows/MaintenanceDialogs.h"

#include "common/Hourglass.h"

#include <QMessageBox>
#include <QProgressDialog>

void MaintenanceDialogs::message(const QString &text)
{
    // A set hook takes the text instead of a box. The same hook serves error(), so both kinds of
    // message arrive there alike.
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
    // Any answer but Yes counts as No, closing the box included.
    return QMessageBox::question(m_owner, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MaintenanceDialogs::busy(bool on)
{
    if (on) {
        HourglassOn();
        return;
    }
    HourglassOff();
    // Turning busy off also ends the progress window. m_progress is a QPointer, so it reads null
    // afterwards and the next progress() builds a new window.
    delete m_progress;
}

void MaintenanceDialogs::progress(const QString &text)
{
    // An empty text only hides the window; it is kept for the next text.
    if (text.isEmpty()) {
        if (m_progress)
            m_progress->hide();
        return;
    }
    // No cancel button: the job runs to its end (one transaction) or fails whole.
    if (!m_progress) {
        // A range of 0 to 0 gives a busy indicator without a percentage. The empty cancel text
        // leaves out the cancel button.
        m_progress = new QProgressDialog(text, QString(), 0, 0, m_owner);
        m_progress->setObjectName(QStringLiteral("dlgProgress"));
        m_progress->setWindowTitle(QStringLiteral("Horvo"));
        m_progress->setWindowModality(Qt::WindowModal);
        // Shown at once, not after the usual delay. With auto close and reset off, it stays until
        // it is hidden or deleted.
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
    }
    m_progress->setLabelText(text);
    m_progress->show();
}
