#pragma once
#include <QString>
#include <optional>

// Numbers as text in the current locale: its decimal separator, no group
// separators (1234.5 is "1234,5" in Swedish).
namespace Numbers {
QString toText(double v);
// nullopt when the text is not a number in the current locale.
std::optional<double> parse(const QString &text);
// A 32-bit integer, or nullopt (also for texts like "1.5" or "12a").
std::optional<int> parseInt(const QString &text);
} // namespace Numbers
