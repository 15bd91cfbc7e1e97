// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/TfrmShowPaused.h"

#include "common/windows/Tfrmhelp.h"
#include "platform/Borderless.h"
#include "recording/MainLogic.h"
#include "recording/PausedPeriods.h"
#include "recording/windows/CompanionIcons.h"
#include "recording/windows/DockFollower.h"
#include "ui_TfrmShowPaused.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

// m_userCaption starts as the label text from the form, so RefreshPaused has a caption even if
// setUserCaption is never called.
TfrmShowPaused::TfrmShowPaused(MainLogic &logic, QWidget *mainWindow, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
    , ui(std::make_unique<Ui::TfrmShowPaused>())
    , m_logic(logic)
    , m_main(mainWindow)
{
    ui->setupUi(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
    setPalette(pal);
    ui->btnExit->setIcon(closeIcon());
    m_userCaption = ui->lblUser->text();

    // The window sees keys before its controls.
    installEventFilter(this);
    // The list and the help button are filtered too, so Ctrl+digit reaches eventFilter while
    // either of them has the focus.
    ui->memPaused->installEventFilter(this);
    ui->btnHelp->installEventFilter(this);

    connect(ui->btnExit, &QToolButton::clicked, this, &QWidget::close);
    connect(ui->btnHelp, &QPushButton::clicked, this, &TfrmShowPaused::btnHelpClick);
    new DockFollower(this, mainWindow, [this] { dock(); });
}

TfrmShowPaused::~TfrmShowPaused() = default;

void TfrmShowPaused::setUserCaption(const QString &caption)
{
    m_userCaption = caption;
}

void TfrmShowPaused::RefreshPaused()
{
    ui->memPaused->clear();
    // One text serves both as the shown name and as the key for looking up the user's paused
    // periods.
    const QString userLabel = m_logic.cbCurrentUser.text();
    // The label names the list; an '&' in the user's name is shown as it is.
    ui->lblUser->setText(
        m_userCaption + QLatin1Char(' ') + QString(userLabel).replace(QLatin1Char('&'), QLatin1String("&&")));

    // The blocks are kept so that jump() numbers exactly the blocks that are on show.
    m_entries = PausedPeriods::forUser(userLabel);
    const QStringList lines = PausedPeriods::lines(m_entries);
    ui->memPaused->setPlainText(lines.join(QLatin1Char('\n')));
    // The cursor goes to the start so the first block is in view.
    ui->memPaused->moveCursor(QTextCursor::Start);
    ui->memPaused->ensureCursorVisible();

    // As wide as the widest line, measured in the label font, + 45; the user
    // line counts too, so that it is never cut.
    const QFontMetrics fm(QApplication::font("QLabel"));
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, fm.horizontalAdvance(line));
    // The caption is measured with the exit button's width added. For example, lines up to 300 px
    // and a caption of 200 px with a 20 px button give a width of 300 + 45 = 345.
    widest = qMax(widest, fm.horizontalAdvance(ui->lblUser->text()) + ui->btnExit->width());
    resize(500, height());
    resize(widest + 45, height());
}

void TfrmShowPaused::dock()
{
    if (!m_main)
        return;
    const QRect m = m_main->frameGeometry();
    // x is one past the main frame's right column, so the two windows touch without overlapping.
    // For example, left 100 and width 400 give x = 500.
    const QPoint at(m.left() + m.width(), m.top());
    if (pos() != at)
        move(at);
}

void TfrmShowPaused::toggleShown()
{
    if (isVisible()) {
        close();
        return;
    }
    // The height is set here because RefreshPaused changes only the width.
    if (m_main)
        resize(width(), m_main->frameGeometry().height());
    dock();
    RefreshPaused();
    show();
}

void TfrmShowPaused::jump(int number)
{
    // While the client box is disabled, no jump is made.
    if (!m_logic.cbUppdragsgivare.enabled)
        return;
    // An empty result means there is no block with that number.
    const auto target = PausedPeriods::jumpTarget(m_entries, number);
    if (!target)
        return;
    m_logic.JumpTo(target->client, target->task);
}

void TfrmShowPaused::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    Borderless::paintFrame(this);
}

bool TfrmShowPaused::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must be exactly Control, so Ctrl+Shift+1 passes through. key - Key_0 turns
        // Key_3 into 3. Returning true keeps the digit out of the list.
        if (key->modifiers() == Qt::ControlModifier && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
            jump(key->key() - Qt::Key_0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmShowPaused::btnHelpClick()
{
    // The shared help window is preferred. Otherwise one private window is made on the first click
    // and reused after that.
    Tfrmhelp *help = m_help;
    if (!help) {
        if (!m_ownHelp)
            m_ownHelp = std::make_unique<Tfrmhelp>();
        help = m_ownHelp.get();
    }
    help->showHelp(PausedPeriods::help());
}
