// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/OpenPeriods.h"

#include "settings/Registry.h"
#include "settings/SettingsKeys.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace OpenPeriods {
namespace {
    const QString kSep = QStringLiteral(";;");
    // The bare "Active" prefix that every user's Active value name starts with.
    const QString kActive = activeName(QString());

    using Changes = QList<std::pair<QString, std::optional<QString>>>;

    // name with the label at part replaced, or nullopt when that label is not old.
    // Period names are "user;;client;;task;;-X": the three labels come first.
    std::optional<QString> replaced(const QString &name, Part part, const QString &oldLabel, const QString &newLabel)
    {
        // Example: "Ann (1);;Acme (2);;Build (3);;-S" splits into four sections, and Part::Client
        // picks "Acme (2)". Names with fewer than four sections carry no labels and are left
        // alone.
        QStringList sections = name.split(kSep);
        const int at = int(part);
        if (sections.size() < 4 || sections.at(at) != oldLabel)
            return std::nullopt;
        sections[at] = newLabel;
        return sections.join(kSep);
    }

    bool apply(TRegistry &reg, const Changes &changes, QString *error)
    {
        // An empty change list succeeds without touching the store; otherwise every change goes in
        // one WriteStrings call.
        if (changes.isEmpty() || reg.WriteStrings(changes))
            return true;
        if (error)
            *error = reg.LastError();
        return false;
    }
} // namespace

std::optional<Key> parseKey(const QString &key)
{
    // Each label must end in " (number)", and the three labels are joined by ";;". "Ann (1);;Acme
    // (2);;Build (3)" yields user, client and task numbers 1, 2 and 3.
    static const QRegularExpression re(QStringLiteral(R"(^(.* \((-?\d+)\));;(.* \((-?\d+)\));;(.* \((-?\d+)\))$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(key);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok[3];
    Key k { m.captured(1), m.captured(3), m.captured(5), m.captured(2).toInt(&ok[0]), m.captured(4).toInt(&ok[1]),
        m.captured(6).toInt(&ok[2]) };
    // A number outside the int range fails toInt and rejects the whole key.
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    return k;
}

QString findKey(const QStringList &timeNames, int userNr, int clientNr, int taskNr)
{
    for (const QString &name : timeNames) {
        // Only a start value marks an open period; stripping ";;-S" leaves its key.
        if (!name.endsWith(kStart))
            continue;
        const QString key = name.left(name.size() - kStart.size());
        const auto k = parseKey(key);
        if (k && k->userNr == userNr && k->clientNr == clientNr && k->taskNr == taskNr)
            return key;
    }
    return QString();
}

QString markText(const StopMark &m)
{
    // Seventeen significant digits let the day counts read back as the same doubles. End 45123.5,
    // pause 0.25 and last ID 812 give "45123.5|0.25|812".
    return QString::number(m.end, 'g', 17) + QLatin1Char('|') + QString::number(m.pause, 'g', 17) + QLatin1Char('|')
        + QString::number(m.lastId);
}

std::optional<StopMark> parseMark(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 3)
        return std::nullopt;
    bool ok[3];
    StopMark m { parts[0].toDouble(&ok[0]), parts[1].toDouble(&ok[1]), parts[2].toLongLong(&ok[2]) };
    // Exactly three parts, all numeric, with no negative end or pause; anything else counts as no
    // mark.
    if (!ok[0] || !ok[1] || !ok[2] || m.end < 0 || m.pause < 0)
        return std::nullopt;
    return m;
}

bool relabel(Part part, const QString &oldLabel, const QString &newLabel, QString *error)
{
    // An unchanged label or an empty old label has nothing to rename and succeeds.
    if (oldLabel == newLabel || oldLabel.isEmpty())
        return true;
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, false))
        return true; // no open periods at all
    Changes changes;
    for (const QString &name : reg->GetValueNames()) {
        // Active values hold a key as their value, so the value is rewritten and the name kept.
        if (name.startsWith(kActive, Qt::CaseInsensitive) && !name.contains(kSep)) {
            if (const auto value = replaced(reg->ReadString(name), part, oldLabel, newLabel))
                changes.append({ name, *value });
        } else if (const auto to = replaced(name, part, oldLabel, newLabel)) {
            // Deleted first: names compare without regard to letter case.
            changes.append({ name, std::nullopt });
            changes.append({ *to, reg->ReadString(name) });
        }
    }
    // Every deletion before any write, so a renamed value never meets an old
    // one of the same name.
    std::stable_partition(changes.begin(), changes.end(), [](const auto &c) { return !c.second.has_value(); });
    return apply(*reg, changes, error);
}

bool forgetUser(const QString &userLabel, int userNr, QString *error)
{
    auto reg = NewRegistry();
    if (!reg->OpenKey(Keys::Time, false))
        return true;
    Changes changes;
    const QString active = activeName(QString::number(userNr));
    for (const QString &name : reg->GetValueNames()) {
        const QStringList sections = name.split(kSep);
        // A user's periods are matched by their first label; the Active name is compared ignoring
        // letter case.
        if ((sections.size() >= 4 && sections.at(0) == userLabel) || name.compare(active, Qt::CaseInsensitive) == 0)
            changes.append({ name, std::nullopt });
    }
    return apply(*reg, changes, error);
}

} // namespace OpenPeriods
