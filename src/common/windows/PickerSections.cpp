// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/windows/PickerSections.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

// Only date and time fields that already exist when this runs are covered.
void PickerSections::install(QWidget *window)
{
    // One filter serves every field. Its parent is the window, so it is deleted together with the
    // window.
    auto *filter = new PickerSections(window);
    for (QDateTimeEdit *edit : window->findChildren<QDateTimeEdit *>()) {
        // Clicks land on the field's inner line edit, not on the QDateTimeEdit itself.
        if (QLineEdit *line = edit->findChild<QLineEdit *>())
            line->installEventFilter(filter);
    }
}

bool PickerSections::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // Only line edits get this filter, so the cast to QWidget holds. The edit is the line
        // edit's parent.
        if (auto *edit = qobject_cast<QDateTimeEdit *>(static_cast<QWidget *>(watched)->parentWidget())) {
            // After the edit has placed its cursor for the click.
            QTimer::singleShot(0, edit, [edit] { edit->setSelectedSection(edit->currentSection()); });
        }
    }
    // The release still passes on, so the edit places its cursor first.
    return QObject::eventFilter(watched, event);
}
