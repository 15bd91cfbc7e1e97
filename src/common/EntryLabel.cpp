// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/EntryLabel.h"

#include <QCoreApplication>

namespace EntryLabel {

QString make(const QString &name, const QString &number)
{
    // numberText, number and find all depend on this exact shape: a space, an opening parenthesis,
    // the number and a closing parenthesis at the very end.
    return name + QLatin1String(" (") + number + QLatin1Char(')');
}

QString make(const QString &name, int number)
{
    return make(name, QString::number(number));
}

QString numberText(const QString &label, int maxChars)
{
    // The number is always the label's last parenthesis; the name may hold " (" itself.
    const qsizetype open = label.lastIndexOf(QLatin1String(" ("));
    // With " (" found, open + 2 skips the blank and the parenthesis ("Anna (12)" gives "12)");
    // without it, mid(1) drops the first character ("(Ingen vald)" gives "Ingen vald)").
    QString rest = open >= 0 ? label.mid(open + 2) : label.mid(1);
    // Truncation comes before the chop, so with maxChars 3 "Anna (12345)" gives "123" and then
    // "12".
    if (maxChars > 0)
        rest.truncate(maxChars);
    rest.chop(1);
    return rest;
}

std::optional<int> number(const QString &label, int maxChars)
{
    const QString text = numberText(label, maxChars);
    // Digits with an optional minus only: labels are written with QString::number.
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // An empty text or a lone "-" holds no digits.
    if (text.size() == start)
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        // Only ASCII digits pass, so blanks, signs after the first or other characters that toInt
        // might tolerate are refused here.
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int n = text.toInt(&ok);
    // ok is false when the digits exceed the 32-bit range, e.g. "9999999999".
    return ok ? std::optional<int>(n) : std::nullopt;
}

int find(const QStringList &entries, const QString &number)
{
    const QString needle = QLatin1String(" (") + number + QLatin1Char(')');
    // Searching from the end means that when two entries carry the same number, the later one is
    // found.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).endsWith(needle))
            return int(i);
    }
    return -1;
}

int findExact(const QStringList &entries, const QString &text)
{
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i) == text)
            return int(i);
    }
    return -1;
}

bool nameAllowed(const QString &name)
{
    // A name is refused only for holding ";;"; every other text is allowed.
    return !name.contains(kPeriodKeySeparator);
}

QString nameRefusal(const QString &name)
{
    return QCoreApplication::translate("EntryLabel",
        "Namnet \"%1\" innehåller \";;\", som Horvo använder som skiljetecken för "
        "pågående tidsperioder.\nTa bort \";;\" ur namnet och försök igen.")
        .arg(name);
}

} // namespace EntryLabel
