// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmStatus;
}

// The status window: a one-line strip above all windows of the desktop that
// says who works with what. It keeps its place in PosStatX/PosStatY: read when
// it is shown, written when it is closed.
class TfrmStatus : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStatus(QWidget *parent = nullptr);
    ~TfrmStatus() override;

    // The label gets the text; the window's width becomes the label's width + 20.
    void setStatusText(const QString &text);
    // The label blinks while a period is paused.
    void setLabelVisible(bool on);
    bool labelVisible() const;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    std::unique_ptr<Ui::TfrmStatus> ui;
    bool m_placed = false;
    QString m_text; // the status text, also while blinked off
    bool m_labelShown = true;
};
