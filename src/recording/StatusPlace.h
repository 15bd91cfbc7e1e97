// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <optional>

// Where the user left the status strip, kept in the settings store.
namespace StatusPlace {
// Each coordinate that is stored; the others are nullopt.
struct Stored {
    std::optional<int> x, y;
};
Stored stored();
// False when the store refused it (the store logs why).
bool save(const QPoint &at);
} // namespace StatusPlace
