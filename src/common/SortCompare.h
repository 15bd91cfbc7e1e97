#pragma once
#include <QString>

// The order of the sortable lists: when both texts are numbers in the current
// locale they compare as numbers (2 before 10), otherwise as texts without
// regard to letter case. Answers <0, 0 or >0.
namespace SortCompare {
int compare(const QString &a, const QString &b);
inline bool less(const QString &a, const QString &b)
{
    return compare(a, b) < 0;
}
} // namespace SortCompare
