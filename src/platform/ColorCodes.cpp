// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ColorCodes.h"

namespace {
constexpr quint32 kSystemFlag = 0x80000000u;

// The Windows system colour indices and the palette role that plays their part.
QPalette::ColorRole roleOf(quint32 index, QPalette::ColorGroup &group)
{
    group = QPalette::Active;
    switch (index) {
    case 5:
        return QPalette::Base; // window (text field background)
    case 7: // menu text
    case 8:
        return QPalette::WindowText; // window text
    case 9:
        return QPalette::WindowText; // caption text
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 16:
        return QPalette::Mid; // button shadow
    case 17:
        group = QPalette::Disabled;
        return QPalette::Text; // grey text
    case 18:
        return QPalette::ButtonText;
    case 20:
        return QPalette::Light; // button highlight
    case 21:
        return QPalette::Shadow; // 3D dark shadow
    case 22:
        return QPalette::Midlight; // 3D light
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    case 15: // button face: the face of dialogs
    default:
        return QPalette::Window;
    }
}
} // namespace

bool ColorCodes::isSystemColor(int code)
{
    return (quint32(code) & 0xFF000000u) == kSystemFlag;
}

QColor ColorCodes::toColor(int code, const QPalette &palette)
{
    const quint32 c = quint32(code);
    if (isSystemColor(code)) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = roleOf(c & 0xFFu, group);
        return palette.color(group, role);
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

int ColorCodes::fromColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return int(quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16));
}
