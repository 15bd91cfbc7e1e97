// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmShortcuts;
}

// The shortcuts bar: a column of buttons docked to the main window's left
// edge. It only announces its buttons; the main window runs its menu entries
// (and, for closeClicked, hides the bar and stores the choice).
class TfrmShortcuts : public QWidget {
    Q_OBJECT
public:
    explicit TfrmShortcuts(QWidget *mainWindow, QWidget *parent = nullptr);
    ~TfrmShortcuts() override;

    // Left = main left - 31, top = main top, height = main height.
    void dock();

signals:
    void reportClicked();
    void dbClicked();
    void statusClicked();
    void correctClicked();
    void showPausedClicked();
    void syncClicked();
    void closeClicked();

protected:
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    std::unique_ptr<Ui::TfrmShortcuts> ui;
    QPointer<QWidget> m_main;
};
