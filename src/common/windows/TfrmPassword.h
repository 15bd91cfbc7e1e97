// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace Ui {
class TfrmPassword;
}

// Asks for the password of one user. The answer is Tag(): 1 when the typed
// text equals the user's password exactly (letter case counts), 0 after a
// wrong password, Cancel or any other way of closing.
class TfrmPassword : public QDialog {
    Q_OBJECT

public:
    // The stored (scrambled) password of a user. May throw: the error is
    // shown and the prompt stays open (a failing database is no wrong password).
    using PasswordLookup = std::function<QString(int userNr)>;

    explicit TfrmPassword(QWidget *parent = nullptr);
    explicit TfrmPassword(PasswordLookup lookup, QWidget *parent = nullptr);
    ~TfrmPassword() override;

    void setPasswordLookup(PasswordLookup lookup);
    // The caption of lblUserId: the user whose password is asked.
    void setUserNr(int userNr);
    // setUserNr, then shows the prompt modally; answers Tag().
    int ask(int userNr);
    int Tag() const { return m_tag; }
    // Shows an error; an error box unless replaced (tests).
    std::function<void(const QString &text)> onError;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnOKClick();
    void btnCancelClick();
    void showError(const QString &text);

    std::unique_ptr<Ui::TfrmPassword> ui;
    PasswordLookup m_lookup;
    int m_tag = 0;
};
