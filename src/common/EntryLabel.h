// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Users, clients and tasks are shown in every list as "name (number)".
namespace EntryLabel {

QString make(const QString &name, const QString &number);
QString make(const QString &name, int number);

// The text after the last " (" without its last character, so a name that
// itself holds " (" still gives its number. A label without
// " (" gives the text from its second character less the last one, so
// "(Ingen vald)" gives "Ingen vald". maxChars > 0 reads at most that many
// characters after " (" before dropping the last one.
QString numberText(const QString &label, int maxChars = 0);
// numberText as a 32-bit integer; nullopt when it is not one.
std::optional<int> number(const QString &label, int maxChars = 0);

// Index of the entry ending with " (" + number + ")", searching from the last
// entry to the first; -1 when none.
int find(const QStringList &entries, const QString &number);
// Index of the entry equal to text, searching from the last; -1 when none.
int findExact(const QStringList &entries, const QString &text);

// The separator of the labels in the names of an open period's values in the
// settings store ("user;;client;;task;;-S"). A name that holds it would split
// that name in the wrong place, so no user, client or task may carry it.
inline const QString kPeriodKeySeparator = QStringLiteral(";;");
bool nameAllowed(const QString &name);
// The message that refuses such a name, naming it.
QString nameRefusal(const QString &name);

} // namespace EntryLabel
