// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

class SyncPreview;

// What the synchronisation asks of its windows. The windows answer with
// message boxes and the preview window; tests use a recording fake.
class SyncUi {
public:
    virtual ~SyncUi() = default;

    virtual void message(const QString &text) = 0; // OK box
    virtual bool askYesNo(const QString &caption, const QString &text) = 0; // true = Yes
    // The preview window, shown modally with both databases' names and what
    // will be added to each. True when the user chose to go on (its Tag 1).
    virtual bool preview(const QString &lbldb1, const SyncPreview &lb1, const QString &lbldb2, const SyncPreview &lb2)
        = 0;
    // What a long step is doing, while it runs off the window's thread (the
    // window keeps painting); an empty text: the step has ended.
    virtual void progress(const QString &text) { (void)text; }
};
