// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/windows/WindowDialogs.h"
#include "registers/EditorUi.h"

#include <functional>

// EditorUi for a register window: its message boxes, and hooks the window
// sets for focus and the main window's refresh.
class DialogUi : public WindowDialogs<EditorUi> {
public:
    explicit DialogUi(QWidget *owner)
        : WindowDialogs<EditorUi>(owner)
    {
    }

    std::function<void()> onRefresh;
    std::function<void(const QString &control)> onFocus;
    std::function<void(int row)> onFocusRow;

    void focus(const QString &control) override
    {
        if (onFocus)
            onFocus(control);
    }
    void focusPriceRow(int row) override
    {
        if (onFocusRow)
            onFocusRow(row);
    }
    void refreshMain() override
    {
        if (onRefresh)
            onRefresh();
    }
};
