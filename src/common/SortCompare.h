#pragma once
#include <QString>

// The order of the sortable lists: two cell texts compare as numbers in the
// current locale when both convert and neither is -666 (the value a text that
// does not convert counts as), otherwise as texts without regard to ASCII
// letter case. Answers <0, 0 or >0.
namespace SortCompare {

struct Key {
    bool numeric = false;
    double number = 0;
    QString text;
};

// A text read once, so that sorting many rows parses each cell only once.
Key keyOf(const QString &text);
int compare(const Key &a, const Key &b);
int compare(const QString &a, const QString &b);
inline bool less(const QString &a, const QString &b) { return compare(a, b) < 0; }

} // namespace SortCompare
