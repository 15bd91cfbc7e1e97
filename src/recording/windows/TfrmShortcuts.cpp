// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/TfrmShortcuts.h"

#include "common/ScreenPlacement.h"
#include "platform/Borderless.h"
#include "platform/ScreenGuard.h"
#include "recording/windows/CompanionIcons.h"
#include "recording/windows/DockFollower.h"
#include "ui_TfrmShortcuts.h"

// Built as a frameless tool window. The main window is held in a QPointer, so dock() does nothing
// once that window has been destroyed.
TfrmShortcuts::TfrmShortcuts(QWidget *mainWindow, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
    , ui(std::make_unique<Ui::TfrmShortcuts>())
    , m_main(mainWindow)
{
    ui->setupUi(this);
    // The width 32 is the same width dock() passes to roomForLeftBar and uses for the bar's
    // rectangle, so these three numbers change together.
    setFixedWidth(32);
    ui->btnExit->setIcon(closeIcon());
    // Each row ties a button to its icon and to the signal that its click re-emits. A new button
    // needs a row here and a signal in the header.
    const struct {
        QToolButton *button;
        ShortcutImage image;
        void (TfrmShortcuts::*signal)();
    } buttons[] = {
        { ui->btnReport, ShortcutImage::Report, &TfrmShortcuts::reportClicked },
        { ui->btndb, ShortcutImage::Database, &TfrmShortcuts::dbClicked },
        { ui->btnStatus, ShortcutImage::Status, &TfrmShortcuts::statusClicked },
        { ui->btnCorrect, ShortcutImage::Correct, &TfrmShortcuts::correctClicked },
        { ui->btnshowpaused, ShortcutImage::ShowPaused, &TfrmShortcuts::showPausedClicked },
        { ui->btnSync, ShortcutImage::Sync, &TfrmShortcuts::syncClicked },
    };
    for (const auto &b : buttons) {
        b.button->setIcon(shortcutIcon(b.image));
        connect(b.button, &QToolButton::clicked, this, b.signal);
    }
    connect(ui->btnExit, &QToolButton::clicked, this, &TfrmShortcuts::closeClicked);

    // The follower is given dock(), the same placement that showEvent uses.
    new DockFollower(this, mainWindow, [this] { dock(); });
}

TfrmShortcuts::~TfrmShortcuts() = default;

void TfrmShortcuts::dock()
{
    if (!m_main)
        return;
    QRect m = m_main->frameGeometry();
    // A main window at the left edge of the screens makes room for the bar,
    // which would otherwise hang off the screen.
    if (const int shift = ScreenPlacement::roomForLeftBar(m, 32, ScreenGuard::availableScreens())) {
        m_main->move(m_main->pos() + QPoint(shift, 0));
        m = m_main->frameGeometry();
    }
    // The bar's right column falls on the main frame's left column. For example, with the main
    // frame at x = 100 the bar covers x 69 to 100.
    const QRect want(m.left() - 31, m.top(), 32, m.height());
    // An unchanged place is not set again.
    if (geometry() != want)
        setGeometry(want);
}

void TfrmShortcuts::showEvent(QShowEvent *e)
{
    // The bar is docked before the base class shows it.
    dock();
    QWidget::showEvent(e);
}

void TfrmShortcuts::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    // The frame is drawn after the base painting, on top of the background.
    Borderless::paintFrame(this);
}
