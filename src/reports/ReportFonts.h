// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

// The two report fonts kept in the Reports subkey of the settings store.
struct ReportFont {
    QFont font;
    QColor color = Qt::black;
    // A system colour as stored (highest bit set), kept so that it is written
    // back as such; 0 for a colour of its own.
    int systemColor = 0;
};

struct ReportFontPair {
    ReportFont title;
    ReportFont data;
};

namespace ReportFonts {

// "bold italic underline strike-out" as four '1'/'0' characters ("1010").
QString styleText(const QFont &f);
// Sets exactly the flags whose position holds '1'; others and missing ones clear.
void applyStyle(QFont &f, const QString &style);

// The window text colour as a stored system colour (the colour of the
// dialog's own font) is SysColor::clWindowText.

// Windows colour value: red + 256 green + 65536 blue; a system colour
// (highest bit set) is read as black, the window text colour on paper.
QColor colorFromValue(int value);
int valueFromColor(const QColor &c);

// The stored fonts, when the subkey holds TitleFontName; the subkey is
// opened without being created.
std::optional<ReportFontPair> load();
// Writes all eight values, creating the subkey; false when it could not be stored.
bool save(const ReportFontPair &fonts);

// The layout's own fonts when nothing is stored: Arial 11 pt titles
// (underlined) and data.
ReportFontPair defaults();

} // namespace ReportFonts
