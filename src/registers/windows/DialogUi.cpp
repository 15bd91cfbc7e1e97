// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/windows/DialogUi.h"

#include <QMessageBox>
#include <QWidget>

DialogUi::DialogUi(QWidget *owner)
    : m_owner(owner)
{
}

void DialogUi::message(const QString &text)
{
    // A set onMessage replaces the message box entirely.
    if (onMessage) {
        onMessage(text);
        return;
    }
    QMessageBox::information(m_owner, QStringLiteral("Horvo"), text);
}

bool DialogUi::askYesNo(const QString &caption, const QString &text)
{
    if (onAsk)
        return onAsk(caption, text);
    // Only Yes answers true; No or closing the box answers false.
    return QMessageBox::question(m_owner, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
