// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// What the database settings and archiving logic ask of their windows. The
// windows answer with message boxes and the password prompt; tests use a
// recording fake.
class MaintenanceUi {
public:
    virtual ~MaintenanceUi() = default;

    virtual void message(const QString &text) = 0; // OK box
    virtual void error(const QString &text) { message(text); } // error box
    virtual bool askYesNo(const QString &caption, const QString &text) = 0; // true = Yes
    // The password prompt for a user; answers its Tag (1 = right password).
    virtual int askPassword(int userNr) = 0;
    // Long work: the wait cursor while it runs.
    virtual void busy(bool) { }
    // What long work is doing while it runs off the window's thread (the
    // window keeps painting), shown until busy(false) or an empty text.
    virtual void progress(const QString &text) { (void)text; }
};
