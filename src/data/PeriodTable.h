// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/Numbers.h"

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

    // The user's number as typed (Numbers::registerNumber): "007" is user 7;
    // nullopt for anything that is not such a number.
    static std::optional<PeriodTable> fromText(const QString &text)
    {
        if (const auto n = Numbers::registerNumber(text))
            return PeriodTable(*n);
        return std::nullopt;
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
