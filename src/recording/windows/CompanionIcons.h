// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

// Images of the companion windows, drawn rather than loaded so that they stay
// sharp at any scale.

// The 12 x 12 close cross of the flat close buttons.
QIcon closeIcon();

// The shortcuts bar's image list, 20 x 20, by index.
enum class ShortcutImage { Status = 0, Database = 1, Report = 2, Correct = 3, ShowPaused = 4, Sync = 5 };
QIcon shortcutIcon(ShortcutImage image);
