// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/windows/TfrmPassword.h"
#include "ui_TfrmPassword.h"

#include "common/Password.h"
#include "data/DbError.h"

#include <QMessageBox>

#include <exception>

TfrmPassword::TfrmPassword(QWidget *parent)
    : TfrmPassword(PasswordLookup(), parent)
{
}

TfrmPassword::TfrmPassword(PasswordLookup lookup, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmPassword>())
    , m_lookup(std::move(lookup))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    ui->lblUserId->hide();
    // At least the classic size, larger when the texts of the language need it.
    setFixedSize(sizeHint().expandedTo(QSize(214, 117)));
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmPassword::btnOKClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmPassword::btnCancelClick);
}

TfrmPassword::~TfrmPassword() = default;

void TfrmPassword::setPasswordLookup(PasswordLookup lookup)
{
    m_lookup = std::move(lookup);
}

void TfrmPassword::setUserNr(int userNr)
{
    ui->lblUserId->setText(QString::number(userNr));
}

int TfrmPassword::ask(int userNr)
{
    setUserNr(userNr);
    exec();
    return m_tag;
}

void TfrmPassword::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPassword::FormShow()
{
    m_tag = 0;
    ui->edPassword->clear();
    ui->edPassword->setFocus();
}

void TfrmPassword::btnOKClick()
{
    m_tag = 0;
    bool ok = false;
    const int userNr = ui->lblUserId->text().toInt(&ok);
    if (ok && m_lookup) {
        try {
            if (ui->edPassword->text() == DecodePassword(m_lookup(userNr)))
                m_tag = 1;
        } catch (const DbError &e) {
            showError(e.message());
            return;
        } catch (const std::exception &e) {
            showError(QString::fromLocal8Bit(e.what()));
            return;
        }
    }
    accept();
}

void TfrmPassword::showError(const QString &text)
{
    if (onError)
        onError(text);
    else
        QMessageBox::critical(this, QStringLiteral("Horvo"), text);
}

void TfrmPassword::btnCancelClick()
{
    m_tag = 0;
    reject();
}
