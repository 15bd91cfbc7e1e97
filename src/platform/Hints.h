// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;
class QWidget;

// Hints (tool tips) appear without delay and stay 7 seconds, and password
// fields mask with '*'. Install once, after the QApplication exists; it
// replaces the application style by a proxy of it.
void InstallHints(QApplication &app);
// Turns the hints of every control of window on or off; controls added later
// follow the window's setting.
void ApplyShowHint(QWidget *window, bool on);
bool ShowHintOf(const QWidget *window);
