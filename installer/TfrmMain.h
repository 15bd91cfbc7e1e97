// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "installer/InstallSteps.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Installer {

namespace Ui {
    class TfrmMain;
}

// The installer's wizard: six pages, the checks of page 2 and the
// installation run on Next of page 3. Message boxes, questions and the
// folder dialog can be replaced (tests answer them without a modal box).
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    enum Page { Welcome, Agreement, Choices, Ready, Copying, Done };

    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The folder the installed files are taken from; the installer's own
    // folder unless set. An installed package's folder is shown as the
    // install folder and cannot be changed: nothing is copied from it.
    void setSourceFolder(const QString &folder);
    const InstallResult &lastResult() const { return m_result; }

    std::function<void(const QString &caption, const QString &text)> onMessage;
    std::function<bool(const QString &caption, const QString &text)> onAsk;
    // Answers the chosen folder, or empty when the dialog was cancelled.
    std::function<QString(const QString &title, const QString &start)> onBrowse;

    Ui::TfrmMain *ui() const { return m_ui.get(); }

    void btnNextClick();
    void btnPriorClick();
    void btnExitClick();
    void btnFinishClick();
    void CorelButton1Click();
    void CorelButton2Click();
    void rbFirstInstallClick();
    void rbConnectClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPage(int page);
    void updateNext();
    bool checkChoices();
    void install();
    void message(const QString &caption, const QString &text, bool isError = false);
    bool ask(const QString &caption, const QString &text);
    QString browse(const QString &title, const QString &start);

    std::unique_ptr<Ui::TfrmMain> m_ui;
    QString m_sourceFolder;
    InstallResult m_result;
};

} // namespace Installer
