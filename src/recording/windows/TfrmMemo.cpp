#include "recording/windows/TfrmMemo.h"

#include "ui_TfrmMemo.h"

#include <QKeyEvent>

TfrmMemo::TfrmMemo(QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , ui(std::make_unique<Ui::TfrmMemo>())
{
    ui->setupUi(this);
    // The window sees keys before its field (Esc closes it).
    ui->mem->installEventFilter(this);
    installEventFilter(this);
    connect(ui->mem, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingNote)
            emit noteEdited(ui->mem->toPlainText());
    });
}

TfrmMemo::~TfrmMemo() = default;

void TfrmMemo::setNote(const QString &text)
{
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

void TfrmMemo::placeBelow(const QWidget *main)
{
    const QRect m = main->frameGeometry();
    // Before the first showing the frame is not known yet: the field then
    // takes the main window's width.
    resize(m.width() - (frameGeometry().width() - width()), height());
    move(m.left(), m.top() + m.height());
}

bool TfrmMemo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
