// SPDX-License-Identifier: GPL-3.0-or-later
#include "uninstaller/TfrmMain.h"
#include "ui_TfrmMain.h"

#include "common/Hourglass.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

namespace Uninstaller {

namespace {
    const QString kCaption = QStringLiteral("Uninstall Horvo");
}

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TfrmMain>())
{
    m_ui->setupUi(this);
    // Button1 starts the removal. Button2 is "No" and later becomes "Close".
    connect(m_ui->Button1, &QPushButton::clicked, this, &TfrmMain::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    // "No" is the default: Enter alone never removes anything.
    m_ui->Button2->setFocus();
    // The size is fixed but never smaller than 289 by 150.
    setFixedSize(sizeHint().expandedTo(QSize(289, 150)));
    // The window is centred on the primary screen's available area, when there is a primary
    // screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::Button1Click()
{
    m_ui->Label1->setText(QStringLiteral("Uninstalling. Please wait..."));
    m_ui->Label2->hide();
    m_ui->Label3->hide();
    m_ui->Label4->hide();
    m_ui->Button1->hide();
    m_ui->Button2->setText(QStringLiteral("&Close"));
    m_ui->Button2->setEnabled(false);
    // The layout is updated and repainted at once, because run() blocks the event loop and the new
    // text would otherwise not show until it returns.
    layout()->activate();
    repaint();

    {
        // The wait object lives only for this block, so it ends before any message appears.
        Hourglass wait;
        m_result = UninstallSteps::run();
    }

    // Without a record, only noRecordText is shown and the window closes.
    if (!m_result.recordFound) {
        message(UninstallSteps::noRecordText());
        close();
        return;
    }
    message(m_result.text());
    m_ui->Label1->setText(QStringLiteral("Click Close to exit."));
    m_ui->Button2->setEnabled(true);
    m_ui->Button2->setFocus();
}

void TfrmMain::Button2Click()
{
    close();
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    // Enter works as in a dialog: the focused button, else "No" (later "Close").
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    // When the focused widget is not a button inside this window, Enter goes to Button2.
    if (!focused || !isAncestorOf(focused))
        focused = m_ui->Button2;
    // While Button2 is disabled during the run, Enter does nothing.
    if (focused->isEnabled())
        focused->click();
}

void TfrmMain::message(const QString &text)
{
    // When onMessage is set, it replaces the message box, with the same caption and text.
    if (onMessage)
        onMessage(kCaption, text);
    else
        QMessageBox::information(this, kCaption, text);
}

} // namespace Uninstaller
