#pragma once
#include <QString>

// The list sort rule of the program: two cell texts compare as numbers in the
// current locale when both are numbers, otherwise as texts without regard to
// ASCII letter case. Negative when a sorts before b, 0 when equal.
namespace ReportSort {

struct Key {
    bool numeric = false;
    double number = 0;
    QString text;
};

// A text read once, so that sorting many rows parses each cell only once.
Key keyOf(const QString &text);
int compare(const Key &a, const Key &b);
int compareTexts(const QString &a, const QString &b);

} // namespace ReportSort
