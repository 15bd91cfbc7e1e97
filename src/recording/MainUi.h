// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// What the main window's logic asks of its windows: messages, questions, the
// password prompt and the companion windows. The main window implements it;
// tests use a recording fake.
class MainUi {
public:
    virtual ~MainUi() = default;

    virtual void message(const QString &text) = 0; // OK box
    enum DefaultAnswer { DefaultYes, DefaultNo };
    // true = Yes. DefaultNo where Yes throws something away.
    virtual bool askYesNo(const QString &caption, const QString &text, DefaultAnswer defaultAnswer = DefaultYes) = 0;
    // Shows the password prompt for the user and answers its Tag (1 = right).
    virtual int askPassword(int userNr) = 0;

    // Companion windows. The defaults do nothing, for windows that are not there.
    virtual bool statusVisible() const { return false; }
    virtual void statusShow() { }
    virtual void statusClose() { }
    virtual void statusSetText(const QString &) { }
    virtual void statusSetLabelVisible(bool) { }
    virtual bool statusLabelVisible() const { return true; }
    virtual void noteClose() { }
    // Writes typing in the note window that waits for its pause; before a
    // stop, a pause or a change of user.
    virtual void noteFlush() { }
    virtual void pausedRebuildIfVisible() { }
    virtual void noteToggle() { } // the note window: open when closed, else close
    virtual bool shortcutsVisible() const { return false; }
    virtual void shortcutsShow() { }
    virtual void shortcutsHide() { }
    virtual bool pausedVisible() const { return false; }
    virtual void pausedHide() { }
    virtual void pausedDock() { } // against the main window's right edge, same height
};
