// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/PausedPeriods.h"

#include "common/EntryLabel.h"
#include "common/StringTable.h"
#include "recording/OpenPeriods.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <algorithm>

namespace {
const QString kIndent = QStringLiteral("    ");
const QString kColon = QStringLiteral(": ");

// Title of the nth block; lines() numbers blocks from 1, in list order.
QString blockTitle(int n)
{
    return StrArgs(TextId::PausedPeriodNr, { QString::number(n) });
}

} // namespace

namespace PausedPeriods {

QList<Entry> find(const QStringList &timeNames, const QString &userLabel)
{
    QList<Entry> out;
    // Periods are matched by the user's number, so a user renamed elsewhere
    // (another installation sharing the database) still finds them.
    const auto userNr = EntryLabel::number(userLabel);
    if (!userNr)
        return out;
    // The sort works on a copy, case-insensitively and stably, so names differing only in letter
    // case keep their input order; this order fixes the block numbers that jumpTarget later
    // resolves.
    QStringList names = timeNames;
    std::stable_sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (const QString &name : std::as_const(names)) {
        if (!name.endsWith(OpenPeriods::kPauseStart))
            continue;
        // The pause-start suffix is cut off and the rest parsed as a period key; names that do not
        // parse are skipped.
        const auto key = OpenPeriods::parseKey(name.left(name.size() - OpenPeriods::kPauseStart.size()));
        if (key && key->userNr == *userNr)
            out.append({ key->client, key->task });
    }
    return out;
}

QStringList lines(const QList<Entry> &entries)
{
    QStringList out;
    int n = 0;
    for (const Entry &e : entries) {
        // Each entry gives four lines: title, indented client, indented task and an empty
        // separator.
        out << blockTitle(++n) << kIndent + Str(TextId::ColClient) + kColon + e.client
            << kIndent + Str(TextId::ColTask) + kColon + e.task << QString();
    }
    if (n == 0)
        out << Str(TextId::NoPausedPeriods);
    return out;
}

QList<Entry> forUser(const QString &userLabel)
{
    auto reg = NewRegistry();
    // When the Time key cannot be opened the list is empty, so lines() shows only the no-periods
    // line.
    return reg->OpenKey(Keys::Time, false) ? find(reg->GetValueNames(), userLabel) : QList<Entry>();
}

std::optional<Entry> jumpTarget(const QList<Entry> &entries, int number)
{
    // Only blocks 1 to 9 can be jumped to: with 3 entries, number 2 gives entries.at(1) and number
    // 4 gives nullopt.
    if (number < 1 || number > 9 || number > entries.size())
        return std::nullopt;
    return entries.at(number - 1);
}

HelpText help()
{
    HelpText h(Str(TextId::PausedHelpCaption));
    h.emptyLine().paragraph(Str(TextId::PausedHelpIntro)).paragraph(Str(TextId::PausedHelpJump));
    return h;
}

} // namespace PausedPeriods
