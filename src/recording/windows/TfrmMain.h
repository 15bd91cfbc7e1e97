#pragma once
#include "common/Clock.h"
#include "data/SchemaUpgrade.h"
#include "recording/MainLogic.h"
#include "recording/MainUi.h"

#include <QTimer>
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmMain;
}
class TfrmPassword;

// The main window: a borderless strip with the period controls on the left and
// the settings panel on the right. It only wires controls to MainLogic and
// redraws them from it.
class TfrmMain : public QWidget, public MainUi, public UpgradeMessages {
    Q_OBJECT
public:
    explicit TfrmMain(const Clock &clock, QWidget *parent = nullptr);
    ~TfrmMain() override;

    MainLogic &logic() { return m_logic; }
    Ui::TfrmMain *ui() { return m_ui.get(); }
    void setPasswordPrompt(TfrmPassword *prompt) { m_password = prompt; }

    // Narrow (200) or wide (387); see btnMoreClick.
    void setNarrow(bool tabStopsOff, bool captionToMore);
    void btnMoreClick();

    // MainUi
    void message(const QString &text) override;
    bool askYesNo(const QString &caption, const QString &text) override;
    int askPassword(int userNr) override;
    // UpgradeMessages
    void databaseMustBeUpdated() override;
    void updateFailed() override;

    static constexpr int kNarrowWidth = 200;
    static constexpr int kWideWidth = 387;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void syncFromLogic();
    void writeStateFile();
    void applyColors(int current, int panel, int back);
    void savePosition();

    std::unique_ptr<Ui::TfrmMain> m_ui;
    MainLogic m_logic;
    QTimer tmrKeepCurrent;
    TfrmPassword *m_password = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
