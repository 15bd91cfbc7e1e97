// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SortCompare.h"

#include "common/Numbers.h"

namespace SortCompare {

namespace {
    // Cell texts whose parsed value is exactly this one never count as numbers, so they sort as
    // text even though they convert.
    constexpr double kNotANumber = -666.0;

    // Lower-case a-z folds by subtracting 32 ('a' 0x61 becomes 'A' 0x41) in both modes. Characters
    // from 0x80 up are folded through QChar::toUpper only under Case::All. Everything else,
    // including ASCII punctuation, keeps its code.
    char32_t upper(char16_t c, Case fold)
    {
        if (c >= u'a' && c <= u'z')
            return char32_t(c - 32);
        return fold == Case::All && c >= 0x80 ? QChar::toUpper(char32_t(c)) : char32_t(c);
    }

    // Compares UTF-16 units one by one after folding. When one text is a prefix of the other, the
    // shorter sorts first: "ab" against "abc" gives -1.
    int compareNoCase(const QString &a, const QString &b, Case fold)
    {
        const qsizetype n = qMin(a.size(), b.size());
        // The first differing unit decides. For "abc" against "ABD", C (0x43) against D (0x44)
        // gives -1.
        for (qsizetype i = 0; i < n; ++i) {
            const char32_t x = upper(a.at(i).unicode(), fold);
            const char32_t y = upper(b.at(i).unicode(), fold);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
} // namespace

// Parses once, so a sort can reuse the Key instead of converting the same cell on every
// comparison.
Key keyOf(const QString &text)
{
    Key k;
    k.text = text;
    // numeric stays false both when the parse yields nothing and when it yields kNotANumber.
    if (const auto v = Numbers::parse(text); v && *v != kNotANumber) {
        k.numeric = true;
        k.number = *v;
    }
    return k;
}

// Numbers decide only when both sides are numeric. "9" against "10" gives -1, although as text '9'
// follows '1'. A numeric and a non-numeric text fall back to text comparison: "10" against "x9"
// compares '1' with 'X'.
int compare(const Key &a, const Key &b, Case fold)
{
    if (a.numeric && b.numeric)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    return compareNoCase(a.text, b.text, fold);
}

// Parses both texts on every call. A sort that compares the same cell often is cheaper with keyOf
// and the Key overload.
int compare(const QString &a, const QString &b, Case fold)
{
    return compare(keyOf(a), keyOf(b), fold);
}

} // namespace SortCompare
