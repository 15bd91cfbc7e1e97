// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>

// Fixed sizes of a window laid out by hand follow the font: a larger desktop
// font scales them by the ratio of its line height to the line height the
// layout was drawn for. Never below 1, so a small font keeps the design sizes.
namespace FontScale {

// The line height (QFontMetrics::height) and the width of kSample that the
// hand-made layouts were drawn for: a 9 pt desktop font at 96 dots per inch.
// Both are compared, since a font's width grows faster than its line height.
constexpr int kDesignLineHeight = 14;
constexpr int kDesignSampleWidth = 278;
constexpr const char *kSample = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLM";

double factor(int lineHeight, int sampleWidth);
int scaled(int length, double factor);
QRect scaled(const QRect &r, double factor);

} // namespace FontScale
