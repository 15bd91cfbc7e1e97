// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shows the wait cursor for its lifetime; the cursor comes back on every path.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};

void HourglassOn();
void HourglassOff();
