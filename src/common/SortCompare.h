// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The order of the sortable lists: two cell texts compare as numbers in the
// current locale when both convert and neither is -666 (the value a text that
// does not convert counts as), otherwise as texts without regard to letter
// case. Answers <0, 0 or >0.
namespace SortCompare {

// Which letters compare without regard to case: all (the register lists) or
// only a-z (the report's pre-list).
enum class Case { All, AsciiOnly };

struct Key {
    bool numeric = false;
    double number = 0;
    QString text;
};

// A text read once, so that sorting many rows parses each cell only once.
Key keyOf(const QString &text);
int compare(const Key &a, const Key &b, Case fold = Case::All);
int compare(const QString &a, const QString &b, Case fold = Case::All);
inline bool less(const QString &a, const QString &b)
{
    return compare(a, b) < 0;
}

} // namespace SortCompare
