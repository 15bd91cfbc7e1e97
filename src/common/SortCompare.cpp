#include "common/SortCompare.h"

#include "common/Numbers.h"

namespace SortCompare {

namespace {
constexpr double kNotANumber = -666.0;

char16_t asciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

int compareAsciiNoCase(const QString &a, const QString &b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = asciiUpper(a.at(i).unicode());
        const char16_t y = asciiUpper(b.at(i).unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
} // namespace

Key keyOf(const QString &text)
{
    Key k;
    k.text = text;
    if (const auto v = Numbers::parse(text); v && *v != kNotANumber) {
        k.numeric = true;
        k.number = *v;
    }
    return k;
}

int compare(const Key &a, const Key &b)
{
    if (a.numeric && b.numeric)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    return compareAsciiNoCase(a.text, b.text);
}

int compare(const QString &a, const QString &b) { return compare(keyOf(a), keyOf(b)); }

} // namespace SortCompare
