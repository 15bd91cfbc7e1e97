// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "registers/EditorUi.h"

#include <functional>

class QWidget;

// EditorUi for a register window: message boxes owned by the window. Each
// answer can be replaced (tests answer questions without a modal box).
class DialogUi : public EditorUi {
public:
    explicit DialogUi(QWidget *owner);

    std::function<void(const QString &text)> onMessage;
    std::function<bool(const QString &caption, const QString &text)> onAsk;
    std::function<int(int userNr)> onPassword;
    std::function<void()> onRefresh;
    std::function<void(const QString &control)> onFocus;
    std::function<void(int row)> onFocusRow;

    void message(const QString &text) override;
    bool askYesNo(const QString &caption, const QString &text) override;
    int askPassword(int userNr) override { return onPassword ? onPassword(userNr) : 0; }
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

private:
    QWidget *m_owner;
};
