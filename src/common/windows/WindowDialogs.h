// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/UserDialogs.h"

#include <QPointer>
#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

// Qt's message boxes, the wait cursor and a progress dialog, owned by one
// window. Each answer can be replaced: window tests answer without a modal box.
class MessageBoxes {
public:
    explicit MessageBoxes(QWidget *owner);

    std::function<void(const QString &text)> onMessage;
    std::function<bool(const QString &caption, const QString &text)> onAsk;
    std::function<int(int userNr)> onPassword;

    void inform(const QString &text);
    void warn(const QString &text);
    bool ask(const QString &caption, const QString &text, UserDialogs::DefaultAnswer defaultAnswer);
    int password(int userNr) { return onPassword ? onPassword(userNr) : 0; }
    void showBusy(bool on);
    void showProgress(const QString &text);
    // The progress dialog's object name, for tests that look for it.
    void setProgressName(const QString &name) { m_progressName = name; }

protected:
    // The window while it is shown; a box over a hidden window would be
    // hidden with it.
    QWidget *boxParent() const;

private:
    QWidget *m_owner;
    QPointer<QProgressDialog> m_progress;
    QString m_progressName;
};

// UserDialogs (or an extension of it) answered by a window's boxes.
template <class Dialogs = UserDialogs> class WindowDialogs : public Dialogs, public MessageBoxes {
public:
    explicit WindowDialogs(QWidget *owner)
        : MessageBoxes(owner)
    {
    }

    void message(const QString &text) override { inform(text); }
    void error(const QString &text) override { warn(text); }
    bool askYesNo(const QString &caption, const QString &text,
        UserDialogs::DefaultAnswer defaultAnswer = UserDialogs::DefaultYes) override
    {
        return ask(caption, text, defaultAnswer);
    }
    int askPassword(int userNr) override { return password(userNr); }
    void busy(bool on) override { showBusy(on); }
    void progress(const QString &text) override { showProgress(text); }
};
