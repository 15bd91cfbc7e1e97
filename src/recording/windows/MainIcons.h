// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "recording/MainLogic.h"
#include <QIcon>

// The main window's 20 x 20 images, drawn rather than loaded so that they stay
// sharp at any scale.
QIcon mainIcon(BtnImage image);

// The glyphs of the 12 x 12 exit and minimise buttons of the borderless windows.
enum class FrameIcon { Exit, Minimize };
QIcon frameIcon(FrameIcon icon);
