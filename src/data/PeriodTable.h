// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

// The name of a user's period table ("7") and backup table ("7Backup"). It is
// made only from a 32-bit integer, so it is the one piece of SQL text that may
// be concatenated into a statement: it can never carry anything but digits and
// a sign.
class PeriodTable {
public:
    explicit PeriodTable(qint32 number)
        : m_number(number)
    {
    }

    // The user's number as typed: optional blanks around an optional sign and
    // decimal digits ("007" is user 7). nullopt for anything else ("7a", "",
    // "1.5") and for numbers outside the 32-bit range.
    static std::optional<PeriodTable> fromText(const QString &text)
    {
        const QString t = text.trimmed();
        int i = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
        if (i == t.size())
            return std::nullopt;
        for (int k = i; k < t.size(); ++k) {
            if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9'))
                return std::nullopt;
        }
        bool ok = false;
        const int n = t.toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
        return PeriodTable(n);
    }

    qint32 number() const { return m_number; }
    QString name() const { return QString::number(m_number); } // 7
    QString backupName() const { return name() + QLatin1String("Backup"); } // 7Backup
    // The names as they stand in SQL: quoted, since they start with a digit.
    QString quoted() const { return QLatin1Char('"') + name() + QLatin1Char('"'); }
    QString quotedBackup() const { return QLatin1Char('"') + backupName() + QLatin1Char('"'); }
    // The index on the period table's start column ("7_DatumTidIn").
    QString indexName() const { return name() + QLatin1String("_DatumTidIn"); }
    QString quotedIndex() const { return QLatin1Char('"') + indexName() + QLatin1Char('"'); }

    bool operator==(const PeriodTable &o) const { return m_number == o.m_number; }

private:
    qint32 m_number;
};
