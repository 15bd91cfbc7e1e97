// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/TfrmMemo.h"

#include "recording/NoteDebounce.h"
#include "ui_TfrmMemo.h"

#include <QCoreApplication>
#include <QKeyEvent>

TfrmMemo::TfrmMemo(QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , ui(std::make_unique<Ui::TfrmMemo>())
    , m_debounce(new NoteDebounce([this] { emit noteEdited(ui->mem->toPlainText()); }, NoteDebounce::kPauseMs, this))
{
    ui->setupUi(this);
    // The window sees keys before its field (Esc closes it).
    ui->mem->installEventFilter(this);
    installEventFilter(this);
    connect(ui->mem, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingNote)
            return;
        m_given = ui->mem->toPlainText();
        emit noteTyped(m_given);
        m_debounce->edited();
    });
    // The end of the program writes what waits.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TfrmMemo::flushNote);
}

TfrmMemo::~TfrmMemo() = default;

void TfrmMemo::setNote(const QString &text)
{
    // The same text object comes back on every refresh of the main window:
    // nothing to compare, and typing not yet written stays.
    if (text.constData() == m_given.constData() && text.size() == m_given.size())
        return;
    m_debounce->discard();
    m_given = text;
    if (text == ui->mem->toPlainText())
        return;
    m_settingNote = true;
    ui->mem->setPlainText(text);
    m_settingNote = false;
}

QString TfrmMemo::note() const
{
    return ui->mem->toPlainText();
}

void TfrmMemo::flushNote()
{
    m_debounce->flush();
}

bool TfrmMemo::notePending() const
{
    return m_debounce->pending();
}

void TfrmMemo::placeBelow(const QWidget *main)
{
    const QRect m = main->frameGeometry();
    // Before the first showing the frame is not known yet: the field then
    // takes the main window's width.
    resize(m.width() - (frameGeometry().width() - width()), height());
    move(m.left(), m.top() + m.height());
}

void TfrmMemo::hideEvent(QHideEvent *event)
{
    flushNote();
    QWidget::hideEvent(event);
}

void TfrmMemo::changeEvent(QEvent *event)
{
    // Another window takes over: what was typed is written now.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        flushNote();
    QWidget::changeEvent(event);
}

bool TfrmMemo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
