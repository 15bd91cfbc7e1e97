// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Numbers.h"

#include <QLocale>
#include <cmath>

namespace Numbers {

namespace {

    QLocale locale()
    {
        QLocale loc;
        // OmitGroupSeparator keeps toText from writing "1 234,5". RejectGroupSeparator makes parse
        // and parseInt refuse such texts.
        loc.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return loc;
    }

} // namespace

QString toText(double v)
{
    // -0.0 compares equal to 0.0, so this assignment turns negative zero into plain zero.
    if (v == 0.0)
        v = 0.0; // no "-0"
    // 15 significant digits, like the texts already stored in price lists
    // (0.1 + 0.2 reads "0.3"), and never an exponent (1000000, not 1e+06).
    if (std::isfinite(v))
        v = QString::number(v, 'g', 15).toDouble();
    // After the 15-digit round trip, 'f' with FloatingPointShortest writes the fewest digits that
    // read back as that value, never as an exponent. For example, 0.1 + 0.2 becomes 0.3 and is
    // written "0,3" in Swedish.
    return locale().toString(v, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> parse(const QString &text)
{
    bool ok = false;
    const double v = locale().toDouble(text.trimmed(), &ok);
    // Texts that convert to infinity or NaN are refused along with non-numbers.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> parsePrice(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype separators = t.count(QLatin1Char('.')) + t.count(QLatin1Char(','));
    // "1,234.5" and "1.2.3" both count two separators and are rejected before any parse.
    if (separators > 1)
        return std::nullopt;
    if (const auto v = parse(t))
        return v;
    // With no separator at all there is nothing to reinterpret, so the locale's refusal stands.
    if (separators == 0)
        return std::nullopt;
    // The other machine's separator: read it as this locale's decimal separator.
    QString local = t;
    // The single separator, whichever it is, is replaced by the locale's own. So in a comma
    // locale, "95.5" that parse refused becomes "95,5".
    local.replace(QLatin1Char(local.contains(QLatin1Char('.')) ? '.' : ','), locale().decimalPoint());
    return parse(local);
}

std::optional<int> parseInt(const QString &text)
{
    bool ok = false;
    const int v = locale().toInt(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<int> registerNumber(const QString &text)
{
    const QString t = text.trimmed();
    // At most one leading sign is skipped. An empty text or a bare sign leaves digitsFrom equal to
    // the size and is refused.
    const int digitsFrom = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (digitsFrom == t.size())
        return std::nullopt;
    for (int k = digitsFrom; k < t.size(); ++k) {
        if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // Base 10 reads "007" as 7. ok is false beyond the 32-bit range, so "3000000000" gives
    // nullopt.
    const int n = t.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return n;
}

} // namespace Numbers
