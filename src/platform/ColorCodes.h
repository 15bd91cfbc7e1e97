// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPalette>

// Colours as the settings store keeps them: 0x00BBGGRR for a plain colour,
// 0x80000000 + a system colour index for a colour of the desktop theme
// (clWindowText 0x80000008, clBtnFace 0x8000000F).
namespace ColorCodes {
// The colour a code stands for; system colours come from the palette. An
// unknown system index gives the palette's window colour.
QColor toColor(int code, const QPalette &palette);
// A plain colour's code (alpha dropped).
int fromColor(const QColor &color);
bool isSystemColor(int code);
} // namespace ColorCodes
