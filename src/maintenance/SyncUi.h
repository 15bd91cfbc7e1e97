// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/UserDialogs.h"

#include <QString>

class SyncPreview;

// What the synchronisation asks of its window besides messages, questions and
// progress: the preview of what will be added to each side.
class SyncUi : public UserDialogs {
public:
    // The preview window, shown modally with both databases' names and what
    // will be added to each. True when the user chose to go on (its Tag 1).
    virtual bool preview(const QString &lbldb1, const SyncPreview &lb1, const QString &lbldb2, const SyncPreview &lb2)
        = 0;
};
