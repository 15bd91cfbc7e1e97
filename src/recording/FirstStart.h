// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class TDatabase;

// Guidance for a newcomer: a period needs a user, a client and a task, and
// the registers that hold them are filled from the settings menu, which a new
// user does not know of. Users come first, then clients, then tasks.
namespace FirstStart {

// Which registers hold at least one row.
struct Registers {
    bool users = true, clients = true, tasks = true;
};

// The next register to fill in, or None when all three have rows.
enum class Step { None, Users, Clients, Tasks };

// Reads the three registers. A database that cannot be read answers all
// filled: without a connection the guidance would only lead to message 65192.
Registers read(TDatabase &db);
Step next(const Registers &r);

// The one line the main window shows for a step (with its mnemonic), its hint,
// and the empty text for None.
QString guideLine(Step step);
QString guideHint(Step step);

// The specific part of the message at an incomplete start: one line for each
// of user, client and task that is not chosen, telling where it is chosen or,
// when its register is empty, where it is made. Empty when all are chosen.
QString missingAtStart(bool userChosen, bool clientChosen, bool taskChosen, const Registers &r);

} // namespace FirstStart
