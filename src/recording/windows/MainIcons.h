#pragma once
#include "recording/MainLogic.h"
#include <QIcon>

// The main window's 20 x 20 images, drawn rather than loaded so that they stay
// sharp at any scale.
QIcon mainIcon(BtnImage image);
