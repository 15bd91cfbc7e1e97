// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/HelpText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The paused-periods list: built from the value names of the Time key, and
// read back when the user jumps to one of its numbered blocks.
namespace PausedPeriods {

struct Entry {
    QString client; // entry label of the client
    QString task; // entry label of the task
};

// Paused periods among the Time key's value names: every ";;-PS" value whose
// user label has the number of userLabel (whatever the name), in name order
// without regard to letter case. A label without a number matches nothing.
QList<Entry> find(const QStringList &timeNames, const QString &userLabel);

// The lines of the list: per period "Pausad period n", the client line, the
// task line and an empty line; one line 65090 when there are none.
QStringList lines(const QList<Entry> &entries);

// The user's paused periods as the settings store holds them now.
QList<Entry> forUser(const QString &userLabel);

// The client and task of the block numbered number (1-9) of the list;
// nullopt when no block has that number.
std::optional<Entry> jumpTarget(const QList<Entry> &entries, int number);

// The help window's content for the paused-periods window.
HelpText help();

} // namespace PausedPeriods
