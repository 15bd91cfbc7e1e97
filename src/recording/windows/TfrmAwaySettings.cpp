// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/TfrmAwaySettings.h"

#include "ui_TfrmAwaySettings.h"

#include <QMessageBox>

TfrmAwaySettings::TfrmAwaySettings(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::TfrmAwaySettings>())
{
    m_ui->setupUi(this);
    setModal(true);
    // Either check box changing runs enableNumbers again, so each number field follows its own
    // box.
    connect(m_ui->cbIdleCheck, &QCheckBox::toggled, this, &TfrmAwaySettings::enableNumbers);
    connect(m_ui->cbForgottenCheck, &QCheckBox::toggled, this, &TfrmAwaySettings::enableNumbers);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmAwaySettings::btnOKClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmAwaySettings::~TfrmAwaySettings() = default;

void TfrmAwaySettings::prepare()
{
    const AwaySettings s = AwaySettings::load();
    m_ui->cbIdleCheck->setChecked(s.idleOn);
    m_ui->edIdleMinutes->setValue(s.idleMinutes);
    m_ui->cbForgottenCheck->setChecked(s.forgottenOn);
    m_ui->edForgottenHours->setValue(s.forgottenHours);
    // This is called explicitly because setChecked emits toggled only when the state changes. A
    // box already in the loaded state would otherwise leave its field enabled or disabled as it
    // was.
    enableNumbers();
}

void TfrmAwaySettings::enableNumbers()
{
    m_ui->edIdleMinutes->setEnabled(m_ui->cbIdleCheck->isChecked());
    m_ui->edForgottenHours->setEnabled(m_ui->cbForgottenCheck->isChecked());
    // The midnight label follows the forgotten-period box together with its hours field.
    m_ui->lblMidnight->setEnabled(m_ui->cbForgottenCheck->isChecked());
}

void TfrmAwaySettings::btnOKClick()
{
    AwaySettings s;
    s.idleOn = m_ui->cbIdleCheck->isChecked();
    s.idleMinutes = m_ui->edIdleMinutes->value();
    s.forgottenOn = m_ui->cbForgottenCheck->isChecked();
    s.forgottenHours = m_ui->edForgottenHours->value();
    // If storing fails, the dialog stays open with a message, and stored is not emitted.
    if (!s.store()) {
        QMessageBox::information(this, QStringLiteral("Horvo"), tr("Inställningarna kunde inte sparas."));
        return;
    }
    // The new settings are emitted before the dialog closes, so listeners apply them while the
    // dialog is still accepted and not yet gone.
    emit stored(s);
    accept();
}
