// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QDateTimeEdit;
class QWidget;

// Date and time fields behave like date pickers: a click selects the part
// (hour, minute, day ...) under the mouse, so typing replaces it instead of
// being refused because the part is already full.
class PickerSections : public QObject {
    Q_OBJECT
public:
    // Applies to every date and time field inside window.
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PickerSections(QObject *parent)
        : QObject(parent)
    {
    }
};
