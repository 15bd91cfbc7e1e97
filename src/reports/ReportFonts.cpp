// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportFonts.h"

#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

namespace ReportFonts {

namespace {

    // Reads and writes the report's title and data fonts as four settings values each: family
    // name, point size, colour value and a four-character style text. load opens the Reports
    // subkey without creating it, and reads both fonts through readFont only when TitleFontName is
    // present. save creates the subkey if needed, writes both fonts through writeFont, and reports
    // success only if every write succeeded. A negative stored colour is printed as black, but its
    // value is kept so that it is written back unchanged.
    ReportFont readFont(
        TRegistry &reg, const QString &name, const QString &size, const QString &color, const QString &style)
    {
        ReportFont f;
        // The family alone may carry style flags, so they are cleared and only the stored style
        // text sets them; the size is at least 1 and is 11 when missing.
        f.font = QFont(reg.ReadString(name));
        f.font.setBold(false);
        f.font.setItalic(false);
        f.font.setUnderline(false);
        f.font.setStrikeOut(false);
        f.font.setPointSize(qMax(1, reg.ReadInteger(size).value_or(11)));
        const int value = reg.ReadInteger(color).value_or(0);
        f.color = colorFromValue(value);
        f.systemColor = value < 0 ? value : 0;
        applyStyle(f.font, reg.ReadString(style));
        return f;
    }

    bool writeFont(TRegistry &reg, const ReportFont &f, const QString &name, const QString &size, const QString &color,
        const QString &style)
    {
        // When pointSize() is not positive, the rounded fractional size is written instead.
        const int points = f.font.pointSize() > 0 ? f.font.pointSize() : qRound(f.font.pointSizeF());
        // && stops at the first failing write, so the later values of this font are not written.
        return reg.WriteString(name, f.font.family()) && reg.WriteInteger(size, points)
            && reg.WriteInteger(color, f.systemColor < 0 ? f.systemColor : valueFromColor(f.color))
            && reg.WriteString(style, styleText(f.font));
    }

} // namespace

QString styleText(const QFont &f)
{
    QString s = QStringLiteral("0000");
    if (f.bold())
        s[0] = QLatin1Char('1');
    if (f.italic())
        s[1] = QLatin1Char('1');
    if (f.underline())
        s[2] = QLatin1Char('1');
    if (f.strikeOut())
        s[3] = QLatin1Char('1');
    return s;
}

void applyStyle(QFont &f, const QString &style)
{
    // Positions past the end count as '0': "1" turns on bold only.
    auto on = [&](int i) { return style.size() > i && style.at(i) == QLatin1Char('1'); };
    f.setBold(on(0));
    f.setItalic(on(1));
    f.setUnderline(on(2));
    f.setStrikeOut(on(3));
}

QColor colorFromValue(int value)
{
    if (value < 0)
        return Qt::black; // a system colour: the window text colour
    // For example, 33023 = 255 + 256·128 gives red 255, green 128, blue 0.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int valueFromColor(const QColor &c)
{
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

std::optional<ReportFontPair> load()
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Reports, false) || !reg->ValueExists(Val::TitleFontName))
        return std::nullopt;
    ReportFontPair p;
    p.title = readFont(*reg, Val::TitleFontName, Val::TitleFontSize, Val::TitleFontColor, Val::TitleFontStyle);
    p.data = readFont(*reg, Val::DataFontName, Val::DataFontSize, Val::DataFontColor, Val::DataFontStyle);
    return p;
}

bool save(const ReportFontPair &fonts)
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Reports, true))
        return false;
    const bool title = writeFont(
        *reg, fonts.title, Val::TitleFontName, Val::TitleFontSize, Val::TitleFontColor, Val::TitleFontStyle);
    // The title is written before the data font is combined in, so a failed title still lets the
    // data font be written.
    const bool data
        = writeFont(*reg, fonts.data, Val::DataFontName, Val::DataFontSize, Val::DataFontColor, Val::DataFontStyle);
    return title && data;
}

ReportFontPair defaults()
{
    ReportFontPair p;
    p.title.font = QFont(QStringLiteral("Arial"), 11);
    p.title.font.setUnderline(true);
    p.data.font = QFont(QStringLiteral("Arial"), 11);
    return p;
}

} // namespace ReportFonts
