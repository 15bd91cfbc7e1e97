// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/windows/WindowDialogs.h"

#include "common/Hourglass.h"

#include <QMessageBox>
#include <QProgressDialog>

MessageBoxes::MessageBoxes(QWidget *owner)
    : m_owner(owner)
    , m_progressName(QStringLiteral("dlgProgress"))
{
}

QWidget *MessageBoxes::boxParent() const
{
    return m_owner && m_owner->isVisible() ? m_owner : nullptr;
}

void MessageBoxes::inform(const QString &text)
{
    if (onMessage)
        onMessage(text);
    else
        QMessageBox::information(boxParent(), QStringLiteral("Horvo"), text);
}

void MessageBoxes::warn(const QString &text)
{
    if (onMessage)
        onMessage(text);
    else
        QMessageBox::critical(boxParent(), QStringLiteral("Horvo"), text);
}

bool MessageBoxes::ask(const QString &caption, const QString &text, UserDialogs::DefaultAnswer defaultAnswer)
{
    if (onAsk)
        return onAsk(caption, text);
    return QMessageBox::question(boxParent(), caption, text, QMessageBox::Yes | QMessageBox::No,
               defaultAnswer == UserDialogs::DefaultNo ? QMessageBox::No : QMessageBox::Yes)
        == QMessageBox::Yes;
}

void MessageBoxes::showBusy(bool on)
{
    if (on) {
        HourglassOn();
        return;
    }
    HourglassOff();
    delete m_progress;
}

void MessageBoxes::showProgress(const QString &text)
{
    if (text.isEmpty()) {
        if (m_progress)
            m_progress->hide();
        return;
    }
    // No cancel button: the job runs to its end (one transaction) or fails whole.
    // How much there is to do is not known before: a busy bar.
    if (!m_progress) {
        m_progress = new QProgressDialog(text, QString(), 0, 0, m_owner);
        m_progress->setObjectName(m_progressName);
        m_progress->setWindowTitle(QStringLiteral("Horvo"));
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
    }
    m_progress->setLabelText(text);
    if (!m_progress->isVisible())
        m_progress->show();
}
