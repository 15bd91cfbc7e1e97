// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/TfrmStatus.h"

#include "recording/StatusPlace.h"

#include "platform/Borderless.h"
#include "platform/ScreenGuard.h"

#include "ui_TfrmStatus.h"
#include <QScreen>

#include <QCloseEvent>

TfrmStatus::TfrmStatus(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
    , ui(std::make_unique<Ui::TfrmStatus>())
{
    ui->setupUi(this);
    Borderless::makeDraggable(this);
    setFixedHeight(qMax(22, fontMetrics().height() + 6));
    ScreenGuard::keepOnScreen(this);
}

TfrmStatus::~TfrmStatus() = default;

void TfrmStatus::setStatusText(const QString &text)
{
    if (text == m_text && ui->lblstatus->text() == (m_labelShown ? text : QString()))
        return;
    m_text = text;
    // The width follows the text, not the blinking.
    const int w = ui->lblstatus->fontMetrics().horizontalAdvance(text);
    ui->lblstatus->setText(text);
    if (ui->lblstatus->width() < w || ui->lblstatus->sizeHint().width() != ui->lblstatus->width()) {
        ui->lblstatus->adjustSize();
        if (width() != ui->lblstatus->width() + 20)
            resize(ui->lblstatus->width() + 20, height());
    }
    if (!m_labelShown)
        ui->lblstatus->clear();
}

void TfrmStatus::setLabelVisible(bool on)
{
    // Blinking empties the label instead of hiding it: no new layout each second.
    if (on == m_labelShown)
        return;
    m_labelShown = on;
    ui->lblstatus->setText(on ? m_text : QString());
}

bool TfrmStatus::labelVisible() const
{
    return m_labelShown;
}

void TfrmStatus::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    raise();
    QPoint at = pos();
    // Until the user has placed it, the strip sits at the bottom right of the
    // screen, clear of the main window.
    if (!m_placed) {
        if (const QScreen *screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            at = area.bottomRight() - QPoint(width() + 20, height() + 40);
        }
        m_placed = true;
    }
    const StatusPlace::Stored stored = StatusPlace::stored();
    if (stored.x)
        at.setX(*stored.x);
    if (stored.y)
        at.setY(*stored.y);
    at = ScreenGuard::visiblePosition(this, at);
    if (at != pos())
        move(at);
}

void TfrmStatus::closeEvent(QCloseEvent *e)
{
    // Only a window on show has a place worth keeping; closing a hidden one
    // (the main window's close routine does so) must not overwrite it.
    if (isVisible())
        StatusPlace::save(pos()); // a refusal costs only the place, and is logged
    QWidget::closeEvent(e);
}

void TfrmStatus::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    Borderless::paintFrame(this);
}
