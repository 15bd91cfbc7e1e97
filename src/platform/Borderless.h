// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QWidget;

// Borderless windows draw their own frame and are moved by dragging their free
// area (a press on the window itself, not on one of its controls).
namespace Borderless {
void paintFrame(QWidget *window); // the 2-pixel blue frame, from a paintEvent
void makeDraggable(QWidget *window);
} // namespace Borderless
