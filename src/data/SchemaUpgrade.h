// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Database.h"

// What the schema upgrade tells the user; a window shows the numbered texts.
class UpgradeMessages {
public:
    virtual ~UpgradeMessages() = default;
    // 65139, shown (and confirmed) before the tasks get their visibility column.
    virtual void databaseMustBeUpdated() = 0;
    // 65140, once at the end when any step failed.
    virtual void updateFailed() = 0;
};

// Brings a database of an older layout up to date: adds Arbetsuppgifter.spec
// (every existing task becomes general), Users.psw (empty: no password) and
// PauseTid in every user's period and backup table (empty: no pause), and the
// index on DatumTidIn to every period table (silently; never a failure). A
// database that is up to date is left as it is and nothing is reported.
// Never throws: a step that fails is reported through updateFailed() after
// all other steps have run. A missing backup table is no failure.
void RunSchemaUpgrade(TDatabase &db, UpgradeMessages &messages);
