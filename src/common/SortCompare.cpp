#include "common/SortCompare.h"

#include "common/Numbers.h"

namespace SortCompare {

int compare(const QString &a, const QString &b)
{
    const auto x = Numbers::parse(a);
    const auto y = Numbers::parse(b);
    if (x && y)
        return *x < *y ? -1 : (*y < *x ? 1 : 0);
    return QString::compare(a, b, Qt::CaseInsensitive);
}

} // namespace SortCompare
