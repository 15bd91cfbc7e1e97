// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TfrmAbout;
}

// The about box: the program's picture, its name and version; Close or Esc closes it.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);
    ~TfrmAbout() override;
    Ui::TfrmAbout *ui() { return m_ui.get(); }

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<Ui::TfrmAbout> m_ui;
};
