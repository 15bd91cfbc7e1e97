// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "recording/AwayTime.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmAway;
}

// The away-time question: keep the time, count it as a pause, or stop the
// period where it began. Esc and closing keep the time.
class TfrmAway : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAway(QWidget *parent = nullptr);
    ~TfrmAway() override;
    Ui::TfrmAway *ui() { return m_ui.get(); }

    void setSpan(const AwaySpan &span);
    // Shows the question modally and answers the button chosen.
    AwayAnswer ask(const AwaySpan &span);
    AwayAnswer answer() const { return m_answer; }

private:
    std::unique_ptr<Ui::TfrmAway> m_ui;
    AwayAnswer m_answer = AwayAnswer::Keep;
};
