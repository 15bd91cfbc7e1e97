// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/windows/FatFrames.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>

namespace {
void setWidth(QFrame *frame, int width)
{
    frame->setLineWidth(width);
    // The layout sits inside the line, so a wider line gets a narrower margin.
    if (QLayout *l = frame->layout())
        l->setContentsMargins(3 - width, 3 - width, 3 - width, 3 - width);
}
} // namespace

FatFrames::FatFrames(QObject *parent)
    : QObject(parent)
{
}

void FatFrames::add(QWidget *field, QFrame *frame)
{
    m_frames.append({ field, frame });
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setToolTip(field->toolTip());
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setFrame(false);
    setWidth(frame, 1);
    field->installEventFilter(this);
}

void FatFrames::DoFatWidth(QWidget *field)
{
    for (const auto &[f, frame] : std::as_const(m_frames))
        setWidth(frame, f == field ? 2 : 1);
}

bool FatFrames::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *w = qobject_cast<QWidget *>(watched))
            DoFatWidth(w);
    } else if (event->type() == QEvent::FocusOut) {
        // Focus moved to another control (not a message box or another
        // window): no field has it any more.
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            DoFatWidth(nullptr);
    }
    return QObject::eventFilter(watched, event);
}
