// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// Numbers as text in the current locale: its decimal separator, no group
// separators (1234.5 is "1234,5" in Swedish).
namespace Numbers {
QString toText(double v);
// nullopt when the text is not a number in the current locale.
std::optional<double> parse(const QString &text);
// A price as stored in the price list or the settings store. Machines that
// share a database may use different decimal separators, so either '.' or ','
// is the decimal separator when the text holds exactly one of them ("95.5" and
// "95,5" both read 95.5, in every locale). Texts with several separators
// ("1,234.5", "1.2.3") are ambiguous: nullopt, as for any text that is no number.
std::optional<double> parsePrice(const QString &text);
// A 32-bit integer, or nullopt (also for texts like "1.5" or "12a").
std::optional<int> parseInt(const QString &text);
// The number of a user, client or task as typed: optional blanks around an
// optional sign and decimal digits ("007" is 7), in any locale. nullopt for
// anything else ("7a", "", "1.5", "1 000") and outside the 32-bit range.
std::optional<int> registerNumber(const QString &text);
} // namespace Numbers
