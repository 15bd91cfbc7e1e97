// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/UserDialogs.h"

#include <QString>

// What the main window's logic asks of its windows besides messages and
// questions: the companion windows. The main window implements it; tests use
// the recording fake.
class MainUi : public UserDialogs {
public:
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
