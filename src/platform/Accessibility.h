// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;
class QWidget;

// Keyboard and screen-reader access for every window, installed once:
// - each interactive control gets an accessible name when it has none of its
//   own: the text of the label that names it (buddy), else its hint; its hint
//   becomes its description. A name taken from a hint follows the hint.
// - Tab and Shift+Tab leave lists and grids (also from a cell being edited),
//   Ctrl+Tab and Ctrl+Shift+Tab leave any control, multi-line fields included.
// Windows are treated when they are shown.
void InstallAccessibility(QApplication &app);

// Names the controls of one window now (also done at its showing).
void NameControls(QWidget *window);

// True for the controls a user reaches by keyboard or a screen reader acts on.
bool IsInteractive(const QWidget *w);
