// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// What logic asks of the user through its window: a message, an error, a
// yes/no question, the password prompt, and what long work is doing. Windows
// answer through WindowDialogs (Qt's boxes); tests use one recording fake.
// Logic that needs more of its window (the main window's companions, the
// editors' focus, the synchronisation's preview) extends it.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    enum DefaultAnswer { DefaultYes, DefaultNo };

    virtual void message(const QString &text) = 0; // OK box
    virtual void error(const QString &text) { message(text); } // error box
    // true = Yes. DefaultNo where Yes throws something away.
    virtual bool askYesNo(const QString &caption, const QString &text, DefaultAnswer defaultAnswer = DefaultYes) = 0;
    // The password prompt for a user; answers its Tag (1 = right password).
    virtual int askPassword(int /*userNr*/) { return 0; }
    // Long work: the wait cursor while it runs.
    virtual void busy(bool /*on*/) { }
    // What long work is doing while it runs off the window's thread (the
    // window keeps painting); an empty text: the step has ended.
    virtual void progress(const QString & /*text*/) { }
};
