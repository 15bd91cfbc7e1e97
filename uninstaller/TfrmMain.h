// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uninstaller/UninstallSteps.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Uninstaller {

namespace Ui {
    class TfrmMain;
}

// The uninstaller's one window: a confirmation, then the removal and its
// result. Message boxes can be replaced (tests answer them without a modal box).
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    std::function<void(const QString &caption, const QString &text)> onMessage;

    Ui::TfrmMain *ui() const { return m_ui.get(); }
    const UninstallResult &lastResult() const { return m_result; }

    void Button1Click();
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void message(const QString &text);

    std::unique_ptr<Ui::TfrmMain> m_ui;
    UninstallResult m_result;
};

} // namespace Uninstaller
