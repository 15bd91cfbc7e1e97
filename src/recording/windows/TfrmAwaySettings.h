// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "recording/AwayTime.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmAwaySettings;
}

// The away-time settings: idle and sleep question on or off and after how many
// minutes, forgotten periods on or off and after how many hours. OK stores them.
class TfrmAwaySettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAwaySettings(QWidget *parent = nullptr);
    ~TfrmAwaySettings() override;
    Ui::TfrmAwaySettings *ui() { return m_ui.get(); }

    // Loads the stored settings into the controls.
    void prepare();
    void btnOKClick();

signals:
    void stored(const AwaySettings &settings);

private:
    void enableNumbers();
    std::unique_ptr<Ui::TfrmAwaySettings> m_ui;
};
